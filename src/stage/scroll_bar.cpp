/*
 * Shows a text field's own scroll bar as a separate, styled one. The range and value are copied
 * from the field's bar, and moves of this bar are passed back to it.
 */
#include "stage/scroll_bar.h"

#include <QScrollBar>

namespace a320 {

ScrollBar::ScrollBar(QSizeF size, Colour thumb) : WidgetObject(new QScrollBar, size) {
    // With nothing to scroll the bar is disabled, which the style sheet shows as a transparent
    // thumb.
    bar().setRange(0, 0);
    bar().setEnabled(false);
    bar().setStyleSheet(QStringLiteral(R"(
        QScrollBar { background: transparent; border: none; }
        QScrollBar::handle { background: %1; border-radius: 3px; margin: 1px; min-height: 18px; }
        QScrollBar::handle:disabled { background: transparent; }
        QScrollBar::add-line, QScrollBar::sub-line { height: 0; }
        QScrollBar::add-page, QScrollBar::sub-page { background: transparent; })")
                            .arg(toQColor(thumb).name()));
}

void ScrollBar::setScrollTarget(const InputField& field) {
    QScrollBar* const target = field.ownScrollBar();
    if (!target)
        return;
    const auto followValue = [this, target] { bar().setValue(target->value()); };
    const auto followRange = [this, target, followValue] {
        // The range goes before the value, which Qt clamps to it: in a range of 0 to 0, a value of
        // 5 would become 0.
        bar().setRange(target->minimum(), target->maximum());
        bar().setPageStep(target->pageStep());
        followValue();
        bar().setEnabled(target->maximum() > 0);
    };
    followRange();
    connect(target, &QScrollBar::rangeChanged, this, followRange);
    connect(target, &QScrollBar::valueChanged, &bar(), &QScrollBar::setValue);
    field.whenScrolled(*this, followValue);
    // The bars set each other without looping, since valueChanged is sent only when the value
    // differs.
    connect(&bar(), &QScrollBar::valueChanged, target, &QScrollBar::setValue);
}

int ScrollBar::value() const {
    return bar().value();
}

int ScrollBar::maximum() const {
    return bar().maximum();
}

QScrollBar& ScrollBar::bar() const {
    return static_cast<QScrollBar&>(widget());
}

} // namespace a320
