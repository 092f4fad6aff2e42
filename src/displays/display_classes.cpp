/*
 * Lists every display page with its id, the function that creates it and the holder it belongs to.
 * The table is constant and creates nothing itself: a caller takes the span, picks an entry and
 * passes a manager to its function, which returns a new page that the caller owns. Several ids may
 * share one page class.
 */
#include "displays/display_classes.h"

#include "displays/display_manager.h"
#include "displays/pages/bottom_display.h"
#include "displays/pages/engine_display.h"
#include "displays/pages/ewd_display.h"
#include "displays/pages/nd_display.h"
#include "displays/pages/pfd_display.h"
#include "displays/pages/status_display.h"
#include "displays/pages/synoptic_displays.h"

namespace a320 {
namespace {

/// A page asks for the manager, for the aircraft variant or for nothing.
template <typename Page>
std::unique_ptr<Display> make(DisplayManager& manager) {
    // The first match wins, so a page that could take either argument gets the manager. The
    // branches not taken are discarded at compile time, which lets one template serve all three
    // kinds of constructor.
    if constexpr (std::is_constructible_v<Page, DisplayManager&>)
        return std::make_unique<Page>(manager);
    else if constexpr (std::is_constructible_v<Page, AircraftVariant>)
        return std::make_unique<Page>(manager.variant());
    else
        return std::make_unique<Page>();
}

using Holder = DisplayClass::Holder;

// Each make<Page> is a plain function pointer, so all entries have the same type whatever the
// page's constructor takes.
constexpr DisplayClass DISPLAY_CLASSES[] = {
    {DisplayManager::APU, make<ApuDisplay>, Holder::Sd},
    {DisplayManager::BLEED, make<BleedDisplay>, Holder::Sd},
    {DisplayManager::BOTTOM, make<BottomDisplay>, Holder::Sd},
    {DisplayManager::COND, make<CondDisplay>, Holder::Sd},
    {DisplayManager::CRUISE, make<CruiseDisplay>, Holder::Sd},
    {DisplayManager::DOOR, make<DoorDisplay>, Holder::Sd},
    {DisplayManager::ELEC, make<ElecDisplay>, Holder::Sd},
    {DisplayManager::ENGINE, make<EngineDisplay>, Holder::Sd},
    {DisplayManager::EWD, make<EwdDisplay>, Holder::Ewd},
    {DisplayManager::FCTL, make<FctlDisplay>, Holder::Sd},
    {DisplayManager::FUEL, make<FuelDisplay>, Holder::Sd},
    {DisplayManager::HYD, make<HydDisplay>, Holder::Sd},
    {DisplayManager::CAPT_PFD, make<PfdDisplay>, Holder::Own},
    {DisplayManager::CAPT_ND, make<NdDisplay>, Holder::Own},
    {DisplayManager::FO_PFD, make<PfdDisplay>, Holder::Own},
    {DisplayManager::FO_ND, make<NdDisplay>, Holder::Own},
    {DisplayManager::PRESS, make<PressDisplay>, Holder::Sd},
    {DisplayManager::STATUS, make<StatusDisplay>, Holder::Sd},
    {DisplayManager::STATUS2, make<StatusDisplay>, Holder::Sd},
    {DisplayManager::WHEEL, make<WheelDisplay>, Holder::Sd},
};

} // namespace

std::span<const DisplayClass> displayClasses() {
    // The table has static storage, so the span stays valid throughout the program.
    return DISPLAY_CLASSES;
}

} // namespace a320
