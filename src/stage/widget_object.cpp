#include "stage/widget_object.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QWidget>

namespace a320 {

WidgetObject::WidgetObject(QWidget* widget, QSizeF size)
    : proxy_(std::make_unique<QGraphicsProxyWidget>(&item())) {
    widget->setAttribute(Qt::WA_TranslucentBackground);
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    widget->setFixedSize(size.toSize());
    // The proxy passes its focus only to a widget that had it before.
    widget->setFocus();
    proxy_->setWidget(widget);
    proxy_->clearFocus();
    proxy_->installEventFilter(this);
}

WidgetObject::~WidgetObject() {
    // A dying widget loses its focus and says so, when nobody should hear of it any more.
    proxy_->removeEventFilter(this);
    widget().disconnect(this);
}

QWidget& WidgetObject::widget() const {
    return *proxy_->widget();
}

void WidgetObject::setFocus() {
    proxy_->setFocus();
}

bool WidgetObject::hasFocus() const {
    return proxy_->hasFocus();
}

QRectF WidgetObject::contentBounds() const {
    return proxy_ ? proxy_->geometry() : QRectF();
}

bool WidgetObject::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        dispatch(Input::FocusIn);
    else if (event->type() == QEvent::FocusOut)
        dispatch(Input::FocusOut);
    return false;
}

} // namespace a320
