#pragma once

#include "library/service/drill_list.h"
#include "platform/key_value_stores.h"

#include <QStringList>
#include <optional>

namespace a320 {

/// The drill list of an account, turned into the store's text a slice of drills at a time, so that
/// keeping a long catalogue costs no frame much.
class AccountDraft {
public:
    AccountDraft();

    /// Adds the drills of the list from the first not yet added, up to `count` of them.
    void add(const DrillList& list, std::size_t count);
    std::size_t added() const { return added_; }

private:
    friend class AccountStores;

    std::size_t added_ = 0;
    JsonArrayText drills_;
    JsonArrayText systems_;
    JsonArrayText refinements_;
};

/// What the account side remembers between runs, by name and type. The password is not here.
class AccountStores {
public:
    explicit AccountStores(KeyValueStores& stores) : stores_(stores) {}

    /// Keeps the account and its drill list, which the offline catalogue draws on. The store is
    /// written a slice a frame: after a kill it holds the account before or after. The draft is
    /// completed first.
    void saveAccount(const QString& email, const DrillList& list, AccountDraft draft = {});
    void setEmail(const QString& email);
    QString email() const;
    QString userName() const;
    std::vector<DrillRecord> dataArr() const;
    /// The distinct entries of the stored "All SYSTEMS" and each drill's system, in order of first
    /// occurrence.
    QStringList systemChoices() const;
    /// The same of "ALL DRILLS" and each drill's refinement code.
    QStringList refineChoices() const;

    /// Whether a download of all drills has once passed the last one.
    bool newDrillAdd() const;
    void setNewDrillAdd();
    void setLocalStoreDirectory(const QString& directory);
    /// The catalogue index of the drill whose download completed last.
    int downLoadedDrillCount() const;
    void setDownLoadedDrillCount(int index);
    std::vector<DownloadedDrillRecord> offLineArray() const;
    /// The same as JSON objects, read a slice at a time.
    JsonArrayReader offLineArrayReader() const;
    /// Keeps the offline list whole, a slice a frame; see setOffLineArrayText().
    void setOffLineArray(const std::vector<DownloadedDrillRecord>& records);

    /// The stored drills that an update check found changed but could not fetch yet.
    QStringList failedUpdates() const;
    void setFailedUpdates(const QStringList& names);

    /// Whether the last list shown was the offline one.
    bool wasOffline() const;
    void setWasOffline(bool offline);
    /// The time from which changes to drills are asked for.
    std::optional<QString> updateStamp() const;
    void setUpdateStamp(const QString& stamp);

    bool isAppleUserLogin() const;
    void setAppleUserLogin();

    /// Forgets the account and its downloads. The update stamp and the review flag stay.
    void clearAccount();

    /// The digest of the catalogue's drills before the resume point, as ResumePoint makes it;
    /// nothing in a store from before it was kept.
    std::optional<QByteArray> downLoadedDrillDigest() const;
    /// Moves the resume point and its digest in one write: after a kill both are there or
    /// neither. Without a digest, none is kept.
    void setDownLoadedDrillCount(int index, const std::optional<QByteArray>& digest);

    /// Keeps the offline list given as the JSON text of its array, written a slice a frame: after
    /// a kill the store holds the list from before or this one.
    void setOffLineArrayText(const QByteArray& text);

    static constexpr char allSystems[] = "All SYSTEMS";
    static constexpr char allDrills[] = "ALL DRILLS";

private:
    KeyValueStore& account() const { return stores_.open("mySharedObject"); }
    KeyValueStore& offline() const { return stores_.open("offlineList"); }
    KeyValueStore& updates() const { return stores_.open("updateTimeonDwnBtnSO"); }
    KeyValueStore& review() const { return stores_.open("appleuser"); }

    KeyValueStores& stores_;
};

} // namespace a320
