/*
 * Builds the cockpit overview: a picture with scaled copies of the panels, mirrors over the
 * screens and live panels, hotspots and the guide frames that tie a panel's place to where it
 * opens. drawOverview runs the steps in order, because each needs the one before. Mounting the
 * columns fills the placements and the list of live panels; mirrors are then laid over the copies'
 * final positions, and hotspots and guides read their rectangles from the placements. The caller
 * gets the live copies together with their mirrors.
 */
#include "panels/overview/drawings/overview.h"

#include "art/ui.h"
#include "controls/panel_control.h"
#include "displays/display_group_manager.h"
#include "panels/overview/drawings/places.h"
#include "panels/overview/drawings/structure.h"
#include "panels/overview/hotspots.h"
#include "panels/overview/screen_mirror.h"
#include "stage/snapshot.h"

namespace a320 {
namespace {

using namespace overview;
using P = PanelManager;

/// Panels one above the other. They share the place's height as their own heights do.
struct Column {
    // Panels are stacked from the top of the place downwards and all take its full width.
    QRectF place;
    std::vector<const char*> panels;
};

/// A panel that the aircraft has twice has its hotspot in the first place listed.
std::vector<Column> columns() {
    return {
        {overheadLeft,
         {P::ADIRS, P::FLT_CTL_1, P::EVAC, P::EMER_ELEC, P::GPWS, P::RCDR, P::OXYGEN, P::CALLS,
          P::RAIN_1}},
        {overheadCentre, {P::FIRE, P::HYD, P::FUEL, P::ELEC, P::AIR_COND, P::SERVICES}},
        {mirrored(overheadLeft),
         {P::AUDIO_SWITCHING, P::ACP_RMP_3, P::FLT_CTL_2, P::CARGO_SMOKE, P::VENTILATION, P::ENG,
          P::RAIN_2}},

        {captainWarnings, {P::ATTENTION_GETTERS}},
        {captainEfis, {P::CAPT_EFIS}},
        {fcu, {P::FCU}},
        {mirrored(captainEfis), {P::FO_EFIS}},
        {mirrored(captainWarnings), {P::ATTENTION_GETTERS}},

        {gearIndicator, {P::GEAR_IND_TERR}},
        {gearLever, {P::GEAR_LEVER}},
        {overview::clock, {P::CLOCK}},

        {pedestalLeft, {P::FMGC, P::ACP_RMP_1, P::LIGHTING_1, P::WX_RADAR}},
        {pedestalCentre, {P::EIS_SWITCHING, P::ECAM_SWITCHING, P::THRUST_LEVERS}},
        {mirrored(pedestalLeft), {P::FMGC, P::ACP_RMP_2, P::LIGHTING_2, P::TRANSPONDER}},
        {pedestalAft, {P::ENG_MASTER_SWITCHES, P::RUDDER_TRIM, P::PARK_BRAKE}},
        {speedBrakes, {P::SPEED_BRAKES}},
        {mirrored(speedBrakes), {P::FLAP_LEVER}},
    };
}

/// The glareshield, the clock and the MCDUs, whose lights and readouts a pilot reads at a glance.
bool isLive(const QString& id) {
    return id == P::ATTENTION_GETTERS || id == P::CAPT_EFIS || id == P::FCU || id == P::FO_EFIS ||
           id == P::CLOCK || id == P::FMGC;
}

struct Placement {
    // Where the small copy of the panel, or the screen pair, sits in the overview.
    QRectF inPicture;
    /// Where the panel floats when it is open.
    QRectF open;
};

using Placements = std::map<QString, Placement>;

void fitInto(Panel& panel, const QRectF& place) {
    const QRectF plate = panel.plate();
    // Width and height scale separately, so a plate may be stretched to fill its place. The scale
    // must be set before the shift, as the transform below has to include it. With a position of
    // 0, a plate starting at 100, a scale of 0.5 and a place starting at 10, the shift is 10 - 50
    // = -40.
    panel.setScale(place.width() / plate.width(), place.height() / plate.height());
    panel.setPos(panel.pos() + place.topLeft() - panel.transform().map(plate.topLeft()));
}

/// A low panel gets more than its share, so that a finger can still hit it.
double share(const Panel& panel) {
    constexpr double lowest = 0.34;
    // Height over width, as all panels of a column end up equally wide. A plate 290 by 88 has 0.30
    // and is raised to 0.34.
    return std::max(lowest, panel.plate().height() / panel.plate().width());
}

void mount(const Column& column, Sprite& picture, PanelManager& manager, Placements& placements,
           std::vector<LivePanel>& live) {
    std::vector<Panel*> panels;
    double shares = 0;
    // The first pass creates every copy and sums the shares; only with the total known can the
    // second pass give out heights. Shares of 0.34 and 0.68 in a place 102 high give 34 and 68.
    for (const char* id : column.panels)
        shares += share(*panels.emplace_back(&manager.addPicture(picture, id)));

    QRectF place = column.place;
    for (Panel* panel : panels) {
        place.setHeight(column.place.height() * share(*panel) / shares);
        fitInto(*panel, place);
        const QRectF open = panel->plate().translated(PanelManager::positionOf(panel->name()));
        // try_emplace keeps the entry already there, so a panel mounted twice stays with its first
        // place. The live list below still receives both copies.
        placements.try_emplace(panel->name(), Placement{place, open});
        if (isLive(panel->name()))
            live.push_back({nullptr, panel});
        // Moves on only after the rectangle has been stored. The height is replaced at the start
        // of the next round.
        place.moveTop(place.bottom());
    }
}

/// The outline around both rectangles: the corners that have all others on one side.
QList<QPointF> beamBetween(const QRectF& first, const QRectF& second) {
    QList<QPointF> corners;
    for (const QRectF& rect : {first, second})
        corners << rect.topLeft() << rect.topRight() << rect.bottomRight() << rect.bottomLeft();
    // Sorting by x, then y, lets the loop below walk the corners from left to right for one side
    // of the outline and, reversed, back for the other.
    std::ranges::sort(corners, {}, [](QPointF point) { return std::pair(point.x(), point.y()); });

    QList<QPointF> outline;
    for (int half = 0; half < 2; ++half) {
        // Marks where this half begins, so that the second half cannot remove corners of the
        // first.
        const qsizetype start = outline.size();
        for (const QPointF corner : corners) {
            const auto turnsBack = [&] {
                const QPointF last = outline.last() - outline[outline.size() - 2];
                const QPointF next = corner - outline.last();
                // Compares the directions of the last edge and the next one by their cross
                // product. After an edge (1, 0), a next step of (1, 1) keeps the corner and (1,
                // -1) drops it. Equality counts as turning back, which also removes corners on a
                // straight line and duplicates.
                return last.x() * next.y() <= last.y() * next.x();
            };
            while (outline.size() >= start + 2 && turnsBack())
                outline.removeLast();
            // The leftmost and rightmost corners end both halves and so appear twice, which adds
            // only edges of no length.
            outline << corner;
        }
        std::reverse(corners.begin(), corners.end());
    }
    return outline;
}

void drawGuide(Shape& frame, const Placement& placement) {
    frame.polygon(beamBetween(placement.inPicture, grown(placement.open, -2)),
                  filled(ui::highlight, 0.24).rough());
    frame.roundRect(placement.inPicture, 2, stroked(ui::highlight, 1.6));
}

void drawHotspot(Shape& shape, const QRectF& place, bool opensPanel) {
    // A screen's hotspot never shows at more than 0.4, so it is drawn stronger.
    shape.roundRect(grown(place, -0.75), 2,
                    filled(ui::highlight, 0.25).outlined(ui::highlight, 1.5));
    shape.setStamped();
    if (!opensPanel)
        shape.roundRect(grown(place, -1.5), 3, stroked(ui::highlight, 3));
}

} // namespace

std::vector<LivePanel> drawOverview(Sprite& overview, Clip& guide, PanelManager& panels) {
    Sprite& picture = overview.add<Snapshot>("picture", area, ui::backdrop).content();
    drawStructure(picture.graphics());
    drawInstruments(picture.graphics());
    for (const ScreenPlace& screen : screenPlaces())
        overview.add<ScreenMirror>(screen.name, screen.glass);

    // The screen pairs are not in any column, yet hotspots refer to them, so their places are
    // entered by hand. Their open rectangle stays empty.
    Placements placements{
        {DisplayGroupManager::CAPT_PFD_ND, {captainScreens}},
        {DisplayGroupManager::EWD_SD, {ecamScreens}},
        {DisplayGroupManager::FO_PFD_ND, {mirrored(captainScreens)}},
    };
    std::vector<LivePanel> live;
    for (const Column& column : columns())
        mount(column, picture, panels, placements, live);
    for (LivePanel& place : live) {
        const QString name = "mirror_" + place.copy->name();
        // The first copy's mirror already exists when the second copy comes up, which then gets
        // the suffix "_2". The names tell two copies apart, not more.
        const bool second = overview.findChild(name) != nullptr;
        place.mirror = &overview.add<ScreenMirror>(
            second ? name + "_2" : name, place.copy->stageTransform().mapRect(place.copy->plate()),
            ScreenMirror::Glass::Clear);
    }
    // Its set-up lights this legend until a drill says otherwise, which no drill does to a copy.
    picture.child<Panel>(P::AIR_COND).child<PanelControl>("pack1").showText1(false);

    // The lookup with at() throws for an unknown id, so every hotspot needs a screen pair above or
    // a panel in columns().
    for (const Hotspot& hotspot : hotspots)
        drawHotspot(overview.add<Clip>(hotspot.name).graphics(),
                    placements.at(hotspot.id).inPicture, hotspot.opensPanel());
    // The guide gets one frame for each panel id, named after it. A new id in PanelManager
    // therefore also needs a place in columns().
    for (const QString& id : PanelManager::panelIds())
        drawGuide(guide.addFrame(id), placements.at(id));
    return live;
}

} // namespace a320
