/*
 * Turns the kept offline list back into records over as many frames as it takes. A run first
 * gathers the folder names in application storage, then reads drills and keeps those whose folder
 * is among them, and at the end hands all the records over in one call. The reader exists just
 * while a run is under way, and so marks one.
 */
#include "library/downloads/stored_offline_list.h"

#include "library/downloads/storage_names.h"

#include <QJsonArray>

namespace a320 {

StoredOfflineList::StoredOfflineList(Library& library, Read read)
    : library_(library), read_(std::move(read)), slicer_([this] { readSlice(); }) {}

void StoredOfflineList::start() {
    stop();
    directory_ = library_.platform.storage.directory();
    folderIterator_.emplace(directory_, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    reader_.emplace(library_.stores.offLineArrayReader());
    readSlice();
    // The first slice may have ended the run already, and its stop() would come before this start.
    if (reading())
        slicer_.start();
}

void StoredOfflineList::stop() {
    slicer_.stop();
    folderIterator_.reset();
    folders_.clear();
    reader_.reset();
    records_ = {};
}

void StoredOfflineList::readSlice() {
    if (!reader_)
        return;
    int left = budget;
    if (folderIterator_)
        lookAtFolders(left);
    // No drill can be judged until all folders are known. If they cost 1000 of the 4000, the 3000
    // left pay for 1000 drills.
    if (!folderIterator_ && left >= drillCost)
        readDrills(left);
}

void StoredOfflineList::lookAtFolders(int& budget) {
    for (; budget > 0 && folderIterator_->hasNext(); --budget)
        folders_.insert(folderIterator_->nextFileInfo().fileName());
    if (!folderIterator_->hasNext())
        folderIterator_.reset();
}

void StoredOfflineList::readDrills(int& budget) {
    const QJsonArray drills = reader_->read(budget / drillCost);
    budget -= static_cast<int>(drills.size()) * drillCost;
    for (const QJsonValue drill : drills) {
        DownloadedDrillRecord record = DownloadedDrillRecord::fromJson(drill.toObject());
        const auto path = relativeMainFile(directory_, record.xml_url);
        if (!path || !folders_.contains(path->section('/', 0, 0)))
            continue;
        record.xml_url = library_.platform.storage.path(*path);
        record.index = static_cast<int>(records_.size());
        records_.push_back(std::move(record));
    }
    if (reader_->ended())
        end();
}

void StoredOfflineList::end() {
    // Moved out first, as stop() empties records_.
    std::vector<DownloadedDrillRecord> records =
        reader_->spoilt() ? std::vector<DownloadedDrillRecord>() : std::move(records_);
    stop();
    read_(std::move(records));
}

} // namespace a320
