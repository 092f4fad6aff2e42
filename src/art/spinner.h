#pragma once

#include "stage/clip.h"

namespace a320 {

/// Twelve arms that fade one after another, centred on the origin. Start it when it comes into
/// view and stop it when it goes, so that the clock can sleep.
class Spinner : public Sprite {
public:
    explicit Spinner(double radius = 18);

    void start();
    void stop();
};

} // namespace a320
