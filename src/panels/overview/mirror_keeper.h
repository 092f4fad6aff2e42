#pragma once

#include "panels/overview/screen_mirror.h"

#include <QGraphicsScene>
#include <QObject>

class QGraphicsView;

namespace a320 {

/// Keeps the overview's small screens as the big ones show, without a frame of their own.
///
/// Just before the window paints, it has at most one small screen pictured again, and painted in
/// that frame. A screen in view has changed when the window painted over it: it is pictured in a
/// later frame, no more often than `interval`. A screen out of view, which only a drill's command
/// can change, is asked whether it has changed once a `hiddenInterval`, and a panel's picture,
/// whose panel changes where the window does not paint it, once a `panelInterval`, in a frame that
/// paints anyway. The
/// frame that answers a press or a key pictures nothing: what it owes waits for the next frame
/// that paints anyway, or after `settle` one of its own. The first pictures, which the window
/// leaves dark, wait their turn the same way. So a screen that moves in every frame costs a
/// picture a few times a second, a value that pulses adds no frame, and nothing runs while the
/// screens stand still.
class MirrorKeeper : public QObject {
public:
    static constexpr double interval = 0.2;
    static constexpr double hiddenInterval = 1;
    /// Half a second, as a warning light flashes: once a second, it would be asked in one phase.
    static constexpr double panelInterval = 0.5;
    static constexpr double settle = 1;

    /// Out of view, the mirror is asked once an `askEvery`.
    void add(ScreenMirror& mirror, double askEvery = hiddenInterval);
    /// Follows the windows that show that stage.
    void watch(Stage& stage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Kept {
        QPointer<ScreenMirror> mirror;
        /// Its screen has changed, or may have, since it was last pictured.
        bool changed = false;
        double picturedAt = -1e9;
        double askedAt = -1e9;
        double askEvery = hiddenInterval;
    };

    void attachToViews();
    void beforePaint(QGraphicsView& view);
    void onPaint(const QGraphicsView& view, const QRegion& region);
    /// The next small screen to picture again, in turn after the last one, if any is due; a
    /// screen in view only once it has rested for `interval`, unless `anyInterval`.
    Kept* due(bool anyInterval);
    /// Asks each small screen out of view that has not been asked for its interval whether its
    /// screen has changed.
    void askHidden();
    void picture(Kept& kept, QGraphicsView* view);
    bool owes() const;
    /// After `settle` without a frame that paints anyway, pictures what is owed in one of its own.
    void settleLater();
    /// Pictures what a press's frame owes in the frame after it.
    void followUp();
    void pictureOwed();

    std::vector<Kept> kept_;
    QPointer<QGraphicsScene> scene_;
    std::vector<QPointer<QObject>> watched_;
    double lastPaint_ = -1e9;
    std::size_t next_ = 0;
    /// A press or a key has come since the window last painted.
    bool answering_ = false;
    /// The frame that paints now answers a press or a key.
    bool answered_ = false;
    bool settling_ = false;
    bool followingUp_ = false;
};

} // namespace a320
