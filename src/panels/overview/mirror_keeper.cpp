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

/// Where the window paints over it when it changes. A panel's copy is never there.
bool inView(const ScreenMirror& mirror) {
    return mirror.group() && mirror.group()->shown();
}

/// What the trainee does, whose answer the window paints in the next frame.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

void MirrorKeeper::add(ScreenMirror& mirror, double askEvery) {
    kept_.push_back({.mirror = &mirror, .askEvery = askEvery});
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
    if (isInput(event->type())) {
        answering_ = true;
    } else if (event->type() == QEvent::UpdateRequest) {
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
    lastPaint_ = now();
    // The answer to a press is all that its frame paints.
    answered_ = std::exchange(answering_, false);
    if (answered_) {
        if (owes())
            followUp();
        return;
    }
    // Asked first, so that a screen that changes in every frame cannot keep the others unasked.
    askHidden();
    if (Kept* kept = due(false))
        picture(*kept, &view);
    if (owes())
        settleLater();
}

void MirrorKeeper::onPaint(const QGraphicsView& view, const QRegion& region) {
    bool marked = false;
    for (Kept& kept : kept_)
        if (kept.mirror && inView(*kept.mirror) &&
            region.intersects(view.mapFromScene(kept.mirror->sourceArea()).boundingRect()))
            marked = kept.changed = true;
    if (marked && answered_)
        followUp();
    else if (marked)
        settleLater();
}

MirrorKeeper::Kept* MirrorKeeper::due(bool anyInterval) {
    for (std::size_t turn = 0; turn < kept_.size(); ++turn) {
        Kept& kept = kept_[(next_ + turn) % kept_.size()];
        if (!kept.mirror || !kept.mirror->shown())
            continue;
        // A screen that moves in every frame is pictured a few times a second.
        const bool rested =
            anyInterval || !inView(*kept.mirror) || now() - kept.picturedAt >= interval;
        if (kept.mirror->awaitingPicture() || (kept.changed && rested))
            return &kept;
    }
    return nullptr;
}

bool MirrorKeeper::owes() const {
    return std::ranges::any_of(kept_, [](const Kept& kept) {
        return kept.mirror && kept.mirror->shown() &&
               (kept.changed || kept.mirror->awaitingPicture());
    });
}

void MirrorKeeper::askHidden() {
    for (Kept& kept : kept_) {
        if (!kept.mirror || !kept.mirror->shown() || inView(*kept.mirror) ||
            now() - kept.askedAt < kept.askEvery)
            continue;
        kept.askedAt = now();
        if (!kept.changed && kept.mirror->outOfDate()) {
            kept.changed = true;
            settleLater();
        }
    }
}

void MirrorKeeper::picture(Kept& kept, QGraphicsView* view) {
    // The next picture begins after this one, so that a screen that changes in every frame
    // cannot keep the others waiting.
    next_ = static_cast<std::size_t>(&kept - kept_.data() + 1) % kept_.size();
    kept.changed = false;
    kept.picturedAt = now();
    ScreenMirror& mirror = *kept.mirror;
    if (!view) {
        mirror.pictureNow();
        mirror.repaintPicture();
        return;
    }
    mirror.pictureNow(view->transform().m11() * view->devicePixelRatioF());
    // The window is about to paint: this joins that frame.
    view->viewport()->update(
        view->mapFromScene(mirror.stageBounds()).boundingRect().adjusted(-1, -1, 1, 1));
}

void MirrorKeeper::settleLater() {
    if (std::exchange(settling_, true))
        return;
    Clock::instance().after(settle, *this, [this] {
        settling_ = false;
        // While frames paint anyway, what is owed goes with them.
        if (now() - lastPaint_ < settle) {
            if (owes())
                settleLater();
            return;
        }
        pictureOwed();
    });
}

void MirrorKeeper::followUp() {
    if (std::exchange(followingUp_, true))
        return;
    // Not in the clock's frame that runs right after the press, which the answer waits for.
    Clock::instance().after(2.0 / Clock::framesPerSecond, *this, [this] {
        followingUp_ = false;
        if (answering_)
            followUp();
        else
            pictureOwed();
    });
}

void MirrorKeeper::pictureOwed() {
    if (Kept* kept = due(true))
        picture(*kept, nullptr);
    // The rest, one a frame, go with the frame that this one asks for.
}

} // namespace a320
