#pragma once

#include "stage/sprite.h"

namespace a320 {

/// A busy indicator that shows only while it runs. Its origin is its top left corner.
class Loader : public Sprite {
public:
    Loader(double radius, Colour colour);

    void setRunning(bool running);

private:
    double radius_;
};

} // namespace a320
