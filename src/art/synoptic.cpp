/*
 * Builds the symbols of a system page as clips whose frames are states. Most symbols pass through
 * figure, which makes a clip, lets addInked give it one shared drawing and runs the caller's
 * drawing code on that. Changing frame then only tints or hides the drawing. Valves, pumps and
 * legends with changing words need a different picture in each state, so they add a separate one
 * for each frame. Frame 1 is the state of normal flight, which is why the order of inks and states
 * matters.
 */
#include "art/synoptic.h"

namespace a320::synoptic {
namespace {

/// A ground that keeps its colour under a tint, so that the words on it stay legible.
class Backing : public Shape {
protected:
    void paint(QPainter& painter, const PaintContext& context) const override {
        // Hands on the exposed area but no tint, so a tint set on a parent stops here.
        Shape::paint(painter, {context.exposed, std::nullopt});
    }
};

// Hides the whole clip and leaves its frame alone. Returning the clip lets a builder wrap its
// result in one expression.
Clip& hidden(Clip& clip) {
    clip.hide();
    return clip;
}

/// An ink gives it its colour.
Paint pen() {
    return glass::line(Colours::WHITE);
}

} // namespace

// Expects a clip without frames, because the handler takes frame 1 for the first ink. With green,
// amber and off, the drawing shows on frames 1 and 2 and is gone on frame 3, where the ink has no
// colour.
Sprite& addInked(Clip& clip, const Inks& inks) {
    Sprite& drawing = clip.add();
    std::vector<int> drawnOn;
    for (const Ink& ink : inks) {
        const int frame = clip.addBlankFrame(ink.label);
        if (ink.colour)
            drawnOn.push_back(frame);
    }
    clip.showOnFrames(drawing, std::move(drawnOn));
    // The inks are copied because the caller's list is often a temporary, while the handler runs
    // long after this call.
    clip.onFrame([&drawing, inks](int frame) {
        // The caller may have added frames of its own.
        if (frame <= std::ssize(inks))
            drawing.setTint(inks[frame - 1].colour);
    });
    return drawing;
}

void addBlackout(Sprite& parent, const QRectF& area) {
    parent.add<Backing>().rect(area, filled(glass::black));
}

void addBlackout(Sprite& parent, const QPainterPath& area) {
    parent.add<Backing>().path(area, filled(glass::black));
}

// With length 8 and heading Up from the origin, the corners are (-4.8, 0), (0, -8) and (4.8, 0).
Points arrowHead(QPointF base, Heading heading, double length) {
    const auto angle = static_cast<double>(heading);
    const double halfBase = 0.6 * length;
    return {polar(base, halfBase, angle - 90), polar(base, length, angle),
            polar(base, halfBase, angle + 90)};
}

void Page::ground() {
    fixed().rect(glass::systemPage, filled(glass::black));
}

void Page::open(const QString& title, QPointF pos) {
    ground();
    text(pos, title, glass::title);
}

TextField& Page::text(QPointF pos, const QString& words, const TextFormat& format) {
    return root_.addText(pos, words, format);
}

TextField& Page::unit(QPointF pos, const QString& words) {
    return text(pos, words, glass::unit.left());
}

TextField& Page::value(const QString& name, QPointF pos, const QString& resting,
                       const TextFormat& format) {
    return root_.addField(pos, name, format, resting);
}

Clip& Page::clip(const QString& name, QPointF pos) {
    return root_.addAt<Clip>(pos, name);
}

// The drawing code runs once, before this returns, so a lambda passed here may capture its
// caller's locals by reference. It draws around the clip's origin, which lies at `pos`.
Clip& Page::figure(const QString& name, QPointF pos, const Inks& inks, const Drawing& draw) {
    Clip& figure = clip(name, pos);
    draw(addInked(figure, inks));
    return figure;
}

Clip& Page::line(const QString& name, QPointF from, QPointF to, const Inks& inks) {
    return line(name, Points{from, to}, inks);
}

// The clip stays at the page's origin, so the points are page coordinates.
Clip& Page::line(const QString& name, const Points& points, const Inks& inks) {
    return figure(name, {}, inks, [&](Sprite& line) { line.graphics().polyline(points, pen()); });
}

Clip& Page::arrow(const QString& name, QPointF base, Heading heading, const Inks& inks) {
    return figure(name, base, inks,
                  [&](Sprite& arrow) { arrow.graphics().polygon(arrowHead({}, heading), pen()); });
}

Clip& Page::legend(const QString& name, QPointF pos, const QString& words, const Inks& inks,
                   const TextFormat& format) {
    return figure(name, pos, inks, [&](Sprite& legend) { legend.addText({}, words, format); });
}

Clip& Page::bus(const QString& name, const QRectF& bar, const QString& words,
                const TextFormat& format) {
    Clip& bus = clip(name, bar.center());
    // The bar belongs to the clip and not to the inked drawing, so it lies under the words and
    // stays grey on both frames. It is moved by minus its centre because the clip already stands
    // there.
    bus.add<Backing>().rect(bar.translated(-bar.center()), filled(glass::darkGrey));
    addInked(bus, {green, amber}).addText({}, words, format);
    return bus;
}

Clip& Page::box(const QString& name, const QRectF& rect) {
    return figure(name, {}, {{"GREY", glass::grey}, amber, off},
                  [&](Sprite& box) { box.graphics().rect(rect, pen()); });
}

Clip& Page::unit(const QString& name, QPointF pos, const QString& words) {
    return legend(name, pos, words, {cyan, amber, off}, glass::unit.left());
}

// One tint cannot change words, so each wording gets a frame with a text of its own, coloured
// through the format.
Clip& Page::legend(const QString& name, QPointF pos, const std::vector<Wording>& wordings,
                   const TextFormat& format) {
    Clip& legend = clip(name, pos);
    for (const Wording& wording : wordings)
        legend.addFrame<Sprite>(wording.label).addText({}, wording.text, format.in(wording.colour));
    return legend;
}

Clip& Page::valve(const QString& name, QPointF pos, Pipe pipe, Normally normally) {
    struct State {
        const char* label;
        Colour colour;
        double turn;
    };
    // The turn is measured from the run of the pipe: 0 lies along it, 90 blocks it and 45 is
    // halfway.
    State states[] = {{"OPEN_GREEN", Colours::GREEN, 0},
                      {"CLOSED_GREEN", Colours::GREEN, 90},
                      {"OPEN_AMBER", Colours::AMBER, 0},
                      {"CLOSED_AMBER", Colours::AMBER, 90},
                      {"TRANSIT", Colours::AMBER, 45}};
    if (normally == Normally::Closed)
        std::swap(states[0], states[1]);

    Clip& valve = clip(name, pos);
    for (const State& state : states) {
        // An open valve in a vertical pipe has its end at (0, -8.5), and in a horizontal one at
        // (8.5, 0). The line from -end to end then crosses the full circle.
        const QPointF end = polar({}, valveRadius, state.turn + (pipe == Pipe::Vertical ? 0 : 90));
        const Paint paint = glass::line(state.colour);
        valve.addFrame(state.label).circle({}, valveRadius, paint).line(-end, end, paint);
    }
    return valve;
}

// The frames run ON, OFF, LO, OFF_GREEN, or OFF_GREEN, ON, OFF, LO for a pump that is normally
// off. The numbers therefore shift between the two kinds, and only the labels mean the same in
// both.
Clip& Page::pump(const QString& name, QPointF pos, bool normallyOn) {
    constexpr QPointF inLine(0, pumpSize / 2);
    // Stops 3.5 short of the sides: the bar of a stopped pump is 11 wide in a box of 18, while the
    // line of a running one spans the full height.
    constexpr QPointF across(pumpSize / 2 - 3.5, 0);
    Clip& pump = clip(name, pos);
    const auto addState = [&](const char* label, Colour colour, QPointF end) {
        const Paint paint = glass::line(colour);
        pump.addFrame(label).rect(centred({}, pumpSize, pumpSize), paint).line(-end, end, paint);
    };

    if (!normallyOn)
        addState("OFF_GREEN", Colours::GREEN, across);
    addState("ON", Colours::GREEN, inLine);
    addState("OFF", Colours::AMBER, across);
    Sprite& low = pump.addFrame<Sprite>("LO");
    low.graphics().rect(centred({}, pumpSize, pumpSize), glass::line(Colours::AMBER));
    low.addText({}, "LO", glass::label.in(Colours::AMBER));
    if (normallyOn)
        addState("OFF_GREEN", Colours::GREEN, across);
    return pump;
}

Clip& Page::flag(const QString& name, QPointF pos, const QString& words, const TextFormat& format,
                 const Inks& inks) {
    return hidden(legend(name, pos, words, inks, format));
}

Clip& Page::cover(const QString& name, const QRectF& area, const QString& words, const Inks& inks,
                  const TextFormat& format) {
    return hidden(figure(name, area.center(), inks, [&](Sprite& cover) {
        // The blackout sits inside the tinted drawing and stays black because its Backing drops
        // the tint. It has to come before the words, or it would cover them.
        addBlackout(cover, area.translated(-area.center()));
        cover.addText({}, words, format);
    }));
}

Clip& Page::dashes(const QString& name, QPointF pos, double width) {
    return hidden(figure(name, pos, {amber}, [&](Sprite& dashes) {
        for (const double y : {-1.6, 1.6})
            dashes.graphics().line({-width / 2, y}, {width / 2, y}, glass::line(Colours::AMBER, 1));
    }));
}

// Runs from halfway down the left side, along the bottom and halfway up the right. A box from y =
// 0 to 20 gets sides that start at 10.
Clip& Page::halfBox(const QString& name, const QRectF& box) {
    const double top = box.center().y();
    return hidden(line(name,
                       {{box.left(), top}, box.bottomLeft(), box.bottomRight(), {box.right(), top}},
                       {amber}));
}

} // namespace a320::synoptic
