#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace a320 {

/// Facts about where and how the application was started.
struct Runtime {
    /// "IOS" and "AND" select the mobile setting; any other code is a desktop.
    QString platformCode = hostPlatformCode();
    /// The launch parameter that names the drill to open.
    std::optional<QString> mainXML;
    /// The bundled drills and videos.
    QString dataDirectory = defaultDataDirectory();
    /// The address the application was loaded from.
    QString applicationAddress = defaultApplicationAddress();
    /// Calls a function of the hosting web page's script. Unset without such a page.
    std::function<QString(const QString& function)> pageScript;

    bool isIos() const { return platformCode == "IOS"; }
    bool isMobile() const { return isIos() || platformCode == "AND"; }
    /// Names the system family: "iOS", "Android" or the kernel's name.
    QString manufacturer() const;
    /// The system's name and version, the version last: "debian 12".
    QString operatingSystem() const;

    static QString hostPlatformCode();
    static QString defaultDataDirectory();
    static QString defaultApplicationAddress();
};

} // namespace a320
