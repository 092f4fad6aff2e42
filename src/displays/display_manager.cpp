/*
 * Makes displays from the registry on demand, keeps them in a map by id and shows them in the
 * flight desk's holders. The first request for an id builds and starts the display, and later ones
 * return the stored object. Showing creates what it needs, so callers may go straight to it.
 * Creating a new display or showing one sets the current screen, and closing clears it. The
 * methods for failed screens work on the ECAM group and need a flight desk from initialise().
 */
#include "displays/display_manager.h"

#include "core/core_helper.h"
#include "displays/display_classes.h"
#include "displays/display_groups.h"
#include "displays/drawings/screens.h"
#include "stage/tweens.h"

namespace a320 {
namespace {

const DisplayClass& classOf(const QString& id) {
    for (const DisplayClass& known : displayClasses())
        if (id == QLatin1String(known.id))
            return known;
    throw Error("DisplayManager: createDisplay: unknown class for display ID '" + id + "'");
}

// Compares with upper case only, so the callers convert the name first.
bool namesNoScreen(const QString& name) {
    return name.isEmpty() || name == "NONE";
}

void traceInvalidScreen(const QString& name, const QString& operation) {
    CoreHelper::debugTrace("Error! Invalid INOP screen name: " + name + " in DisplayManager." +
                           operation + "().");
}

} // namespace

EwdSdDisplayGroup& DisplayManager::ecamGroup() const {
    if (!flightDesk_)
        throw Error("DisplayManager: ecamGroup: there is no flight desk");
    return flightDesk_->child<EwdSdDisplayGroup>("mcEwdSdGroup");
}

QStringList DisplayManager::displayIds() {
    QStringList ids;
    for (const DisplayClass& known : displayClasses())
        ids.append(known.id);
    return ids;
}

Display& DisplayManager::createDisplay(const QString& id) {
    if (Display* created = find(id))
        return *created;
    auto display = classOf(id).make(*this);
    display->gotoAndStop(1);
    display->setName(id);
    display->onCreate();
    // The display enters the map only once onCreate() has returned. Until then find() does not see
    // it, and an exception leaves no half-started entry behind.
    currentScreen_ = (displays_[id] = std::move(display)).get();
    // A readout of the air data that comes after its PFD shows from the start what the PFD shows.
    if (id == CAPT_ND || id == BOTTOM)
        mathCapt.initMathEquation();
    // BOTTOM stands in both conditions, so creating it starts the air data of both pilots.
    if (id == FO_ND || id == BOTTOM)
        mathFo.initMathEquation();
    return *currentScreen_;
}

Display& DisplayManager::showDisplay(const QString& id) {
    Display& display = createDisplay(id);
    // A display with the holder Own keeps its parent; the other two kinds need a flight desk, or
    // ecamGroup() throws.
    const auto holder = classOf(id).holder;
    if (holder == DisplayClass::Holder::Ewd)
        ecamGroup().ewdHolder.addChild(display);
    else if (holder == DisplayClass::Holder::Sd)
        ecamGroup().sdHolder.addChild(display);
    display.onShow();
    display.show();
    currentScreen_ = &display;
    return display;
}

void DisplayManager::closeDisplay(const QString& id) {
    Display* display = find(id);
    if (!display)
        throw Error("DisplayManager: closeDisplay: display '" + id + "' not shown");
    display->onClose();
    display->hide();
    // Cleared whichever display was closed, even if another was shown after it.
    currentScreen_ = nullptr;
}

void DisplayManager::resetAllDisplays() {
    // A gauge that the last run set moving would otherwise carry on from its new start.
    for (const auto& [id, display] : displays_) {
        Tweens::killTweensWithin(*display);
        display->onCreate();
    }
}

void DisplayManager::configureInopScreen(const QString& name) {
    const QString screen = name.toUpper();
    EwdSdDisplayGroup& group = ecamGroup();
    // Comes before the name is checked, so an unknown name still brings both holders back into
    // view after "BOTH". Their places and inopScreen_ then stay as they were.
    group.ewdHolder.setVisible(screen != "BOTH");
    group.sdHolder.setVisible(screen != "BOTH");
    if (screen == "EWD" || screen == "SD" || namesNoScreen(screen)) {
        // A failed screen's holder moves to the one that works. For "EWD" both holders end up at
        // lowerScreenY, for "SD" both at upperScreenY, and for "NONE" each returns to its own
        // place.
        group.ewdHolder.setY(screen == "EWD" ? lowerScreenY : upperScreenY);
        group.sdHolder.setY(screen == "SD" ? upperScreenY : lowerScreenY);
    } else if (screen != "BOTH") {
        traceInvalidScreen(screen, "configureInopScreen");
        return;
    }
    inopScreen_ = !namesNoScreen(screen);
}

// The line crosses out a failed screen, so a screen that works never keeps one from an earlier
// step. A name that says nothing of the screens leaves them, and their lines, as they were.
void DisplayManager::configureInopWhiteLine(const QString& name, const QString& flag) {
    const QString screen = name.toUpper();
    // Case does not matter, and a flag other than "true" hides both lines.
    const bool shown = flag.toUpper() == "TRUE";
    if (screen != "EWD" && screen != "SD" && screen != "BOTH" && !namesNoScreen(screen)) {
        traceInvalidScreen(screen, "configureInopWhiteLine");
        return;
    }
    ecamGroup().inopLineEWD.setVisible(shown && (screen == "EWD" || screen == "BOTH"));
    ecamGroup().inopLineSD.setVisible(shown && (screen == "SD" || screen == "BOTH"));
}

DisplayManager::Time DisplayManager::showGMTTime() {
    // The clock is read once, so that the three parts belong to the same instant.
    const QTime now = Clock::instance().utcNow().time();
    return {now.toString("hh"), now.toString("mm"), now.toString("ss")};
}

QString DisplayManager::showGMTFullDate() {
    return Clock::instance().utcNow().toString("MM-dd-yyyy'%20'hh:mm");
}

} // namespace a320
