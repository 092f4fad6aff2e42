#pragma once

#include <QString>
#include <optional>

namespace a320 {

/// What an installation may configure. With none of it the trainer runs without a network.
struct Settings {
    /// The root of the drill service; load() makes it end in "/".
    QString endpoint;
    QString apiKey;
    /// Probed only to learn whether the network answers.
    QString probeAddress;
    /// The base of the drills' web pages.
    QString webSiteRoot;
    /// The e-mail address of the store-review account.
    QString reviewAccount;
    /// Where the trainer keeps a folder of its own; the user's data folder when empty.
    QString storageDirectory;

    /// Reads an INI file. A named one that cannot be read raises an Error; without a name the
    /// default file is read, if there is one.
    static Settings load(const std::optional<QString>& file);
    static QString defaultFile();
};

} // namespace a320
