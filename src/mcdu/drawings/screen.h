#pragma once

#include "core/colours.h"
#include "stage/sprite.h"

#include <span>

/// The MCDU's screen of 24 columns and 14 lines: the title, a label line and a data line for each
/// pair of line-select keys, and the scratchpad. Its origin is the top left corner of that grid.
namespace a320::mcduScreen {

inline constexpr int columns = 24;
inline constexpr int scratchPadLine = 13;
inline constexpr double cellWidth = 10.8;
inline constexpr double linePitch = 16;
inline constexpr double keyPitch = 2 * linePitch;
inline constexpr QRectF grid(0, 0, (cellWidth * columns), (scratchPadLine + 1) * linePitch);
inline constexpr Colour glass = 0x050709;

/// Where a text is anchored. Columns count the edges of the cells, from 0 to 24.
struct Place {
    int line;
    double column;
    Align align;

    constexpr Place above() const { return {line - 1, column, align}; }
    constexpr Place below() const { return {line + 1, column, align}; }
    constexpr QPointF point() const { return {column * cellWidth, (line + 0.5) * linePitch}; }
};

/// Stands for the title line where a key's number is asked for.
inline constexpr int top = 0;

// On the data line of a key: starting at a column, ending at one, or centred on one.
constexpr Place left(int key, double column = 0) {
    return {2 * key, column, Align::Left};
}
constexpr Place right(int key, double column = columns) {
    return {2 * key, column, Align::Right};
}
constexpr Place centre(int key, double column = columns / 2.0) {
    return {2 * key, column, Align::Centre};
}

/// A fixed text, or with a name a field that drills write.
struct Item {
    const char* name = "";
    Place place;
    /// A longer text is narrowed to that many cells.
    int cells = columns;
    Colour colour = Colours::WHITE;
    /// What it shows until it is written. As on the aircraft, boxes are amber and dashes white.
    const char* text = "";
    bool large = true;
    bool visible = true;

    constexpr Item small() const { return {name, place, cells, colour, text, false, visible}; }
    constexpr Item hidden() const { return {name, place, cells, colour, text, large, false}; }
};

constexpr Item field(const char* name, Place place, int cells, Colour colour,
                     const char* blank = "") {
    return {name, place, cells, colour, blank};
}
constexpr Item fixed(Place place, const char* text, Colour colour = Colours::WHITE) {
    return {"", place, columns, colour, text};
}
constexpr Item title(const char* text) {
    return fixed(centre(top), text);
}
/// Small, on the line above the place.
constexpr Item label(Place place, const char* text, Colour colour = Colours::WHITE) {
    return fixed(place.above(), text, colour).small();
}

TextField& drawItem(Sprite& holder, const Item& item);
void drawItems(Sprite& holder, std::span<const Item> items);

} // namespace a320::mcduScreen
