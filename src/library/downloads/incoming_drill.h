#pragma once

#include "platform/application_storage.h"
#include "platform/log.h"

#include <QHash>
#include <QTemporaryDir>

namespace a320 {

/// Storage that refuses to take a drill's files, which is mostly storage that is full.
class StorageRefused : public Error {
public:
    using Error::Error;
};

/// A drill's files, gathered aside until they are all in and then put in place in one step.
///
/// Whenever the process dies or the disk refuses a write, the drill's own folder holds the old
/// drill or the new one, whole. What was not installed is deleted with this object.
class IncomingDrill {
public:
    /// Like the other operations, raises StorageRefused when the disk refuses.
    IncomingDrill(const ApplicationStorage& storage, const QString& drillName);

    void writeMainFile(const QByteArray& content);
    /// Takes a path from storedComponentPath().
    void write(const QString& path, const QByteArray& content);
    /// Gives the path of the stored main file. The folder keeps a digest of each file, by which
    /// isAsFetched() tells a copy that something changed from one that is as it came.
    QString install();

    /// Tidies up after a process that died. Call it while no drill is being fetched.
    static void recover(const ApplicationStorage& storage);
    /// Deletes a drill's folder, named as it is in storage. It leaves its place in one step, so
    /// that should the process die meanwhile, no part of it is found there again. False when the
    /// folder stays.
    static bool discard(const ApplicationStorage& storage, const QString& folderName);
    /// Whether every file of a drill's folder is as it was fetched. False for a copy stored
    /// without digests.
    static bool isAsFetched(const ApplicationStorage& storage, const QString& folderName);

private:
    QString gathered(const QString& path = {}) const;
    void replaceInTwoSteps(const QString& folder) const;

    const ApplicationStorage& storage_;
    QString name_;
    QTemporaryDir workshop_;
    /// The digest of each file written, by its path.
    QHash<QString, QString> written_;
};

} // namespace a320
