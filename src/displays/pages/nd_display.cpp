/*
 * Works out the time of arrival from the distance left on the route and the ground speed, and
 * writes it once a second. onCreate() shows it at once, so the fields need not wait for the first
 * tick.
 */
#include "displays/pages/nd_display.h"

#include "displays/display_manager.h"
#include "displays/drawings/nd.h"

namespace a320 {

NdDisplay::NdDisplay(DisplayManager& displays)
    : displays_(displays), clock_(1, Timer::Repeating, [this] { showEta(); }) {
    nd::drawPage(*this);
}

void NdDisplay::onCreate() {
    showEta();
    clock_.restart();
}

// Without a ground speed that brings the aircraft there, there is no time to give.
void NdDisplay::showEta() {
    const QString id = name().toUpper();
    // The page's own name chooses between the two sets of air data; under any other name the speed
    // is not a number and the dashes stay.
    const AirData* airData = id == DisplayManager::CAPT_ND ? &displays_.mathCapt
                             : id == DisplayManager::FO_ND ? &displays_.mathFo
                                                           : nullptr;
    const double knots = airData ? airData->GS() : notANumber;
    const double miles = nd::milesToGo(findDescendant("nd_route")->y());
    constexpr double secondsPerHour = 3600;
    QString hours = "--";
    QString minutes = "--";
    if (std::isfinite(knots) && knots > 0) {
        // With 40 miles to go at 240 knots this adds 600 seconds, so 12:00 gives 12:10.
        const QDateTime eta =
            Clock::instance().utcNow().addSecs(qint64(std::round(miles / knots * secondsPerHour)));
        hours = eta.toString("hh");
        minutes = eta.toString("mm");
    }
    child<TextField>("ND_CLOCK_HOURS").setText(hours);
    child<TextField>("ND_CLOCK_MINUTES").setText(minutes);
}

} // namespace a320
