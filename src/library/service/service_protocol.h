#pragma once

#include "core/aircraft_variant.h"
#include "library/service/drill_record.h"
#include "platform/platform.h"

namespace a320 {

struct Credentials {
    QString email;
    QString password;
};

/// Forms every request to the web service. It sends none of them.
class ServiceProtocol {
public:
    ServiceProtocol(const Platform& platform, AircraftVariant variant);

    /// What the reachability monitors probe.
    const QString& root() const { return platform_.settings.endpoint; }
    /// The name by which the service knows the simulated aircraft.
    QString aircraft() const;

    /// Also the check of the login.
    HttpRequest drillList(const Credentials& account) const;
    /// Redirects to the drill's main file.
    QString drillDetails(const ListedDrill& drill) const;
    QString component(const QString& filename) const;
    HttpRequest updatedDrills(const QString& stamp) const;
    QString lostPasswordPage() const;
    /// The drill's web page.
    QString drillPage(const QString& pageName) const;
    /// Answers with an address that opens the drill's web page, logged in.
    HttpRequest autoLogin(const Credentials& account, const QString& pageName) const;

    static QString pageName(const QString& drillName);

private:
    QString api() const;
    QString webSiteRoot() const;

    const Platform& platform_;
    AircraftVariant variant_;
};

} // namespace a320
