#include "panels/overview/mirror_keeper.h"

#include "platform/clock.h"
#include "stage/stage.h"

#include <QGraphicsView>
#include <QPaintEvent>

namespace a320 {
namespace {

double now() {
    return Clock::instance().seconds();
}

bool inView(const ScreenMirror& mirror) {
    return mirror.group() && mirror.group()->visible();
}

} // namespace

void MirrorKeeper::add(ScreenMirror& mirror) {
    mirrors_.emplace_back(&mirror);
}

void MirrorKeeper::watch(Stage& stage) {
    scene_ = &stage.scene();
    attachToViews();
    // A window is made after the stage that it shows.
    Clock::instance().after(0, *this, [this] { attachToViews(); });
}

void MirrorKeeper::attachToViews() {
    if (!scene_)
        return;
    for (QGraphicsView* view : scene_->views()) {
        for (QObject* watched :
             {static_cast<QObject*>(view), static_cast<QObject*>(view->viewport())})
            if (std::ranges::none_of(watched_,
                                     [&](const auto& known) { return known == watched; })) {
                watched_.emplace_back(watched);
                watched->installEventFilter(this);
            }
    }
}

bool MirrorKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        if (auto* view = qobject_cast<QGraphicsView*>(watched); view && view->scene() == scene_)
            beforePaint(*view);
    } else if (event->type() == QEvent::Paint) {
        if (auto* view = qobject_cast<QGraphicsView*>(watched->parent());
            view && view->viewport() == watched && view->scene() == scene_)
            onPaint(*view, static_cast<QPaintEvent*>(event)->region());
    }
    return QObject::eventFilter(watched, event);
}

void MirrorKeeper::beforePaint(QGraphicsView& view) {
    askedForThisPaint_ = false;
    if (owing_[true] || (screensPainted_ && now() - checkedInView_ >= interval)) {
        check(true, &view);
        askedForThisPaint_ = true;
    }
    if (owing_[false] || now() - checkedHidden_ >= hiddenInterval)
        check(false, &view);
}

void MirrorKeeper::onPaint(const QGraphicsView& view, const QRegion& region) {
    const bool screens = std::ranges::any_of(mirrors_, [&](const auto& mirror) {
        return mirror && inView(*mirror) &&
               region.intersects(view.mapFromScene(mirror->sourceArea()).boundingRect());
    });
    if (!screens)
        return;
    screensPainted_ = true;
    // A change that this frame did not picture waits for a frame that paints anyway.
    if (!askedForThisPaint_ && !settling_) {
        settling_ = true;
        Clock::instance().after(settle, *this, [this] {
            settling_ = false;
            if (screensPainted_)
                check(true, nullptr);
        });
    }
}

void MirrorKeeper::check(bool inViewNow, QGraphicsView* view) {
    // Only screens that keep changing are spread over frames: a value that changes now and then
    // is pictured at once, whatever it costs.
    const bool moving = inViewNow && now() - picturedInView_ <= 2 * interval;
    (inViewNow ? checkedInView_ : checkedHidden_) = now();
    if (inViewNow)
        screensPainted_ = false;
    owing_[inViewNow] = false;
    bool pictured = false;
    // Each check begins after the screen that the last one pictured, so that a screen that
    // changes in every frame cannot keep the others waiting.
    for (std::size_t turn = 0; turn < mirrors_.size(); ++turn) {
        const std::size_t index = (first_[inViewNow] + turn) % mirrors_.size();
        ScreenMirror* mirror = mirrors_[index];
        if (!mirror || !mirror->shown())
            continue;
        // First pictures wait for the slower round, whether their screens are in view or not.
        const bool first = mirror->awaitingPicture();
        if (first ? inViewNow : inView(*mirror) != inViewNow)
            continue;
        const std::size_t signature = mirror->signature();
        if (signature == mirror->knownSignature() && !first)
            continue;
        if (moving && pictured) {
            owing_[inViewNow] = true;
            first_[inViewNow] = index;
            return;
        }
        mirror->setKnownSignature(signature);
        pictured = true;
        first_[inViewNow] = index + 1;
        if (inViewNow)
            picturedInView_ = now();
        if (!view) {
            mirror->pictureNow();
            mirror->repaintPicture();
            continue;
        }
        mirror->pictureNow(view->transform().m11() * view->devicePixelRatioF());
        // The window is about to paint what changed: this joins that frame.
        view->viewport()->update(
            view->mapFromScene(mirror->stageBounds()).boundingRect().adjusted(-1, -1, 1, 1));
    }
}

} // namespace a320
