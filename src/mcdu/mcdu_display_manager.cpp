/*
 * Keeps the state of the screen across openings of the panel and applies it to whichever panel is
 * open. `initialise` has to run first, since it finds the pages and the blanker that the other
 * methods work on. Brightness is the transparency of that blanker, and switching the screen on or
 * off takes the scratchpad along with the pages.
 */
#include "mcdu/mcdu_display_manager.h"

#include "core/core_helper.h"
#include "core/fonts.h"
#include "mcdu/mcdu_page.h"
#include "mcdu/scratch_pad.h"
#include "stage/stage.h"
#include "trainer/drawings/feedback.h"

namespace a320 {
namespace {

constexpr QStringView mcduPageNames[] = {
    u"lateralRevisionPage",  u"initAPage",          u"initBPage",       u"perfTakeoffPage",
    u"perfClimbPage",        u"perfCruisePage",     u"perfDescentPage", u"perfApproachPage",
    u"perfGoAroundPage",     u"departurePage",      u"flightPlanPageA", u"flightPlanPageB",
    u"verticalRevisionPage", u"arrivalPage",        u"alternatePage",   u"storedWaypointPage",
    u"fuelPredictionPage",   u"radioNavPage",       u"progPage",        u"storedRoutePage",
    u"newRunwayPage",        u"duplicateNamesPage", u"menuPage",        u"pelorinPage",
    u"airwaysPage",          u"secIndexPage",       u"acStatusPage",    u"dataIndexPage1",
    u"dataIndexPage2",       u"holdPage",
};

} // namespace

void McduDisplayManager::initialise(Sprite& panel) {
    panel_ = &panel;
    // The map holds plain pointers to the panel's children, so those of an earlier panel must go
    // before the new ones are gathered.
    mcduPages_.clear();
    for (DisplayObject* child : panel.children()) {
        auto* page = dynamic_cast<McduPage*>(child);
        if (page && CoreHelper::findInArray(mcduPageNames, page->name())) {
            mcduPages_[page->name()] = page;
            page->hide();
            page->stop();
        }
    }
    mcScreenBlanker_ = &panel.child("mcScreenBlanker");
    mcScreenBlanker_->show();
    // The new blanker knows nothing of the level kept from before. No bar is shown for this.
    setBrightnessLevel(brightnessLevel_);
}

DisplayObject* McduDisplayManager::getDisplayObject(const QString& name) const {
    return panel_ ? panel_->findChild(name) : nullptr;
}

void McduDisplayManager::setBrightnessLevel(int level, bool showBar) {
    // A step past the end stays there: 21 + 1 gives 21 again, and the bar still shows.
    brightnessLevel_ = std::clamp(level, MIN_BRIGHTNESS_LEVEL, MAX_BRIGHTNESS_LEVEL);
    // Level 21 gives alpha 0, a clear screen; level 1 gives about 0.95, so the screen never goes
    // fully black. Without the cast, integer division would give alpha 1 at every level below 21.
    if (mcScreenBlanker_)
        mcScreenBlanker_->setAlpha(1 - double(brightnessLevel_) / MAX_BRIGHTNESS_LEVEL);
    if (showBar)
        scratchPad_.showBrightnessLevel(brightnessLevel_, MAX_BRIGHTNESS_LEVEL);
}

TextFormat McduDisplayManager::makeTextFormat(TextKind kind, Colour colour, Align align) {
    // Only the face comes from the font; size and spacing are the same for both kinds.
    return {.face = (kind == TEXTFORMAT_BIG ? Fonts::LARGE : Fonts::SMALL).face,
            .size = 18,
            .colour = colour,
            .align = align,
            .anchor = Anchor::Middle,
            .letterSpacing = -0.9};
}

void McduDisplayManager::makeTextBig(TextField& field, Colour colour, Align align) {
    field.setFormat(makeTextFormat(TEXTFORMAT_BIG, colour, align));
}

void McduDisplayManager::makeTextSmall(TextField& field, Colour colour, Align align) {
    field.setFormat(makeTextFormat(TEXTFORMAT_SMALL, colour, align));
}

McduPage* McduDisplayManager::getPage(const QString& name) const {
    // A lookup with `[]` would add a null page for an unknown name, which `doCreate` and `show`
    // would then call.
    const auto found = mcduPages_.find(name);
    return found == mcduPages_.end() ? nullptr : found->second;
}

void McduDisplayManager::doCreate() {
    for (const auto& [name, page] : mcduPages_)
        page->onCreate();
}

void McduDisplayManager::showPageHistory() const {
    CoreHelper::debugTrace(pageHistory_.join('\n'));
}

void McduDisplayManager::show(bool on) {
    screenIsOn_ = on;
    scratchPad_.show(on);
    if (!on) {
        for (const auto& [name, page] : mcduPages_)
            page->hide();
    } else if (currentPage_) {
        // The page gets its `onShow` before it becomes visible. With no current page, only the
        // scratchpad comes back.
        currentPage_->onShow();
        currentPage_->show();
    }
}

void McduDisplayManager::showMcIncorrect(bool keepUp) {
    if (!panel_ || !panel_->stage())
        return;
    // The marker is drawn once and reused; the pointer turns null when the clip is destroyed, and
    // the next call draws another.
    if (!mcIncorrect_) {
        mcIncorrect_ = &panel_->add<Clip>("mcIncorrect");
        // The marker sits right under the pointer, and would otherwise take the clicks meant for
        // the keys.
        mcIncorrect_->setTakesPointer(false);
        mcIncorrect_->setChildrenTakePointer(false);
        drawIncorrectMarker(*mcIncorrect_);
    }
    panel_->addChild(*mcIncorrect_);
    mcIncorrect_->show();
    // Places the marker at once, without waiting for the pointer to move.
    followPointer();
    panel_->stage()->on(Pointer::Move, this, &McduDisplayManager::followPointer);
    // Stopping matters when an earlier, brief marker is still counting down: its timer would hide
    // this one. A restart gives the full 1.5 seconds from the latest call.
    keepUp ? incorrectTimer_.stop() : incorrectTimer_.restart();
}

void McduDisplayManager::hideMcIncorrect() {
    if (!mcIncorrect_)
        return;
    mcIncorrect_->hide();
    if (Stage* stage = mcIncorrect_->stage())
        stage->off(Pointer::Move, this);
}

void McduDisplayManager::followPointer() {
    if (mcIncorrect_)
        mcIncorrect_->setPos(panel_->pointerPos());
}

} // namespace a320
