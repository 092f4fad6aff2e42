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
    /// Keeps the list that `records` holds, which must outlive this.
    OfflineListStore(Library& library, const std::vector<DownloadedDrillRecord>& records);

    /// The list has changed. A write under way finishes first, and the list as it is then follows
    /// it: one write may take many changes.
    void changed();

    /// Made each frame.
    static constexpr std::size_t sliceOfDrills = 1000;

private:
    /// Takes the list as it now is, and makes its first slice.
    void begin();
    void makeSlice();

    Library& library_;
    const std::vector<DownloadedDrillRecord>& records_;
    /// The list as it was when the write began.
    std::vector<DownloadedDrillRecord> making_;
    std::size_t made_ = 0;
    JsonArrayText text_;
    bool changedSince_ = false;
    /// Whether the list is still to be taken, at the write's first frame.
    bool beginning_ = false;
    FrameTicker maker_;
};

} // namespace a320
