#pragma once

#include "stage/clip.h"

namespace a320 {

/// The drawer that slides in from the right, with download all and logout.
class SettingPanel : public Clip {
public:
    SettingPanel();

    /// The catalogue starts the download on this button's release.
    DisplayObject& downLoadAllDrillBtn() const;
    void close();

    /// The logout.
    std::function<void()> removeDrillList;

private:
    Sprite& drawer() const { return child<Sprite>("settingpanel"); }
    void toggle();
    void resetChangePassword();
    void slideTo(double x);
    void onLogout();

    bool open_ = false;
};

} // namespace a320
