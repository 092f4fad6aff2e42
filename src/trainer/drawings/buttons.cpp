#include "trainer/drawings/overlay.h"

#include "art/ui.h"

#include <numbers>

namespace a320 {
namespace {

void drawButton(Clip& button, const QString& label, Colour colour) {
    // The button's own shape: a press on it is told from a press beside the open panel by this.
    button.graphics().roundRect(trainerButtonFace, ui::cornerRadius, filled(ui::backdrop));
    ui::drawButtonFace(button.add<Clip>("bg").graphics(), trainerButtonFace, colour);
    button.addText(trainerButtonFace.center(), label, ui::buttonLabel);
}

void drawPushPin(Shape& shape, const Paint& paint) {
    shape.polygon({{-3, -7}, {3, -7}, {2.2, -1.5}, {5, 2}, {-5, 2}, {-2.2, -1.5}}, paint);
    shape.line({0, 2}, {0, 7.5}, paint);
}

} // namespace

void drawTrainerButton(Clip& button, const QString& label) {
    drawButton(button, label, ui::raised);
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
    drawButton(button, "Help", ui::raised);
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
