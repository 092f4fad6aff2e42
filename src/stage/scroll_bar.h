#pragma once

#include "stage/input_field.h"

namespace a320 {

/// A slim vertical scroll bar for an input field of several lines.
class ScrollBar : public WidgetObject {
public:
    ScrollBar(QSizeF size, Colour thumb);

    void setScrollTarget(const InputField& field);

    int value() const;
    int maximum() const;

private:
    QScrollBar& bar() const;
};

} // namespace a320
