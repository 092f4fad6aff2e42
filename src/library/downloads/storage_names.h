#pragma once

#include <QString>
#include <optional>

namespace a320 {

// Names from the service become paths in application storage. These rules keep them in their place.

inline constexpr char databaseName[] = "kvoDB.db";
/// Where a database that cannot be read is set aside, for a person to look at.
inline constexpr char spoiltDatabaseName[] = "kvoDB.db.spoilt";
inline constexpr char videoFolderName[] = "video";
/// Holds the drills that are still being fetched.
inline constexpr char incomingFolderName[] = ".incoming";

/// Whether this names one file or folder, with no way up or down.
bool isPlainName(const QString& name);

/// The name of a drill's folder and of its main file. An ordinary name stays as it is; any other
/// is escaped, to a form that no other drill can have.
QString storedDrillName(const QString& drillName);

/// The path of a drill's main file within application storage.
QString storedMainFile(const QString& drillName);

/// A main file's path within application storage, from a path as recorded: relative already, or
/// absolute in this storage folder or in one that has since moved. Nothing when it would leave.
std::optional<QString> relativeMainFile(const QString& storageDirectory, const QString& recorded);

/// A component's path within its drill's folder, where the drill loader reads it; nothing when it
/// would leave that folder or when the loader would not read it there.
std::optional<QString> storedComponentPath(const QString& filename);

} // namespace a320
