#include "panels/overview/mirror_keeper.h"

#include "platform/clock.h"
#include "stage/stage.h"

#include <QGraphicsView>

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
    kept_.push_back({&mirror});
}

void MirrorKeeper::watch(Stage& stage) {
    if (scene_ == &stage.scene())
        return;
    if (scene_)
        disconnect(scene_, nullptr, this, nullptr);
    scene_ = &stage.scene();
    connect(scene_, &QGraphicsScene::changed, this, &MirrorKeeper::onSceneChanged);
}

void MirrorKeeper::onSceneChanged(const QList<QRectF>& rects) {
    QList<QRectF> repainted;
    for (Kept& kept : kept_) {
        if (!kept.mirror || !inView(*kept.mirror))
            continue;
        const QRectF source = kept.mirror->sourceArea();
        if (std::ranges::none_of(rects,
                                 [&](const QRectF& rect) { return rect.intersects(source); }))
            continue;
        if (now() - kept.pictured >= interval) {
            picture(kept, &repainted);
        } else if (!kept.waiting) {
            kept.waiting = true;
            callBackAt(kept.pictured + interval);
        }
    }
    checkHidden(&repainted);
    // The views gather this turn's changes now, so the small screens paint in the same frame as
    // the big ones.
    if (!repainted.isEmpty() && scene_)
        for (QGraphicsView* view : scene_->views())
            view->updateScene(repainted);
}

void MirrorKeeper::checkHidden(QList<QRectF>* repainted) {
    if (now() - hiddenChecked_ < interval) {
        if (!hiddenWaiting_) {
            hiddenWaiting_ = true;
            callBackAt(hiddenChecked_ + interval);
        }
        return;
    }
    hiddenChecked_ = now();
    hiddenWaiting_ = false;
    for (Kept& kept : kept_)
        if (kept.mirror && !inView(*kept.mirror) &&
            kept.mirror->signature() != kept.mirror->knownSignature())
            picture(kept, repainted);
}

void MirrorKeeper::picture(Kept& kept, QList<QRectF>* repainted) {
    kept.pictured = now();
    kept.waiting = false;
    kept.mirror->setKnownSignature(kept.mirror->signature());
    kept.mirror->refresh(repainted == nullptr);
    if (repainted)
        repainted->append(kept.mirror->stageBounds());
}

void MirrorKeeper::callBackAt(double seconds) {
    if (due_ && *due_ <= seconds)
        return;
    due_ = seconds;
    Clock::instance().after(std::max(0.0, seconds - now()), *this, [this, seconds] {
        if (due_ == seconds) {
            due_.reset();
            onDue();
        }
    });
}

void MirrorKeeper::onDue() {
    for (Kept& kept : kept_) {
        if (!kept.waiting || !kept.mirror)
            continue;
        if (now() - kept.pictured >= interval)
            picture(kept, nullptr);
        else
            callBackAt(kept.pictured + interval);
    }
    if (hiddenWaiting_) {
        hiddenChecked_ = -1e9;
        checkHidden(nullptr);
    }
}

} // namespace a320
