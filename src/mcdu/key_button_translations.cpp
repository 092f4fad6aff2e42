/*
 * Names the MCDU button that stands for a key of the computer's keyboard, from two fixed tables,
 * and gives nothing for a key in neither.
 */
#include "mcdu/key_button_translations.h"

#include <span>

namespace a320::KeyButtonTranslations {
namespace {

struct Translation {
    Qt::Key key;
    const char* btnName;
};

// Several keys may share a button, but a key needs a single entry, as the search stops at the
// first match.
constexpr Translation anywhere[] = {
    {Qt::Key_Backspace, "letter_clr"}, {Qt::Key_Space, "letter_space"},
    {Qt::Key_Up, "up_arrow"},          {Qt::Key_Down, "down_arrow"},
    {Qt::Key_Left, "left_arrow"},      {Qt::Key_PageUp, "left_arrow"},
    {Qt::Key_Right, "right_arrow"},    {Qt::Key_PageDown, "right_arrow"},
    {Qt::Key_Minus, "plus_minus"},     {Qt::Key_Equal, "plus_minus"},
    {Qt::Key_Period, "point"},         {Qt::Key_Slash, "letter_forward_slash"},
};

// Many layouts have a comma on the pad's decimal key.
constexpr Translation numericPad[] = {
    {Qt::Key_0, "number0"}, {Qt::Key_1, "number1"},       {Qt::Key_2, "number2"},
    {Qt::Key_3, "number3"}, {Qt::Key_4, "number4"},       {Qt::Key_5, "number5"},
    {Qt::Key_6, "number6"}, {Qt::Key_7, "number7"},       {Qt::Key_8, "number8"},
    {Qt::Key_9, "number9"}, {Qt::Key_Plus, "plus_minus"}, {Qt::Key_Comma, "point"},
};

std::optional<QString> lookUp(std::span<const Translation> table, Qt::Key key) {
    const auto found = std::ranges::find(table, key, &Translation::key);
    return found == table.end() ? std::nullopt : std::optional<QString>(found->btnName);
}

} // namespace

// The general table is asked first, wherever the key sits, and the pad's table only for a key on
// the pad. So Key_7 gives "number7" from the pad and nothing from elsewhere, while Key_Minus gives
// "plus_minus" from both.
std::optional<QString> getBtnName(Qt::Key key, bool onNumericPad) {
    const auto name = lookUp(anywhere, key);
    return name || !onNumericPad ? name : lookUp(numericPad, key);
}

} // namespace a320::KeyButtonTranslations
