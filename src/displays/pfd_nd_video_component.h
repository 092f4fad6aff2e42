#pragma once

#include "stage/sprite.h"

class QImage;

namespace a320 {

/// The view ahead, beside a pilot's PFD. It is hidden until a drill has a video; see DrillVideo.
///
/// It lies over the overhead panel, so it takes no pointer events and turns transparent while the
/// pointer is on it.
class PfdNdVideoComponent : public Sprite {
public:
    static constexpr auto instanceName = "pfdNdVideo";

    PfdNdVideoComponent();

    /// A null image leaves the surface empty.
    void setPicture(const QImage& image);

private:
    class Picture;

    void onPointerMove();
    void setSeeThrough(bool seeThrough);

    Picture& video_;
    bool seeThrough_ = false;
};

} // namespace a320
