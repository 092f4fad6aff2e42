#include "displays/drawings/blank_screen.h"

#include "art/glass.h"

namespace a320 {

// Draws a black cover with one named frame for each reason why a flight display has no picture.
void drawBlankScreen(Clip& cover, const QRectF& screen) {
    // Text, line and inset follow the screen's width: at half the width of glass::screen the text
    // is 7 and the inset 3.
    const double scale = screen.width() / glass::screen.width();
    const TextFormat message = glass::label.sized(14 * scale);
    const QRectF ends = grown(screen, -6 * scale);

    // Drawn on the cover itself, so the black does not depend on the frame.
    cover.graphics().rect(screen, filled(glass::black));
    cover.addBlankFrame("BLANK");
    cover.addFrame("DIAGONAL")
        .line(ends.bottomLeft(), ends.topRight(), glass::line(Colours::WHITE, 2 * scale));
    cover.addFrame<Sprite>("INVALID_DATA")
        .addText(screen.center(), "INVALID DATA", message.in(Colours::AMBER));
    cover.addFrame<Sprite>("SELF_TEST")
        .addText(screen.center(), "SELF TEST IN PROGRESS\n(MAX 40 SECONDS)",
                 message.in(Colours::GREEN));
    cover.hide();
}

} // namespace a320
