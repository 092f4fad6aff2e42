/*
 * Draws the electrical page as a network: batteries and DC buses at the top, rectifiers below
 * them, then the AC buses, the bus tie and the generators. Levels and columns are shared between
 * boxes, buses and lines, so a connection is written as running from the edge of one part to the
 * edge of the next. Each length of line has its own name and resting state, which is why some
 * connections are cut into several pieces. Parts that cover others depend on the order of drawing:
 * readings, then covers, then titles.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"

namespace a320 {
namespace {

using namespace synoptic;

// A level's second number is its reach above and below the centre, so a bus bar is 14 high. Lines
// end at these edges.
constexpr double barReach = 7;
constexpr double rowPitch = 11.5;

constexpr Level battery{24, 19.5};
constexpr Level batteryBus{24, barReach};
constexpr Level dcBus{58, barReach};
constexpr Level dcEssBus{76, barReach};
constexpr Level rectifier{117, 19.5};
constexpr Level acBus{159, barReach};
constexpr Level busTie{176};
constexpr Level generator{213, 25};
constexpr Level externalPower{207.5, 19.5};
constexpr Level drive{249};

// Distances from the middle.
constexpr double channel = 129;
// Less than half the width of the essential buses (27), so the vertical lines at this distance
// still land on the bars.
constexpr double essentialTap = 18;

constexpr Column essRectifier{122};
constexpr Column emergencyGenerator{197};
constexpr Column apu{118};
constexpr Column external{202};

constexpr double boxWidth = 52;
constexpr double busWidth = 40;
constexpr double essBusWidth = 54;

constexpr TextFormat reading{Face::Display, 10.5, Colours::GREEN, Align::Right, Anchor::Middle};

/// The grey box of a source: a title over rows of readings.
struct Box {
    QRectF rect;

    // Row 0 is the title. Rows lie 8, 19.5, 31 and 42.5 below the top, so a box 39 high holds two
    // rows of readings and one 50 high holds three.
    double row(int index) const { return rect.top() + 8 + index * rowPitch; }
    QPointF title() const { return {rect.center().x(), row(0)}; }
    QPointF value(int index) const { return {rect.center().x() + 6, row(index)}; }
    QPointF unit(int index) const { return value(index) + QPointF(3, 0.7); }
    // Starts 14 below the top, under the title, and stays inside the outline, so an OFF cover
    // leaves both visible.
    QRectF readings() const { return rect.adjusted(1.5, 14, -1.5, -1.2); }
};

void addOffCover(Page& page, const QString& name, const Box& box) {
    page.cover(name, box.readings(), "OFF", {white, amber}, glass::label);
}

/// Blacks out the box of a source that is not running. Its title is added afterwards and stays.
Clip& addIdleCover(Page& page, const QString& name, const Box& box) {
    Clip& cover = page.clip(name);
    cover.addBlankFrame("BLANK");
    // Grown by 1 so that the outline disappears together with the readings.
    addBlackout(cover, grown(box.rect, 1));
    return cover;
}

void drawDcReadings(Page& page, const QString& source, const Box& box, const char* current,
                    const QString& unitPrefix = {}) {
    page.fixed().rect(box.rect, outline());
    page.value(source + "_VOLTAGE", box.value(1), "28", reading);
    // The prefix goes only to the names of the units; the values keep the plain name of the
    // source.
    page.unit(unitPrefix + source + "_VOLTAGE_VOLTAGE", box.unit(1), "V");
    page.value(source + "_CURRENT", box.value(2), current, reading);
    page.unit(unitPrefix + source + "_CURRENT_CURRENT", box.unit(2), "A");
}

void drawAcReadings(Page& page, const QString& source, const Box& box,
                    const QString& unitPrefix = {}) {
    page.fixed().rect(box.rect, outline());
    page.value(source + "_VOLTAGE", box.value(1), "115", reading);
    page.unit(unitPrefix + source + "_VOLTAGE_VOLTAGE", box.unit(1), "V");
    page.value(source + "_FREQUENCY", box.value(2), "400", reading);
    page.unit(unitPrefix + source + "_FREQUENCY_FREQUENCY", box.unit(2), "HZ");
}

void drawGeneratorReadings(Page& page, const QString& source, const Box& box) {
    // No outline here: the engine generators draw theirs as fixed, while the APU's is a named
    // element. The numbers are the values shown at rest.
    addReadout(page, dials::GenLoadGauge, source + "_LOAD", box.value(1), 34, reading);
    page.unit(source + "_LOAD_PERCENTAGE", box.unit(1), "%");
    addReadout(page, dials::GenVoltageGauge, source + "_VOLTAGE", box.value(2), 115, reading);
    page.unit(source + "_VOLTAGE_VOLTAGE", box.unit(2), "V");
    addReadout(page, dials::GenFrequencyGauge, source + "_FREQUENCY", box.value(3), 400, reading);
    page.unit(source + "_FREQUENCY_FREQUENCY", box.unit(3), "HZ");
}

/// A charged battery is off its bus. While current flows, an arrow shows which way.
void drawBatteryLine(Page& page, const Side& side, double batteryDistance) {
    // The bus edge is at 27 and the battery box's inner edge at 76 - 23 = 53, so the line and both
    // arrows share the stretch between them.
    const double busDistance = essBusWidth / 2;
    const auto at = [&](double distance) { return side.at(distance, battery.y); };
    Clip& line = page.line(side.name("BAT#_TO_DC_BAT_BUS_LINE"), at(busDistance),
                           at(batteryDistance), normallyOff);
    // Each flow frame holds the whole line plus a head, since a clip shows one frame at a time.
    const auto addFlow = [&](const char* label, Colour colour, double base, Heading heading) {
        line.addFrame(label)
            .line(at(busDistance), at(batteryDistance), glass::line(colour))
            .polygon(arrowHead(at(base), heading), filled(colour));
    };
    // The head's base lies its own length and 1 more before the end it points to, which leaves a
    // small gap. Charging points out to the battery, discharging in to the bus.
    addFlow("CHARGING", Colours::GREEN, batteryDistance - arrowLength - 1, side.outwards());
    addFlow("DISCHARGING", Colours::AMBER, busDistance + arrowLength + 1, side.inwards());
}

void drawBattery(Page& page, const Side& side) {
    constexpr double distance = 76;
    constexpr double width = 46;
    const Box box{side.column(distance).box(battery, width)};
    page.legend(side.name("BAT#_TEXT"), box.title(), side.name("BAT #"), normallyWhite, dense);
    drawDcReadings(page, side.name("BAT#"), box, "0");
    addOffCover(page, side.name("BAT#_OFF"), box);
    drawBatteryLine(page, side, distance - width / 2);
}

void drawDcNetwork(Page& page) {
    const Column first = leftSide.column(essentialTap);
    const Column second = rightSide.column(essentialTap);
    // The inner edge of the outer DC buses: 129 - 20 = 109 from the middle.
    const double busEnd = channel - busWidth / 2;
    // The three lines from DC bus 1 meet at one point, 18 left of the middle on the level of the
    // outer buses. From there one goes up to the battery bus and one down to the essential bus.
    page.line("DC_BUS1_TO_DC_BUSES_LINE", leftSide.at(busEnd, dcBus.y), first.at(dcBus));
    page.line("DC_BUS1_TO_DC_BAT_BUS_LINE", first.at(dcBus), first.below(batteryBus));
    page.line("DC_BUS1_TO_DC_ESS_BUS_LINE", first.at(dcBus), first.above(dcEssBus));
    // The mirrored way from DC bus 2 rests dark, and it has no branch down to the essential bus.
    page.line("DC_BUS2_TO_DC_BAT_BUS_LINE1", rightSide.at(busEnd, dcBus.y), second.at(dcBus),
              normallyOff);
    page.line("DC_BUS2_TO_DC_BAT_BUS_LINE2", second.at(dcBus), second.below(batteryBus),
              normallyOff);
    page.flag("DC_SHED", centre.shifted(8).at(dcEssBus.bottom() + 7), "SHED", glass::smallLabel);
}

/// A feed that ends in an arrow at a bus. Neither shows in normal flight.
void drawEmergencyFeed(Page& page, const QString& name, QPointF from, QPointF tip,
                       Heading heading) {
    // A heading's number is its angle in degrees, so the negative radius steps back from the tip
    // against the heading. For an arrow pointing up, the base lies arrowLength + 1 below the tip;
    // the line stops there and the arrow starts.
    const QPointF base = polar(tip, -arrowLength - 1, static_cast<double>(heading));
    page.line(name + "_LINE", from, base, normallyOff);
    page.arrow(name + "_ARROW", base, heading, normallyOff);
}

void drawEssentialNetwork(Page& page) {
    const Box transformer{essRectifier.box(rectifier, boxWidth)};
    drawDcReadings(page, "ESS_TR", transformer, "50", "elec_");
    // The cover goes over the readings and before the title, so the title stays legible on an idle
    // source. The emergency generator follows the same order.
    addIdleCover(page, "ESS_TR_OFF", transformer);
    page.legend("ESS_TR_TEXT", transformer.title(), "ESS TR", normallyWhite, dense);

    const Box source{emergencyGenerator.box(rectifier, boxWidth + 6)};
    drawAcReadings(page, "EMER_GEN", source, "elec_");
    addIdleCover(page, "EMER_GEN_OFF", source);
    page.legend("EMER_GEN_TEXT", source.title(), "EMER GEN", normallyWhite, dense);

    const Column first = leftSide.column(essentialTap);
    const Column second = rightSide.column(essentialTap);
    drawEmergencyFeed(page, "ESS_TR_TO_DC_ESS_BUS", first.above(rectifier), first.below(dcEssBus),
                      Heading::Up);
    drawEmergencyFeed(page, "EMER_GEN_TO_AC_ESS_BUS", second.below(rectifier), second.above(acBus),
                      Heading::Down);
    page.line("AC_ESS_BUS_TO_ESS_TR_LINE", first.above(acBus), first.below(rectifier), normallyOff);
    page.figure(
        "EMER_GEN_TO_ESS_TR_LINE", {source.rect.left(), rectifier.y}, normallyOff,
        [&](Sprite& line) {
            // The boxes' facing edges are at 148 and 168, so the base comes to 148 - 168 + 9 =
            // -11. The line takes 11 of the gap of 20 and leaves 9 for the head.
            const QPointF base(transformer.rect.right() - source.rect.left() + 9, 0);
            const Paint pen = glass::line(Colours::GREEN);
            line.graphics().line({}, base, pen).polygon(arrowHead(base, Heading::Left), pen);
        });
    page.flag("AC_SHED", centre.at(acBus.bottom() + 5), "SHED", glass::smallLabel);
}

void drawDrive(Page& page, const Side& side) {
    // The column is mirrored but the shift is not: text reads to the right on both sides, so the
    // number stands 15 to the right of IDG on the left and on the right alike.
    const Column name = side.column(channel + 8).shifted(-4);
    const Column temperature = side.column(channel - 38).shifted(4);
    page.legend(side.name("IDG#_TEXT"), name.at(drive), "IDG", normallyWhite, dense);
    page.legend(side.name("IDG#_NUMBER"), name.shifted(15).at(drive), side.number);
    page.value(side.name("IDG#_TEMP"), temperature.at(drive), "95", reading);
    page.unit(side.name("IDG#_TEMP_DEGREES"), temperature.shifted(2).at(drive), "°C");
    page.flag(side.name("IDG#_DISC"), side.at(channel + 8, drive.y + 12), "DISC", dense);
    page.flag(side.name("IDG#_LO_PR"), side.at(channel - 36, drive.y + 12), "LO PR", dense);
}

/// From the engine's generator up to its DC bus.
void drawChannel(Page& page, const Side& side) {
    const Column column = side.column(channel);
    const Box source{column.box(generator, boxWidth)};
    page.fixed().rect(source.rect, outline());
    // The title comes before the OFF cover here, which works because that cover leaves the title
    // row free.
    page.legend(side.name("GEN#_TEXT"), source.title(), side.name("GEN #"), normallyWhite, dense);
    drawGeneratorReadings(page, side.name("GEN#"), source);
    addOffCover(page, side.name("GEN#_OFF"), source);
    drawDrive(page, side);

    // The way up to the AC bus is split at the tie, so the part below it and the part above it are
    // separate elements.
    page.line(side.name("GEN#_LINE"), column.above(generator), column.at(busTie));
    // The left piece counts as the first of the numbered main lines, which drawBusTie() continues
    // from 2. The right piece has a name of its own outside that series.
    page.line(side.isLeft() ? "MAIN_LINE1" : "GEN_TO_AC_BUS2_LINE", column.at(busTie),
              column.below(acBus));
    // At rest only the left AC bus feeds the essential bus, so the left line starts green and the
    // right one dark.
    page.line(side.name("AC_BUS#_TO_AC_ESS_BUS_LINE"), side.at(channel - busWidth / 2, acBus.y),
              side.at(essBusWidth / 2, acBus.y), side.isLeft() ? normallyGreen : normallyOff);
    page.line(side.name("AC_BUS#_TO_TR#_LINE"), column.above(acBus), column.below(rectifier));

    const Box transformer{column.box(rectifier, boxWidth)};
    page.legend(side.name("TR#_TEXT"), transformer.title(), side.name("TR #"), normallyWhite,
                dense);
    drawDcReadings(page, side.name("TR#"), transformer, side.isLeft() ? "60" : "50");
    page.line(side.name("TR#_TO_DC_BUS#_LINE"), column.above(rectifier), column.below(dcBus));
}

void drawAuxiliarySources(Page& page) {
    const Box box{apu.box(generator, boxWidth)};
    page.box("elec_APU_BOX", box.rect);
    drawGeneratorReadings(page, "APU_GEN", box);
    addOffCover(page, "APU_GEN_OFF", box);
    // Two OFF covers with different names and colour orders lie over the same readings. Both keep
    // clear of the title.
    page.cover("elec_APU_GEN_OFF", box.readings(), "OFF", {amber, white}, glass::label);
    // Starts hidden, unlike the idle covers of the other sources. It still has to be added before
    // the titles, or it would black them out when shown.
    addIdleCover(page, "APU_NOT_AVAIL", box).hide();
    page.legend("APU_GEN_TEXT_WHITE", box.title(), "APU GEN", normallyWhite, dense);
    // Lies over the white title at the same place, 3 narrower than the box so that the outline
    // stays visible.
    page.cover("APU_GEN_TEXT", centred(box.title(), boxWidth - 3, 11), "APU GEN", {amber, white},
               dense);
    page.line("APU_LINE", apu.above(generator), apu.at(busTie), normallyOff);

    // The box is lower than a generator's, but its level is chosen so that the tops agree: 207.5 -
    // 19.5 = 188 = 213 - 25. The lines up to the tie are therefore equally long.
    const Box ground{external.box(externalPower, boxWidth)};
    drawAcReadings(page, "EXT_PWR", ground);
    page.legend("EXT_PWR_TEXT", ground.title(), "EXT PWR", normallyWhite, dense);
    addIdleCover(page, "EXT_PWR_NOT_AVAIL", ground);
    page.line("EXT_PWR_LINE", external.above(externalPower), external.at(busTie), normallyOff);
}

/// MAIN_LINE2 to MAIN_LINE7, from left to right: two lengths between each source and the next.
void drawBusTie(Page& page) {
    const double sources[] = {middle - channel, apu.x, external.x, middle + channel};
    int number = 2;
    // Comparing index + 1 keeps sources[index + 1] within the array. Four sources give three gaps.
    for (std::size_t index = 0; index + 1 < std::size(sources); ++index) {
        const QPointF from(sources[index], busTie.y);
        const QPointF to(sources[index + 1], busTie.y);
        // The number runs on across the gaps: between the APU at 118 and external power at 202 the
        // pieces are MAIN_LINE4, up to 160, and MAIN_LINE5, from there on.
        for (const auto& [start, end] : {std::pair{from, (from + to) / 2}, {(from + to) / 2, to}})
            page.line("MAIN_LINE" + QString::number(number++), start, end, normallyOff);
    }
}

void drawBuses(Page& page) {
    // The battery bus has the essential buses' width, and drawBatteryLine() relies on that for its
    // inner end.
    page.bus("DC_BAT_BUS", centre.box(batteryBus, essBusWidth), "DC BAT");
    page.bus("DC_ESS_BUS", centre.box(dcEssBus, essBusWidth), "DC ESS");
    page.bus("AC_ESS_BUS", centre.box(acBus, essBusWidth), "AC ESS");
    for (const Side& side : bothSides) {
        const Column column = side.column(channel);
        page.bus(side.name("DC_BUS#"), column.box(dcBus, busWidth), side.name("DC #"));
        page.bus(side.name("AC_BUS#"), column.box(acBus, busWidth), side.name("AC #"));
    }
}

} // namespace

void drawElecPage(Sprite& root) {
    Page page(root);
    page.open("ELEC", {26, 13});
    for (const Side& side : bothSides) {
        drawBattery(page, side);
        drawChannel(page, side);
    }
    drawDcNetwork(page);
    drawEssentialNetwork(page);
    drawAuxiliarySources(page);
    drawBusTie(page);
    drawBuses(page);
    page.flag("GALLEY_SHED", centre.at(255), "GALLEY\nSHED", dense, {white, amber});
}

} // namespace a320
