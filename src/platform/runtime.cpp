/*
 * Derives facts about the system and default locations from Qt's system information and the
 * executable's path.
 */
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <QUrl>

namespace a320 {

QString Runtime::manufacturer() const {
    // Follows `platformCode`, not the host: a desktop started with "AND" answers "Android".
    if (isMobile())
        return isIos() ? "iOS" : "Android";
    return QSysInfo::kernelType();
}

QString Runtime::operatingSystem() const {
    return QSysInfo::productType() + ' ' + QSysInfo::productVersion();
}

QString Runtime::hostPlatformCode() {
    const QHash<QString, QString> codes{
        {"ios", "IOS"}, {"android", "AND"}, {"windows", "WIN"}, {"macos", "MAC"}};
    // Linux distributions report their own names, such as "debian", so whatever is not listed
    // becomes "LNX".
    return codes.value(QSysInfo::productType(), "LNX");
}

QString Runtime::defaultDataDirectory() {
    // An executable in /opt/trainer/bin gives /opt/trainer/share/a320-trainer. The application
    // object must exist before this is called.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/a320-trainer");
}

QString Runtime::defaultApplicationAddress() {
    return QUrl::fromLocalFile(QCoreApplication::applicationFilePath()).toString();
}

} // namespace a320
