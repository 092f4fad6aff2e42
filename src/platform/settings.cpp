/*
 * Reads the settings from an INI file and raises an Error for one that is unreadable or malformed.
 * Values are taken as text, and only the endpoint is adjusted.
 */
#include "platform/settings.h"

#include "platform/log.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace a320 {

Settings Settings::load(const std::optional<QString>& file) {
    const QFileInfo info(file.value_or(defaultFile()));
    // Only the default file may be missing; a named one goes on to the check below and raises the
    // Error.
    if (!file && !info.exists())
        return {};
    if (!info.isFile() || !info.isReadable())
        throw Error(QString("cannot read the settings file \"%1\"").arg(info.filePath()));

    const QSettings ini(info.filePath(), QSettings::IniFormat);
    // QSettings takes a comma for a list separator.
    const auto text = [&](const char* key) { return ini.value(key).toStringList().join(','); };
    Settings settings{.endpoint = text("endpoint"),
                      .apiKey = text("apiKey"),
                      .probeAddress = text("probeAddress"),
                      .webSiteRoot = text("webSiteRoot"),
                      .reviewAccount = text("reviewAccount"),
                      .storageDirectory = text("storageDirectory")};
    // QSettings does not throw on a malformed file but records it in its status, which has to be
    // asked for.
    if (ini.status() != QSettings::NoError)
        throw Error(QString("the settings file \"%1\" is not an INI file").arg(info.filePath()));

    // "service/v1" becomes "service/v1/". An empty endpoint stays empty, so that it still reads as
    // not configured.
    if (!settings.endpoint.isEmpty() && !settings.endpoint.endsWith('/'))
        settings.endpoint += '/';
    return settings;
}

QString Settings::defaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/a320-trainer/settings.ini";
}

} // namespace a320
