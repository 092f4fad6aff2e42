/*
 * Draws what surrounds the two screens of a display group, and the holder in which a screen's
 * picture appears. The surrounds are drawn in the group's coordinates, shifted to the height of
 * their screen. Holders and diagonals carry that height as their own position instead, so their
 * content uses the coordinates of glass::screen.
 */
#include "displays/drawings/screens.h"

#include "art/glass.h"
#include "art/ui.h"
#include "stage/snapshot.h"

namespace a320 {
namespace {

constexpr double bezelWidth = 8;

QRectF screenAt(double y) {
    return glass::screen.translated(0, y);
}

/// Four strips, so that nothing of the frame is repainted when the picture inside it moves.
void addSurround(Sprite& group, const QString& name, double y) {
    const QRectF screen = screenAt(y);
    const QRectF outer = grown(screen, bezelWidth);
    // Two nested outlines in one path: the odd-even rule, QPainterPath's default, leaves the inner
    // one as a hole.
    QPainterPath frame;
    frame.addRoundedRect(outer, 11, 11);
    frame.addRoundedRect(screen, 4, 4);

    // The outer margin of 1 makes room for the 0.8 outline. Inside, the strips reach at least 2
    // units past the screen's edge, enough for the rounded corners of the hole, which at radius 4
    // intrude by about 1.2 units on the diagonal.
    const QRectF all = grown(outer, 1);
    const QRectF clear = grown(screen, -2);
    auto& surround = group.add<Sprite>(name);
    // The strips overlap at the corners, and each is given the whole path, so the outline runs on
    // across the joins.
    for (const QRectF& strip : {QRectF(all.topLeft(), QPointF(all.right(), clear.top() + 1)),
                                QRectF(QPointF(all.left(), clear.bottom() - 1), all.bottomRight()),
                                QRectF(all.topLeft(), QPointF(clear.left(), all.bottom())),
                                QRectF(QPointF(clear.right(), all.top()), all.bottomRight())})
        surround.add<Snapshot>({}, strip).content().graphics().path(
            frame, shadedDown({0x3D4752, 0x262D35}).outlined(0x0B0E12, 0.8));
}

void addLogo(Sprite& group, const QString& name, double y) {
    const QPointF centre(glass::screen.center().x(), screenAt(y).bottom() + bezelWidth / 2);
    Shape& wings = group.addAt(centre, name).graphics();
    wings.polygon({{-13, -1.4}, {0, 0}, {13, -1.4}, {0, 2.2}}, filled(0x66737F));
}

void addCaption(Sprite& holder, const QString& text) {
    holder.addText({glass::screen.center().x(), 12}, text,
                   ui::caption.sized(9.5).spaced(1).centred().anchored(Anchor::Middle));
}

} // namespace

Sprite& addScreenHolder(Sprite& group, const QString& name, double y) {
    auto& holder = group.addAt({0, y}, name);
    holder.graphics().rect(glass::screen, filled(glass::black));
    holder.setMask(glass::screen);
    return holder;
}

DisplayObject& addInopLine(Sprite& group, const QString& name, double y) {
    auto& line = group.addAt({0, y}, name);
    const QRectF ends = grown(glass::screen, -6);
    line.graphics().line(ends.bottomLeft(), ends.topRight(), glass::line(Colours::WHITE, 2));
    line.hide();
    return line;
}

void drawEcamSurrounds(Sprite& group) {
    // The hood spans y 367.75 to 372.25, one unit past the line that lies a bezel's width above
    // lowerScreenY (371.25), so it meets the lower frame without a gap. This holds only while
    // glass::screen starts at y 0.
    const QRectF hood(20, lowerScreenY - bezelWidth - 3.5, glass::screen.width() - 40, 4.5);
    group.add<Sprite>("sd_glareshield").graphics().roundRect(hood, 2, filled(0x303942));
    addSurround(group, "ewd_surround", upperScreenY);
    addSurround(group, "sd_surround", lowerScreenY);
    addLogo(group, "ewdPelorinLogo", upperScreenY);
    addLogo(group, "sdPelorinLogo", lowerScreenY);
    addCaption(group, "ECAM");
}

void drawFlightSurrounds(Sprite& group, const QString& pilot) {
    addSurround(group, "pfd_surround", upperScreenY);
    addSurround(group, "nd_surround", lowerScreenY);
    addCaption(group, pilot);
}

} // namespace a320
