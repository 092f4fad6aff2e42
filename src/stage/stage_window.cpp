/*
 * Scales the stage to the window and turns Qt's mouse, wheel and key events into calls on the
 * stage and its pointer router. Mouse and wheel events go to QGraphicsView, and so to embedded
 * widgets, when a widget is hovered or holds the mouse. Keys go either to the focused item or to
 * the stage. The router must know the current position before hovered() can be relied on, which
 * sets the order of steps in the handlers.
 */
#include "stage/stage_window.h"

#include "stage/stage.h"
#include "stage/widget_object.h"

#include <QMouseEvent>
#include <QScreen>
#include <QtMath>

namespace a320 {
namespace {

// Leaves room for the title bar and the window's frame.
constexpr double shareOfScreen = 0.94;

void sendKey(Stage& stage, EventType type, const QKeyEvent& source) {
    KeyEvent event(type);
    event.key = static_cast<Qt::Key>(source.key());
    event.modifiers = source.modifiers();
    event.text = source.text();
    stage.dispatch(event);
}

} // namespace

StageWindow::StageWindow(Stage& stage) : QGraphicsView(&stage.scene()), stage_(stage) {
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(NoAnchor);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setPalette(QPalette(Qt::black));
    setMinimumSize(Stage::area.size().toSize() / 2);
    // Without tracking, moves would arrive only while a button is held, and hovering would go
    // unnoticed.
    viewport()->setMouseTracking(true);
    stage_.pointer().lookChanged = [this] { updateCursor(); };
}

StageWindow::~StageWindow() {
    // The callback captures this window, and the stage is not owned by it.
    stage_.pointer().lookChanged = nullptr;
}

// With 1920 by 1080 available, the room is 1804.8 by 1015.2 and the height decides: the window
// becomes 1354 by 1015.
void StageWindow::showFitted() {
    const QSizeF room = QSizeF(screen()->availableSize()) * shareOfScreen;
    resize(Stage::area.size().scaled(room, Qt::KeepAspectRatio).toSize());
    show();
}

void StageWindow::fitStage() {
    // A window of 1920 by 1080 gives min(1.875, 1.40625), so the stage is 1440 wide and 480 pixels
    // are spare, 240 at each side.
    const double scale = std::min(width() / Stage::area.width(), height() / Stage::area.height());
    // The viewport is exactly the stage, so whatever lies beside the stage is never painted.
    const int spareX = std::max(0, width() - qCeil(Stage::area.width() * scale));
    const int spareY = std::max(0, height() - qCeil(Stage::area.height() * scale));
    setViewportMargins(spareX / 2, spareY / 2, spareX - spareX / 2, spareY - spareY / 2);
    setTransform(QTransform::fromScale(scale, scale));
}

void StageWindow::updateCursor() {
    constexpr Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::IBeamCursor,
                                          Qt::BlankCursor};
    // The value of look() is the index, so the table has to keep the order of that enum.
    const auto shape = shapes[static_cast<int>(stage_.pointer().look())];
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}

QPointF StageWindow::toViewport(QPointF stagePos) const {
    return viewportTransform().map(stagePos);
}

QPointF StageWindow::toStage(const QSinglePointEvent& event) const {
    return viewportTransform().inverted().map(event.position());
}

bool StageWindow::overWidget() const {
    return dynamic_cast<const WidgetObject*>(stage_.pointer().hovered()) != nullptr;
}

bool StageWindow::widgetHoldsPointer() const {
    return scene()->mouseGrabberItem() != nullptr;
}

bool StageWindow::event(QEvent* event) {
    // resizeEvent() would report the viewport, whose size fitStage() itself changes through the
    // margins.
    if (event->type() == QEvent::Resize)
        fitStage();
    return QGraphicsView::event(event);
}

bool StageWindow::viewportEvent(QEvent* event) {
    // A lifted finger stays where it was, so that a guard can open under it.
    if (event->type() == QEvent::Leave && !touched_)
        stage_.pointer().leave();
    return QGraphicsView::viewportEvent(event);
}

void StageWindow::paintEvent(QPaintEvent* event) {
    ++paintCount_;
    QGraphicsView::paintEvent(event);
}

void StageWindow::mouseMoveEvent(QMouseEvent* event) {
    touched_ = event->pointerType() == QPointingDevice::PointerType::Finger;
    // Asked before and after the move, so that a widget also gets the move that leaves it.
    const bool wasOverWidget = overWidget();
    stage_.pointer().move(toStage(*event));
    if (wasOverWidget || overWidget() || widgetHoldsPointer())
        QGraphicsView::mouseMoveEvent(event);
}

void StageWindow::routePress(const QMouseEvent& event, const std::function<void()>& passToWidget) {
    if (event.button() != Qt::LeftButton)
        return;
    touched_ = event.pointerType() == QPointingDevice::PointerType::Finger;
    if (widgetHoldsPointer()) { // An open list, which lies over everything.
        passToWidget();
        return;
    }
    const QPointF pos = toStage(event);
    // A finger can land without a move before it, and hovered() would then still tell of the last
    // place.
    if (pos != stage_.pointer().pos())
        stage_.pointer().move(pos);
    if (overWidget())
        passToWidget();
    else
        stage_.clearFocus();
    stage_.pointer().press(pos);
}

void StageWindow::mousePressEvent(QMouseEvent* event) {
    routePress(*event, [&] { QGraphicsView::mousePressEvent(event); });
}

// Qt sends this in place of the second press of a quick pair, which would otherwise be lost to the
// stage.
void StageWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    routePress(*event, [&] { QGraphicsView::mouseDoubleClickEvent(event); });
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Read before the view handles the release, which may end the grab. A press that went to an
    // open list alone never reached the router, so its release is kept from it too.
    const bool forWidgetOnly = widgetHoldsPointer() && !stage_.pointer().pressed();
    if (widgetHoldsPointer())
        QGraphicsView::mouseReleaseEvent(event);
    if (!forWidgetOnly)
        stage_.pointer().release(toStage(*event));
}

// An angle of 120 is one notch, and -60 is half a notch the other way.
void StageWindow::wheelEvent(QWheelEvent* event) {
    constexpr double anglePerNotch = 120;
    if (overWidget() || widgetHoldsPointer())
        QGraphicsView::wheelEvent(event);
    else
        stage_.pointer().wheel(toStage(*event), event->angleDelta().y() / anglePerNotch);
}

void StageWindow::keyPressEvent(QKeyEvent* event) {
    if (scene()->focusItem())
        QGraphicsView::keyPressEvent(event);
    else
        sendKey(stage_, Keyboard::Down, *event);
}

void StageWindow::keyReleaseEvent(QKeyEvent* event) {
    if (scene()->focusItem())
        QGraphicsView::keyReleaseEvent(event);
    else
        sendKey(stage_, Keyboard::Up, *event);
}

} // namespace a320
