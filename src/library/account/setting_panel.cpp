/*
 * Slides the settings drawer over the page and back, with a scrim fading in step. open_ changes
 * before the movement starts, so it tells where the drawer is heading rather than where it is.
 * Texts in the drawer's way are hidden as it opens and come back once the closing slide has ended.
 */
#include "library/account/setting_panel.h"

#include "library/drawings/account_frame.h"
#include "stage/text_field.h"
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
    child("settingBtn").on(Pointer::Click, this, &SettingPanel::toggle);
    child("scrim").on(Pointer::Click, this, &SettingPanel::close);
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
    hideWordsBehind();
    DisplayObject& scrim = child("scrim");
    scrim.setAlpha(0);
    scrim.show();
    Tweens::to(scrim, Tweens::Alpha, 1, {.time = slideSeconds, .ease = Ease::OutQuint});
    slideTo(lastX);
}

void SettingPanel::close() {
    // The scrim, the buttons and a logout all come here; a drawer already closed must not start
    // the slide and its completion again.
    if (!std::exchange(open_, false))
        return;
    DisplayObject& scrim = child("scrim");
    Tweens::to(
        scrim, Tweens::Alpha, 0,
        {.time = slideSeconds, .ease = Ease::OutQuint, .onComplete = [&scrim] { scrim.hide(); }});
    slideTo(firstX, [this] { showWordsBehind(); });
}

/// Whatever the drawer's edge would pass over, on its way in or once open, goes whole.
void SettingPanel::hideWordsBehind() {
    // With the panel at x 320 and a drawer 200 wide the edge is 120: a text ending at 130 can be
    // hidden, one ending at 120 stays.
    const double edge = x() + lastX;
    const double top = drawer().y();
    std::vector<DisplayObject*> within;
    for (DisplayObject* sibling : parent()->children()) {
        if (sibling != this)
            within.push_back(sibling);
    }
    while (!within.empty()) {
        DisplayObject* object = within.back();
        within.pop_back();
        // Skips the whole branch under a hidden object. Words still hidden from a drawer reopened
        // before it had closed are skipped too, and keep their earlier entry in hiddenWords_.
        if (!object->shown())
            continue;
        if (const auto* sprite = dynamic_cast<const Sprite*>(object))
            within.insert(within.end(), sprite->children().begin(), sprite->children().end());
        const QRectF bounds = object->stageBounds();
        if (dynamic_cast<const TextField*>(object) && bounds.right() > edge &&
            bounds.bottom() > top) {
            object->hide();
            hiddenWords_.emplace_back(object);
        }
    }
}

void SettingPanel::showWordsBehind() {
    // Emptied as it is read, so a word is brought back once; those destroyed meanwhile are null.
    for (const QPointer<DisplayObject>& word : std::exchange(hiddenWords_, {})) {
        if (word)
            word->show();
    }
}

void SettingPanel::resetChangePassword() {
    auto& panel = child<Sprite>("changepwdpanel");
    panel.child<TextField>("inputText1").setText("New Password");
    panel.child<TextField>("inputText2").setText("Confirm Password");
    panel.hide();
}

void SettingPanel::slideTo(double x, std::function<void()> then) {
    Tweens::to(drawer(), Tweens::X, x,
               {.time = slideSeconds, .ease = Ease::OutQuint, .onComplete = std::move(then)});
}

void SettingPanel::onLogout() {
    close();
    if (removeDrillList)
        removeDrillList();
}

} // namespace a320
