#include "library/downloads/offline_list_store.h"

#include "library/downloads/storage_names.h"

#include <QJsonArray>

namespace a320 {

OfflineListStore::OfflineListStore(Library& library,
                                   const std::vector<DownloadedDrillRecord>& records)
    : library_(library), records_(records), maker_([this] { makeSlice(); }) {}

void OfflineListStore::changed() {
    if (maker_.running()) {
        // A long list not taken yet is taken as it is then.
        if (!beginning_)
            changedSince_ = true;
        return;
    }
    // A long list is taken in a frame of its own, as its change has cost its frame already.
    if (records_.size() > sliceOfDrills) {
        beginning_ = true;
        return maker_.start();
    }
    begin();
    if (made_ < making_.size())
        maker_.start();
}

void OfflineListStore::begin() {
    beginning_ = false;
    making_ = records_;
    made_ = 0;
    text_ = {};
    makeSlice();
}

void OfflineListStore::makeSlice() {
    if (beginning_)
        return begin();
    const QString directory = library_.platform.storage.directory();
    const std::size_t end = std::min(making_.size(), made_ + sliceOfDrills);
    QJsonArray slice;
    for (; made_ < end; ++made_) {
        DownloadedDrillRecord record = making_[made_];
        // Kept within application storage, which may move.
        record.xml_url = relativeMainFile(directory, record.xml_url).value_or(QString());
        slice.append(record.toJson());
    }
    text_.append(slice);
    if (made_ < making_.size())
        return;
    maker_.stop();
    library_.stores.setOffLineArrayText(text_.take());
    making_.clear();
    if (std::exchange(changedSince_, false))
        changed();
}

} // namespace a320
