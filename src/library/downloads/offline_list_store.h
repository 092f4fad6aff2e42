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
    using Records = std::shared_ptr<const std::vector<DownloadedDrillRecord>>;

    /// Keeps the list that `records` gives as it is when a write begins, which is not to change
    /// while this holds it: it is shared, not copied.
    OfflineListStore(Library& library, std::function<Records()> records);

    /// The list has changed. A write under way finishes first, and the list as it is then follows
    /// it: one write may take many changes.
    void changed();

    /// Made each frame.
    static constexpr std::size_t sliceOfDrills = 1000;

private:
    void makeSlice();

    Library& library_;
    std::function<Records()> records_;
    /// The list as it was when the write began.
    Records making_;
    std::size_t made_ = 0;
    JsonArrayText text_;
    bool changedSince_ = false;
    FrameTicker maker_;
};

} // namespace a320
