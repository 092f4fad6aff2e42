#pragma once

#include "library/catalogue/drill_list_mc.h"
#include "library/downloads/offline_drills.h"

namespace a320 {

class AppManager;

/// The drill catalogue of one login attempt.
///
/// Its request for the drill list is what checks the login. Once that is accepted, or at once
/// without a network, it takes the login panel's place and follows the network from then on:
/// online it lists what the service offers, offline what has been downloaded.
///
/// The login panel owns it, and destroys it inside onRejected() and onUnreachable().
class ScrollList : public Sprite, private DownloadObserver {
public:
    ScrollList(AppManager& main, Credentials account, bool available);

    void displayAllList(const DrillFilter& filter);

private:
    void requestDrillList();
    void onDrillList(const HttpResponse& response);
    void onDrillListFailed();
    void setUpScreen();
    void onConnectivity(bool available);
    void startBuild();
    void onBuildFrame();
    void listOnline(const DrillFilter& filter);
    void listOffline(const DrillFilter& filter);

    void onRowTap(const ListItemEvent& event);
    void startOnline(const ListedDrill& drill);
    void open(const QString& address);

    void onDownloadAll();
    void downloadStarted(const ListedDrill& drill) override;
    void downloadEnded(const ListedDrill& drill, bool stored) override;
    void storageFull(bool full) override;

    AppManager& main_;
    Library& library_;
    Credentials account_;
    /// The accepted list, once the service has sent one.
    std::optional<DrillList> drillList_;
    bool checkNetConnaction_ = false;
    bool showsOnlineList_ = false;
    DrillListMc* drillListMc_ = nullptr;
    OfflineDrills offline_;
    ReachabilityMonitor monitor_;
    HttpHandle listRequest_;
    Timer listRetry_;
    FrameTicker builder_;
    int buildFramesLeft_ = 0;
};

} // namespace a320
