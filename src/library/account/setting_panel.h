#pragma once

#include "stage/clip.h"

#include <QPointer>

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
    void slideTo(double x, std::function<void()> then = {});
    void hideWordsBehind();
    void showWordsBehind();
    void onLogout();

    bool open_ = false;
    /// The texts that the open drawer would cut, hidden until it is closed again.
    std::vector<QPointer<DisplayObject>> hiddenWords_;
};

} // namespace a320
