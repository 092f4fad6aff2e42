#include "displays/drawings/engine_dials.h"

#include "displays/drawings/dial_kit.h"

namespace a320::engineDials {
namespace {

using namespace synoptic;

const TextFormat digitsFormat = glass::value.sized(13);
constexpr QPointF thrustDigits(36.5, 17);
constexpr double thrustBox = 45;
/// The angle that a thrust lever in the climb detent gives its donut.
constexpr double climbDonutAngle = 32;

/// The ring outside the arc that shows what the thrust lever asks for.
Clip& addDonut(Sprite& gauge, double radius, double turn) {
    auto& donut = gauge.add<Clip>("donut");
    donut.graphics().circle(polar({}, radius + 5.5, turn), 2.3, glass::line(Colours::CYAN, 1.1));
    donut.setRotation(climbDonutAngle);
    return donut;
}

Clip& addLimitLine(Sprite& gauge, const QString& name, Ink ink, double radius, double angle) {
    return Page(gauge).figure(name, {}, {ink, off}, [&](Sprite& line) {
        dial::drawRadial(line.graphics(), angle, radius - 4, radius + 3,
                         glass::line(Colours::AMBER, 2.2).sharp());
    });
}

/// What is left of a dial without data: an amber arc, and crosses for the digits.
void drawLostDial(Sprite& face, const DialClass& dialClass, const dial::Look& look) {
    const dial::Scale scale{dialClass, look.radius, look.turn};
    const Span ends = dialClass.needleSpan();
    face.addShape().arc({}, look.radius, scale.angleOf(ends.low), scale.angleOf(ends.high),
                        glass::line(Colours::AMBER));
    face.addText(look.digitBox().center(), "XX", look.format.in(Colours::AMBER));
}

void addCover(Page& page, const QString& name, QPointF centre, const DialClass& dialClass,
              const dial::Look& look) {
    const double reach = look.radius + 9;
    const double lowEnd = dial::Scale{dialClass, look.radius + 3, look.turn}.at(-1).y();
    const double bottom = std::max(look.digitBox().bottom(), lowEnd) + 2;
    Clip& cover = page.clip(name, centre);
    Sprite& face = cover.addFrame<Sprite>("AMBER");
    addBlackout(face, QRectF(QPointF(-reach, -reach), QPointF(reach, bottom)));
    addBlackout(face, grown(look.digitBox(), 2));
    drawLostDial(face, dialClass, look);
    cover.hide();
}

} // namespace

void addEpr(Page& page, const QString& engine, QPointF centre, double radius) {
    constexpr double cruiseEpr = 1.26;
    constexpr double takeOffLimit = 1.5;
    const DialClass& dialClass = dials::EngineEprGauge;
    const dial::Look look{
        .radius = radius,
        .turn = -26,
        .ticks = {1.1, 1.3, 1.5},
        // Outside, beyond the needle's tip, which runs over the whole arc.
        .numbers = {{1, "1", true}, {1.2, "1.2", true}, {1.4, "1.4", true}, {1.6, "1.6", true}},
        // Beyond the donut.
        .outsideGap = 4.5,
        .digits = thrustDigits,
        .format = digitsFormat,
        .box = thrustBox};
    auto& gauge = dial::addDial(page.root(), centre, engine + "_epr_gauge", dialClass, look);
    addLimitLine(gauge, "amber_line", amber, radius, dialClass.angleOf(takeOffLimit) + look.turn);
    // Turned so that idle lies at 1.01 and full thrust at the limit.
    addDonut(gauge, radius, look.turn - 13);
    Page face(gauge);
    addAvail(face, "mcAvail", {});
    gauge.onCreate();
    gauge.setValue(cruiseEpr);
    addCover(page, engine + "_epr_amber_cover", centre, dialClass, look);
}

void addN1(Page& page, const QString& engine, QPointF centre, double radius, bool setsThrust) {
    constexpr double amberFrom = 100;
    constexpr double redFrom = 104;
    constexpr double highestReached = 110;
    const DialClass& dialClass = dials::EngineN1Gauge2;
    // The turn makes the angles of the thrust levers' donut fit the scale as they are.
    const dial::Look look{.radius = radius,
                          .turn = -32,
                          .ticks = {0, 60, 70, 80, 90},
                          .numbers = {{50, "5"}, {100, "10"}},
                          .zones = {{redFrom, dialClass.range.high, Colours::RED}},
                          .digits = thrustDigits,
                          .format = digitsFormat,
                          .box = thrustBox};
    const dial::Scale scale{dialClass, radius, look.turn};
    auto& gauge = page.root().addAt<EngineN1Gauge>(centre, engine + "_n1_gauge", dialClass);
    dial::drawDial(gauge, dialClass, look);
    addLimitLine(gauge, "amber_line", amber, radius, scale.angleOf(amberFrom));
    addLimitLine(gauge, "red_line", {"RED", Colours::RED}, radius + 1,
                 scale.angleOf(highestReached))
        .hide();
    addDonut(gauge, radius, 0).setVisible(setsThrust);
    dial::addHiddenNeedle(gauge, {}, "pointer0");
    for (DisplayObject* part : gauge.children())
        gauge.showOn(*part, {"ON"});
    Sprite& blank = gauge.add();
    drawLostDial(blank, dialClass, look);
    gauge.showOn(blank, {"OFF"});
    addCover(page, engine + "_n1_amber_cover", centre, dialClass, look);
}

void addEgt(Page& page, const QString& engine, QPointF centre, double radius, bool ratedInEpr) {
    // Each kind of engine has its own limits, which its dial class's bands begin.
    const DialClass& dialClass = ratedInEpr ? dials::EngineEgtGauge1 : dials::EngineEgtGauge2;
    const double amberFrom = std::data(dialClass.bands)[1].from;
    const double redFrom = std::data(dialClass.bands)[2].from;
    // Turned so that the arc stands upright. The amber line of the N1 engines has angles of its
    // own, which its own turn fits to the upper part of the scale.
    const double turn = ratedInEpr ? -4 : -32;
    const double amberLineTurn = ratedInEpr ? turn : 3.6;
    const dial::Look look{.radius = radius,
                          .turn = turn,
                          .ticks = ratedInEpr ? std::vector<double>{0, 200, 600}
                                              : std::vector<double>{0, 250, 750},
                          .numbers = {{ratedInEpr ? 400. : 500., ratedInEpr ? "4" : "5"}},
                          .zones = {{redFrom, dialClass.needleSpan().high, Colours::RED}},
                          .hub = 0.55,
                          .digits = {16.5, 10},
                          .format = digitsFormat,
                          .box = 38};
    auto& gauge = dial::addDial(page.root(), centre, engine + "_egt_gauge", dialClass, look);
    addLimitLine(gauge, "amber_line", amber, radius, amberLineTurn)
        .setRotation(dialClass.needleSpan().map(amberFrom, dialClass.extras.amberAngles));
    addCover(page, engine + "_egt_amber_cover", centre, dialClass, look);
}

Clip& addAvail(Page& page, const QString& name, QPointF dialCentre) {
    const QRectF box = centred(thrustDigits + QPointF(2.5 - thrustBox / 2, -16.75), thrustBox, 18);
    Clip& avail = page.cover(name, box.translated(dialCentre), "AVAIL", {green});
    avail.addShape().rect(box.translated(-box.center()), glass::line(glass::grey));
    return avail;
}

} // namespace a320::engineDials
