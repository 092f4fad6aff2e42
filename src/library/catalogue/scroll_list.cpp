#include "library/catalogue/scroll_list.h"

#include "library/account/app_manager.h"
#include "library/account/login_panel.h"
#include "library/account/setting_panel.h"
#include "library/drawings/catalogue.h"

namespace a320 {
namespace {

constexpr int buildFrames = 2;
constexpr double listRetrySeconds = 10;
/// A reply without end must not fill the memory.
constexpr qint64 largestReply = 64 * 1024 * 1024;

} // namespace

ScrollList::ScrollList(AppManager& main, Credentials account, bool available)
    : main_(main), library_(main.library()), account_(std::move(account)),
      offline_(library_, *this), monitor_(library_.platform.http, library_.protocol.root(),
                                          [this](bool reported) { onConnectivity(reported); }),
      listRetry_(listRetrySeconds, Timer::Once, [this] { requestDrillList(); }),
      builder_([this] { onBuildFrame(); }), reader_([this] { readSlice(); }) {
    setName("_scrollList");
    main_.settingPanel().hide();
    if (available)
        requestDrillList();
    else
        setUpScreen();
}

void ScrollList::requestDrillList() {
    listRequest_.cancel();
    replyPieces_.clear();
    replyTooLarge_ = false;
    HttpRequest request = library_.protocol.drillList(account_);
    // The pieces are kept as they came and read from the next frame on: joining a large reply
    // would cost its frame as much as a copy of it all.
    request.onData = [this](const QByteArray& piece, HttpProgress progress) {
        replyTooLarge_ = replyTooLarge_ || progress.received > largestReply;
        if (!replyTooLarge_)
            replyPieces_ << piece;
    };
    listRequest_ = library_.platform.http.send(std::move(request), *this,
                                               std::bind_front(&ScrollList::onDrillList, this));
}

void ScrollList::onDrillList(const HttpResponse& response) {
    QByteArrayList pieces = std::exchange(replyPieces_, {});
    if (!response.ok() || replyTooLarge_) {
        developerLog("ScrollList: " +
                     (replyTooLarge_ ? QString("the drill list is too large") : response.error));
        return onDrillListFailed();
    }
    // A list read so far of an earlier reply gives way.
    arrival_.emplace(std::move(pieces));
    reader_.start();
}

void ScrollList::readSlice() {
    bool readable = false;
    bool ended = false;
    runHandler([&] {
        ended = arrival_->reader.read(sliceOfDrills);
        readable = true;
    });
    if (readable) {
        const std::size_t from = arrival_->draft.added();
        arrival_->draft.add(arrival_->reader.list(), sliceOfDrills);
        arrival_->choices.add(arrival_->reader.list().drills, from);
        if (!ended)
            return;
    }
    reader_.stop();
    DrillList list = arrival_->reader.take();
    AccountDraft draft = std::move(arrival_->draft);
    const Choices choices = std::move(arrival_->choices);
    arrival_.reset();
    if (!readable)
        return onDrillListFailed();
    if (list.accepted())
        choices_ = choices;
    onDrillListRead(std::move(list), std::move(draft));
}

void ScrollList::onDrillListRead(DrillList list, AccountDraft draft) {
    if (!list.accepted())
        return main_.loginPanel().onRejected();
    drillList_ = std::make_shared<const DrillList>(std::move(list));
    offline_.accept(account_, drillList_, std::move(draft));
    if (drillListMc_)
        startBuild();
    else
        setUpScreen();
}

void ScrollList::onDrillListFailed() {
    // A network that half comes back must not take the downloaded drills from the trainee.
    if (drillListMc_ && !offline_.records().empty())
        listRetry_.restart();
    else
        main_.loginPanel().onUnreachable();
}

void ScrollList::setUpScreen() {
    drillListMc_ = &add<DrillListMc>("drillListMc");
    drillListMc_->hide();
    drillListMc_->list().on(ListItemEvent::ITEM_SELECTED, this, &ScrollList::onRowTap);
    drillListMc_->child("submitBtn").on(Pointer::Click, this, [this] {
        displayAllList(drillListMc_->chosenFilter());
    });
    main_.settingPanel().downLoadAllDrillBtn().on(Pointer::Up, this, &ScrollList::onDownloadAll);
    // Every list that the network's reports lead to depends on what is stored, so that an offline
    // start over many stored drills waits for them behind the splash or the spinner rather than
    // say that there is nothing.
    offline_.whenRecordsKnown([this] { monitor_.start(); });
}

void ScrollList::onConnectivity(bool available) {
    checkNetConnaction_ = available;
    listRetry_.stop();
    listRequest_.cancel();
    // A reply being read is the list asked for. Without the password that the keychain has lost
    // nothing is asked: the login panel asks the trainee for it, from a frame of its own as it
    // ends this list.
    if (available && !drillList_ && !arrival_ && account_.password.isEmpty()) {
        Clock::instance().after(0, *this, [this] { main_.loginPanel().onRejected(); });
        return;
    }
    if (available && !drillList_ && !arrival_)
        requestDrillList();
    // Until the list has come, the downloaded drills are all there is to show.
    if (!available || drillList_ || !offline_.records().empty())
        startBuild();
}

void ScrollList::startBuild() {
    buildFramesLeft_ = buildFrames;
    builder_.start();
}

void ScrollList::onBuildFrame() {
    drillListMc_->hide();
    // Built once: the second frame only shows it.
    if (buildFramesLeft_-- == buildFrames)
        displayAllList({});
    if (buildFramesLeft_ > 0)
        return;
    builder_.stop();
    drillListMc_->show();
    main_.settingPanel().show();
}

ScrollList::Choices::Choices(QStringList systemList, QStringList refineList)
    : systems(std::move(systemList)), refinements(std::move(refineList)) {
    systems.removeDuplicates();
    refinements.removeDuplicates();
}

void ScrollList::Choices::add(const std::vector<DrillRecord>& drills, std::size_t from) {
    for (std::size_t at = from; at < drills.size(); ++at) {
        systems << drills[at].system;
        refinements << drills[at].refID;
    }
    systems.removeDuplicates();
    refinements.removeDuplicates();
}

void ScrollList::displayAllList(const DrillFilter& filter) {
    listed_ = true;
    showsOnlineList_ = checkNetConnaction_ && drillList_;
    drillListMc_->showDrills({});
    // Read from the store once: it changes only as a list is accepted, which brings its own.
    if (!choices_)
        choices_ = {library_.stores.systemChoices(), library_.stores.refineChoices()};
    drillListMc_->setChoices(choices_->systems, choices_->refinements);
    main_.settingPanel().downLoadAllDrillBtn().setVisible(showsOnlineList_);
    if (showsOnlineList_)
        listOnline(filter);
    else
        listOffline(filter);
}

void ScrollList::listOnline(const DrillFilter& filter) {
    std::vector<ListedDrill> shown;
    shown.reserve(drillList_->drills.size());
    for (ListedDrill drill : drillList_->drills) {
        drill.isSelected = offline_.isStored(drill);
        if (filter.passes(drill))
            shown.push_back(std::move(drill));
    }
    drillListMc_->showDrills(std::move(shown));
    main_.showCatalogue(*this, AppManager::Online);
    offline_.startUpdateChecks();
}

void ScrollList::listOffline(const DrillFilter& filter) {
    offline_.stopUpdateChecks();
    if (offline_.records().empty()) {
        hide();
        return main_.showNoInternet();
    }
    library_.stores.setWasOffline(true);
    std::vector<ListedDrill> shown;
    for (const DownloadedDrillRecord& drill : offline_.records()) {
        if (filter.passes(drill))
            shown.push_back(drill);
    }
    drillListMc_->showDrills(std::move(shown));
    main_.showCatalogue(*this, AppManager::Offline);
}

void ScrollList::onRowTap(const ListItemEvent& event) {
    const ListedDrill& drill = dynamic_cast<TouchListItemRenderer&>(event.renderer).drill();
    main_.host().showLoading();
    // More-info then leads to the page of the drill on the desk, also when it came from storage.
    library_.infoBtnUrl = ServiceProtocol::pageName(drill.name);
    if (showsOnlineList_)
        return startOnline(drill);
    const auto& records = offline_.records();
    const auto stored = std::ranges::find(records, drill.name, &DownloadedDrillRecord::name);
    if (stored == records.end())
        return open({});
    library_.videoManager.loadDrillXML(stored->xml_url);
    main_.host().showStoredDrill(stored->xml_url, [list = QPointer(this), name = drill.name] {
        return list ? list->copyFailed(name) : DrillHost::FailedCopy::Unknown;
    });
}

DrillHost::FailedCopy ScrollList::copyFailed(const QString& name) {
    if (!offline_.forgetIfChanged(name))
        return DrillHost::FailedCopy::AsFetched;
    // Out of view behind the failure, the list is shown again without the drill.
    displayAllList(drillListMc_->chosenFilter());
    return DrillHost::FailedCopy::Discarded;
}

void ScrollList::startOnline(const ListedDrill& drill) {
    library_.platform.http.send(
        {.address = library_.protocol.drillDetails(drill), .headersOnly = true}, *this,
        [this](const HttpResponse& response) {
            if (response.ok() && isWebAddress(response.finalAddress))
                open(response.finalAddress);
            else
                main_.host().showLoadFailure("The drill service did not deliver it.");
        });
}

void ScrollList::open(const QString& address) {
    library_.videoManager.loadDrillXML(address);
    main_.host().showPage(address);
}

void ScrollList::onDownloadAll() {
    if (showsOnlineList_)
        offline_.downloadAll(drillListMc_->shownDrills());
}

void ScrollList::downloadStarted(const ListedDrill& drill) {
    drillListMc_->markBusy(drill);
}

void ScrollList::storageFull(bool full) {
    drillListMc_->child<TextField>("storageFullNote").setText(full ? storageFullText : "");
}

void ScrollList::storedDrillsChanged() {
    // A build under way reads them itself.
    if (listed_ && !builder_.running())
        displayAllList(drillListMc_->chosenFilter());
}

void ScrollList::downloadEnded(const ListedDrill& drill, bool stored) {
    // A failed fetch leaves an earlier copy as it was.
    drillListMc_->markEnded(drill, stored || offline_.isStored(drill));
}

} // namespace a320
