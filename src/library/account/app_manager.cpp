/*
 * Builds the account screens as named children of one sprite and switches between them by showing
 * and hiding. The splash starts out visible; showLoginPanel, showCatalogue and showNoInternet then
 * bring up their own screens, the last two through showHeader, which dismisses the login panel and
 * refreshes the connection status and user name.
 */
#include "library/account/app_manager.h"

#include "art/ui.h"
#include "library/account/login_panel.h"
#include "library/account/setting_panel.h"
#include "library/custom_event.h"
#include "library/drawings/account_frame.h"
#include "library/drawings/catalogue.h"
#include "library/drawings/login.h"
#include "library/drawings/symbols.h"
#include "stage/stage.h"

namespace a320 {
namespace {

constexpr double gapBelowHeader = 25;

} // namespace

AppManager::AppManager(Library& library, DrillHost& host) : library_(library), host_(host) {
    graphics().rect(Stage::area, filled(ui::backdrop));
    drawLoggedInHeader(add("loggedInHeader"));
    drawOfflineNotice(add("noInternatDetect"));
    settingPanel_ = &addAt<SettingPanel>(Stage::area.topRight(), "settingPanel");
    drawSplash(add("splashScreen"));
    loginPanel_ = &add<LoginPanel>("_loginPanel", *this);
    loginPanel_->hide();
    child("noInternatDetect").hide();

    loginPanel_->on(account::CustomEvent::ON_UPDATE, this, &AppManager::showLoginPanel);
    settingPanel_->removeDrillList = [this] { loginPanel_->logOut(); };
}

void AppManager::showLoginPanel() {
    for (const char* name : {"splashScreen", "loggedInHeader", "noInternatDetect"})
        child(name).hide();
    settingPanel_->close();
    settingPanel_->hide();
    loginPanel_->show();
}

void AppManager::showCatalogue(Sprite& catalogue, Connection connection) {
    showHeader(connection);
    child("noInternatDetect").hide();
    catalogue.show();
    // Placing happens once; a catalogue that is already a child of this sprite is only shown
    // again.
    if (catalogue.parent() == this)
        return;
    const DisplayObject& header = child("loggedInHeader");
    // On a stage 1000 wide, a list 600 wide gets x = 200; a header at y 0 with height 60 gives y =
    // 0 + 60 + 25 = 85.
    catalogue.setPos((Stage::area.width() - drillListSize.width()) / 2,
                     header.y() + header.height() + gapBelowHeader);
    // Just above the ground, so that open settings stay in front.
    addChildAt(catalogue, 1);
    // loginPanel_ stays in use after this, by showHeader and removeDrillList, so the panel has to
    // go on existing off the stage.
    loginPanel_->removeFromParent();
}

void AppManager::showNoInternet() {
    showHeader(Offline);
    child("noInternatDetect").show();
}

void AppManager::showHeader(Connection connection) {
    loginPanel_->dismiss();
    auto& header = child<Sprite>("loggedInHeader");
    auto& status = header.child<TextField>("connStatustxt");
    status.setText(connection == Online ? "ON LINE" : "OFF LINE");
    status.setColour(connection == Online ? 0x35D920 : 0xFF0000);
    header.child<TextField>("txt").setText(oneLine(library_.stores.userName()));
    header.show();
}

} // namespace a320
