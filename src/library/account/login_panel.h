#pragma once

#include "library/library.h"
#include "stage/clip.h"

namespace a320 {

class AppManager;
class LoginField;
class ScrollList;

/// Logs in with the stored account, or else with its form. It sets itself up each time it is
/// added to the stage, and then says so with an account::CustomEvent.
class LoginPanel : public Clip {
public:
    explicit LoginPanel(AppManager& main);
    ~LoginPanel() override;

    /// Shows the login button, armed only while both fields are filled in and a service is set up.
    void checkInput();
    void checkLogin();
    /// Probes the service, then leaves the attempt to a new catalogue.
    void postLoginData(const Credentials& account);

    /// Gives way to the logged-in screens.
    void dismiss();

    // Each of these destroys the catalogue and brings the form back.
    void onRejected();
    void onUnreachable();
    void logOut();

private:
    void setUp();
    void showForm();
    void showAutomaticLogin();
    void stopSpinners();
    void abandonAttempt();
    void returnToForm();
    void onLoginPress();
    /// The form, the stored email in it, for the password that the keychain has lost.
    void askForPassword();
    void onProbe(bool available);
    void flagReviewAccount(const QString& email);
    /// Without a service in the settings no login can be tried.
    bool serviceSetUp() const;
    Sprite& loginButton() const;

    AppManager& main_;
    Library& library_;
    std::unique_ptr<LoginField> emailTxt_;
    std::unique_ptr<LoginField> pwdTxt_;
    /// Of the attempt under way, until its catalogue has them.
    std::optional<Credentials> attempt_;
    bool awaitsProbe_ = false;
    bool mayLogInAutomatically_ = true;
    /// The automatic login goes on without the password that the keychain has lost, so that the
    /// stored drills are still offered offline; the service, once reached, only asks for it.
    bool passwordLost_ = false;
    ReachabilityMonitor monitor_;
    std::unique_ptr<ScrollList> scrollList_;
};

} // namespace a320
