/*
 * Lays out five toggles side by side and keeps at most one on frame 2, with none selected at the
 * start.
 */
#include "trainer/side_pages/widgets/switch_buttons.h"

#include "trainer/side_pages/drawings/widgets.h"

namespace a320 {

SwitchPanel::SwitchPanel() {
    constexpr int buttons = 5;
    constexpr QSizeF cell(28, 28);
    for (int index = 0; index < buttons; ++index) {
        auto& button = addAt<Clip>({index * cell.width(), 0}, "btn" + QString::number(index + 1));
        drawRadioToggle(button, cell);
        button.on(Pointer::Click, this, [this, &button] {
            // Old button first: a second click on the selected one then still ends on frame 2.
            if (Clip* before = std::exchange(selected_, &button))
                before->gotoAndStop(1);
            button.gotoAndStop(2);
        });
    }
}

} // namespace a320
