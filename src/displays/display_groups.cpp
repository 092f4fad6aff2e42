/*
 * Places the displays of each pair of screens and hands lifecycle calls on to them. The groups own
 * no displays: they ask the display manager by id and put what it returns into a holder for the
 * upper or lower screen. The ECAM group lists its displays in activeDisplays_ for the base class
 * to drive, while the pilots' groups walk their ids. Both show their displays through the manager,
 * which keeps track of the current screen.
 */
#include "displays/display_groups.h"

#include "art/glass.h"
#include "displays/drawings/screens.h"
#include "displays/pfd_nd_video_component.h"

namespace a320 {
namespace {

constexpr QPointF pfdInset(10, 10);
constexpr double ndScale = 1.255;
/// Left of the PFD, so that the eye goes between the runway and the instruments.
constexpr QPointF videoPlace(-400, 26);

} // namespace

void DisplayGroup::onCreate() {
    for (Display* display : activeDisplays_)
        display->onCreate();
}

void DisplayGroup::onShow() {
    for (Display* display : activeDisplays_) {
        display->onShow();
        display->show();
    }
}

void DisplayGroup::onClose() {
    for (Display* display : activeDisplays_) {
        display->onClose();
        display->hide();
    }
}

EwdSdDisplayGroup::EwdSdDisplayGroup(DisplayManager& displays)
    : DisplayGroup(displays), sdHolder(addScreenHolder(*this, "sdHolder", lowerScreenY)),
      ewdHolder(addScreenHolder(*this, "ewdHolder", upperScreenY)),
      inopLineEWD(addInopLine(*this, "inopLineEWD", upperScreenY)),
      inopLineSD(addInopLine(*this, "inopLineSD", lowerScreenY)) {
    drawEcamSurrounds(*this);
}

void EwdSdDisplayGroup::onCreate() {
    ewd = &displays_.createDisplay(DisplayManager::EWD);
    ewdHolder.addChild(*ewd);
    cruise = &displays_.createDisplay(DisplayManager::CRUISE);
    sdHolder.addChild(*cruise);
    bottom = &displays_.createDisplay(DisplayManager::BOTTOM);
    sdHolder.addChild(*bottom);
    bottom->setY(glass::systemPage.bottom());
    activeDisplays_ = {ewd, bottom, cruise};
    // createDisplay() returns a display kept from an earlier flight desk without running its
    // onCreate(), so this call is what starts it afresh. A new display goes through onCreate()
    // twice.
    DisplayGroup::onCreate();
}

void EwdSdDisplayGroup::onShow() {
    // BOTTOM goes last and so ends up as the current screen.
    for (const char* id : {DisplayManager::EWD, DisplayManager::CRUISE, DisplayManager::BOTTOM})
        displays_.showDisplay(id);
}

FlightDisplayGroup::FlightDisplayGroup(DisplayManager& displays, QStringList ids,
                                       const QString& pilot)
    : DisplayGroup(displays), pfdHolder(addScreenHolder(*this, "pfdHolder", upperScreenY)),
      ndHolder(addScreenHolder(*this, "ndHolder", lowerScreenY)), ids_(std::move(ids)) {
    drawFlightSurrounds(*this, pilot);
    addAt<PfdNdVideoComponent>(videoPlace, PfdNdVideoComponent::instanceName);
}

void FlightDisplayGroup::onCreate() {
    for (const QString& id : ids_) {
        Display& display = displays_.createDisplay(id);
        // CAPT_PFD and FO_PFD are inset at their own size; CAPT_ND and FO_ND take the other branch
        // and are scaled without being moved.
        if (id.endsWith("_PFD")) {
            display.setPos(pfdInset);
            pfdHolder.addChild(display);
        } else {
            display.setScale(ndScale);
            ndHolder.addChild(display);
        }
    }
}

void FlightDisplayGroup::onShow() {
    for (const QString& id : ids_)
        displays_.showDisplay(id);
}

} // namespace a320
