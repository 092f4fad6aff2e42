/*
 * Builds a drill in a temporary workshop folder inside storage, then moves it into place by
 * renaming. write() gathers files under the workshop's "new" folder and notes their digests, and
 * install() adds the digest list and swaps the folder in. The workshop is deleted with the object,
 * along with whatever it then holds, be it an unfinished drill or the one just replaced. recover()
 * and discard() rely on the same layout, and isAsFetched() reads the digest list back.
 */
#include "library/downloads/incoming_drill.h"

#include "library/downloads/storage_names.h"
#include "platform/log.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstdio>
#include <fcntl.h>

namespace a320 {
namespace {

/// Inside a workshop: where the former drill waits while it is replaced in two steps.
constexpr auto formerFolder = "former";
/// Inside a workshop: a drill on its way out, which recover() leaves to be deleted.
constexpr auto discardedFolder = "discarded";
/// Inside a drill's folder: the digest of each of its files as fetched.
constexpr auto digestsFile = ".fetched.json";

QString digestOf(const QByteArray& content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// Workshops lie within storage so that a folder can be renamed between the two places instead of
// copied. QTemporaryDir replaces the X's with characters that make the name unique. Should
// mkpath() fail, the QTemporaryDir made from this pattern is not valid, which its users test.
QString workshopPattern(const ApplicationStorage& storage) {
    const QString folder = storage.path(incomingFolderName);
    QDir().mkpath(folder);
    return folder + "/XXXXXX";
}

/// Swaps two folders atomically, where the system and the file system can.
bool exchange([[maybe_unused]] const QString& first, [[maybe_unused]] const QString& second) {
#ifdef RENAME_EXCHANGE
    // Any failure gives false, also where the file system lacks the operation, and install() then
    // replaces the folder in two steps.
    return renameat2(AT_FDCWD, QFile::encodeName(first), AT_FDCWD, QFile::encodeName(second),
                     RENAME_EXCHANGE) == 0;
#else
    return false;
#endif
}

[[noreturn]] void fail(const QString& what) {
    throw StorageRefused("IncomingDrill: cannot " + what);
}

} // namespace

IncomingDrill::IncomingDrill(const ApplicationStorage& storage, const QString& drillName)
    : storage_(storage), name_(storedDrillName(drillName)), workshop_(workshopPattern(storage)) {
    if (!workshop_.isValid())
        fail("make a folder in " + storage.directory());
}

// Without a path this is the folder that becomes the drill's own. It does not exist until the
// first write() creates it.
QString IncomingDrill::gathered(const QString& path) const {
    return QDir(workshop_.filePath("new")).filePath(path);
}

void IncomingDrill::writeMainFile(const QByteArray& content) {
    write(name_ + ".xml", content);
}

void IncomingDrill::write(const QString& path, const QByteArray& content) {
    // A path may come twice, as when a main file lists one component two times. The same bytes are
    // accepted and not written again; different bytes end the drill, as one would overwrite the
    // other.
    if (written_.contains(path)) {
        QFile earlier(gathered(path));
        if (!earlier.open(QIODevice::ReadOnly) || earlier.readAll() != content)
            fail("store two different files as " + path);
        return;
    }
    // QSaveFile has the bytes on the disk before the folder is renamed.
    QSaveFile file(gathered(path));
    if (!QDir().mkpath(QFileInfo(gathered(path)).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(content) != content.size() || !file.flush() || !file.commit())
        fail("write " + path);
    written_.insert(path, digestOf(content));
}

QString IncomingDrill::install() {
    // Makes sure that the gathered files are still there before the stored drill is touched.
    for (const QString& path : written_.keys()) {
        if (!QFile::exists(gathered(path)))
            fail("find " + path + " again");
    }
    QJsonObject digests;
    for (const auto& [path, digest] : written_.asKeyValueRange())
        digests[path] = digest;
    // Written before the swap, so that the list arrives together with the files it describes. It
    // does not list itself, since digests was filled before this call.
    write(digestsFile, QJsonDocument(digests).toJson(QJsonDocument::Compact));
    const QString folder = storage_.path(name_);
    // A first copy needs only a rename. After a successful exchange the old drill lies in the
    // workshop's "new" folder and is deleted with it.
    if (!QFile::exists(folder)) {
        if (!QDir().rename(gathered(), folder))
            fail("make " + folder);
    } else if (!exchange(gathered(), folder)) {
        replaceInTwoSteps(folder);
    }
    return folder + '/' + name_ + ".xml";
}

/// Should the process die between the steps, recover() puts the former drill back.
void IncomingDrill::replaceInTwoSteps(const QString& folder) const {
    // The old drill keeps its name inside "former", which tells recover() where it belongs.
    const QDir former(workshop_.filePath(formerFolder));
    if (!former.mkpath(".") || !QDir().rename(folder, former.filePath(name_)))
        fail("replace " + folder);
    if (!QDir().rename(gathered(), folder)) {
        // Puts the old drill back before raising, so that a failed second step does not leave its
        // place empty.
        QDir().rename(former.filePath(name_), folder);
        fail("replace " + folder);
    }
}

void IncomingDrill::recover(const ApplicationStorage& storage) {
    constexpr QDir::Filters folders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot;
    QDir incoming(storage.path(incomingFolderName));
    for (const QString& workshop : incoming.entryList(folders)) {
        const QDir former(incoming.filePath(workshop + '/' + formerFolder));
        for (const QString& name : former.entryList(folders)) {
            // A missing folder means that the process died between the two renames, so the former
            // drill goes back. If the folder exists, the new drill is in, and the former one is
            // deleted below with the rest.
            if (!QFile::exists(storage.path(name)))
                QDir().rename(former.filePath(name), storage.path(name));
        }
    }
    incoming.removeRecursively();
}

bool IncomingDrill::isAsFetched(const ApplicationStorage& storage, const QString& folderName) {
    if (!isPlainName(folderName))
        return false;
    const QDir folder(storage.path(folderName));
    QFile file(folder.filePath(digestsFile));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject digests = QJsonDocument::fromJson(file.readAll()).object();
    // A list that cannot be parsed also gives an empty object, so it counts as changed.
    if (digests.isEmpty())
        return false;
    for (auto entry = digests.begin(); entry != digests.end(); ++entry) {
        QFile stored(folder.filePath(entry.key()));
        // The keys come from a file on disk, so each path is checked before it is opened. A listed
        // file that is missing or unreadable counts as changed too.
        if (!ApplicationStorage::staysInside(folderName + '/' + entry.key()) ||
            !stored.open(QIODevice::ReadOnly) ||
            digestOf(stored.readAll()) != entry.value().toString())
            return false;
    }
    return true;
}

bool IncomingDrill::discard(const ApplicationStorage& storage, const QString& folderName) {
    // The incoming folder is refused because it holds the workshops, including the one made below.
    if (!isPlainName(folderName) || folderName == incomingFolderName)
        return false;
    const QString folder = storage.path(folderName);
    // Nothing to delete counts as success.
    if (!QFileInfo::exists(folder))
        return true;
    QTemporaryDir workshop(workshopPattern(storage));
    const QString aside = workshop.filePath(discardedFolder);
    // The rename alone decides the answer. The files themselves are deleted when workshop goes out
    // of scope, or by recover() if the process dies first.
    return workshop.isValid() && QDir().rename(folder, aside);
}

} // namespace a320
