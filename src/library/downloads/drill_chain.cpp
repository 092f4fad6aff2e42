/*
 * Works through a queue in which the drill being fetched stays at the front. fetchNext() hands
 * that drill to the downloader, whose ON_UPDATE event leads to onResult(), which takes it off,
 * passes it on and calls fetchNext() again. Once the queue is empty, onEnd is told whether a drill
 * was passed over or failed to arrive.
 */
#include "library/downloads/drill_chain.h"

#include "platform/log.h"

namespace a320 {

DrillChain::DrillChain(DrillDownloader& downloader, DownloadObserver& observer)
    : downloader_(downloader), observer_(observer) {
    const QObject* owner = this;
    downloader.on(account::CustomEvent::ON_UPDATE, owner,
                  [this](const account::CustomEvent& event) { onResult(event); });
}

// Call it while running() is false, as xmlDownLoads() throws during a fetch. An empty run reaches
// onEnd at once, with true.
void DrillChain::start(Run run) {
    run_ = std::move(run);
    allStored_ = true;
    fetchNext();
}

bool DrillChain::holds(const QString& drillName) const {
    return std::ranges::find(run_.drills, drillName, &ListedDrill::name) != run_.drills.end();
}

void DrillChain::fetchNext() {
    // Asked when a drill reaches the front, so the answer can reflect drills taken in earlier in
    // the run.
    while (!run_.drills.empty() && run_.refuses && run_.refuses(run_.drills.front())) {
        developerLog(QString("DrillChain: \"%1\" is not fetched, as another drill of that name "
                             "is stored")
                         .arg(run_.drills.front().name));
        run_.drills.pop_front();
        allStored_ = false;
    }
    if (run_.drills.empty()) {
        if (run_.onEnd)
            run_.onEnd(allStored_);
        return;
    }
    downloader_.xmlDownLoads(run_.drills.front());
    // If mayStore() was false, the downloader is idle and no result will come, so no start is
    // announced.
    if (running())
        observer_.downloadStarted(run_.drills.front());
}

void DrillChain::onResult(const account::CustomEvent& event) {
    const auto& result = std::get<account::DownloadResult>(event.params);
    const ListedDrill drill = std::move(run_.drills.front());
    run_.drills.pop_front();
    if (result.storageRefused)
        observer_.storageFull(true);
    if (result.isError)
        allStored_ = false;
    if (result.isError || !run_.onStored)
        observer_.downloadEnded(drill, !result.isError);
    else
        run_.onStored(drill, result, [&observer = observer_, drill](bool stored) {
            observer.downloadEnded(drill, stored);
        });
    // The next fetch does not wait for onStored to call its Ended, which therefore holds its own
    // copy of the drill.
    fetchNext();
}

} // namespace a320
