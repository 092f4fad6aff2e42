/*
 * Keeps one drawn shape under the pointer in place of the system's own. setCursor() removes the
 * old shape before it draws another, and the stage's move and leave events then place or hide it.
 */
#include "core/cursor_manager.h"

#include "core/drawings/cursors.h"
#include "stage/stage.h"

namespace a320 {

void CursorManager::initialise(Sprite& surface) {
    theStage_ = &surface;
    stage_ = surface.stage();
}

void CursorManager::setCursor(CursorId id) {
    if (!stage_)
        throw Error("CursorManager() class not initialised with stage instance.");
    // The normal cursor is let through even when it is current, since it only removes.
    if (id != NORMAL_CURSOR && id == currentCursorType_)
        return;
    removeCursor();
    if (id != NORMAL_CURSOR && theStage_)
        showCursor(id);
}

void CursorManager::showCursor(CursorId id) {
    currentCursor_ = std::make_unique<Shape>();
    drawCursor(*currentCursor_, id);
    currentCursor_->setTakesPointer(false);
    theStage_->addChild(*currentCursor_);
    stage_->on(Pointer::Move, this, &CursorManager::onMouseMove);
    stage_->on(Pointer::Leave, this, &CursorManager::onMouseLeave);
    currentCursorType_ = id;
    // Places the shape at once instead of waiting for the first move.
    onMouseMove();
}

void CursorManager::removeCursor() {
    if (!currentCursor_)
        return;
    // The handlers go before the shape, because onMouseLeave() uses it without a check.
    stage_->off(this);
    currentCursor_.reset();
    currentCursorType_ = NORMAL_CURSOR;
    stage_->pointer().setSystemPointerVisible(true);
}

void CursorManager::onMouseMove() {
    if (!currentCursor_ || !theStage_)
        return;
    currentCursor_->setPos(theStage_->pointerPos());
    currentCursor_->show();
    stage_->pointer().setSystemPointerVisible(false);
}

void CursorManager::onMouseLeave() {
    currentCursor_->hide();
    stage_->pointer().setSystemPointerVisible(true);
}

} // namespace a320
