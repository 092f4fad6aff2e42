#pragma once

#include "library/account/app_manager.h"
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
    /// Reads the next slice of the reply, and takes the list once it is read whole.
    void readSlice();
    void onDrillListRead(DrillList list, AccountDraft draft);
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
    /// Deletes a stored drill that failed to load, unless it is as it was fetched, and lists the
    /// others.
    DrillHost::FailedCopy copyFailed(const QString& name);

    void onDownloadAll();
    void downloadStarted(const ListedDrill& drill) override;
    void downloadEnded(const ListedDrill& drill, bool stored) override;
    void storageFull(bool full) override;
    void storedDrillsChanged() override;

    AppManager& main_;
    Library& library_;
    Credentials account_;
    /// The accepted list, once the service has sent one.
    std::shared_ptr<const DrillList> drillList_;
    bool checkNetConnaction_ = false;
    bool showsOnlineList_ = false;
    DrillListMc* drillListMc_ = nullptr;
    OfflineDrills offline_;
    ReachabilityMonitor monitor_;
    HttpHandle listRequest_;
    /// The list's reply so far, as it comes in.
    QByteArrayList replyPieces_;
    bool replyTooLarge_ = false;
    Timer listRetry_;
    FrameTicker builder_;
    int buildFramesLeft_ = 0;
    /// Whether a list, or the notice that there is none, has been shown.
    bool listed_ = false;

    /// What the drop-downs offer: each system and refinement once, in the order of its first drill.
    struct Choices {
        Choices(QStringList systemList, QStringList refineList);
        /// Adds those of the drills from that place on.
        void add(const std::vector<DrillRecord>& drills, std::size_t from);

        QStringList systems;
        QStringList refinements;
    };
    std::optional<Choices> choices_;

    /// A reply on its way in, and what is made of it as it is read.
    struct Arrival {
        explicit Arrival(QByteArrayList reply) : reader(std::move(reply)) {}
        DrillListReader reader;
        AccountDraft draft;
        Choices choices{{AccountStores::allSystems}, {AccountStores::allDrills}};
    };
    /// Drills read from the reply each frame: the login spinner turns meanwhile.
    static constexpr std::size_t sliceOfDrills = 1000;
    std::optional<Arrival> arrival_;
    FrameTicker reader_;
};

} // namespace a320
