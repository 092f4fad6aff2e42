/*
 * Decides which of three things the user sees: the overlay, the account screens or a flight desk.
 * A desktop goes straight to its drill, and a mobile device begins at the account screens, from
 * which drills are opened through showPage and showStoredDrill. There is at most one current desk,
 * and flightDeskPanel_ is null when there is none. The desk reports back through showLoadFailure
 * and onCloseEvent.
 */
#include "app/main_document.h"

#include "app/flight_desk.h"
#include "app/trainer.h"

namespace a320 {

MainDocument::MainDocument(Trainer& trainer)
    : trainer_(trainer), mainDrillUrl_(trainer.platform.runtime.mainXML.value_or(DEFAULT_XML_PATH)),
      mainDrillLdr_(add<LoadingOverlay>("mainDrillLdr", trainer.platform.runtime.isMobile())) {
    setName("root");
    // The work waits until the document is on the stage, when its constructor and its owner's
    // pointer to it are complete.
    on(Staging::Added, this, &MainDocument::start);
}

void MainDocument::start() {
    startVideos();
    // Leaving here keeps appManager_ null, which is why the other methods test it before use.
    if (!trainer_.platform.runtime.isMobile())
        return showPage(mainDrillUrl_);
    appManager_ = &add<AppManager>("appManager", trainer_.library, *this);
    mainDrillLdr_.on(Pointer::Click, this, &MainDocument::onOverlayTap);
    orintation();
    showPage();
}

void MainDocument::startVideos() {
    VideoManager& videos = trainer_.library.videoManager;
    try {
        videos.init();
    } catch (const Error&) {
        // There is no service to watch, which a desktop does not need.
    }
    const Runtime& runtime = trainer_.platform.runtime;
    const bool onTheWeb = !runtime.isMobile() && runtime.applicationAddress.startsWith("http:");
    videos.videoList.loadXml(onTheWeb ? "appdata/xml/videos.xml" : "XML/videos.xml",
                             runtime.platformCode);
}

// A device already held in either landscape position keeps it; one held upright is turned to
// LandscapeOrientation. The same test then judges later changes.
void MainDocument::orintation() {
    const Qt::ScreenOrientation held = orientation_.orientation();
    orientation_.setOrientation(orientationChangeListener(held) ? held : Qt::LandscapeOrientation);
    orientation_.changing = &MainDocument::orientationChangeListener;
}

bool MainDocument::orientationChangeListener(Qt::ScreenOrientation after) {
    return after != Qt::PortraitOrientation && after != Qt::InvertedPortraitOrientation;
}

void MainDocument::showLoading() {
    mainDrillLdr_.showLoading();
    if (appManager_)
        appManager_->hide();
}

void MainDocument::showStoredDrill(const QString& path, std::function<FailedCopy()> failed) {
    // Asked before showPage, which sets flightDeskPanel_. If a desk is open already, no new drill
    // is opened, and the handler belonging to the current one has to stay.
    const bool opens = !flightDeskPanel_;
    showPage(path);
    if (opens)
        copyFailed_ = std::move(failed);
}

void MainDocument::showLoadFailure(const QString& reason) {
    // Taken out as it is used, so a stored copy is dealt with once. A second failure, or a drill
    // that did not come from storage, finds no handler and counts as Unknown.
    const auto failed = std::exchange(copyFailed_, {});
    switch (failed ? failed() : FailedCopy::Unknown) {
    case FailedCopy::Discarded:
        return mainDrillLdr_.showDiscardedCopy(reason);
    case FailedCopy::AsFetched:
        return mainDrillLdr_.showFaultyDrill(reason);
    case FailedCopy::Unknown:
        return mainDrillLdr_.showFailure(reason);
    }
}

void MainDocument::onOverlayTap() {
    // Taps while the overlay is idle or loading do nothing.
    if (!mainDrillLdr_.failed())
        return;
    // A drill that failed halfway has already left its mark on the cockpit.
    if (flightDeskPanel_)
        flightDeskPanel_->onClose();
    else
        onCloseEvent();
}

void MainDocument::showPage(const std::optional<QString>& url) {
    if (!url) {
        mainDrillLdr_.showIdle();
        if (appManager_)
            appManager_->show();
        return;
    }
    showLoading();
    if (flightDeskPanel_)
        return;
    flightDeskPanel_ = &add<FlightDesk>("flightDeskPanel", trainer_, *this, *url);
    // Hidden before the probe, which may start the desk at once. The desk shows itself when its
    // drill has loaded.
    flightDeskPanel_->hide();
    flightDeskPanel_->checkInternetConnection();
}

void MainDocument::onCloseEvent() {
    // The handler must not outlive its drill, or it would deal with the wrong copy when another
    // one fails.
    copyFailed_ = {};
    if (appManager_)
        appManager_->show();
    mainDrillLdr_.dismiss();
    // The pointer is cleared at once, so that a new desk can be opened, but the old one goes
    // later, because this call may come from its own onClose.
    if (flightDeskPanel_)
        std::exchange(flightDeskPanel_, nullptr)->destroyLater();
}

} // namespace a320
