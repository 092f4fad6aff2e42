/*
 * Draws the thrust lever quadrant with its pitch trim scales and wheels, and the engine master
 * panel, and places the controls that move on them. The gates and the lever grips are both
 * measured from gripAtZero and ThrustLever::detents, so scale and handles stay aligned when a
 * detent moves. The trim marks and pointers go through trimY, which PitchTrimScale also uses to
 * turn degrees into a pointer position and back. Helpers that take a side expect -1 for left and 1
 * for right, and multiply their offsets by it to mirror the drawing.
 */
#include "panels/drawings/panel_kit.h"
#include "panels/pedestal/pedestal_panels.h"

namespace a320 {
namespace {

constexpr Colour quadrantDark = 0x1B2026;
constexpr Colour reverseYellow = 0xF2C230;

/// The plate's y of a thrust lever's grip while its handle is at y 0.
constexpr double gripAtZero = 160;
// The detents are read by index, so ThrustLever must list them from the top down as TO GA, FLX
// MCT, CL and idle.
constexpr double toga = gripAtZero + ThrustLever::detents[0].y;
constexpr double flex = gripAtZero + ThrustLever::detents[1].y;
constexpr double climb = gripAtZero + ThrustLever::detents[2].y;
constexpr double idle = gripAtZero + ThrustLever::detents[3].y;
// The reverse gates are set by fixed distances below idle, so they move along when the idle detent
// does.
constexpr double reverseIdle = idle + 22;
constexpr double fullReverse = idle + 52;
constexpr double leverSpread = 45;

/// The lever's angle from idle, in degrees, at its detents on the aircraft's scale.
constexpr int climbAngle = 25;
constexpr int togaAngle = 45;

/// The detents fix where the scale's numbers go: evenly from idle up to CL, and again from CL up
/// to TO GA, which puts FLX MCT at 35 as on the aircraft.
constexpr double leverAngleY(double angle) {
    // Both branches give the climb gate at 25, so the scale has no jump there. An angle of 10 lies
    // 10/25 of the way from idle to CL; 35 lies (35 - 25) / (45 - 25), half of the way from CL to
    // TO GA.
    if (angle <= climbAngle)
        return idle + (climb - idle) * angle / climbAngle;
    return climb + (toga - climb) * (angle - climbAngle) / (togaAngle - climbAngle);
}

Paint whiteMark(double width) {
    return stroked(art::placardWhite, width).sharp();
}

void drawDetentScale(PanelKit& kit) {
    struct Gate {
        double y;
        const char* placard;
    };
    constexpr Gate gates[] = {{toga, "TO\nGA"}, {flex, "FLX\nMCT"},   {climb, "CL"},
                              {idle, "0"},      {reverseIdle, "REV"}, {fullReverse, "FULL"}};
    const double centre = kit.middle();
    for (const auto& [y, placard] : gates) {
        // Y grows downwards, so only the two reverse gates lie beyond idle; the strict comparison
        // keeps idle itself white.
        const Colour colour = y > idle ? reverseYellow : art::placardWhite;
        kit.placard({centre, y}, placard, art::titlePlacard.in(colour));
        for (const double side : {-1.0, 1.0})
            kit.paint().line({centre + side * 16, y}, {centre + side * 35, y},
                             stroked(colour, 2).sharp());
    }
    // The range in which the autothrust works.
    kit.verticalTitle({centre, (climb + idle) / 2}, "A/THR");
    for (const double side : {-11.0, 11.0})
        kit.paint().line({centre + side, climb + 9}, {centre + side, idle - 9}, whiteMark(1));
}

void drawLeverTrack(PanelKit& kit, double side) {
    const double slot = kit.middle() + side * leverSpread;
    const QRectF opening(QPointF(slot - 9, toga - 26), QPointF(slot + 9, fullReverse + 12));
    kit.paint().roundRect(opening, 8,
                          shadedAcross({0x000000, 0x16191C, 0x000000}).outlined(0x59636D, 0.8));

    for (int angle = 0; angle <= togaAngle; angle += 5) {
        const double y = leverAngleY(angle);
        kit.paint().line({slot + side * 12, y}, {slot + side * 30, y}, whiteMark(0.9));
        kit.placard({slot + side * 39, y}, QString::number(angle), art::smallPlacard);
    }
    // The reverse range is 30 units long, so the stripes start 0, 7.5, 15 and 22.5 below
    // reverseIdle, and the strict comparison leaves out one at 30.
    for (double y = reverseIdle; y < fullReverse; y += 7.5)
        kit.paint().polygon({{slot + side * 12, y},
                             {slot + side * 30, y + 4},
                             {slot + side * 30, y + 8},
                             {slot + side * 12, y + 4}},
                            filled(reverseYellow));
}

void drawTrimWheel(PanelKit& kit, double x) {
    const QRectF wheel = centred({x, kit.height() / 2}, 26, 306);
    kit.paint()
        .roundRect(grown(wheel, 3), 9, filled(0x0B0D0F))
        .roundRect(wheel, 8, shadedDown({0x0E0F10, 0x44484D, 0x2B2E31, 0x0B0C0D}));
    // Seen from above, the ribs and the white bands crowd towards the wheel's ends.
    const auto yAt = [&](double degrees) {
        return polar(wheel.center(), wheel.height() / 2, degrees).y();
    };
    for (int degrees = 21; degrees < 165; degrees += 6)
        kit.paint().line({wheel.left() + 2, yAt(degrees)}, {wheel.right() - 2, yAt(degrees)},
                         stroked(0x000000, 1.2, 0.55));
    // The bands are painted after the ribs and cover those beneath them. Their edges fall on rib
    // angles: 39 is 21 + 3 * 6, and 39 + 12 = 51 is 21 + 5 * 6. Keep to that grid when moving a
    // band or changing the rib step.
    for (const double band : {39.0, 81.0, 123.0})
        kit.paint().rect({QPointF(wheel.left(), yAt(band)), QPointF(wheel.right(), yAt(band + 12))},
                         shadedAcross({0xB4BBC1, 0xFFFFFF, 0xB4BBC1}));
}

constexpr double trimNoseDown = PitchTrimScale::noseDown;
constexpr double trimNoseUp = PitchTrimScale::noseUp;
constexpr QRectF thrustLeversPlate(340, 345, 340, 360);

/// The strip on which the trim scale is marked, of the wheel at `x`.
constexpr QRectF trimStrip(double x) {
    constexpr QSizeF size(26, 208);
    return {QPointF(x, thrustLeversPlate.height() / 2) - QPointF(size.width(), size.height()) / 2,
            size};
}

// Nose down lies forward, at the top, as the wheel turns.
constexpr double trimEndRoom = 23;
// The strip is 208 high and keeps 23 free at each end for the DN and UP placards, which leaves 162
// units for the whole trim range. The strip's height does not depend on x, so any x would do here.
constexpr double trimPerDegree =
    (trimStrip(0).height() - 2 * trimEndRoom) / (trimNoseUp - trimNoseDown);

double trimY(double noseUp) {
    return trimStrip(0).top() + trimEndRoom + (noseUp - trimNoseDown) * trimPerDegree;
}

void drawTrimScale(PanelKit& kit, double x, double side) {
    const QRectF strip = trimStrip(x);
    const auto yAt = trimY;
    const double edge = x + side * 9;
    kit.paint().roundRect(strip, 3, filled(quadrantDark).outlined(0x0B0D0F));
    // The range in which the aircraft is trimmed for take-off.
    kit.paint().line({edge, yAt(-2.5)}, {edge, yAt(3.8)}, stroked(art::flowGreen, 3.5).sharp());
    // Only whole degrees get a mark, and only even ones a number. The numbers carry no sign, as DN
    // and UP tell the direction.
    for (int noseUp = static_cast<int>(trimNoseDown); noseUp <= trimNoseUp; ++noseUp) {
        const double y = yAt(noseUp);
        kit.paint().line({x + side * 3, y}, {x + side * 6, y}, whiteMark(0.8));
        if (noseUp % 2 == 0)
            kit.placard({x - side * 3.5, y}, QString::number(std::abs(noseUp)), art::smallPlacard);
    }
    // Closes the scale at the nose-up limit itself, which the loop above would miss if the limit
    // lay between two whole degrees.
    kit.paint().line({x - side * 8, yAt(trimNoseUp)}, {x + side * 6, yAt(trimNoseUp)},
                     whiteMark(1));
    kit.placard({x, strip.top() + 9}, "DN", art::smallPlacard);
    kit.placard({x, strip.bottom() - 9}, "UP", art::smallPlacard);
    // The pointer follows the trim, which the panel reads from the flight control page.
    const QString name = side < 0 ? "pitch_trim_index1" : "pitch_trim_index2";
    Sprite& index = kit.face().addAt<Sprite>({edge - side * 3, yAt(PitchTrimScale::atRest)}, name);
    // The tip is at the sprite's origin, so setting the sprite's y to a value from trimY points
    // exactly at that trim.
    index.graphics().polygon({{}, {side * 8, -4}, {side * 8, 4}}, filled(art::placardWhite));
}

void drawEngineMaster(PanelKit& kit, int engine, double x, double lightX) {
    constexpr double pivot = 76;
    const QString number = QString::number(engine);
    const double halfTravel = EngineMasterSwitch::detents[1].y / 2;
    kit.placard({x, 22}, "MASTER " + number);
    kit.placard({x, pivot - 43}, "ON", art::smallPlacard);
    kit.placard({x, pivot + 45}, "OFF", art::smallPlacard);
    kit.pushButton("eng" + number + "_fire", {lightX, 152});
    kit.title({x, 152}, number);
    // Subtracting the grip's offset puts the grip, not the control's origin, at pivot -
    // halfTravel. At the second detent it is then at pivot + halfTravel, so the travel is centred
    // on the pivot between ON and OFF.
    kit.place<EngineMasterSwitch>("eng" + number + "_master_switch",
                                  QPointF(x, pivot - halfTravel) - engineMasterGrip);
}

} // namespace

double PitchTrimScale::indexY(double degreesUp) {
    // Trim beyond the limits is held at the end of the scale, so the pointer never leaves it.
    return trimY(std::clamp(degreesUp, noseDown, noseUp));
}

double PitchTrimScale::degreesAt(double indexY) {
    // Inverse of trimY, without a clamp: a y outside the scale gives degrees outside the limits. A
    // trim that indexY had to clamp comes back as the limit.
    return (indexY - trimY(0)) / trimPerDegree;
}

void drawThrustLeversPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::THRUST_LEVERS, thrustLeversPlate);
    const QRectF quadrant = centred({kit.middle(), kit.height() / 2}, 192, kit.height() - 18);
    kit.paint().roundRect(quadrant.translated(0, 2), 12, filled(0x000000, 0.3));
    kit.paint().roundRect(
        quadrant, 12, shadedDown({0x232A31, 0x46525E, 0x353F49, quadrantDark}).outlined(0x0B0D0F));
    drawDetentScale(kit);
    for (const double side : {-1.0, 1.0}) {
        drawLeverTrack(kit, side);
        drawTrimScale(kit, kit.middle() + side * 111, side);
        drawTrimWheel(kit, kit.middle() + side * 143);
    }
    // With the handle at y 0 the grip comes to lie on gripAtZero, the height from which the detent
    // scale was measured.
    const QPointF between = QPointF(kit.middle(), gripAtZero) - thrustLeverGrip;
    kit.place<ThrustLever1>("tl1", between - QPointF(leverSpread, 0));
    kit.place<ThrustLever2>("tl2", between + QPointF(leverSpread, 0));
}

void drawEngMasterPanel(Panel& panel) {
    PanelKit kit(panel, PanelManager::ENG_MASTER_SWITCHES, {470, 491, 204, 184});
    kit.title({kit.middle(), 14}, "ENG");
    kit.knob<AngularRotarySelector1>("eng_mode_sel", {kit.middle(), 98}, "MODE",
                                     {{-45, "CRANK"}, {0, "NORM"}, {45, "IGN\nSTART"}});
    // The second engine mirrors the first: switch and light keep the same distances, 35 and 68,
    // from the opposite edge.
    drawEngineMaster(kit, 1, 35, 68);
    drawEngineMaster(kit, 2, kit.width() - 35, kit.width() - 68);
}

} // namespace a320
