/*
 * Lets the user choose what the system display shows. A page key selects its page and a second
 * press gives it up, STS steps through the status pages and back, and ALL runs through every page
 * on a timer while it is held. Choices go through userSelect, where an empty id ends the choice,
 * and curSelEcpButton_ remembers the key behind it. A press that is taken also exchanges the
 * screens until its release, which heldKey_ keeps in balance. onCreate must clear the old state
 * before it arms the keys.
 */
#include "panels/pedestal/ecam_switching_panel.h"

#include "controls/rotary_selector.h"
#include "displays/display_groups.h"
#include "displays/pages/status_display.h"
#include "displays/sd_screen_display_manager.h"
#include "panels/pedestal/drawings/ecam_switching.h"

namespace a320 {
namespace {

// Ties a key's control name to the page it selects. The table also drives the legends, the
// listeners and the ALL cycle, so a new row needs an EcpButton drawn under that name.
struct PageKey {
    const char* name;
    const char* displayId;
};

/// In the order of the ALL cycle.
constexpr PageKey PANEL_BUTTON_DISPLAY_MAPPINGS[] = {
    {"eng", DisplayManager::ENGINE},    {"bleed", DisplayManager::BLEED},
    {"c_press", DisplayManager::PRESS}, {"elec", DisplayManager::ELEC},
    {"hyd", DisplayManager::HYD},       {"fuel", DisplayManager::FUEL},
    {"apu", DisplayManager::APU},       {"cond", DisplayManager::COND},
    {"door", DisplayManager::DOOR},     {"wheel", DisplayManager::WHEEL},
    {"f_ctl", DisplayManager::FCTL},
};

/// A key reads its page's id, but for the two whose caps the aircraft words otherwise.
QString legendOf(const QString& displayId) {
    if (displayId == DisplayManager::ENGINE)
        return "ENG";
    if (displayId == DisplayManager::FCTL)
        return "F/CTL";
    return displayId;
}

/// What the presses of STS show in turn.
enum StatusStep { FirstStatus, SecondStatus, BackToPage };

constexpr double dimmerLimit = 135;

// An empty result means that the key has no page, as with STS, ALL and CLR; freeAtRest and answers
// rely on that to tell the page keys from the rest.
QString displayIdOf(const DisplayObject& key) {
    for (const auto& [name, displayId] : PANEL_BUTTON_DISPLAY_MAPPINGS)
        if (key.name() == name)
            return displayId;
    return {};
}

// Accepts a null display, which counts as not shown.
bool isShownSystemPage(const DisplayManager& displays, const Display* display) {
    return display && display->visible() && display->parent() == &displays.ecamGroup().sdHolder &&
           display->name() != DisplayManager::BOTTOM;
}

} // namespace

// The controls are drawn here, so they exist by the time configureControls and onCreate look them
// up by name.
EcamSwitchingPanel::EcamSwitchingPanel(PanelContext& context)
    : Panel(context), stsTimer_(1, Timer::Once, [this] { stsButtonCount_ = FirstStatus; }),
      allTimer_(1, Timer::Repeating, [this] { onAllTimer(); }) {
    drawEcamSwitchingPanel(*this);
}

void EcamSwitchingPanel::configureControls() {
    for (const char* name : {"upperDimmer", "lowerDimmer"}) {
        auto& dimmer = child<ContinuousRotarySelector>(name);
        dimmer.setSelectorGraphic(&dimmer.child("btn"));
        dimmer.setMinLimitDegrees(-dimmerLimit);
        dimmer.setMaxLimitDegrees(dimmerLimit);
    }
    for (const auto& [name, displayId] : PANEL_BUTTON_DISPLAY_MAPPINGS)
        child<EcpButton>(name).setText1(legendOf(displayId));
    child<EcpButton>("clr1").setText1("CLR");
    child<EcpButton>("sts").setText1("STS");
    child<EcpButton>("clr2").setText1("CLR");
}

void EcamSwitchingPanel::onCreate() {
    using Self = EcamSwitchingPanel;
    forgetTraineesChoice();
    Panel::onCreate();
    for (const PageKey& key : PANEL_BUTTON_DISPLAY_MAPPINGS)
        listenTo(child<PushButton>(key.name), &Self::onPageKeyDown, &Self::onPageKeyUp);
    listenTo(child<PushButton>("sts"), &Self::onStsDown, &Self::onStsUp);
    listenTo(child<PushButton>("all"), &Self::onAllDown, &Self::onAllUp);
    pageKeysArmed_ = allArmed_ = true;
}

void EcamSwitchingPanel::forgetTraineesChoice() {
    // STS shows the status pages itself, over the page it found, which comes back as at a last
    // press of STS.
    DisplayManager& displays = context().displays;
    // Everything needed to undo STS is read before the choice is given up and the members are
    // cleared. A remembered pageAfterStatus_ shows that STS was used, as only its press sets it.
    const Display* shown = displays.getCurrentDisplayedScreen();
    const bool statusShown =
        shown && !pageAfterStatus_.isEmpty() &&
        (shown->name() == DisplayManager::STATUS || shown->name() == DisplayManager::STATUS2);
    const QString pageBelow = pageAfterStatus_;
    if (std::exchange(curSelEcpButton_, nullptr))
        userSelect({});
    // Giving up the choice may already have hidden the status page, so its visibility is checked
    // again here.
    if (statusShown && shown->visible()) {
        displays.closeDisplay(shown->name());
        displays.showDisplay(pageBelow);
    }
    // A key still held has exchanged the screens; they are put back here, and its later release
    // finds no held key and does nothing.
    if (std::exchange(heldKey_, nullptr))
        screenSwapOnMouseUp();
    stsTimer_.stop();
    allTimer_.stop();
    stsButtonCount_ = FirstStatus;
    isSetUserScreen_ = true;
    pageAfterStatus_.clear();
    count_ = 0;
    defaultSelectedPanel_.clear();
}

// Sliding off a key does not release it, but letting go anywhere does: otherwise the pictures
// would stay exchanged, and ALL would cycle for ever.
void EcamSwitchingPanel::listenTo(PushButton& key, Handler press, Handler release) {
    key.setAccessible(true);
    key.on(Pointer::Down, this, press);
    key.on(Pointer::Up, this, release);
    key.on(Pointer::ReleaseOutside, this, release);
}

// An inoperative panel turns the roles round: ALL works and the page keys do not. Page keys are
// not made inaccessible here; pageKeysArmed_ alone stops their presses.
void EcamSwitchingPanel::panelInopStatus(bool inoperative) {
    inoperative_ = allArmed_ = inoperative;
    pageKeysArmed_ = !inoperative;
    child<PushButton>("all").setAccessible(inoperative);
    if (!inoperative)
        for (const PageKey& key : PANEL_BUTTON_DISPLAY_MAPPINGS)
            child<PushButton>(key.name).setAccessible(true);
}

// STS and the page keys are always free, ALL only while the panel is inoperative, and other keys
// such as CLR never.
bool EcamSwitchingPanel::freeAtRest(const DisplayObject& key) const {
    if (key.name() == u"all")
        return inoperative_;
    return key.name() == u"sts" || !displayIdOf(key).isEmpty();
}

// ALL, which a drill may ask for in any step, counts where the drill arms it, as the other keys do.
bool EcamSwitchingPanel::answers(const DisplayObject& key) const {
    return displayIdOf(key).isEmpty() || pageKeysArmed_;
}

void EcamSwitchingPanel::dropCurrentKey() {
    // The member is cleared before the key is switched off. The page itself stays, so callers that
    // want it gone also call userSelect with an empty id.
    if (curSelEcpButton_)
        std::exchange(curSelEcpButton_, nullptr)->selectOff();
}

void EcamSwitchingPanel::beginHold(const Event& press) {
    // The screens are exchanged only if no key was held yet. If a second key goes down before the
    // first is released, it takes over the hold, and only its own release changes the screens
    // back.
    if (!std::exchange(heldKey_, press.currentTarget))
        screenSwapOnMouseDown();
}

/// Says whether the panel had taken the press of that key.
bool EcamSwitchingPanel::endHold(const Event& release) {
    // Also turns away the release of a key whose press was refused or whose hold another key has
    // taken over.
    if (heldKey_ != release.currentTarget)
        return false;
    heldKey_ = nullptr;
    screenSwapOnMouseUp();
    return true;
}

/// An empty id gives the system display back to the drill.
void EcamSwitchingPanel::userSelect(const QString& pageId) {
    context().sdPages.initSDScreen(pageId, SDScreenDisplayManager::USER_SELECTED);
}

void EcamSwitchingPanel::onPageKeyDown(const Event& event) {
    auto* key = event.currentTargetAs<EcpButton>();
    if (!pageKeysArmed_ || !key->accessible())
        return;
    isSetUserScreen_ = true;
    // Must be read before dropCurrentKey clears the member. Pressing ENG twice selects and then
    // gives up its page; ENG followed by BLEED switches ENG off and selects BLEED.
    const bool wasCurrent = key == curSelEcpButton_;
    if (curSelEcpButton_)
        userSelect({});
    dropCurrentKey();
    if (!wasCurrent) {
        key->selectOn();
        curSelEcpButton_ = key;
        userSelect(displayIdOf(*key));
    }
    beginHold(event);
    // The next press of STS starts again with the first status page.
    stsButtonCount_ = FirstStatus;
}

void EcamSwitchingPanel::onPageKeyUp(const Event& event) {
    // With a screen inoperative, a chosen page lasts only as long as its key is held.
    if (context().displays.inopScreen()) {
        userSelect({});
        dropCurrentKey();
    }
    if (inoperative_)
        event.currentTargetAs<EcpButton>()->selectOff();
    endHold(event);
}

void EcamSwitchingPanel::onStsDown(const Event& event) {
    SDScreenDisplayManager& pages = context().sdPages;
    // A page that came up since the last press of STS becomes the one to return to, and the steps
    // start afresh. Clearing the flag keeps further presses from doing so again until it is set
    // anew. With nothing remembered, the cruise page is used.
    if (!pages.currentSDScreen().isEmpty() && pages.isChangedCurrentScreen) {
        pages.isChangedCurrentScreen = false;
        pageAfterStatus_ = pages.currentSDScreen();
        stsButtonCount_ = FirstStatus;
    } else if (pageAfterStatus_.isEmpty()) {
        pageAfterStatus_ = DisplayManager::CRUISE;
    }
    // isSetUserScreen_ is set by a page key, so the user's page is given up at the first press of
    // STS and not at each further one. Without a current key the flag is left as it was.
    if (curSelEcpButton_ && std::exchange(isSetUserScreen_, false)) {
        userSelect({});
        curSelEcpButton_->selectOff();
    }
    showNextStatusPage();
    beginHold(event);
}

void EcamSwitchingPanel::showNextStatusPage() {
    // Indexed by StatusStep, so the order has to match that enum.
    const QString pages[] = {DisplayManager::STATUS, DisplayManager::STATUS2, pageAfterStatus_};
    DisplayManager& displays = context().displays;
    const Display& shown = displays.showDisplay(pages[stsButtonCount_]);
    // The second page is skipped when it has no data or is already the current one. Without data,
    // the first press shows STATUS, and the second goes on to pageAfterStatus_ and leaves the
    // count at FirstStatus. The cast throws if STATUS2 is not a StatusDisplay.
    if (stsButtonCount_ == SecondStatus &&
        (!dynamic_cast<const StatusDisplay&>(shown).isHasData() ||
         context().sdPages.currentSDScreen() == DisplayManager::STATUS2))
        userSelect(pages[++stsButtonCount_]);

    if (!displays.inopScreen()) {
        stsButtonCount_ = stsButtonCount_ == BackToPage ? FirstStatus : stsButtonCount_ + 1;
        return;
    }
    // On a single screen there is no page to go back to: the status pages take turns.
    if (stsButtonCount_ == BackToPage) {
        stsButtonCount_ = FirstStatus;
        userSelect(pages[FirstStatus]);
    }
    // The count names the page for the next press: after STATUS it is SecondStatus, also when the
    // second page was skipped and STATUS selected again.
    stsButtonCount_ = stsButtonCount_ == FirstStatus ? SecondStatus : FirstStatus;
    // The countdown that resets the steps pauses while the key is down; onStsUp starts it anew on
    // release.
    stsTimer_.stop();
}

void EcamSwitchingPanel::onStsUp(const Event& event) {
    if (!endHold(event))
        return;
    auto* key = event.currentTargetAs<EcpButton>();
    const bool singleScreen = context().displays.inopScreen();
    // The count has already moved on, so a value other than FirstStatus means that a status page
    // is up. STS then becomes the current key, and the next page key switches it off like any
    // other.
    if (stsButtonCount_ != FirstStatus)
        curSelEcpButton_ = key;
    key->setSystemCommand(stsButtonCount_ != FirstStatus && !singleScreen);
    if (singleScreen)
        stsTimer_.restart();
}

void EcamSwitchingPanel::onAllDown(const Event& event) {
    if (!allArmed_)
        return;
    allTimer_.start();
    const Display* shown = context().displays.getCurrentDisplayedScreen();
    // Remembers the system page that ALL is about to replace; an empty name tells onAllUp that
    // there is nothing to bring back.
    defaultSelectedPanel_ = isShownSystemPage(context().displays, shown) ? shown->name() : "";
    beginHold(event);
}

void EcamSwitchingPanel::onAllTimer() {
    if (curSelEcpButton_)
        userSelect({});
    // Each tick selects one page. After the eleven pages, the twelfth tick gives the display back
    // and resets the count, so the thirteenth starts with the engine page again. A release leaves
    // the count alone, and the next hold goes on with the following page.
    if (count_ < std::size(PANEL_BUTTON_DISPLAY_MAPPINGS)) {
        const PageKey& key = PANEL_BUTTON_DISPLAY_MAPPINGS[count_++];
        curSelEcpButton_ = &child<EcpButton>(key.name);
        userSelect(key.displayId);
        return;
    }
    userSelect({});
    if (curSelEcpButton_)
        curSelEcpButton_->selectOff();
    count_ = 0;
}

void EcamSwitchingPanel::onAllUp(const Event& event) {
    if (!endHold(event))
        return;
    // The timer stops first, so that no further tick selects a page; then the cycle's page is
    // given up, and the one shown before comes back.
    allTimer_.stop();
    if (std::exchange(curSelEcpButton_, nullptr))
        userSelect({});
    if (!defaultSelectedPanel_.isEmpty())
        userSelect(defaultSelectedPanel_);
}

} // namespace a320
