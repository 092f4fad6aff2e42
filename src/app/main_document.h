#pragma once

#include "app/loading_overlay.h"
#include "library/account/app_manager.h"
#include "platform/screen_orientation.h"

namespace a320 {

class FlightDesk;
class Trainer;

/// The root of the application's objects. It switches between the loading overlay, the account
/// screens of a mobile device, and the flight desk.
class MainDocument : public Sprite, public DrillHost {
public:
    static constexpr auto DEFAULT_XML_PATH = "XML/tz_training02.xml";

    explicit MainDocument(Trainer& trainer);

    /// Opens the flight desk for a drill, unless there is one already. Without an address, shows
    /// the account screens.
    void showPage(const std::optional<QString>& url = std::nullopt) override;
    void showStoredDrill(const QString& path, std::function<FailedCopy()> failed) override;
    void showLoading() override;
    /// On a mobile device a tap on the message leads back to the catalogue. A stored copy that
    /// fails and is not as it was fetched is deleted, so that it can be downloaded again.
    void showLoadFailure(const QString& reason) override;
    /// Discards the flight desk and shows the account screens again.
    void onCloseEvent();

    LoadingOverlay& mainDrillLdr() const { return mainDrillLdr_; }
    FlightDesk* flightDeskPanel() const { return flightDeskPanel_; }
    ScreenOrientation& screenOrientation() { return orientation_; }

private:
    void start();
    void startVideos();
    /// Locks the screen to landscape.
    void orintation();
    static bool orientationChangeListener(Qt::ScreenOrientation after);
    void onOverlayTap();

    Trainer& trainer_;
    QString mainDrillUrl_;
    LoadingOverlay& mainDrillLdr_;
    /// Only on a mobile device.
    AppManager* appManager_ = nullptr;
    FlightDesk* flightDeskPanel_ = nullptr;
    /// Deals with the stored copy of the drill on the desk when it fails, if it came from storage.
    std::function<FailedCopy()> copyFailed_;
    ScreenOrientation orientation_;
};

} // namespace a320
