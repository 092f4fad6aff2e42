#pragma once

#include "art/glass.h"

/// Ways to name the places of a system page.
namespace a320::synoptic {

inline constexpr double middle = glass::systemPage.width() / 2;
inline constexpr double valveRadius = 8.5;
inline constexpr double pumpSize = 18;
inline constexpr double arrowLength = 8;

/// The height at which a symbol stands, and how far it reaches up and down from there.
struct Level {
    double y = 0;
    double reach = 0;

    constexpr double top() const { return y - reach; }
    constexpr double bottom() const { return y + reach; }
};

/// Symbols that stand one above the other, joined by lines.
struct Column {
    double x = 0;

    constexpr QPointF at(double y) const { return {x, y}; }
    constexpr QPointF at(Level level) const { return at(level.y); }
    constexpr QPointF above(Level level) const { return at(level.top()); }
    constexpr QPointF below(Level level) const { return at(level.bottom()); }
    constexpr Column shifted(double distance) const { return {x + distance}; }
    constexpr QRectF box(Level level, double width) const {
        return {x - width / 2, level.top(), width, 2 * level.reach};
    }
};

inline constexpr Column centre{middle};

enum class Heading { Up = 0, Right = 90, Down = 180, Left = 270 };

/// One half of a page that mirrors the other. Distances run outwards from the page's middle.
struct Side {
    double sign;
    /// Of its engine, generator, pack and so on.
    const char* number;
    const char* word;

    constexpr bool isLeft() const { return sign < 0; }
    constexpr Column column(double distance) const { return {middle + sign * distance}; }
    constexpr QPointF at(double distance, double y) const { return column(distance).at(y); }
    constexpr Heading outwards() const { return isLeft() ? Heading::Left : Heading::Right; }
    constexpr Heading inwards() const { return isLeft() ? Heading::Right : Heading::Left; }
    /// For text that starts at its place and runs away from the middle.
    constexpr Align runningOut() const { return isLeft() ? Align::Right : Align::Left; }

    /// "GEN#_LINE" gives "GEN1_LINE", and "@_OUTER" gives "LEFT_OUTER".
    QString name(QString pattern) const { return pattern.replace('#', number).replace('@', word); }
};

inline constexpr Side leftSide{-1, "1", "LEFT"};
inline constexpr Side rightSide{1, "2", "RIGHT"};
inline constexpr Side bothSides[] = {leftSide, rightSide};

} // namespace a320::synoptic
