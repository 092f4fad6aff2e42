/*
 * Draws the wheel page: spoilers, landing gear with doors, brakes and messages. Most parts come in
 * pairs, which one routine draws for both sides, mirrored about a centre by a Side or the sign of
 * a length. Changing parts are named clips whose frames stand for states. drawWheelPage adds the
 * signs for supplies and computers on the ENH variant only.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"

namespace a320 {
namespace {

using namespace synoptic;

constexpr Level noseDoors{56};
constexpr Level mainDoors{126};
constexpr Level brakeTemperature{222};
// Distance of a main leg from the centre line of the page, the same on both sides.
constexpr double mainGear = 112;

/// Each of the two gear computers draws its own triangle of a leg, beside the other's.
void drawGearHalf(Page& page, const QString& name, QPointF top, const Side& half) {
    constexpr double width = 15;
    constexpr double height = 15;
    constexpr double gap = 2.5;
    // Here x counts outwards from the middle of the leg and the sign mirrors it, so the two
    // triangles stand 5 units apart, with their points down.
    const auto at = [&](double x, double y) { return QPointF(half.sign * (gap + x), y); };

    Clip& gear = page.clip(name, top);
    // A retracted leg shows nothing, yet UP needs a frame of its own to be selected.
    gear.addBlankFrame("UP");
    for (const auto& [label, colour] :
         {std::pair{"DOWN", Colours::GREEN}, {"TRANSIT", Colours::RED}})
        gear.addFrame(label).polygon({at(0, 0), at(width, 0), at(width / 2, height)},
                                     glass::line(colour));
    gear.addFrame<Sprite>("XX").addText(at(width / 2, 8), "XX", glass::label.in(Colours::AMBER));
}

/// Closed, the door reaches that far sideways from its hinge. It swings down to open.
void drawGearDoor(Page& page, const QString& name, QPointF hinge, double reach) {
    constexpr double pin = 2;
    // The sign of `reach` tells to which side the closed door points. The fixed stub lies on the
    // opposite side of the hinge, from the pin's edge to 13 units out.
    const double sign = reach < 0 ? -1 : 1;
    page.fixed()
        .circle(hinge, pin, glass::line(Colours::WHITE, 1))
        .line(hinge - QPointF(sign * pin, 0), hinge - QPointF(sign * 13, 0),
              glass::line(Colours::WHITE));

    Clip& door = page.clip(name, hinge);
    // Angles run from straight up towards the door's side: 90 is level, 150 hangs steeply and 185
    // is 5 degrees past straight down. The line starts one unit outside the pin.
    const auto addState = [&](const char* label, Colour colour, double angle) {
        door.addFrame(label).line(polar({}, pin + 1, sign * angle),
                                  polar({}, std::abs(reach), sign * angle),
                                  glass::line(colour, 1.6));
    };
    addState("CLOSED", Colours::GREEN, 90);
    addState("TRANSIT", Colours::AMBER, 150);
    addState("OPEN", Colours::AMBER, 185);
    // Half of the signed `reach` puts the crosses in the middle of where the closed door would be.
    door.addFrame<Sprite>("XX").addText({reach / 2, -1}, "XX", dense.in(Colours::AMBER));
}

void drawLeg(Page& page, const QString& name, QPointF doors) {
    page.flag(name + "_UPLOCK", doors - QPointF(0, 12), "UP LOCK", dense);
    for (const Side& half : bothSides)
        drawGearHalf(page, name + half.number, doors + QPointF(0, 7), half);
}

void drawGear(Page& page) {
    drawLeg(page, "NOSE_GEAR", centre.at(noseDoors));
    for (const Side& side : bothSides) {
        // Hinged 28 from the centre and 26 long, the two nose doors point inwards and leave 4
        // units between their tips when closed.
        drawGearDoor(page, side.name("NOSE_GEAR_@_DOOR"), side.at(28, noseDoors.y),
                     -side.sign * 26);
        drawLeg(page, side.name("@_MAIN_GEAR"), side.at(mainGear, mainDoors.y));
        // The hinge is 112 - 26 = 86 from the centre, and the reach of 50 takes the closed door
        // out to 136, past both triangles of the leg, which span 94.5 to 129.5. The line below
        // carries on from 139 to 151.
        drawGearDoor(page, side.name("@_MAIN_GEAR_DOOR"), side.at(mainGear - 26, mainDoors.y),
                     side.sign * 50);
        page.fixed().line(side.at(mainGear + 27, mainDoors.y), side.at(mainGear + 39, mainDoors.y),
                          glass::line(Colours::WHITE));
    }
}

void drawBrake(Page& page, int number, const QString& wheel, Column column, double degrees) {
    constexpr double radius = 25;
    const QString digit = QString::number(number);
    const QPointF hub = column.at(brakeTemperature.y + 8);
    // With angle 0 pointing up, this is the arc above the temperature, a figure of its own because
    // its ink changes. The lower arc, around 180 degrees, is fixed.
    page.figure("arc" + digit, hub, {white, green, amber}, [](Sprite& arc) {
        arc.graphics().arc({}, radius, -38, 38, glass::line(Colours::WHITE));
    });
    page.fixed().arc(hub, radius, 142, 218, glass::line(Colours::WHITE));
    addReadout(page, dials::WheelTempGauge, wheel + "_WHEEL_TEMP", column.at(brakeTemperature),
               degrees, glass::value);
    page.cover(wheel + "_WHEEL_TEMP_COVER", column.box({brakeTemperature.y, 7}, 33));
    page.text(column.at(brakeTemperature.y + 20), digit);

    // The bars that show the anti-skid releasing this brake.
    page.figure("ASKID_GREEN_LINES" + digit, column.at(brakeTemperature.y + 20), {green, amber},
                [](Sprite& bars) {
                    // Three bars on each side, from 6 to 13 units off the middle, leave the
                    // wheel's number free between them.
                    for (const double y : {-3.5, 0.0, 3.5})
                        for (const double x : {-13.0, 6.0})
                            bars.graphics().line({x, y}, {x + 7, y}, glass::line(Colours::GREEN));
                })
        .hide();
}

void drawBrakes(Page& page) {
    // The wheels of a pair stand at 108 plus and minus 28, that is 136 and 80 from the centre,
    // which leaves room at 108 for the unit and REL. Brakes are numbered from left to right across
    // the page.
    constexpr double pair = 108;
    constexpr double track = 28;
    drawBrake(page, 1, "LEFT_OUTER", leftSide.column(pair + track), 15);
    drawBrake(page, 2, "LEFT_INNER", leftSide.column(pair - track), 15);
    drawBrake(page, 3, "RIGHT_INNER", rightSide.column(pair - track), 15);
    drawBrake(page, 4, "RIGHT_OUTER", rightSide.column(pair + track), 15);
    for (const Side& side : bothSides) {
        page.text(side.at(pair, brakeTemperature.y), "°C", glass::unit);
        page.text(side.at(pair, brakeTemperature.y + 20), "REL", glass::smallLabel);
    }
}

constexpr Level steering{100};
constexpr Level antiSkid{146};
constexpr Level normalBrakes{164};
constexpr Level alternateBrakes{182};
constexpr Level accumulator{198};

void drawAutoBrake(Page& page) {
    Clip& legend =
        page.legend("AUTO_BRK", centre.at(232), "AUTO BRK", {green, amber}, glass::label);
    // The modes become further frames of the clip that page.legend returned, beside those for its
    // two inks, so one clip covers all the states of the auto brake.
    for (const char* mode : {"LO", "MED", "MAX"})
        legend.addFrame<Sprite>(mode).addText({0, 7}, QString("AUTO BRK\n") + mode,
                                              glass::label.in(Colours::GREEN));
    legend.hide();
}

// The levels normalBrakes and accumulator stay empty here; drawBrakingSources fills them on the
// enhanced aircraft.
void drawMessages(Page& page) {
    page.flag("STEERING", centre.at(steering), "N/W STEERING");
    page.flag("LG_CTL", centre.at(mainDoors.y - 4), "L/G CTL");
    page.flag("ASKID", centre.at(antiSkid), "ANTI SKID");
    page.flag("ALTN_BRK", centre.at(alternateBrakes), "ALTN BRK", glass::label, {green, amber});
    drawAutoBrake(page);
}

/// The enhanced aircraft also tells which supply or computer is behind each message.
void drawBrakingSources(Page& page) {
    // Apart from the NORM BRK flag, what this function adds is hidden explicitly on creation, and
    // stays invisible until other code shows it.
    addSupplyLetter(page, "STEERING_HYD_SUPPLY", centre.shifted(-51).at(steering), 'Y').hide();
    addSupplyLetter(page, "NORM_BRK_HYD_SUPPLY", centre.shifted(-38).at(normalBrakes), 'G').hide();
    addSupplyLetter(page, "ALTN_BRK_HYD_SUPPLY", centre.shifted(-38).at(alternateBrakes), 'Y')
        .hide();
    page.flag("NORM_BRK", centre.at(normalBrakes), "NORM BRK");
    // The two channels stand side by side to the right of the message, at 47 - 7 = 40 and 47 + 7 =
    // 54 from the centre.
    for (const Side& side : bothSides)
        page.figure(side.name("ASKID_#"), centre.shifted(47 + side.sign * 7).at(antiSkid),
                    {amber, green},
                    [&](Sprite& channel) {
                        channel.addText({}, side.number, glass::label);
                        channel.graphics().polyline({{-5, 7}, {5, 7}, {5, -6}}, outline());
                    })
            .hide();

    page.legend("ACCU_PR", centre.shifted(-18).at(accumulator),
                {{"GREEN", "ACCU PRESS"},
                 {"AMBER", "ACCU PRESS", Colours::AMBER},
                 {"ACCU_ONLY", "ACCU ONLY"}},
                dense.left())
        .hide();
    page.figure("ACCU_PR_ARROW", centre.shifted(-27).at(accumulator), {green, amber},
                [](Sprite& arrow) {
                    // Leads from the left of the accumulator's words up towards the ALTN BRK line,
                    // which lies 16 units higher.
                    arrow.graphics()
                        .polyline({{6, 0}, {0, 0}, {0, -4}}, glass::line(Colours::GREEN))
                        .polygon(arrowHead({0, -4}, Heading::Up, 5.5), filled(Colours::GREEN));
                })
        .hide();
}

} // namespace

void drawWheelPage(Sprite& root, AircraftVariant variant) {
    Page page(root);
    page.open("WHEEL", {30, 13});
    drawSpoilers(page, 28);
    drawGear(page);
    drawBrakes(page);
    drawMessages(page);
    if (variant == AircraftVariant::ENH)
        drawBrakingSources(page);
}

} // namespace a320
