/*
 * Puts the primary flight display together from its instruments, with the blank screen added last,
 * and holds two drawing helpers that they share.
 */
#include "displays/drawings/pfd.h"

#include "displays/drawings/blank_screen.h"

namespace a320::pfd {

void rule(Shape& shape, QPointF from, QPointF to, Colour colour, double width) {
    // The ends may come in either order. Only level and upright lines work: a slanted one would
    // become a filled block.
    const QRectF line = QRectF(from, to).normalized();
    const double half = width / 2;
    shape.rect(line.height() == 0 ? line.adjusted(0, -half, 0, half)
                                  : line.adjusted(-half, 0, half, 0),
               filled(colour));
}

Clip& addHidden(Sprite& parent, const QString& name, const QString& label) {
    auto& clip = parent.add<Clip>(name);
    clip.addBlankFrame(label);
    clip.hide();
    return clip;
}

void drawPage(Sprite& page, AircraftVariant variant) {
    addFlightModeAnnunciator(page);
    addAttitude(page);
    addAirspeed(page);
    addAltitude(page);
    addVerticalSpeed(page, variant);
    addHeading(page);
    addLandingSystem(page);
    drawBlankScreen(page.add<Clip>("pfd_blank_screen"), screen);
}

} // namespace a320::pfd
