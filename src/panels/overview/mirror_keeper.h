#pragma once

#include "panels/overview/screen_mirror.h"

#include <QGraphicsScene>
#include <QObject>
#include <array>

class QGraphicsView;

namespace a320 {

/// Keeps the overview's small screens as the big ones show, without a frame of their own.
///
/// Just before the window paints, it asks the small screens whether what their screens show has
/// changed, and has those that changed painted in the same frame. It asks for the screens in view
/// only after they have painted, no more often than `interval`, and for those out of view, which
/// only a drill's command can change, once a `hiddenInterval`. A change that the window painted
/// before it was asked joins the next frame that paints anyway, or after `settle` one of its own.
/// The first pictures, which the window leaves dark, are made in that slower round too. Screens
/// that keep changing are pictured one a frame, in frames that paint anyway. So a screen
/// that moves in every frame costs a picture a few times a second, a value that pulses adds no
/// frame, and nothing runs while the screens stand still.
class MirrorKeeper : public QObject {
public:
    static constexpr double interval = 0.2;
    static constexpr double hiddenInterval = 1;
    static constexpr double settle = 1;

    void add(ScreenMirror& mirror);
    /// Follows the windows that show that stage.
    void watch(Stage& stage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attachToViews();
    void beforePaint(QGraphicsView& view);
    void onPaint(const QGraphicsView& view, const QRegion& region);
    /// Repaints the small screens, in view or not, whose screens have changed. Without a view,
    /// each one asks for a frame of its own.
    void check(bool inView, QGraphicsView* view);

    std::vector<QPointer<ScreenMirror>> mirrors_;
    QPointer<QGraphicsScene> scene_;
    std::vector<QPointer<QObject>> watched_;
    double checkedInView_ = -1e9;
    double checkedHidden_ = -1e9;
    double picturedInView_ = -1e9;
    /// The screens in view have painted since they were last asked.
    bool screensPainted_ = false;
    bool askedForThisPaint_ = false;
    bool settling_ = false;
    /// Indexed by whether the screens are in view.
    std::array<bool, 2> owing_{};
    std::array<std::size_t, 2> first_{};
};

} // namespace a320
