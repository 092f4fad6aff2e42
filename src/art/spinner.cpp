/*
 * Builds a ring of looping clips whose opacity falls with their frame number. Staggered start
 * frames turn that one fade into a light that runs round the ring. The constructor names the arms,
 * and start and stop find them again by those names.
 */
#include "art/spinner.h"

#include "art/ui.h"

namespace a320 {
namespace {

constexpr int framesPerTurn = 70;
/// Of the arms a1 to a12, which run anticlockwise.
constexpr int startFrames[] = {1, 5, 10, 20, 25, 30, 35, 40, 45, 50, 60, 65};
constexpr double degreesPerArm = 30;

QString armName(std::size_t index) {
    return "a" + QString::number(index + 1);
}

} // namespace

Spinner::Spinner(double radius) {
    for (std::size_t index = 0; index < std::size(startFrames); ++index) {
        auto& arm = add<Clip>(armName(index));
        arm.setRotation(-degreesPerArm * static_cast<double>(index));
        arm.graphics().line({0, -radius * 0.55}, {0, -radius}, stroked(ui::ink, radius / 6));
        arm.setTotalFrames(framesPerTurn);
        // Frame 35 gives 1 - 0.85 * 35 / 70 = 0.575, and frame 70 leaves 0.15, so an arm never
        // vanishes.
        arm.onFrame([&arm](int frame) { arm.setAlpha(1 - 0.85 * frame / framesPerTurn); });
        arm.gotoAndStop(startFrames[index]);
    }
}

// Sends the arms back to their start frames, which restores the stagger wherever stop left them.
void Spinner::start() {
    for (std::size_t index = 0; index < std::size(startFrames); ++index)
        child<Clip>(armName(index)).gotoAndPlay(startFrames[index]);
}

void Spinner::stop() {
    for (std::size_t index = 0; index < std::size(startFrames); ++index)
        child<Clip>(armName(index)).stop();
}

} // namespace a320
