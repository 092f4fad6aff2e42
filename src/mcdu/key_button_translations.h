#pragma once

#include <QString>
#include <optional>

namespace a320::KeyButtonTranslations {

/// The MCDU key that a key of the computer stands for. Letters and the digits of the main row
/// have none: they arrive as characters.
std::optional<QString> getBtnName(Qt::Key key, bool onNumericPad);

} // namespace a320::KeyButtonTranslations
