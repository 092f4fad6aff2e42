#pragma once

namespace a320 {

/// How a list's content follows a finger, glides on, and springs back into range.
class ListMotion {
public:
    /// 0 shows the first row at the top; negative values scroll the content up.
    double offset() const { return offset_; }
    bool dragging() const { return dragging_; }
    bool gliding() const { return inertia_ != 0; }
    bool inRange() const { return offset_ <= 0 && offset_ >= lowestOffset(); }

    void setHeights(double view, double content);

    /// For new content: at the top and still. A finger still on the list drags on from there.
    void restart(double y);

    /// Still, with the span from top to bottom of the content in view when it can be, moved as
    /// little as it takes; a span taller than the view shows its top.
    void bringIntoView(double top, double bottom);

    void press(double y);
    void drag(double y);
    void release();
    /// One step of springing and gliding.
    void tick();

private:
    double lowestOffset() const;
    void springBack();

    double viewHeight_ = 0;
    double contentHeight_ = 0;
    double offset_ = 0;
    double offsetAtPress_ = 0;
    double pressY_ = 0;
    double lastY_ = 0;
    double lastDelta_ = 0;
    double inertia_ = 0;
    bool dragging_ = false;
};

} // namespace a320
