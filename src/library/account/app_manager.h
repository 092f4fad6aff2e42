#pragma once

#include "library/library.h"
#include "stage/sprite.h"

namespace a320 {

class LoginPanel;
class SettingPanel;

/// Whoever puts a picked drill on the flight deck. Each call hides the account screens.
class DrillHost {
public:
    virtual void showLoading() = 0;
    virtual void showPage(const std::optional<QString>& url) = 0;
    /// What became of a drill's copy on the device that failed to load.
    enum class FailedCopy {
        /// Something changed it since it was fetched: it is forgotten, to be fetched again.
        Discarded,
        /// It is as it was fetched, so the drill itself is at fault.
        AsFetched,
        Unknown,
    };
    /// Opens a drill kept on the device. Should it fail to load, `failed` deals with the copy
    /// before the failure is shown, and the failure says what became of it.
    virtual void showStoredDrill(const QString& path, std::function<FailedCopy()> failed) = 0;
    virtual void showLoadFailure(const QString& reason) = 0;

protected:
    ~DrillHost() = default;
};

/// The root of the account screens: the splash, the login panel, and the catalogue with its header
/// and settings.
class AppManager : public Sprite {
public:
    enum Connection { Online, Offline };

    AppManager(Library& library, DrillHost& host);

    Library& library() const { return library_; }
    DrillHost& host() const { return host_; }
    LoginPanel& loginPanel() const { return *loginPanel_; }
    SettingPanel& settingPanel() const { return *settingPanel_; }

    void showLoginPanel();
    /// In the login panel's place, under the header.
    void showCatalogue(Sprite& catalogue, Connection connection);
    /// For want of both a network and downloaded drills.
    void showNoInternet();

private:
    void showHeader(Connection connection);

    Library& library_;
    DrillHost& host_;
    LoginPanel* loginPanel_ = nullptr;
    SettingPanel* settingPanel_ = nullptr;
};

} // namespace a320
