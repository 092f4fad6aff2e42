#include "library/account/setting_panel.h"

#include "library/drawings/account_frame.h"
#include "stage/tweens.h"

namespace a320 {
namespace {

constexpr double firstX = 0;
constexpr double lastX = -settingsDrawerWidth;
constexpr double slideSeconds = 0.7;

} // namespace

SettingPanel::SettingPanel() {
    drawSettingPanel(*this);
    resetChangePassword();
    drawer().child("settingBtn").on(Pointer::Click, this, &SettingPanel::toggle);
    drawer().child("logout").on(Pointer::Click, this, &SettingPanel::onLogout);
    downLoadAllDrillBtn().on(Pointer::Click, this, &SettingPanel::close);
}

DisplayObject& SettingPanel::downLoadAllDrillBtn() const {
    return drawer().child("downLoadAllDrillBtn");
}

void SettingPanel::toggle() {
    resetChangePassword();
    if (open_)
        return close();
    open_ = true;
    parent()->addChild(*this);
    slideTo(lastX);
}

void SettingPanel::close() {
    if (std::exchange(open_, false))
        slideTo(firstX);
}

void SettingPanel::resetChangePassword() {
    auto& panel = child<Sprite>("changepwdpanel");
    panel.child<TextField>("inputText1").setText("New Password");
    panel.child<TextField>("inputText2").setText("Confirm Password");
    panel.hide();
}

void SettingPanel::slideTo(double x) {
    Tweens::to(drawer(), Tweens::X, x, {.time = slideSeconds, .ease = Ease::OutQuint});
}

void SettingPanel::onLogout() {
    close();
    if (removeDrillList)
        removeDrillList();
}

} // namespace a320
