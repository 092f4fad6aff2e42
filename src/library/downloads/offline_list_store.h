#pragma once

#include "library/library.h"
#include "platform/timer.h"

namespace a320 {

/// Keeps the store's offline list in step with the recorded drills, made a slice of drills a frame
/// and written a slice a frame, so that no frame pays for the whole list.
///
/// The store holds the list from before or after, whole, at any moment; it may lag the database by
/// the drills recorded while a write was under way. The database is the record: when it opens it
/// holds every drill in storage again, and the list is written anew from it.
class OfflineListStore {
public:
    explicit OfflineListStore(Library& library);

    /// The list to keep. A write under way finishes first, and the latest list follows it.
    void keep(const std::vector<DownloadedDrillRecord>& records);

    /// Made each frame.
    static constexpr std::size_t sliceOfDrills = 2000;

private:
    void makeSlice();

    Library& library_;
    std::vector<DownloadedDrillRecord> making_;
    std::size_t made_ = 0;
    JsonArrayText text_;
    std::optional<std::vector<DownloadedDrillRecord>> next_;
    FrameTicker maker_;
};

} // namespace a320
