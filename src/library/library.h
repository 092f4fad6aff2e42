#pragma once

#include "library/service/account_stores.h"
#include "library/service/service_protocol.h"
#include "library/videos/video_manager.h"

namespace a320 {

/// What the account side keeps for as long as the application runs, shared by all of its parts.
class Library {
public:
    Library(Platform& platform, AircraftVariant variant);

    /// Opens the web page of the drill last started online in the browser, logged in. It does
    /// nothing before such a start and on iOS, and any failure is silent.
    void openMoreInfo();
    /// Deletes the stored account, its password, and all of application storage.
    void forgetAccount();

    Platform& platform;
    const AircraftVariant variant;
    const ServiceProtocol protocol;
    AccountStores stores;
    NetStatus netStatus;
    VideoManager videoManager;
    /// The page name of the drill last started from the catalogue.
    std::optional<QString> infoBtnUrl;

private:
    QObject requests_;
};

} // namespace a320
