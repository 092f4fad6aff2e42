#pragma once

#include "library/downloads/drill_downloader.h"

#include <deque>

namespace a320 {

/// Told which drill a chain is working on, so that its row can show it.
class DownloadObserver {
public:
    virtual void downloadStarted(const ListedDrill& drill) = 0;
    virtual void downloadEnded(const ListedDrill& drill, bool stored) = 0;

protected:
    ~DownloadObserver() = default;
};

/// Takes a downloader through a number of drills, one after another, whether they fail or not.
class DrillChain : private QObject {
public:
    struct Run {
        std::deque<ListedDrill> drills;
        std::function<void(const ListedDrill&, const account::DownloadResult&)> onStored;
        std::function<void(bool allStored)> onEnd;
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
