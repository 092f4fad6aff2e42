/*
 * Shows a picture in a framed area of 384 by 216 and fades it to an alpha of 0.15 while the
 * pointer is over it. The component takes no pointer events itself, so it follows the pointer
 * through the stage, which it can reach only once it has been added. Pointer moves set one flag,
 * and a change of that flag starts the fade.
 */
#include "displays/pfd_nd_video_component.h"

#include "stage/stage.h"
#include "stage/tweens.h"

#include <QImage>
#include <QPainter>

namespace a320 {
namespace {

constexpr QRectF pictureArea(0, 0, 384, 216);
constexpr double frameWidth = 4;
constexpr double seeThroughAlpha = 0.15;
constexpr double fadeSeconds = 0.15;

} // namespace

class PfdNdVideoComponent::Picture : public DisplayObject {
public:
    void setImage(const QImage& image) {
        image_ = image;
        repaint();
    }

protected:
    QRectF contentBounds() const override { return pictureArea; }

    void paint(QPainter& painter, const PaintContext&) const override {
        if (image_.isNull())
            painter.fillRect(pictureArea, Qt::black);
        else
            painter.drawImage(pictureArea, image_);
    }

private:
    QImage image_;
};

PfdNdVideoComponent::PfdNdVideoComponent() : video_(add<Picture>("video")) {
    graphics().roundRect(grown(pictureArea, frameWidth / 2), frameWidth / 2,
                         stroked(0x3D4752, frameWidth));
    setTakesPointer(false);
    setChildrenTakePointer(false);
    hide();
    on(Staging::Added, this, [this] {
        stage()->on(Pointer::Move, this, &PfdNdVideoComponent::onPointerMove);
        stage()->on(Pointer::Leave, this, [this] { setSeeThrough(false); });
    });
}

void PfdNdVideoComponent::setPicture(const QImage& image) {
    video_.setImage(image);
}

void PfdNdVideoComponent::onPointerMove() {
    setSeeThrough(shown() && pictureArea.contains(pointerPos()));
}

void PfdNdVideoComponent::setSeeThrough(bool seeThrough) {
    // std::exchange hands back the old state, so moves within the area do not start the fade
    // again.
    if (std::exchange(seeThrough_, seeThrough) != seeThrough)
        Tweens::to(*this, Tweens::Alpha, seeThrough ? seeThroughAlpha : 1, {.time = fadeSeconds});
}

} // namespace a320
