#pragma once

#include "platform/timer.h"
#include "stage/sprite.h"
#include "trainer/side_pages/drawings/widgets.h"

namespace a320 {

/// Scrolls content behind a window, by a handle, two arrows and the wheel. It stands to the right
/// of the content, so its parent must share the content's coordinates.
class Scrollbar : public Sprite {
public:
    Scrollbar(Sprite& content, Sprite& window, const ScrollColours& colours);

    /// Measures the content, once: the bar hides when all of it is in view.
    void init(Sprite& content);

    void upScroll() { holdArrow(-1); }
    void downScroll() { holdArrow(1); }
    void stopScroll();
    void dragScroll();
    void moveScroll() { startScroll(); }
    /// Moves the content to where the handle says.
    void startScroll();

private:
    void holdArrow(int direction);
    void stepArrow();
    void onWheel(const PointerEvent& event);
    void onTrackPress();
    void moveHandleTo(double y);

    Sprite& window_;
    Sprite& assets_;
    Sprite* handle_ = nullptr;
    Sprite* content_ = nullptr;
    double top_ = 0;
    double dragBot_ = 0;
    double startY_ = 0;
    /// How far the content moves for each unit that the handle does.
    double gearing_ = 1;
    int heldArrow_ = 0;
    FrameTicker arrowTicker_{[this] { stepArrow(); }};
};

} // namespace a320
