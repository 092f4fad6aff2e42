/*
 * Keeps the account, its drills and the state of the downloads as JSON values under fixed keys,
 * spread over four stores: account, offline, updates and review. Lists are turned into records on
 * each read, so callers get copies and must write changes back. A missing value reads as empty,
 * zero, false or none rather than as an error. AccountDraft encodes a long drill list in portions,
 * and saveAccount completes it and stores the result.
 */
#include "library/service/account_stores.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace a320 {
namespace {

template <typename Record>
QJsonArray toJson(const std::vector<Record>& records) {
    QJsonArray array;
    for (const Record& record : records)
        array.append(record.toJson());
    return array;
}

template <typename Record>
std::vector<Record> fromJson(const QJsonValue& value) {
    // A value that is missing or no array becomes an empty array, and so no records.
    const QJsonArray array = value.toArray();
    std::vector<Record> records;
    for (const QJsonValue record : array)
        records.push_back(Record::fromJson(record.toObject()));
    return records;
}

/// A list of one entry a drill is long; what it offers to choose is short.
QStringList distinctTexts(const QJsonValue& value) {
    QStringList texts;
    QSet<QString> seen;
    for (const QJsonValue entry : value.toArray()) {
        // Keeps the first of equal texts and their order: A, B, A, C gives A, B, C. The set spares
        // a search through the list for each entry.
        if (const QString text = entry.toString(); !seen.contains(text)) {
            seen.insert(text);
            texts << text;
        }
    }
    return texts;
}

} // namespace

AccountDraft::AccountDraft() {
    // The entry for everything goes in before any drill's, and distinctTexts keeps the order, so
    // it stays the first choice on offer.
    systems_.append({AccountStores::allSystems});
    refinements_.append({AccountStores::allDrills});
}

void AccountDraft::add(const DrillList& list, std::size_t count) {
    // Carries on where the last call stopped. With 250 drills and a count of 100, three calls add
    // 100, 100 and 50, and a fourth adds none. Each call must get the same list, as only the
    // position is remembered.
    const std::size_t end = std::min(list.drills.size(), added_ + count);
    QJsonArray drills;
    QJsonArray systems;
    QJsonArray refinements;
    for (; added_ < end; ++added_) {
        const DrillRecord& drill = list.drills[added_];
        drills.append(drill.toJson());
        systems.append(drill.system);
        refinements.append(drill.refID);
    }
    drills_.append(drills);
    systems_.append(systems);
    refinements_.append(refinements);
}

void AccountStores::saveAccount(const QString& email, const DrillList& list, AccountDraft draft) {
    // Encodes whatever the draft still lacks: all of the list for a fresh draft, nothing for a
    // complete one.
    draft.add(list, list.drills.size());
    std::map<QString, QByteArray> texts;
    texts.emplace("systemListArr", draft.systems_.take());
    texts.emplace("refineListArr", draft.refinements_.take());
    texts.emplace("dataArr", draft.drills_.take());
    account().setValuesInSlices(
        {{"email", email}, {"user_name", list.userName}, {"status", list.status}}, texts);
}

void AccountStores::setEmail(const QString& email) {
    account().setValue("email", email);
}

QString AccountStores::email() const {
    return account().value("email").toString();
}

QString AccountStores::userName() const {
    return account().value("user_name").toString();
}

std::vector<DrillRecord> AccountStores::dataArr() const {
    return fromJson<DrillRecord>(account().value("dataArr"));
}

QStringList AccountStores::systemChoices() const {
    return distinctTexts(account().value("systemListArr"));
}

QStringList AccountStores::refineChoices() const {
    return distinctTexts(account().value("refineListArr"));
}

bool AccountStores::newDrillAdd() const {
    return account().value("newDrillAdd").toBool();
}

void AccountStores::setNewDrillAdd() {
    account().setValue("newDrillAdd", true);
}

void AccountStores::setLocalStoreDirectory(const QString& directory) {
    account().setValue("localStoreDirectory", directory);
}

int AccountStores::downLoadedDrillCount() const {
    // A missing or negative count reads as 0.
    return std::max(0, offline().value("downLoadedDrillCount").toInt());
}

// Leaves the stored digest as it is; the overload with a digest replaces both.
void AccountStores::setDownLoadedDrillCount(int index) {
    offline().setValue("downLoadedDrillCount", index);
}

std::vector<DownloadedDrillRecord> AccountStores::offLineArray() const {
    return fromJson<DownloadedDrillRecord>(offline().value("offLineArray"));
}

JsonArrayReader AccountStores::offLineArrayReader() const {
    return offline().arrayReader("offLineArray");
}

void AccountStores::setOffLineArray(const std::vector<DownloadedDrillRecord>& records) {
    // Kept as the trainer keeps it, in a file of its own.
    setOffLineArrayText(QJsonDocument(toJson(records)).toJson(QJsonDocument::Compact));
}

QStringList AccountStores::failedUpdates() const {
    return offline().value("failedUpdates").toVariant().toStringList();
}

void AccountStores::setFailedUpdates(const QStringList& names) {
    offline().setValue("failedUpdates", QJsonArray::fromStringList(names));
}

bool AccountStores::wasOffline() const {
    // Only the exact word "offline" counts, so a store without this entry reads as online.
    return offline().value("chkUpdateOffLineToOnline") == "offline";
}

void AccountStores::setWasOffline(bool wasOffline) {
    offline().setValue("chkUpdateOffLineToOnline", wasOffline ? "offline" : "online");
}

std::optional<QString> AccountStores::updateStamp() const {
    const QJsonValue stamp = updates().value("updateTimeOndwnBtn");
    // Tells a stamp that was never set from one that is an empty text.
    return stamp.isString() ? std::optional(stamp.toString()) : std::nullopt;
}

void AccountStores::setUpdateStamp(const QString& stamp) {
    updates().setValue("updateTimeOndwnBtn", stamp);
}

bool AccountStores::isAppleUserLogin() const {
    return review().value("isAppleUserLogin").toBool();
}

void AccountStores::setAppleUserLogin() {
    review().setValue("isAppleUserLogin", true);
}

// Clears the offline and account stores only; the update stamp and the review flag are not touched
// here.
void AccountStores::clearAccount() {
    offline().clear();
    account().clear();
}

std::optional<QByteArray> AccountStores::downLoadedDrillDigest() const {
    const QJsonValue digest = offline().value("downLoadedDrillDigest");
    return digest.isString() ? std::optional(digest.toString().toLatin1()) : std::nullopt;
}

void AccountStores::setDownLoadedDrillCount(int index, const std::optional<QByteArray>& digest) {
    // Count and digest go in with one call, so that they describe the same state. Without a digest
    // a null is written over the old one, which downLoadedDrillDigest reads as none. Latin-1 maps
    // each byte to one character and back, so the digest's bytes survive as text.
    offline().setValues({{"downLoadedDrillCount", index},
                         {"downLoadedDrillDigest",
                          digest ? QJsonValue(QString::fromLatin1(*digest)) : QJsonValue()}});
}

void AccountStores::setOffLineArrayText(const QByteArray& text) {
    // The text is passed on as it is, so it must already be a JSON array that offLineArray can
    // read back.
    offline().setValuesInSlices({}, {{"offLineArray", text}});
}

} // namespace a320
