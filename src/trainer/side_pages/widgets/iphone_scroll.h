#pragma once

#include "platform/timer.h"
#include "stage/sprite.h"

namespace a320 {

/// Lets a finger move content behind a window. The content stays where the finger leaves it.
class IPhoneScroll : public QObject {
public:
    /// The container holds the content, `contentHolder`, and the indicator, `scrollSlider`.
    IPhoneScroll(Sprite& container, Sprite& window, Sprite& stage);

    double canvasHeight() const { return canvasHeight_; }
    void setCanvasHeight(double height) { canvasHeight_ = height; }
    /// 0 at the content's top and 1 at its end.
    double percPosition() const;

    bool started() const { return started_; }
    void setStarted(bool started) { started_ = started; }
    void start() { setStarted(true); }
    void stop() { setStarted(false); }

    Sprite* myScrollElement() const { return content_; }
    /// Lets go of the content for good.
    void release();

private:
    void onPress(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void endHold();

    Sprite* content_;
    Sprite& indicator_;
    Sprite& window_;
    Sprite& stage_;
    const double windowHeight_;
    const double contentHeight_;
    double canvasHeight_;
    /// While held: the content's y less the finger's.
    std::optional<double> grip_;
    bool started_ = true;
    Timer fade_;
};

} // namespace a320
