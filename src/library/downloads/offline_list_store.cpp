#include "library/downloads/offline_list_store.h"

#include "library/downloads/storage_names.h"

#include <QJsonArray>

namespace a320 {

OfflineListStore::OfflineListStore(Library& library, std::function<Records()> records)
    : library_(library), records_(std::move(records)), maker_([this] { makeSlice(); }) {}

void OfflineListStore::changed() {
    if (maker_.running()) {
        changedSince_ = true;
        return;
    }
    making_ = records_();
    made_ = 0;
    text_ = {};
    // A long list starts in a frame of its own, as its change has cost its frame already.
    if (making_->size() <= sliceOfDrills)
        makeSlice();
    if (making_)
        maker_.start();
}

void OfflineListStore::makeSlice() {
    const QString directory = library_.platform.storage.directory();
    const std::size_t end = std::min(making_->size(), made_ + sliceOfDrills);
    QJsonArray slice;
    for (; made_ < end; ++made_) {
        DownloadedDrillRecord record = (*making_)[made_];
        // Kept within application storage, which may move.
        record.xml_url = relativeMainFile(directory, record.xml_url).value_or(QString());
        slice.append(record.toJson());
    }
    text_.append(slice);
    if (made_ < making_->size())
        return;
    maker_.stop();
    library_.stores.setOffLineArrayText(text_.take());
    making_.reset();
    if (std::exchange(changedSince_, false))
        changed();
}

} // namespace a320
