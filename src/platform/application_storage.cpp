/*
 * Makes and deletes the storage folder, and judges relative names by their text alone, without
 * looking at the disk.
 */
#include "platform/application_storage.h"

#include <QDir>

namespace a320 {

bool ApplicationStorage::create() const {
    return QDir().mkpath(directory_);
}

void ApplicationStorage::wipe() const {
    QDir(directory_).removeRecursively();
}

bool ApplicationStorage::staysInside(const QString& relativePath) {
    if (relativePath.isEmpty() || relativePath.contains(QChar::Null) ||
        QDir::isAbsolutePath(relativePath))
        return false;
    const QString clean = QDir::cleanPath(relativePath);
    // cleanPath() has folded "a/../../b" into "../b", so a way out can only stand in front. "..a"
    // is an ordinary name and passes.
    return clean != "." && clean != ".." && !clean.startsWith("../");
}

} // namespace a320
