/*
 * Draws a panel's markings and sets its controls among them. The constructor lays the plate and
 * puts a sprite for the markings at its top left corner, so that everything drawn in the sprite is
 * measured from there. Controls are children of the panel instead, so their places are shifted by
 * the sprite's position, and shifted back when a placard is set over one. The kit only refers to
 * the panel and the sprite, and must not be used after they have gone.
 */
#include "panels/drawings/panel_kit.h"

#include "controls/drawings/buttons.h"

#include <QLineF>

namespace a320 {
namespace {

constexpr double tickLength = 3.5;
constexpr double dimmerSweep = 135;

Paint whiteLine() {
    return stroked(art::placardWhite, 1);
}

// Splitting at an empty separator also gives an empty part at each end, and keeping those would
// add a blank line above and below. "ABC" becomes A, B and C on three lines.
QString stacked(const QString& text) {
    return text.split(QString(), Qt::SkipEmptyParts).join('\n');
}

// The markings ignore the pointer, children included, so that lettering next to or over a control
// doesn't take its presses. drawPlate makes the close button before the markings exist, so it is
// added again to come after them.
Sprite& addPlate(Panel& panel, const QRectF& plate, bool withCloseButton) {
    panel.drawPlate(plate, withCloseButton);
    auto& face = panel.addAt(plate.topLeft(), "markings");
    face.setTakesPointer(false);
    face.setChildrenTakePointer(false);
    if (withCloseButton)
        panel.addChild(panel.child("closeBtn"));
    return face;
}

} // namespace

// Turns a place on the stage into one within the panel: a plate meant for x 366, in a panel that
// stands at x 300, is drawn at x 66.
PanelKit::PanelKit(Panel& panel, const char* id, const QRectF& onStage, bool withCloseButton)
    : panel_(panel),
      face_(addPlate(panel, onStage.translated(-PanelManager::positionOf(id)), withCloseButton)) {}

TextField& PanelKit::placard(QPointF at, const QString& text, const TextFormat& format) {
    return face_.addText(at, text, format);
}

// A placard is centred on its point, so the point is raised by half the height of the text as well
// as the gap. Two lines go up by 2.5 plus one whole pitch.
void PanelKit::placardAbove(QPointF at, const QString& text) {
    constexpr double gap = 2.5;
    const double lines = static_cast<double>(text.count('\n')) + 1;
    if (!text.isEmpty())
        placard(at - QPointF(0, gap + lines * art::placard.pitch / 2), text);
}

void PanelKit::placardOver(const DisplayObject& child, const QString& text) {
    const QRectF bounds = child.bounds().translated(-face_.pos());
    placardAbove({bounds.center().x(), bounds.top()}, text);
}

void PanelKit::verticalTitle(QPointF at, const QString& text) {
    title(at, stacked(text));
}

void PanelKit::sideTitles(const QString& text, double y) {
    constexpr double inset = 12;
    verticalTitle({inset, y}, text);
    verticalTitle({width() - inset, y}, text);
}

void PanelKit::autoBeside(QPointF button) {
    // Below the button, or below the guard over it, whose lip reaches lower.
    constexpr double below = 5.5;
    const QPointF inPanel = button + face_.pos();
    double bottom = button.y() + squareButtonSize / 2;
    // Takes the lowest edge among the controls that cover the button's centre, so the button and
    // its guard must be placed before this is called. Other children, such as the markings, don't
    // count.
    for (const DisplayObject* child : panel_.children())
        if (dynamic_cast<const PanelControl*>(child) && child->bounds().contains(inPanel))
            bottom = std::max(bottom, child->bounds().bottom() - face_.y());
    placard({button.x(), bottom + below}, "AUTO", art::smallPlacard);
}

void PanelKit::bracket(double left, double right, double y, const QString& text) {
    constexpr double drop = 4;
    const double centre = (left + right) / 2;
    // Half the title's width and a margin of 3. From 10 to 110 with a title 30 wide, the centre is
    // 60 and the gap 18, so the lines stop at 42 and 78. Without a title they meet in the middle.
    const double gap = text.isEmpty() ? 0 : placard({centre, y}, text).textWidth() / 2 + 3;
    paint().polyline({{left, y + drop}, {left, y}, {centre - gap, y}}, whiteLine());
    paint().polyline({{right, y + drop}, {right, y}, {centre + gap, y}}, whiteLine());
}

void PanelKit::divider(QPointF from, QPointF to) {
    paint().line(from, to, whiteLine());
}

void PanelKit::flowLine(const QList<QPointF>& points) {
    paint().polyline(points, stroked(art::flowGreen, 1.8).sharp());
}

void PanelKit::flowArrow(const QList<QPointF>& points) {
    constexpr double headLength = 6;
    const QPointF tip = points.last();
    // QLineF counts angles anticlockwise from three o'clock, while polar() takes them clockwise
    // from twelve: a line to the right has 0 there and 90 here. Needs at least two points.
    const double heading = 90 - QLineF(points[points.size() - 2], tip).angle();
    const QPointF base = polar(tip, -headLength, heading);
    // The line ends at the base of the head, since its stroke would otherwise blunt the tip.
    flowLine(points.first(points.size() - 1) << base);
    paint().polygon({tip, polar(base, 3.6, heading + 90), polar(base, 3.6, heading - 90)},
                    filled(art::flowGreen));
}

void PanelKit::flowBox(const QRectF& box, const QString& text) {
    paint().rect(box, stroked(art::flowGreen, 1.2));
    placard(box.center(), text, art::smallPlacard);
}

double PanelKit::knobScale(QPointF at, double radius, const std::vector<KnobMark>& marks) {
    // With a radius of 10 the ticks run from 11 to 14.5. The top starts at the height of a tick at
    // twelve o'clock, even if no mark stands there, and placards can only raise it.
    const double tickEnd = radius + 1 + tickLength;
    double top = at.y() - tickEnd;
    for (const auto& [angle, text] : marks) {
        paint().line(polar(at, radius + 1, angle), polar(at, tickEnd, angle),
                     stroked(art::placardWhite, 1.2).sharp());
        if (*text == '\0')
            continue;
        // A placard leans away from the knob, so that its nearest edge meets the tick.
        TextField& field = placard({}, text, art::smallPlacard);
        // The field is made first and moved afterwards, because the shift depends on its measured
        // size. Sideways the shift reaches half the width well before three o'clock: at 45 degrees
        // 0.71 * 1.6 is over 1 and is clamped. At twelve o'clock the placard is centred over its
        // tick.
        const QPointF outwards = polar({}, 1, angle);
        const QPointF lean(std::clamp(outwards.x() * 1.6, -1.0, 1.0) * field.textWidth() / 2,
                           outwards.y() * field.textHeight() / 2);
        field.setPos(polar(at, tickEnd + 1.5, angle) + lean);
        top = std::min(top, field.y() - field.textHeight() / 2);
    }
    return top;
}

// The list must not be empty. The values of Side serve as signs: Left puts the middle word 13 to
// the left, aligned right so that it ends there and grows away from the toggle.
void PanelKit::togglePlacards(QPointF at, const QStringList& positions, Side middleSide) {
    const QPointF end(0, toggleSize.height() / 2 + 4);
    placard(at - end, positions.first(), art::smallPlacard);
    placard(at + end, positions.last(), art::smallPlacard);
    // Just clear of the toggle's nut, so that the word keeps clear of the next toggle too.
    constexpr double besideNut = 13;
    if (positions.size() == 3)
        placard(at + QPointF(besideNut * static_cast<int>(middleSide), 0), positions[1],
                middleSide == Right ? art::smallPlacard.left() : art::smallPlacard.right());
}

PanelFaultLightPushButton& PanelKit::pushButton(const QString& name, QPointF at,
                                                const QString& text) {
    auto& button = place<PanelFaultLightPushButton>(name, at);
    placardOver(button, text);
    return button;
}

PushButton& PanelKit::roundButton(const QString& name, QPointF at, const QString& text) {
    return momentary(place<PushButtonRoundBlack>(name, at), text);
}

PushButton& PanelKit::smallButton(const QString& name, QPointF at, const QString& text) {
    return momentary(place<RoundButton1Black>(name, at), text);
}

PushButton& PanelKit::momentary(PushButton& button, const QString& text) {
    button.setPushAndHold(true);
    placardOver(button, text);
    return button;
}

IntegralLightDimmer& PanelKit::dimmer(const QString& name, QPointF at, const QString& text,
                                      const char* low, const char* high) {
    // The pointer rests at 0, halfway through the sweep. The arc, 3 outside the knob, runs through
    // the end ticks, which reach from 1 to 4.5 outside it.
    auto& selector =
        knob<IntegralLightDimmer>(name, at, text, {{-dimmerSweep, low}, {dimmerSweep, high}});
    paint().arc(at, selector.width() / 2 + 3, -dimmerSweep, dimmerSweep, whiteLine());
    return selector;
}

} // namespace a320
