#include "trainer/drawings/overlay.h"

#include "art/ui.h"

#include <numbers>

namespace a320 {
namespace {

/// Room on the left of the label for the glyph of an action.
constexpr double glyphRoom = 20;

TextField& drawButton(Clip& button, const QString& label, Colour colour,
                      const TextFormat& format = ui::buttonLabel) {
    // The button's own shape: a press on it is told from a press beside the open panel by this.
    button.graphics().roundRect(trainerButtonFace, ui::cornerRadius, filled(ui::backdrop));
    ui::drawButtonFace(button.add<Clip>("bg").graphics(), trainerButtonFace, colour);
    return button.addText(trainerButtonFace.center(), label, format);
}

/// An action that ends or undoes the drill: its own colour, an outline and a glyph before the
/// label, so that it never passes for one of the buttons that only show something.
Shape& drawActionButton(Clip& button, const QString& label, Colour face, Colour edge) {
    drawButton(button, label, face, ui::buttonLabel.in(edge))
        .setX(trainerButtonFace.center().x() + glyphRoom / 2);
    Shape& outline = button.addShape();
    outline.roundRect(grown(trainerButtonFace, -1), ui::cornerRadius - 1, stroked(edge, 1.6));
    return outline;
}

/// A circle that ends in an arrowhead: go round again.
void drawRestartGlyph(Shape& shape, QPointF centre, Colour colour) {
    constexpr double radius = 5.5;
    QPainterPath arc;
    arc.arcMoveTo(centred(centre, 2 * radius, 2 * radius), 60);
    arc.arcTo(centred(centre, 2 * radius, 2 * radius), 60, 280);
    shape.path(arc, stroked(colour, 1.8));
    const QPointF tip = polar(centre, radius, 30);
    shape.polygon({tip + QPointF(-4, -3.5), tip + QPointF(2.8, -3.2), tip + QPointF(-0.4, 2.6)},
                  filled(colour));
}

/// A door with an arrow leaving it: leave the trainer.
void drawLeaveGlyph(Shape& shape, QPointF centre, Colour colour) {
    const Paint line = stroked(colour, 1.8);
    shape.polyline({centre + QPointF(1, -6), centre + QPointF(-5, -6), centre + QPointF(-5, 6),
                    centre + QPointF(1, 6)},
                   line);
    shape.line(centre + QPointF(-1, 0), centre + QPointF(6, 0), line);
    shape.polyline({centre + QPointF(3.5, -3), centre + QPointF(6.5, 0), centre + QPointF(3.5, 3)},
                   line);
}

void drawPushPin(Shape& shape, const Paint& paint) {
    shape.polygon({{-3, -7}, {3, -7}, {2.2, -1.5}, {5, 2}, {-5, 2}, {-2.2, -1.5}}, paint);
    shape.line({0, 2}, {0, 7.5}, paint);
}

} // namespace

void drawTrainerButton(Clip& button, const QString& label) {
    drawButton(button, label, ui::raised);
}

void drawRestartButton(Clip& button) {
    constexpr Colour amber = 0xF2C45A;
    Shape& shape = drawActionButton(button, "Restart", 0x3A3320, amber);
    drawRestartGlyph(
        shape, {trainerButtonFace.left() + glyphRoom - 4, trainerButtonFace.center().y()}, amber);
}

void drawCloseButton(Clip& button) {
    constexpr Colour red = 0xFF8A84;
    Shape& shape = drawActionButton(button, "Close", 0x3D2228, red);
    drawLeaveGlyph(shape,
                   {trainerButtonFace.left() + glyphRoom - 4, trainerButtonFace.center().y()}, red);
}

void drawPlayButton(Clip& button) {
    // A slow blink in a few steps, one to a frame: each step is a repaint and each frame wakes the
    // trainer, and the drill may wait here for long.
    constexpr int frames = 8;
    constexpr double cycleSeconds = 1.6;
    constexpr double levels = 4;
    drawButton(button, "Play", ui::success);
    Shape& glow = button.addShape();
    glow.roundRect(grown(trainerButtonFace, 1.5), ui::cornerRadius, stroked(0x8DF5B5, 2));
    button.setTotalFrames(frames);
    button.setFrameRate(frames / cycleSeconds);
    // Each step then repaints from pictures: drawing the rounded outlines anew every time takes
    // the painter's helper threads too.
    for (Shape* shape : {&button.graphics(), &button.child<Clip>("bg").graphics(), &glow})
        shape->setStamped();
    button.onFrame([&glow](int frame) {
        glow.setAlpha(std::round(std::sin(std::numbers::pi * (frame - 1) / frames) * levels) /
                      levels);
    });
}

void drawHelpButton(Clip& button) {
    TextField& label = drawButton(button, "Help", ui::raised);
    // While the help box shows, the button stays lit, as a pressed switch does.
    auto& open = button.add<Sprite>("mcOpen");
    open.graphics()
        .roundRect(grown(trainerButtonFace, -0.5), ui::cornerRadius - 1,
                   filled(ui::accent, 0.45).outlined(ui::highlight, 1.6))
        .roundRect({trainerButtonFace.left() + 14, trainerButtonFace.bottom() - 5,
                    trainerButtonFace.width() - 28, 2.5},
                   1.2, filled(ui::highlight));
    open.hide();
    button.addChild(label);
    button.addBlankFrame();
    Shape& badge = button.addFrame();
    const QPointF centre(trainerButtonFace.right() - 12, trainerButtonFace.center().y());
    badge.circle(centre, 7, filled(ui::success));
    ui::drawTick(badge, centre, 7, ui::ink);
}

void drawHelpPin(Clip& pin) {
    pin.add<Clip>("bg").graphics().circle({}, 12, filled(ui::raised));
    Shape& loose = pin.addFrame();
    drawPushPin(loose, stroked(ui::mutedInk, 1.2));
    loose.setRotation(45);
    drawPushPin(pin.addFrame(), filled(ui::highlight).outlined(ui::highlight, 1.2));
}

} // namespace a320
