#pragma once

#include "platform/application_storage.h"
#include "platform/browser.h"
#include "platform/credential_storage.h"
#include "platform/http_client.h"
#include "platform/key_value_stores.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/sound.h"

namespace a320 {

/// The trainer's way to the machine. Making one touches no network, keychain or disk.
class Platform {
public:
    Platform(Settings initialSettings, Runtime initialRuntime);

    const Settings settings;
    const Runtime runtime;
    HttpClient http;
    ApplicationStorage storage;
    KeyValueStores stores;
    CredentialStorage credentials;
    Browser browser;
    SoundPlayer sounds;
};

} // namespace a320
