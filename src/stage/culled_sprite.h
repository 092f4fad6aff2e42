#pragma once

#include "stage/sprite.h"

namespace a320 {

/// Holds the many numbers of a long scale, of which a window shows a few.
///
/// Those out of view cost a frame next to nothing, yet stay what they are: children, and visible.
/// Do not hide a child of this sprite, as the next call would paint it again.
class CulledSprite : public Sprite {
public:
    /// Paints only the children whose origin lies in that area of the sprite's own coordinates.
    void paintOnly(const QRectF& area);
};

} // namespace a320
