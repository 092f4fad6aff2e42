#include "app/main_document.h"

#include "app/flight_desk.h"
#include "app/trainer.h"

namespace a320 {

MainDocument::MainDocument(Trainer& trainer)
    : trainer_(trainer), mainDrillUrl_(trainer.platform.runtime.mainXML.value_or(DEFAULT_XML_PATH)),
      mainDrillLdr_(add<LoadingOverlay>("mainDrillLdr", trainer.platform.runtime.isMobile())) {
    setName("root");
    on(Staging::Added, this, &MainDocument::start);
}

void MainDocument::start() {
    startVideos();
    showPage(mainDrillUrl_);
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

void MainDocument::showPage(const std::optional<QString>& url) {
    mainDrillLdr_.showLoading();
    if (!url || flightDeskPanel_)
        return;
    flightDeskPanel_ = &add<FlightDesk>("flightDeskPanel", trainer_, *this, *url);
    flightDeskPanel_->hide();
    flightDeskPanel_->checkInternetConnection();
}

void MainDocument::onCloseEvent() {
    mainDrillLdr_.dismiss();
    if (flightDeskPanel_)
        std::exchange(flightDeskPanel_, nullptr)->destroyLater();
}

} // namespace a320
