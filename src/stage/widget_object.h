#pragma once

#include "stage/display_object.h"

class QGraphicsProxyWidget;
class QWidget;

namespace a320 {

/// Plain events of the objects that wrap a widget.
namespace Input {
/// The user has changed the text, the selection or the value.
inline constexpr EventType Changed = "change";
inline constexpr EventType FocusIn = "focusIn";
inline constexpr EventType FocusOut = "focusOut";
/// Return in a one-line field.
inline constexpr EventType Submitted = "submit";
} // namespace Input

/// One of the toolkit's widgets on the stage, with its top left corner at the origin.
class WidgetObject : public DisplayObject {
public:
    ~WidgetObject() override;

    void setFocus();
    bool hasFocus() const;

    bool isPointerTarget() const override { return true; }

protected:
    /// Takes the widget over.
    WidgetObject(QWidget* widget, QSizeF size);

    QWidget& widget() const;
    QRectF contentBounds() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QGraphicsProxyWidget> proxy_;
};

} // namespace a320
