#include "library/library.h"

namespace a320 {

Library::Library(Platform& platform, AircraftVariant variant)
    : platform(platform), variant(variant), protocol(platform, variant), stores(platform.stores),
      netStatus(platform), videoManager(platform, netStatus) {}

void Library::openMoreInfo() {
    if (!infoBtnUrl || platform.runtime.isIos())
        return;
    const auto openPage = [this](const HttpResponse& response) {
        if (const auto address = decodeUriComponent(response.text()); address && response.ok())
            platform.browser.open(address->trimmed());
    };
    const auto logIn = [this, openPage,
                        page = *infoBtnUrl](const std::optional<QString>& password) {
        const Credentials account{stores.email(), password.value_or(QString())};
        platform.http.send(protocol.autoLogin(account, page), requests_, openPage);
    };
    platform.credentials.read(stores.email(), requests_, logIn);
}

void Library::forgetAccount() {
    videoManager.videoDownLoad.forgetCopies();
    platform.credentials.remove(stores.email());
    stores.clearAccount();
    platform.storage.wipe();
}

} // namespace a320
