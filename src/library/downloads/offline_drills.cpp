#include "library/downloads/offline_drills.h"

#include "displays/display_manager.h"
#include "library/downloads/incoming_drill.h"
#include "library/downloads/storage_names.h"

namespace a320 {
namespace {

constexpr double updateInterval = 300;

} // namespace

OfflineDrills::OfflineDrills(Library& library, DownloadObserver& observer)
    : library_(library), observer_(observer), db_(library), resumePoint_(library.stores),
      offlineList_(library, records_), downloads_(library, resumePoint_), updatedrills_(library),
      downloadChain_(downloads_, observer), updateChain_(updatedrills_, observer),
      updateDrillTimer_(updateInterval, Timer::Repeating, [this] { checkForUpdates(); }),
      taker_([this] { takeSlice(); }),
      stored_(library, [this](std::vector<DownloadedDrillRecord> records) {
          onStoredListRead(std::move(records));
      }) {
    IncomingDrill::recover(library.platform.storage);
    stored_.start();
    db_.on(account::CustomEvent::ON_UPDATE, this, &OfflineDrills::onDatabaseEvent);
}

void OfflineDrills::whenRecordsKnown(std::function<void()> known) {
    whenKnown_ = {};
    if (known_)
        known();
    else
        whenKnown_ = std::move(known);
}

void OfflineDrills::accept(const Credentials& account, std::shared_ptr<const DrillList> list,
                           AccountDraft draft) {
    resumePoint_.accept(list);
    list_ = std::move(list);
    listedIds_.reset();
    db_.checkLoggedIn(account);
    db_.updatePlaces({list_, &list_->drills});
    saveAccount(account, *list_, std::move(draft));
}

void OfflineDrills::saveAccount(const Credentials& account, const DrillList& list,
                                AccountDraft draft) {
    CredentialStorage& keychain = library_.platform.credentials;
    if (const QString former = library_.stores.email();
        !former.isEmpty() && former != account.email)
        keychain.remove(former);
    library_.stores.saveAccount(account.email, list, std::move(draft));
    keychain.write(account.email, account.password);
}

const std::vector<DrillRecord>& OfflineDrills::drills() const {
    static const std::vector<DrillRecord> none;
    return list_ ? list_->drills : none;
}

void OfflineDrills::takeRecords(std::vector<DownloadedDrillRecord> records, bool fromDatabase) {
    taking_.emplace(Taking{.records = std::move(records), .fromDatabase = fromDatabase});
    taking_->names.reserve(static_cast<qsizetype>(taking_->records.size()));
    takeSlice();
    if (taking_)
        taker_.start();
}

void OfflineDrills::takeSlice() {
    Taking& taking = *taking_;
    const std::size_t end = std::min(taking.records.size(), taking.taken + sliceOfNames);
    for (; taking.taken < end; ++taking.taken) {
        const DownloadedDrillRecord& record = taking.records[taking.taken];
        taking.names.insert(record.name);
        taking.differs = taking.differs || !names_.contains(record.name);
        owners_[record.name] = record.id;
    }
    if (taking.taken < taking.records.size())
        return;
    taker_.stop();
    const bool differs = taking.differs || taking.names.size() != names_.size();
    records_ = std::move(taking.records);
    names_ = std::move(taking.names);
    const bool fromDatabase = taking.fromDatabase;
    taking_.reset();
    if (fromDatabase)
        offlineList_.changed();
    // The record brings back what a list kept from before a kill, or spoilt since, lacked.
    if (fromDatabase && differs && known_)
        observer_.storedDrillsChanged();
    becomeKnown();
}

void OfflineDrills::onStoredListRead(std::vector<DownloadedDrillRecord> records) {
    if (!records.empty())
        return takeRecords(std::move(records), false);
    // A list that is empty, spoilt or missing may only have lost what the database still records:
    // the database's list, which it sends once it has brought its record in line with storage,
    // says what is stored.
    db_.whenDone([this] {
        if (!taking_)
            becomeKnown();
    });
}

void OfflineDrills::becomeKnown() {
    if (!std::exchange(known_, true) && whenKnown_)
        std::exchange(whenKnown_, {})();
}

void OfflineDrills::finishTaking() {
    while (taking_)
        takeSlice();
}

bool OfflineDrills::isStored(const ListedDrill& drill) const {
    return names_.contains(drill.name) && !refuses(drill);
}

bool OfflineDrills::refuses(const ListedDrill& drill) const {
    // A drill recorded without its id, which another drill had taken, cannot be told apart. One
    // whose owner the service lists no more is the same drill under a new id.
    const DrillId owner = owners_.value(drill.name);
    return owner && drill.id != owner && listed(*owner);
}

bool OfflineDrills::listed(qint64 id) const {
    // Gathered once a list, when a drill first differs from its folder's owner.
    if (!listedIds_) {
        listedIds_.emplace();
        listedIds_->reserve(static_cast<qsizetype>(drills().size()));
        for (const DrillRecord& drill : drills())
            if (drill.id)
                listedIds_->insert(*drill.id);
    }
    return listedIds_->contains(id);
}

void OfflineDrills::onDatabaseEvent(const account::CustomEvent& event) {
    if (const auto* list = std::get_if<account::DownloadedList>(&event.params)) {
        // The database is the record: an offline list still being read gives way to it.
        stored_.stop();
        finishTaking();
        std::vector<DownloadedDrillRecord> records = list->offLineDownLoadedList;
        // A list read before the database forgot a drill would bring it back.
        if (!forgotten_.isEmpty())
            std::erase_if(records,
                          [this](const auto& record) { return forgotten_.contains(record.name); });
        takeRecords(std::move(records), true);
    }
}

void OfflineDrills::addRecord(DownloadedDrillRecord record) {
    finishTaking();
    names_.insert(record.name);
    owners_[record.name] = record.id;
    const auto place = std::ranges::upper_bound(records_, record.selectedDrill, {},
                                                &DownloadedDrillRecord::selectedDrill);
    const auto added = records_.insert(place, std::move(record));
    for (auto later = added; later != records_.end(); ++later)
        later->index = static_cast<int>(later - records_.begin());
    offlineList_.changed();
}

void OfflineDrills::downloadAll(const std::vector<ListedDrill>& shown) {
    if (downloadChain_.running())
        return;
    // With drills in storage the stamp stays, or their changes since then would never be asked for.
    if (records_.empty() || !library_.stores.updateStamp())
        library_.stores.setUpdateStamp(DisplayManager::showGMTFullDate());
    downloadChain_.start(planDownloads(shown));
    library_.videoManager.videoDownLoad.resume();
}

DrillChain::Run OfflineDrills::planDownloads(const std::vector<ListedDrill>& shown) {
    DrillChain::Run run{.onStored = std::bind_front(&OfflineDrills::record, this),
                        .refuses = std::bind_front(&OfflineDrills::refuses, this)};
    const int resumeAt = library_.stores.downLoadedDrillCount();
    if (resumeAt < std::ssize(drills()) && !library_.stores.newDrillAdd()) {
        run.drills.assign(drills().begin() + resumeAt, drills().end());
        run.onEnd = [this](bool) { library_.stores.setNewDrillAdd(); };
    } else {
        std::ranges::copy_if(shown, std::back_inserter(run.drills),
                             [this](const ListedDrill& drill) { return !isStored(drill); });
    }
    return run;
}

void OfflineDrills::record(const ListedDrill& drill, const account::DownloadResult& result,
                           const DrillChain::Ended& ended) {
    // The owner that the list under way would give the name is the older.
    finishTaking();
    recording_.insert(drill.name);
    forgotten_.remove(drill.name);
    owners_[drill.name] = drill.id;
    db_.addData(drill, result.createdDate, result.downlodedUrl,
                [this, ended, name = drill.name](const DatabaseManager::Recorded& recorded) {
                    recording_.remove(name);
                    if (recorded.added)
                        addRecord(*recorded.added);
                    observer_.storageFull(!recorded.recorded);
                    ended(recorded.recorded);
                });
    library_.stores.setLocalStoreDirectory(library_.platform.storage.path({}));
}

void OfflineDrills::startUpdateChecks() {
    if (library_.stores.wasOffline()) {
        library_.stores.setWasOffline(false);
        checkForUpdates();
    }
    updateDrillTimer_.start();
}

void OfflineDrills::checkForUpdates() {
    if (updateChain_.running())
        return;
    postData_ = std::make_unique<PostData>(library_, DisplayManager::showGMTFullDate());
    postData_->getUpdatedXML = std::bind_front(&OfflineDrills::getUpdatedXML, this);
}

void OfflineDrills::getUpdatedXML(const QSet<QString>& names) {
    AccountStores& stores = library_.stores;
    const QStringList failedBefore = stores.failedUpdates();
    QSet<QString> wanted = names | QSet<QString>(failedBefore.begin(), failedBefore.end());
    DrillChain::Run run{.onStored = std::bind_front(&OfflineDrills::updated, this),
                        .refuses = std::bind_front(&OfflineDrills::refuses, this)};
    // Once every drill is in or noted as failed, later checks need not ask for these changes.
    if (!names.isEmpty())
        run.onEnd = [this](bool) { postData_->advanceStamp(); };
    QStringList pending;
    for (const DrillRecord& drill : drills()) {
        if (!wanted.contains(drill.name) || refuses(drill))
            continue;
        wanted.remove(drill.name);
        if (isStored(drill) || recording_.contains(drill.name))
            run.drills.push_back(drill);
        else if (!downloadChain_.holds(drill.name))
            continue;
        // A first download under way may have taken some files before the change and some after,
        // so the drill waits to be fetched again by a later check.
        pending << drill.name;
    }
    // Each drill counts as failed until it is in, so that the stamp can move on without skipping
    // it.
    stores.setFailedUpdates(pending);
    updateChain_.start(std::move(run));
}

void OfflineDrills::updated(const ListedDrill& drill, const account::DownloadResult&,
                            const DrillChain::Ended& ended) {
    observer_.storageFull(false);
    ended(true);
    QStringList pending = library_.stores.failedUpdates();
    pending.removeAll(drill.name);
    library_.stores.setFailedUpdates(pending);
}

bool OfflineDrills::forgetIfChanged(const QString& name) {
    finishTaking();
    const auto record = std::ranges::find(records_, name, &DownloadedDrillRecord::name);
    if (record == records_.end())
        return true;
    const QString directory = library_.platform.storage.directory();
    const QString folder = relativeMainFile(directory, record->xml_url)
                               .value_or(storedMainFile(name))
                               .section('/', 0, 0);
    if (IncomingDrill::isAsFetched(library_.platform.storage, folder))
        return false;
    // The folder goes first: the database, brought in line with storage at each opening, then
    // drops the drill whatever else a kill may leave.
    if (!IncomingDrill::discard(library_.platform.storage, folder))
        developerLog("OfflineDrills: cannot delete " + library_.platform.storage.path(folder));
    records_.erase(record);
    for (auto later = records_.begin(); later != records_.end(); ++later)
        later->index = static_cast<int>(later - records_.begin());
    names_.remove(name);
    owners_.remove(name);
    forgotten_.insert(name);
    db_.remove(name);
    offlineList_.changed();
    return true;
}

} // namespace a320
