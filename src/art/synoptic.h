#pragma once

#include "art/synoptic_places.h"
#include "stage/clip.h"

/// The symbols of the system pages. Like things get like frame labels, and frame 1 is always the
/// state of normal flight.
namespace a320::synoptic {

/// A frame that shows a symbol in one colour, or not at all.
struct Ink {
    const char* label;
    std::optional<Colour> colour;
};

inline constexpr Ink green{"GREEN", Colours::GREEN};
inline constexpr Ink amber{"AMBER", Colours::AMBER};
inline constexpr Ink white{"WHITE", Colours::WHITE};
inline constexpr Ink cyan{"CYAN", Colours::CYAN};
inline constexpr Ink off{"OFF", std::nullopt};

using Inks = std::vector<Ink>;

/// The usual sets of frames, by what frame 1 shows.
inline const Inks normallyGreen{green, amber, off};
inline const Inks normallyWhite{white, amber, green, off};
inline const Inks normallyOff{off, green, amber};

/// A frame of a legend whose words change.
struct Wording {
    QString label;
    QString text;
    Colour colour = Colours::GREEN;
};

/// The way a pipe runs through a valve.
enum class Pipe { Vertical, Horizontal };
enum class Normally { Open, Closed };

using Points = QList<QPointF>;
using Drawing = std::function<void(Sprite&)>;

/// Gives the clip a frame for each ink, and one drawing that serves them all, which keeps a page
/// of a hundred symbols quick to build.
Sprite& addInked(Clip& clip, const Inks& inks);
/// Black glass over whatever lies below. It stays black under a tint.
void addBlackout(Sprite& parent, const QRectF& area);
void addBlackout(Sprite& parent, const QPainterPath& area);
/// A triangle whose base is centred on `base`.
Points arrowHead(QPointF base, Heading heading, double length = arrowLength);

/// Fills a page, or any sprite on one. What is added later lies on top.
class Page {
public:
    explicit Page(Sprite& root) : root_(root) {}

    Sprite& root() const { return root_; }

    // What no drill changes.

    /// The opaque ground of a system page.
    void ground();
    /// The ground, and the page's underlined name.
    void open(const QString& title, QPointF pos);
    /// Lies under every symbol and text.
    Shape& fixed() { return root_.graphics(); }
    TextField& text(QPointF pos, const QString& words, const TextFormat& format = glass::label);
    /// Starts at `pos`.
    TextField& unit(QPointF pos, const QString& words);

    /// A number that drills write. It ends at `pos` unless the format says otherwise.
    TextField& value(const QString& name, QPointF pos, const QString& resting,
                     const TextFormat& format = glass::value.right());

    // Clips with a frame for each ink.

    /// An empty clip, for frames of the caller's own.
    Clip& clip(const QString& name, QPointF pos = {});
    /// Any drawing, around `pos`. The inks replace its own colours.
    Clip& figure(const QString& name, QPointF pos, const Inks& inks, const Drawing& draw);
    Clip& line(const QString& name, QPointF from, QPointF to, const Inks& inks = normallyGreen);
    Clip& line(const QString& name, const Points& points, const Inks& inks = normallyGreen);
    Clip& arrow(const QString& name, QPointF base, Heading heading,
                const Inks& inks = normallyGreen);
    Clip& legend(const QString& name, QPointF pos, const QString& words,
                 const Inks& inks = normallyWhite, const TextFormat& format = glass::label);
    /// A legend on a grey bar: GREEN, AMBER.
    Clip& bus(const QString& name, const QRectF& bar, const QString& words,
              const TextFormat& format = glass::label);
    /// The frame around readings: GREY, AMBER, OFF.
    Clip& box(const QString& name, const QRectF& rect);
    /// A unit that starts at `pos`: CYAN, AMBER, OFF.
    Clip& unit(const QString& name, QPointF pos, const QString& words);

    // Clips whose picture changes.

    Clip& legend(const QString& name, QPointF pos, const std::vector<Wording>& wordings,
                 const TextFormat& format = glass::label);
    /// OPEN_GREEN, CLOSED_GREEN, OPEN_AMBER, CLOSED_AMBER, TRANSIT. The first two change places
    /// for a valve that is normally closed.
    Clip& valve(const QString& name, QPointF pos, Pipe pipe, Normally normally = Normally::Open);
    /// ON, OFF, LO, and OFF_GREEN for a pump that its automatic control has stopped.
    Clip& pump(const QString& name, QPointF pos, bool normallyOn = true);

    // Clips that start hidden.

    /// A legend that only shows when there is something to tell.
    Clip& flag(const QString& name, QPointF pos, const QString& words,
               const TextFormat& format = glass::label, const Inks& inks = {amber, green, white});
    /// Blacks out an area and writes in its middle: by default the amber crosses of lost data.
    Clip& cover(const QString& name, const QRectF& area, const QString& words = "XX",
                const Inks& inks = {amber}, const TextFormat& format = glass::value);
    /// The two amber dashes across the last digits of a value that has lost accuracy.
    Clip& dashes(const QString& name, QPointF pos, double width);
    /// The open amber box under a quantity that is not all usable.
    Clip& halfBox(const QString& name, const QRectF& box);

private:
    Sprite& root_;
};

} // namespace a320::synoptic
