#pragma once

#include "app/loading_overlay.h"

namespace a320 {

class FlightDesk;
class Trainer;

/// The root of the application's objects. It switches between the loading overlay, the account
/// screens of a mobile device, and the flight desk.
class MainDocument : public Sprite {
public:
    static constexpr auto DEFAULT_XML_PATH = "XML/tz_training02.xml";

    explicit MainDocument(Trainer& trainer);

    /// Opens the flight desk for a drill, unless there is one already.
    void showPage(const std::optional<QString>& url = std::nullopt);
    /// Discards the flight desk.
    void onCloseEvent();

    LoadingOverlay& mainDrillLdr() const { return mainDrillLdr_; }
    FlightDesk* flightDeskPanel() const { return flightDeskPanel_; }

private:
    void start();
    void startVideos();

    Trainer& trainer_;
    QString mainDrillUrl_;
    LoadingOverlay& mainDrillLdr_;
    FlightDesk* flightDeskPanel_ = nullptr;
};

} // namespace a320
