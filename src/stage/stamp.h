#pragma once

#include <QRectF>
#include <functional>

class QPainter;

namespace a320 {

/// Paints a drawing from a cached picture, which `draw` makes if no drawing of that fingerprint has
/// been painted at this scale and angle. A panel has dozens of like buttons and knobs, and shading
/// each of them takes many times longer than copying one.
///
/// Gives false, having painted nothing, where a picture would not pay or would show its rounding.
bool paintStamp(QPainter& painter, std::size_t fingerprint, const QRectF& bounds,
                const std::function<void(QPainter&)>& draw);

} // namespace a320
