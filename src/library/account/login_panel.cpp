/*
 * Takes a login from either the stored account or the form to a new ScrollList. A press on the
 * button saves the typed credentials in attempt_ and waits for one network report; the automatic
 * path reads the password from the credential store instead. Both meet in postLoginData, where
 * monitor_ starts, and its first report hands attempt_ to the catalogue. Failures and logout go
 * through returnToForm, which drops the attempt and the catalogue before the form is shown, so
 * messages have to be set after it.
 */
#include "library/account/login_panel.h"

#include "library/account/app_manager.h"
#include "library/account/login_field.h"
#include "library/catalogue/scroll_list.h"
#include "library/drawings/login.h"
#include "library/loader.h"
#include "stage/stage.h"

#include <QScopedValueRollback>

namespace a320 {
namespace {

constexpr auto defaultEmail = "Email Address";
constexpr auto defaultPassword = "Password";

} // namespace

LoginPanel::LoginPanel(AppManager& main)
    : main_(main), library_(main.library()),
      monitor_(library_.platform.http, library_.protocol.root(), [this](bool available) {
          // One report is enough for an attempt: the credentials are moved out below, and value()
          // would throw on a second.
          monitor_.stop();
          if (available && passwordLost_)
              return askForPassword();
          scrollList_ =
              std::make_unique<ScrollList>(main_, std::exchange(attempt_, {}).value(), available);
      }) {
    drawLoginPanel(*this, library_.variant);
    wordNoServiceNotice(child<Sprite>("noInternatDetect"), serviceSetUp());

    auto& form = child<Sprite>("loginMc");
    emailTxt_ = std::make_unique<LoginField>(form.child<InputField>("emailTxt"), defaultEmail,
                                             LoginField::Plain);
    pwdTxt_ = std::make_unique<LoginField>(form.child<InputField>("pwdTxt"), defaultPassword,
                                           LoginField::Secret);
    for (const LoginField* field : {emailTxt_.get(), pwdTxt_.get()}) {
        field->input().on(Input::Changed, this, &LoginPanel::checkInput);
        field->input().on(Input::Submitted, this, &LoginPanel::onLoginPress);
    }
    loginButton().on(Pointer::Click, this, &LoginPanel::onLoginPress);
    findDescendant("forgotpwd")->on(Pointer::Click, this, [this] {
        library_.platform.browser.open(library_.protocol.lostPasswordPage());
    });
    on(Staging::Added, this, &LoginPanel::setUp);
}

// Defined here because the header only declares LoginField and ScrollList, and unique_ptr needs
// their full types to delete them.
LoginPanel::~LoginPanel() = default;

bool LoginPanel::serviceSetUp() const {
    return isWebAddress(library_.protocol.root());
}

Sprite& LoginPanel::loginButton() const {
    return child<Sprite>("loginMc").child<Sprite>("login_Btn");
}

void LoginPanel::setUp() {
    emailTxt_->showPlaceholder();
    pwdTxt_->showPlaceholder();
    showForm();
    if (mayLogInAutomatically_)
        checkLogin();
    dispatch(account::CustomEvent(account::LoginPageAdded{}));
}

void LoginPanel::showForm() {
    stopSpinners();
    for (const char* name : {"incorrectLoginDetails", "noInternatDetect", "loginLoaderMc"})
        child(name).hide();
    child("loginPageTitle").show();
    child("loginMc").show();
    // Said at once, as no typing can help.
    child("noInternatDetect").setVisible(!serviceSetUp());
    checkInput();
}

void LoginPanel::showAutomaticLogin() {
    child("loginPageTitle").hide();
    child("loginMc").hide();
    auto& look = child<Sprite>("loginLoaderMc");
    look.show();
    look.child<Loader>("spinner").setRunning(true);
}

void LoginPanel::stopSpinners() {
    child<Loader>("_ldr").setRunning(false);
    child<Sprite>("loginLoaderMc").child<Loader>("spinner").setRunning(false);
}

void LoginPanel::checkInput() {
    const bool armed = emailTxt_->filled() && pwdTxt_->filled() && serviceSetUp();
    findDescendant("retryHint")->hide();
    loginButton().show();
    loginButton().setButtonMode(armed);
    loginButton().child("disarmed").setVisible(!armed);
}

void LoginPanel::checkLogin() {
    const QString email = library_.stores.email();
    if (email.isEmpty() || !serviceSetUp())
        return showForm();
    showAutomaticLogin();
    flagReviewAccount(email);
    // Whatever brings the form back, the account is the one that was stored.
    emailTxt_->fill(email);
    library_.platform.credentials.read(email, *this, [this, email](const auto& password) {
        passwordLost_ = !password || password->isEmpty();
        postLoginData({email, password.value_or(QString())});
    });
}

void LoginPanel::onLoginPress() {
    // Submitted comes here from the fields too, so the button's state has to stop an incomplete
    // form, and a second press while an attempt keeps the button hidden.
    if (!loginButton().visible() || !loginButton().buttonMode())
        return;
    stage()->clearFocus();
    loginButton().hide();
    child<Loader>("_ldr").setRunning(true);
    child("incorrectLoginDetails").hide();
    abandonAttempt();
    passwordLost_ = false;
    attempt_ = {emailTxt_->text(), pwdTxt_->text()};
    awaitsProbe_ = true;
    library_.netStatus.startMonitor();
    // netStatus keeps this callback after the attempt, and perhaps after the panel, hence the
    // QPointer.
    library_.netStatus.checkNetConn = [panel = QPointer(this)](bool available) {
        if (panel)
            panel->onProbe(available);
    };
}

void LoginPanel::onProbe(bool available) {
    // Later reports, and those that follow an abandoned attempt, find the flag down and are
    // dropped.
    if (!std::exchange(awaitsProbe_, false))
        return;
    if (!available)
        return onUnreachable();
    child("noInternatDetect").hide();
    // A copy, since postLoginData assigns to attempt_ and may reset it through returnToForm while
    // still holding the reference.
    const Credentials account = attempt_.value();
    flagReviewAccount(account.email);
    postLoginData(account);
}

void LoginPanel::flagReviewAccount(const QString& email) {
    if (email == library_.platform.settings.reviewAccount)
        library_.stores.setAppleUserLogin();
}

void LoginPanel::postLoginData(const Credentials& account) {
    if (!serviceSetUp())
        return returnToForm();
    attempt_ = account;
    monitor_.start();
}

// Unlike returnToForm, this keeps scrollList_ alive. The focus goes before the placeholder is set,
// since that unmasks the password field.
void LoginPanel::dismiss() {
    showForm();
    hide();
    if (stage())
        stage()->clearFocus();
    pwdTxt_->showPlaceholder();
}

void LoginPanel::abandonAttempt() {
    // ScrollList itself may be the caller, so this can destroy it in the middle of its own method.
    // It has to touch none of its members after onRejected or onUnreachable returns.
    scrollList_.reset();
    monitor_.stop();
    attempt_.reset();
    awaitsProbe_ = false;
}

void LoginPanel::returnToForm() {
    abandonAttempt();
    if (!parent()) {
        // The stored account has just failed, and would only fail again.
        const QScopedValueRollback byHand(mayLogInAutomatically_, false);
        main_.addChild(*this);
    }
    main_.showLoginPanel();
    stage()->clearFocus();
    pwdTxt_->showPlaceholder();
    showForm();
}

void LoginPanel::askForPassword() {
    // Nothing was typed, so nothing is called wrong.
    passwordLost_ = false;
    returnToForm();
    // Comes after returnToForm, as a panel added again there has setUp put the placeholder in this
    // field.
    emailTxt_->fill(library_.stores.email());
    checkInput();
}

void LoginPanel::onRejected() {
    if (passwordLost_)
        return askForPassword();
    returnToForm();
    // showForm, at the end of returnToForm, hides this message, so it is shown only now.
    child("incorrectLoginDetails").show();
    // Until the next keystroke, in place of a button that cannot be pressed yet.
    loginButton().hide();
    findDescendant("retryHint")->show();
}

void LoginPanel::onUnreachable() {
    returnToForm();
    child("noInternatDetect").show();
    emailTxt_->showPlaceholder();
    pwdTxt_->clear();
    // The button stays, disarmed with the fields empty, rather than leave an empty bar.
    checkInput();
}

void LoginPanel::logOut() {
    returnToForm();
    // Has its place between the two: the catalogue is gone before its account is forgotten, and
    // setUp would log in again if it still found a stored email.
    library_.forgetAccount();
    setUp();
}

} // namespace a320
