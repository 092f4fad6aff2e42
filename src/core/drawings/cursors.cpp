/*
 * Draws each cursor from simple shapes around the origin, which is the point that the pointer
 * marks. Most are white with a black outline, and some add black strokes.
 */
#include "core/drawings/cursors.h"

namespace a320 {
namespace {

Paint body() {
    return filled(0xFFFFFF).outlined(0x000000);
}

Paint ink() {
    return stroked(0x000000, 1.6);
}

void drawArrow(Shape& cursor) {
    // The first corner is the tip, so it must stay at the origin.
    cursor.polygon({{0, 0}, {0, 16}, {4, 12}, {7, 18}, {9, 17}, {6.5, 11}, {11.5, 11}}, body());
}

void drawHourglass(Shape& cursor, QPointF centre) {
    const QRectF glass = centred(centre, 10, 14);
    // The corners are listed out of turn on purpose: the edges cross in the middle and form two
    // triangles.
    cursor.polygon({glass.topLeft(), glass.topRight(), glass.bottomLeft(), glass.bottomRight()},
                   body());
}

} // namespace

void drawCursor(Shape& cursor, CursorManager::CursorId id) {
    if (id == CursorManager::PLUS_CURSOR || id == CursorManager::MINUS_CURSOR) {
        // Plus and minus share the disc and the horizontal bar.
        cursor.circle({}, 8, body()).line({-4, 0}, {4, 0}, ink());
        if (id == CursorManager::PLUS_CURSOR)
            cursor.line({0, -4}, {0, 4}, ink());
    } else if (id == CursorManager::BUSY_CURSOR) {
        drawHourglass(cursor, {});
    } else if (id == CursorManager::PRECISION_SELECT_CURSOR) {
        cursor.rect(centred({}, 18, 2), body()).rect(centred({}, 2, 18), body());
    } else if (id == CursorManager::UNAVAILABLE_CURSOR) {
        cursor.circle({}, 8, body()).line({-5.5, -5.5}, {5.5, 5.5}, ink());
    } else if (id == CursorManager::LINK_SELECT_CURSOR) {
        // The palm comes first so that the finger, whose tip is at the origin, covers its edge.
        cursor.roundRect({-4, 7, 13, 11}, 3, body()).roundRect({-2, 0, 4, 11}, 2, body());
    } else {
        // Also the fallback for an unknown id.
        drawArrow(cursor);
        if (id == CursorManager::WORKING_IN_BACKGROUND_CURSOR)
            drawHourglass(cursor, {19, 12});
    }
}

} // namespace a320
