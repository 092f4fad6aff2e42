/*
 * Draws the air conditioning page: a cabin outline with three zones, a trim air valve under each,
 * and the hot air line that feeds them. A table of zones drives the drawing, and the name in each
 * row is the prefix from which the zone's element names are built. All places derive from the
 * shared levels and columns, so moving one of those moves the parts and the lines that meet there
 * together.
 */
#include "displays/drawings/synoptic_pages.h"
#include "displays/drawings/synoptic_parts.h"

namespace a320 {
namespace {

using namespace synoptic;

constexpr Level cabin{88, 36};
constexpr Level trimValve{166};
constexpr Level hotAir{192};
constexpr Column hotAirValve{278};

struct Zone {
    QString name;
    const char* word;
    Column column;
    const char* temperature;
    const char* ductTemperature;
    double trim;
};

void drawZone(Page& page, const Zone& zone) {
    const Column column = zone.column;
    page.text(column.at(cabin.y - 19), zone.word);
    page.value(zone.name + "_TEMP", column.at(cabin.y - 3), zone.temperature, glass::value);
    page.value(zone.name + "_DUCT_TEMP", column.at(cabin.y + 24), zone.ductTemperature,
               glass::value);

    constexpr double radius = 29;
    const QPointF pivot = column.at(trimValve);
    drawValveScale(page, pivot, radius, 40, "C", "H");
    addPointer(
        page, dials::MeterGauge, zone.name + "_TRIM_AIR_VALVE", pivot, zone.trim,
        [](Sprite& arrow) {
            // The y axis points down, so the neck lies above the pivot. It stops arrowLength + 2
            // short of the scale's radius of 29, which leaves room for the head inside the arc.
            // The arrow is drawn upright because the dial turns it.
            const QPointF neck(0, arrowLength + 2 - radius);
            const Paint pen = glass::line(Colours::GREEN);
            arrow.graphics().line({}, neck, pen).polygon(arrowHead(neck, Heading::Up, 7), pen);
        });
}

} // namespace

void drawCondPage(Sprite& root) {
    Page page(root);
    page.open("COND", {28, 13});
    page.text({290, 13}, "TEMP:", glass::label.right());
    page.unit({293, 13}, "°C");
    page.flag("ALTN_MODE", centre.at(13), "ALTN MODE", glass::label, {green, amber});
    page.flag("PACK_REG", centre.at(27), "PACK REG", glass::label, {green, amber});
    page.flag("CAB_FAN1", {108, 42}, "FAN");
    page.flag("CAB_FAN2", {212, 42}, "FAN");

    const Zone zones[] = {{"CKPT", "CKPT", {72}, "22", "18", 35},
                          {"FWD_CABIN", "FWD", {150}, "23", "20", 45},
                          {"AFT_CABIN", "AFT", {228}, "23", "21", 55}};
    // The partitions stand halfway between the zone columns: (72 + 150) / 2 = 111 and (150 + 228)
    // / 2 = 189.
    drawCabinProfile(page, QRectF(QPointF(12, cabin.top()), QPointF(300, cabin.bottom())),
                     {111, 189});

    // Each zone's line reaches as far as the next one's, and the last to the hot air valve.
    for (const Zone& zone : zones) {
        // Columns are 78 apart, so the first two lines end at 150 and 228. The third would reach
        // 306, and the minimum stops it at the valve's left edge.
        const double end = std::min(zone.column.x + 78, hotAirValve.x - valveRadius);
        drawZone(page, zone);
        page.line(zone.name + "_TRIM_AIR_VALVE_LINE",
                  {zone.column.at(trimValve), zone.column.at(hotAir), {end, hotAir.y}});
    }
    page.valve("HOT_AIR_VALVE", hotAirValve.at(hotAir), Pipe::Horizontal)
        .graphics()
        .line({valveRadius, 0}, {valveRadius + 18, 0}, glass::line(Colours::GREEN));
    // The stub to the right of the valve above is drawn in the valve's own coordinates, from its
    // rim outwards.
    page.text(hotAirValve.at(hotAir.y + 26), "HOT\nAIR");
}

} // namespace a320
