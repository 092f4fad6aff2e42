/*
 * Draws the door and oxygen page: half a fuselage mirrored to both sides, the doors along it, the
 * emergency exits and slides, and a few readings. Distances run outwards from the middle line, so
 * one set of numbers serves left and right. Each door is a clip with a frame for closed, open and
 * unknown. Ordinary doors have their amber name as a separate hidden figure, whereas the emergency
 * exits carry theirs inside the open frame.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"

namespace a320 {
namespace {

using namespace synoptic;

/// From the middle to the skin.
constexpr double halfWidth = 23;
constexpr QSizeF cabinDoor{7, 12};
constexpr QSizeF hatch{6, 10};
constexpr QSizeF cargoDoor{14, 12};

constexpr double forwardDoors = 80;
constexpr double forwardExits = 150;
constexpr double aftExits = 168;
constexpr double aftDoors = 234;

void drawAircraft(Page& page) {
    for (const Side& side : bothSides) {
        // Each half starts at the nose on the middle line, so the two meet there. The paths end 17
        // from the middle at the tail and are left open.
        QPainterPath skin(side.at(0, 27));
        skin.cubicTo(side.at(8, 28), side.at(halfWidth, 50), side.at(halfWidth, 72));
        skin.lineTo(side.at(halfWidth, 240));
        skin.quadTo(side.at(halfWidth, 252), side.at(17, 266));
        page.fixed()
            .path(skin, outline())
            .line(side.at(halfWidth, 124), side.at(68, 141), outline());
    }
}

/// The amber name of an open door, at the end of a dashed line from the door.
void drawDoorName(Sprite& parent, const Side& side, double distance, double y,
                  const QString& name) {
    // Every name starts 4 beyond this distance whatever the door's own position, which lines the
    // names up in a column on each side.
    constexpr double lineEnd = 70;
    parent.graphics().line(side.at(distance + 3, y), side.at(lineEnd, y),
                           glass::line(Colours::AMBER, 1).sharp().dashed(3, 2.5));
    parent.addText(side.at(lineEnd + 4, y), name,
                   dense.in(Colours::AMBER).aligned(side.runningOut()));
}

/// Gives the frame that shows the door open.
Sprite& addDoor(Page& page, const QString& name, const QRectF& door) {
    Clip& clip = page.clip(name);
    clip.addFrame("CLOSED").rect(door, glass::line(Colours::GREEN));
    // What is added to this sprite shows only while the clip is on its OPEN frame. The clip owns
    // it; callers just get a reference to draw more into.
    Sprite& open = clip.addFrame<Sprite>("OPEN");
    open.graphics().rect(door, filled(Colours::AMBER).outlined(Colours::AMBER, glass::lineWidth));
    clip.addFrame<Sprite>("XX").addText(door.center(), "X", dense.in(Colours::AMBER));
    return open;
}

/// A door whose outer edge lies at that distance from the middle.
QRectF doorAt(const Side& side, double distance, double y, QSizeF size) {
    // A flush cabin door has its outer edge at 20.5 and is 7 wide, so its centre lies at 17. The
    // first avionics door uses the same rule to sit on the middle line: 5.5 - 11 / 2 = 0.
    return centred(side.at(distance - size.width() / 2, y), size.width(), size.height());
}

struct NamedDoor {
    const char* door;
    const char* label;
    const char* words;
    Side side;
    double distance;
    double y;
    QSizeF size;
};

// Keeps the doors 2.5 inside the skin, so their outlines do not run into it.
constexpr double flush = halfWidth - 2.5;

// Positions are the outer edge and the vertical centre. Door and label are two separate names,
// because each is an element of its own on the page.
constexpr NamedDoor doors[] = {
    {"AVIONICS_DOOR1_DOOR", "AVIONICS_DOOR1_LABEL", "AVIONIC", leftSide, 5.5, 43, {11, 7}},
    {"AVIONICS_DOOR3_DOOR", "AVIONICS_DOOR3_LABEL", "AVIONIC", leftSide, 16, 61, hatch},
    {"AVIONICS_DOOR4_DOOR", "AVIONICS_DOOR4_LABEL", "AVIONIC", rightSide, 16, 61, hatch},
    {"AVIONICS_DOOR2_DOOR", "AVIONICS_DOOR2_LABEL", "AVIONIC", leftSide, 12, 96, {11, 7}},
    {"DOOR_1L_DOOR", "DOOR_1L_LABEL", "CABIN", leftSide, flush, forwardDoors, cabinDoor},
    {"DOOR_1R_DOOR", "DOOR_1R_LABEL", "CABIN", rightSide, flush, forwardDoors, cabinDoor},
    {"FWD_CARGO_DOOR", "FWD_CARGO_DOOR_LABEL", "CARGO", rightSide, flush, 104, cargoDoor},
    {"AFT_CARGO_DOOR", "AFT_CARGO_DOOR_LABEL", "CARGO", rightSide, flush, 194, cargoDoor},
    {"BULK_DOOR", "BULK_DOOR_LABEL", "BULK", rightSide, flush, 213, {9, 9}},
    {"DOOR_2L_DOOR", "DOOR_2L_LABEL", "CABIN", leftSide, flush, aftDoors, cabinDoor},
    {"DOOR_2R_DOOR", "DOOR_2R_LABEL", "CABIN", rightSide, flush, aftDoors, cabinDoor},
};

void drawDoors(Page& page) {
    for (const NamedDoor& door : doors) {
        addDoor(page, door.door, doorAt(door.side, door.distance, door.y, door.size));
        // The figure sits at the page's origin, so the name can be drawn in page coordinates.
        page.figure(door.label, {}, {amber},
                    [&](Sprite& label) {
                        drawDoorName(label, door.side, door.distance + 2, door.y, door.words);
                    })
            .hide();
    }
}

void drawExitsAndSlides(Page& page, const Side& side) {
    const QString letter = side.isLeft() ? "L" : "R";
    for (const auto& [name, y] :
         {std::pair{"EMER_EXIT_FWD_", forwardExits}, {"EMER_EXIT_AFT_", aftExits}})
        drawDoorName(addDoor(page, name + letter, doorAt(side, flush, y, hatch)), side, halfWidth,
                     y, "EMER EXIT");

    // The word takes the place of the dashes of its door's name.
    const auto slide = [&](const QString& name, double y) {
        // The cover spans 25 to 61 from the middle, over the dashes that run from about 26 to 70,
        // and leaves the door's name beyond 74 readable.
        page.cover(name.arg(letter), centred(side.at(halfWidth + 20, y), 36, 10), "SLIDE",
                   {white, amber, off}, dense)
            .show();
    };
    slide("DOOR_1%1_SLIDE", forwardDoors);
    // Both exits of a side share one slide, placed halfway between them at 159.
    slide("EMER_EXIT_%1_SLIDE", (forwardExits + aftExits) / 2);
    slide("DOOR_2%1_SLIDE", aftDoors);
}

void drawReadings(Page& page) {
    constexpr Column values{290};
    constexpr Level oxygen{31, 7};
    page.text({250, oxygen.y}, "CKPT OXY", dense.right());
    page.value("OXYGEN_PRESSURE", values.at(oxygen), "1700");
    page.unit(values.shifted(5).at(oxygen), "PSI");
    // The box reaches from 256 to 292, so it encloses the figures, which end at 290.
    page.halfBox("OXYGEN_HALF_AMBER_BOX", values.shifted(-16).box(oxygen, 36));
    page.flag("REGUL_LO_PR", {312, 47}, "REGUL LO PR", dense.right());

    constexpr Level climb{120};
    page.text({238, climb.y}, "V/S", dense.right());
    page.value("CABIN_VS", {279, climb.y}, "0");
    page.unit({282, climb.y}, "FT/MIN");
}

} // namespace

void drawDoorPage(Sprite& root) {
    Page page(root);
    page.open("DOOR/OXY", {44, 13});
    drawAircraft(page);
    drawDoors(page);
    for (const Side& side : bothSides)
        drawExitsAndSlides(page, side);
    drawReadings(page);
}

} // namespace a320
