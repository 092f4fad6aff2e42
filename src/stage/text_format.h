#pragma once

#include "stage/paint.h"

#include <QString>
#include <vector>

namespace a320 {

enum class Face {
    Display,     ///< monospaced: the screens and readouts
    DisplayBold, ///< the same, heavier
    Legend,      ///< proportional, for dense labels on screens
    Placard,     ///< proportional and bold: panel lettering and button legends
    Prose,       ///< the trainer's own interface
    ProseBold,
    McduLarge,
    McduSmall, ///< smaller letters in cells as wide as the large ones
};

enum class Align { Left, Centre, Right };

/// What of a text lies at its field's y. A line's capitals are centred in its pitch.
enum class Anchor { Top, Middle, Baseline };

struct TextFormat {
    Face face = Face::Prose;
    /// The height of the em. Capitals are about three quarters of it.
    double size = 13;
    Colour colour = 0xFFFFFF;
    Align align = Align::Left;
    Anchor anchor = Anchor::Top;
    double letterSpacing = 0;
    /// From baseline to baseline; 0 gives 1.3 times the size.
    double pitch = 0;
    bool underline = false;
    bool italic = false;

    TextFormat in(Colour value) const { return with(&TextFormat::colour, value); }
    TextFormat sized(double value) const { return with(&TextFormat::size, value); }
    TextFormat faced(Face value) const { return with(&TextFormat::face, value); }
    TextFormat aligned(Align value) const { return with(&TextFormat::align, value); }
    TextFormat anchored(Anchor value) const { return with(&TextFormat::anchor, value); }
    TextFormat spaced(double value) const { return with(&TextFormat::letterSpacing, value); }
    TextFormat pitched(double value) const { return with(&TextFormat::pitch, value); }
    TextFormat underlined() const { return with(&TextFormat::underline, true); }
    TextFormat left() const { return aligned(Align::Left); }
    TextFormat centred() const { return aligned(Align::Centre); }
    TextFormat right() const { return aligned(Align::Right); }

    bool operator==(const TextFormat&) const = default;

private:
    template <typename T>
    TextFormat with(T TextFormat::*field, T value) const {
        TextFormat changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// A stretch of text in one format.
struct TextRun {
    QString text;
    TextFormat format;
    bool operator==(const TextRun&) const = default;
};

using TextRuns = std::vector<TextRun>;

} // namespace a320
