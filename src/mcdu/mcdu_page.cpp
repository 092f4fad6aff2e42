/*
 * Supplies a page's default answers to keys and the checks for typed entries. Line-select keys
 * raise the marker at the pointer, scrolling and paging write a message, and the checks report
 * through the same scratchpad that they read for.
 */
#include "mcdu/mcdu_page.h"

#include "core/number.h"
#include "mcdu/mcdu_display_manager.h"
#include "mcdu/scratch_pad.h"

namespace a320 {

void McduPage::lsk(int) {
    display_.showMcIncorrect();
}

void McduPage::rsk(int) {
    display_.showMcIncorrect();
}

void McduPage::refuse() {
    display_.scratchPad().showMessage(ScratchPadLine::NOT_ALLOWED);
}

// Length alone decides, and digits are not checked. Five characters lose their last two, so
// "35050" also gives "FL350"; "3500" comes back unchanged.
QString McduPage::formatUserAltitudeInput(const QString& text) {
    if (text.size() == 2)
        return text + "00";
    if (text.size() == 3 || text.size() == 5)
        return "FL" + text.left(3);
    return text;
}

std::optional<double> McduPage::validateSingleNumberInput(const QString& text,
                                                          const Limits& limits) {
    ScratchPad& scratchPad = display_.scratchPad();
    // Length is judged before value: with `longest` 3, "0005" is a format error even if 5 is in
    // range.
    if (text.size() < limits.shortest || text.size() > limits.longest) {
        scratchPad.showMessage(ScratchPadLine::FORMAT_ERROR);
        return std::nullopt;
    }
    if (const double number = toNumber(text); number >= limits.lowest && number <= limits.highest) {
        // This removes the whole entry, even when only one side of it was checked.
        scratchPad.clear();
        return number;
    }
    scratchPad.showMessage(ScratchPadLine::ENTRY_OUT_OF_RANGE);
    return std::nullopt;
}

std::optional<double> McduPage::validateLeftNumberInput(const QString& text, const Limits& limits) {
    // Without a slash the whole text counts as the left side.
    const QString side = text.section('/', 0, 0);
    return side.isEmpty() ? std::nullopt : validateSingleNumberInput(side, limits);
}

std::optional<double> McduPage::validateRightNumberInput(const QString& text,
                                                         const Limits& limits) {
    // Exactly one slash is needed: "250/35" gives "35", while "250" and "1/2/3" give nothing.
    const QString side = text.count('/') == 1 ? text.section('/', 1) : QString();
    return side.isEmpty() ? std::nullopt : validateSingleNumberInput(side, limits);
}

} // namespace a320
