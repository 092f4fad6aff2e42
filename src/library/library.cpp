/*
 * Builds the account side's shared parts and runs the two actions that need several of them:
 * opening a drill's page logged in, and forgetting the account.
 */
#include "library/library.h"

namespace a320 {

Library::Library(Platform& platform, AircraftVariant variant)
    : platform(platform), variant(variant), protocol(platform, variant), stores(platform.stores),
      netStatus(platform), videoManager(platform, netStatus) {}

void Library::openMoreInfo() {
    if (!infoBtnUrl || platform.runtime.isIos())
        return;
    const auto openPage = [this](const HttpResponse& response) {
        // The reply's text is the percent-encoded address to open. A failed reply or a text that
        // does not decode opens nothing.
        if (const auto address = decodeUriComponent(response.text()); address && response.ok())
            platform.browser.open(address->trimmed());
    };
    const auto logIn = [this, openPage,
                        page = *infoBtnUrl](const std::optional<QString>& password) {
        // Without the password that the keychain has lost, the page opens as it stands, for the
        // trainee to log in there.
        if (!password || password->isEmpty())
            return platform.browser.open(protocol.drillPage(page));
        platform.http.send(protocol.autoLogin({stores.email(), *password}, page), requests_,
                           openPage);
    };
    platform.credentials.read(stores.email(), requests_, logIn);
}

void Library::forgetAccount() {
    videoManager.videoDownLoad.forgetCopies();
    // The password is filed under the email, so it must go before clearAccount erases that email.
    platform.credentials.remove(stores.email());
    stores.clearAccount();
    platform.storage.wipe();
}

} // namespace a320
