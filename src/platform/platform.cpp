#include "platform/platform.h"

#include <QDir>
#include <QStandardPaths>

namespace a320 {
namespace {

QString ownFolder(const Settings& settings) {
    const QDir parent(settings.storageDirectory.isEmpty()
                          ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          : settings.storageDirectory);
    return QDir::cleanPath(parent.absoluteFilePath("a320-trainer"));
}

} // namespace

// The stores lie beside application storage, not in it, because some of them outlive its wipe.
Platform::Platform(Settings initialSettings, Runtime initialRuntime)
    : settings(std::move(initialSettings)), runtime(std::move(initialRuntime)),
      http(runtime.dataDirectory), storage(ownFolder(settings) + "/storage"),
      stores(ownFolder(settings) + "/stores") {}

} // namespace a320
