#pragma once

#include "panels/overview/screen_mirror.h"

#include <QGraphicsScene>
#include <QObject>

namespace a320 {

/// Keeps the overview's small screens as the big ones show.
///
/// A screen in view is pictured again when the scene reports a change over it; one out of view
/// when what its layers show has changed. Either is pictured in the frame of the change, but no
/// more often than `interval`: a change within it is pictured once the interval has passed. Nothing
/// runs while nothing changes.
class MirrorKeeper : public QObject {
public:
    static constexpr double interval = 0.2;

    void add(ScreenMirror& mirror);
    /// Listens to the scene of that stage; again after a stage of its own, never twice.
    void watch(Stage& stage);

private:
    struct Kept {
        QPointer<ScreenMirror> mirror;
        double pictured = -1e9;
        bool waiting = false;
    };

    void onSceneChanged(const QList<QRectF>& rects);
    void onDue();
    /// Checks the screens out of view, at most once an interval.
    void checkHidden(QList<QRectF>* repainted);
    void picture(Kept& kept, QList<QRectF>* repainted);
    void callBackAt(double seconds);

    std::vector<Kept> kept_;
    QPointer<QGraphicsScene> scene_;
    double hiddenChecked_ = -1e9;
    bool hiddenWaiting_ = false;
    std::optional<double> due_;
};

} // namespace a320
