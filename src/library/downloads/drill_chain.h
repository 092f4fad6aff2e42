#pragma once

#include "library/downloads/drill_downloader.h"

#include <deque>

namespace a320 {

/// Told which drill a chain is working on, so that its row can show it.
class DownloadObserver {
public:
    virtual void downloadStarted(const ListedDrill& drill) = 0;
    /// `stored` once the drill is stored and recorded, so that the row can say so truly.
    virtual void downloadEnded(const ListedDrill& drill, bool stored) = 0;
    /// Storage refused a drill (full), or took one since.
    virtual void storageFull(bool full) = 0;
    /// The drills stored are known anew from their record, and differ from those known before.
    virtual void storedDrillsChanged() = 0;

protected:
    ~DownloadObserver() = default;
};

/// Takes a downloader through a number of drills, one after another, whether they fail or not.
class DrillChain : private QObject {
public:
    /// Tells the observer whether the drill is stored, once it is known.
    using Ended = std::function<void(bool stored)>;

    struct Run {
        std::deque<ListedDrill> drills;
        /// Takes a drill whose files are in; it calls the Ended it is given.
        std::function<void(const ListedDrill&, const account::DownloadResult&, Ended)> onStored;
        std::function<void(bool allStored)> onEnd;
        /// A drill that this refuses is passed over, unasked for and unseen.
        std::function<bool(const ListedDrill&)> refuses;
    };

    DrillChain(DrillDownloader& downloader, DownloadObserver& observer);

    bool running() const { return downloader_.busy(); }
    /// Whether the drill of that name is being fetched or waits its turn.
    bool holds(const QString& drillName) const;
    void start(Run run);

private:
    void fetchNext();
    void onResult(const account::CustomEvent& event);

    DrillDownloader& downloader_;
    DownloadObserver& observer_;
    Run run_;
    bool allStored_ = true;
};

} // namespace a320
