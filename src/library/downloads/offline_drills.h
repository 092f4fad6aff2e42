#pragma once

#include "library/downloads/database_manager.h"
#include "library/downloads/drill_chain.h"
#include "library/downloads/offline_list_store.h"
#include "library/downloads/resume_point.h"
#include "library/downloads/stored_offline_list.h"
#include "library/service/post_data.h"
#include "platform/timer.h"

namespace a320 {

/// Keeps a catalogue's drills in application storage: download all, and the periodic check that
/// fetches changed drills again. A stored drill is known by its name.
class OfflineDrills : public QObject {
public:
    OfflineDrills(Library& library, DownloadObserver& observer);

    /// Calls `known` once the stored drills are known, which may be at once: a long offline list
    /// is read a slice a frame, and until then records() is empty whatever storage holds. One
    /// call waits at a time; a later one takes its place.
    void whenRecordsKnown(std::function<void()> known);

    /// Takes over the list of an accepted login, and keeps the account for later starts. The
    /// draft holds what of the list has been made ready for the store already.
    void accept(const Credentials& account, std::shared_ptr<const DrillList> list,
                AccountDraft draft = {});

    const std::vector<DownloadedDrillRecord>& records() const { return records_; }
    /// Whether this drill, not only one of its name, is stored and recorded.
    bool isStored(const ListedDrill& drill) const;
    /// Deletes the stored copy of the drill of this name, which cannot be played, and its record,
    /// so that the next download fetches it again; unless the copy is as it was fetched, which
    /// another download would not change. Returns whether it did.
    bool forgetIfChanged(const QString& name);

    /// Walks the whole catalogue, from where an earlier run stopped. Once a run has reached the
    /// end, later ones fetch only those of `shown` that are missing. Ignored while one is running.
    void downloadAll(const std::vector<ListedDrill>& shown);

    /// Checks for changed drills every five minutes, and at once after a time offline.
    void startUpdateChecks();
    void stopUpdateChecks() { updateDrillTimer_.stop(); }

private:
    void saveAccount(const Credentials& account, const DrillList& list, AccountDraft draft);
    const std::vector<DrillRecord>& drills() const;
    /// Takes these records in place of those known, gathering their names a slice a frame; those
    /// known meanwhile stay. The database's list is kept in the store once taken.
    void takeRecords(std::vector<DownloadedDrillRecord> records, bool fromDatabase);
    void takeSlice();
    void onStoredListRead(std::vector<DownloadedDrillRecord> records);
    void becomeKnown();
    /// Takes what is left of the records under way, now.
    void finishTaking();
    void onDatabaseEvent(const account::CustomEvent& event);
    /// Takes a drill that has just been recorded into the list, in its place.
    void addRecord(DownloadedDrillRecord record);
    DrillChain::Run planDownloads(const std::vector<ListedDrill>& shown);
    void record(const ListedDrill& drill, const account::DownloadResult& result,
                const DrillChain::Ended& ended);
    /// Whether another drill of the same name has its files in the drill's folder.
    bool refuses(const ListedDrill& drill) const;
    /// Whether the accepted list holds a drill of this id.
    bool listed(qint64 id) const;
    void checkForUpdates();
    void getUpdatedXML(const QSet<QString>& names);
    void updated(const ListedDrill& drill, const account::DownloadResult& result,
                 const DrillChain::Ended& ended);

    Library& library_;
    DownloadObserver& observer_;
    /// The accepted list, shared with the catalogue.
    std::shared_ptr<const DrillList> list_;
    mutable std::optional<QSet<qint64>> listedIds_;
    /// Names of records taken each frame.
    static constexpr std::size_t sliceOfNames = 10000;
    std::vector<DownloadedDrillRecord> records_;
    QSet<QString> names_;
    /// Records being taken, and the names of those taken so far.
    struct Taking {
        std::vector<DownloadedDrillRecord> records;
        QSet<QString> names;
        std::size_t taken = 0;
        bool fromDatabase = false;
        /// Whether a drill taken so far was not known before.
        bool differs = false;
    };
    std::optional<Taking> taking_;
    bool known_ = false;
    std::function<void()> whenKnown_;
    /// The id of the drill whose files each folder holds, by drill name.
    QHash<QString, DrillId> owners_;
    /// Drills whose files are in and whose record is still to come.
    QSet<QString> recording_;
    /// Drills forgotten since the start, which the database's list may still hold.
    QSet<QString> forgotten_;
    DatabaseManager db_;
    ResumePoint resumePoint_;
    OfflineListStore offlineList_;
    Downloads downloads_;
    UpdateDrills updatedrills_;
    DrillChain downloadChain_;
    DrillChain updateChain_;
    std::unique_ptr<PostData> postData_;
    Timer updateDrillTimer_;
    FrameTicker taker_;
    StoredOfflineList stored_;
};

} // namespace a320
