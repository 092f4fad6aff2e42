#pragma once

#include "stage/text_format.h"

#include <QFont>
#include <QRawFont>
#include <optional>

namespace a320 {

/// Fonts come only in whole pixel sizes, so text is set this many times too large and scaled down.
inline constexpr double textOversize = 4;

/// The embedded font for a format, `textOversize` times its size.
QFont oversizeFont(const TextFormat& format);

/// A face that needs neither kerning nor ligatures, so that its glyphs can be set one by one.
struct PlainFont {
    QRawFont letters;
    /// For the characters that `letters` lacks.
    QRawFont symbols;
    /// Added to every glyph's advance.
    double spacing;
    bool monospaced;
};

/// Also `textOversize` times the format's size. Nothing for prose.
std::optional<PlainFont> plainFont(const TextFormat& format);

/// The embedded font at its true size, for widgets.
QFont widgetFont(const TextFormat& format);

/// The width of one character cell of a monospaced format.
double cellWidth(const TextFormat& format);

} // namespace a320
