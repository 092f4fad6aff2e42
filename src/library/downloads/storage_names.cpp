#include "library/downloads/storage_names.h"

#include "platform/address.h"
#include "platform/application_storage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QUrl>

namespace a320 {
namespace {

/// File systems allow 255 bytes, and the main file needs room for its extension.
constexpr qsizetype longestName = 250;
constexpr QChar escapeMark = '%';

bool isReserved(const QString& name) {
    QStringList reserved{videoFolderName, incomingFolderName};
    // SQLite keeps files of its own beside the database.
    for (const QString database : {databaseName, spoiltDatabaseName})
        reserved << database << database + "-journal" << database + "-wal" << database + "-shm";
    return reserved.contains(name, Qt::CaseInsensitive) || name.startsWith(escapeMark);
}

} // namespace

bool isPlainName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\\') && !name.contains(QChar::Null) &&
           name.toUtf8().size() <= longestName;
}

QString storedDrillName(const QString& drillName) {
    if (isPlainName(drillName) && !isReserved(drillName))
        return drillName;
    const QByteArray escaped = QUrl::toPercentEncoding(drillName, " +");
    if (escaped.size() < longestName)
        return escapeMark + QString(escaped);
    const QByteArray digest = QCryptographicHash::hash(escaped, QCryptographicHash::Sha256);
    return escapeMark + ('#' + QString(digest.toHex()));
}

QString storedMainFile(const QString& drillName) {
    const QString name = storedDrillName(drillName);
    return name + '/' + name + ".xml";
}

std::optional<QString> relativeMainFile(const QString& storageDirectory, const QString& recorded) {
    QString path = recorded;
    if (path.startsWith("file:", Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    if (QDir::isAbsolutePath(path)) {
        const QString inside = QDir::cleanPath(storageDirectory) + '/';
        path = QDir::cleanPath(path);
        if (path.startsWith(inside)) {
            path = path.mid(inside.size());
        } else {
            // A main file lies in its drill's folder, at the top of application storage.
            const QStringList parts = path.split('/');
            path = parts.size() < 2 ? QString() : parts[parts.size() - 2] + '/' + parts.last();
        }
    }
    if (path.isEmpty() || !ApplicationStorage::staysInside(path))
        return std::nullopt;
    return QDir::cleanPath(path);
}

std::optional<QString> storedComponentPath(const QString& filename) {
    // The request for the file must not leave the service's folder either.
    if (!staysInFolder(filename))
        return std::nullopt;
    // The drill loader reads "\" as a separator, so it has to be one here too.
    const QString path = QString(filename).replace('\\', '/');
    // The loader leaves a way up to the file system, which passes only through folders that are
    // there, and takes "?" or "#" as the end of a name that is no file. Neither could be stored
    // so that the loader reads it back.
    if (path.split('/').contains("..") || path.contains('?') || path.contains('#') ||
        path.endsWith('/'))
        return std::nullopt;
    return QDir::cleanPath(path);
}

} // namespace a320
