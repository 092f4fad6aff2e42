#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <cstdint>

namespace a320 {

/// 0xRRGGBB.
using Colour = std::uint32_t;

QColor toQColor(Colour colour, double opacity = 1);

/// How a figure is filled and outlined. Either may be absent.
struct Paint {
    QBrush brush = Qt::NoBrush;
    QPen pen = Qt::NoPen;
    bool smooth = true;

    Paint outlined(Colour colour, double width = 1, double opacity = 1) const;
    /// Square ends and sharp corners in place of round ones.
    Paint sharp() const;
    /// Without smoothed edges: much quicker for a large fill whose edge an outline will cover.
    Paint rough() const { return {brush, pen, false}; }
    /// Lengths in stage units.
    Paint dashed(double dash, double gap) const;
};

Paint filled(Colour colour, double opacity = 1);
Paint filled(const QGradient& gradient);
Paint stroked(Colour colour, double width = 1, double opacity = 1);

/// Evenly spaced colours from the top of each figure to its bottom.
Paint shadedDown(std::initializer_list<Colour> colours);
/// Evenly spaced colours from the left of each figure to its right.
Paint shadedAcross(std::initializer_list<Colour> colours);
/// A dome lit from the upper left.
Paint shadedRound(Colour highlight, Colour rim);

/// Draws nothing, but takes pointer events and counts for bounds.
Paint hitArea();

} // namespace a320
