#pragma once

#include <QString>

namespace a320 {

/// The folder that holds downloaded drills, their database and video copies.
class ApplicationStorage {
public:
    explicit ApplicationStorage(QString directory) : directory_(std::move(directory)) {}

    const QString& directory() const { return directory_; }
    /// The caller vouches for the name: see staysInside().
    QString path(const QString& name) const { return directory_ + '/' + name; }

    /// Makes the folder if it is missing; false when that fails.
    bool create() const;
    /// Deletes the folder and all in it. Links are removed, not followed.
    void wipe() const;

    /// Whether a relative path, with "/" as its separator, names something inside its folder.
    static bool staysInside(const QString& relativePath);

private:
    QString directory_;
};

} // namespace a320
