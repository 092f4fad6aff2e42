#pragma once

#include "stage/clip.h"

namespace a320 {

/// Marks, for a second, a press that the drill does not allow.
class IncorrectTooltip : public Clip {
public:
    IncorrectTooltip();
    static IncorrectTooltip& createTooltip(Sprite& parent, QPointF pos = {});

private:
    Timer removalTimer_;
};

} // namespace a320
