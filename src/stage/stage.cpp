#include "stage/stage.h"

#include "stage/hit_test.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>

namespace a320 {

Stage::Stage() : scene_(std::make_unique<QGraphicsScene>(area)), pointer_(*this) {
    // An index would be rebuilt for every moving tape, and the hit test is our own anyway.
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_->addItem(&item());
    linked_ = true;
    setName("stage");
    setStage(this);

    // Widgets take the focus only in an active scene, and a window without a desktop never is.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(scene_.get(), &activate);
}

Stage::~Stage() {
    setStage(nullptr);
    scene_->removeItem(&item());
    releaseChildren();
}

std::vector<DisplayObject*> Stage::objectsUnderPoint(QPointF point) {
    return drawnObjectsAt(*this, point);
}

void Stage::clearFocus() {
    scene_->setFocusItem(nullptr);
}

} // namespace a320
