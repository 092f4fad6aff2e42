/*
 * Draws a table of flight modes in five columns and three lines. Constant tables list what a cell
 * can show, and addCell turns a table into a clip with a blank frame and then a frame for each
 * entry, labelled by labelOf and drawn by drawMode. The function cell gives the geometry that
 * modes, separators and change boxes share. addFlightModeAnnunciator puts the separators down
 * first, because modes that span two columns blot out the line beneath them, and the change boxes
 * last.
 */
#include "displays/drawings/pfd.h"

namespace a320::pfd {
namespace {

using namespace Colours;

/// The edges of the five columns: thrust, vertical, lateral, approach and engagement.
constexpr double edges[] = {-7, 57, 125, 187, 247, 307};
constexpr double firstLineY = 3;
constexpr double linePitch = 14;
const TextFormat lettering = glass::label.sized(11.5).pitched(linePitch - 1);
/// A new mode stays boxed for ten seconds.
constexpr int boxedFrames = 10 * Clock::framesPerSecond;

/// Columns and lines count from 1.
constexpr QRectF cell(int column, int line, int columns = 1, int lines = 1) {
    const double left = edges[column - 1];
    return {left + 2, firstLineY + (line - 1.5) * linePitch, edges[column - 1 + columns] - left - 4,
            lines * linePitch};
}

// Boxed and AmberBoxed give a mode a lasting box of its own, apart from the change box. TwoColumns
// also takes the next column, so it cannot be used in the last one.
enum Look { Plain, Boxed, AmberBoxed, TwoColumns };

// A line break in the text makes the mode two lines high. The value may be empty but not null,
// because drawMode reads its first character.
struct Mode {
    const char* text;
    Colour colour = GREEN;
    Look look = Plain;
    /// A selected value that follows the text in cyan.
    const char* value = "";
    /// Only where the text would not give a label of its own.
    const char* label = nullptr;
};

constexpr Mode thrustModes[] = {
    {"SPEED"},
    {"MACH"},
    {"THR CLB"},
    {"THR IDLE"},
    {"THR MCT"},
    {"THR LVR"},
    {"MAN\nTOGA", WHITE, Boxed},
    {"MAN\nFLX", WHITE, Boxed, "+50"},
    {"MAN\nMCT", WHITE, Boxed},
    {"MAN\nTHR", WHITE, AmberBoxed},
    {"A.FLOOR", GREEN, AmberBoxed},
    {"TOGA LK", GREEN, AmberBoxed},
};

constexpr Mode thrustMessages[] = {
    {"LVR CLB", WHITE}, {"LVR MCT", WHITE}, {"LVR ASYM", AMBER}, {"THR LK", AMBER}};

// The three V/S entries would share the label VS, so two of them carry labels of their own.
constexpr Mode verticalModes[] = {
    {"SRS"},
    {"CLB"},
    {"OP CLB"},
    {"EXP CLB"},
    {"ALT*"},
    {"ALT"},
    {"ALT CRZ"},
    {"ALT CST*"},
    {"ALT CST"},
    {"DES"},
    {"OP DES"},
    {"EXP DES"},
    {"V/S", GREEN, Plain, "+0"},
    {"V/S", GREEN, Plain, "+1000", "VS_CLIMB"},
    {"V/S", GREEN, Plain, "-700", "VS_DESCENT"},
    {"FPA", GREEN, Plain, "-3.0°"},
    {"G/S*"},
    {"G/S"},
    {"FINAL"},
    {"TCAS"},
    {"FINAL APP", GREEN, TwoColumns},
    {"LAND", GREEN, TwoColumns},
    {"FLARE", GREEN, TwoColumns},
    {"ROLL OUT", GREEN, TwoColumns},
};

constexpr Mode armedVerticalModes[] = {
    {"CLB", CYAN},   {"ALT", CYAN},       {"ALT", MAGENTA, Plain, "", "ALT_CST"},
    {"DES", CYAN},   {"G/S", CYAN},       {"ALT G/S", CYAN},
    {"FINAL", CYAN}, {"ALT FINAL", CYAN}, {"OP CLB", CYAN},
};

constexpr Mode messages[] = {
    {"USE MAN PITCH TRIM", AMBER, TwoColumns}, {"MAN PITCH TRIM ONLY", RED, TwoColumns},
    {"DECELERATE", WHITE, TwoColumns},         {"MORE DRAG", WHITE, TwoColumns},
    {"SET GREEN DOT SPD", WHITE, TwoColumns},  {"SET HOLD SPEED", WHITE, TwoColumns},
    {"CHECK APP SEL", WHITE, TwoColumns},      {"VERT DISCONT AHEAD", AMBER, TwoColumns},
};

constexpr Mode lateralModes[] = {{"RWY"},  {"RWY TRK"}, {"NAV"},     {"HDG"},   {"TRACK"},
                                 {"LOC*"}, {"LOC"},     {"APP NAV"}, {"GA TRK"}};
constexpr Mode armedLateralModes[] = {{"NAV", CYAN}, {"LOC", CYAN}, {"APP NAV", CYAN}};

constexpr Mode categories[] = {{"CAT 1", WHITE}, {"CAT 2", WHITE}, {"CAT 3", WHITE}};
constexpr Mode redundancies[] = {{"SINGLE", WHITE}, {"DUAL", WHITE}};
// The values begin with a space because drawMode puts nothing between text and value.
constexpr Mode minima[] = {{"DH", WHITE, Plain, " 100"},
                           {"MDA", WHITE, Plain, " 400"},
                           {"NO DH", WHITE},
                           {"BARO", WHITE, Plain, " 400"},
                           {"RADIO", WHITE, Plain, " 100"}};

constexpr Mode autopilots[] = {{"AP1", WHITE}, {"AP2", WHITE}, {"AP1+2", WHITE}};
constexpr Mode directors[] = {
    {"1 FD 2", WHITE}, {"1 FD 1", WHITE}, {"2 FD 2", WHITE}, {"1 FD -", WHITE}, {"- FD 2", WHITE}};
// Both texts would give the label ATHR, so the cyan one is labelled separately.
constexpr Mode autothrust[] = {{"A/THR", WHITE}, {"A/THR", CYAN, Plain, "", "ATHR_ARMED"}};

/// "THR CLB" is THR_CLB, "G/S*" is GS_STAR, "AP1+2" is AP1_2 and "1 FD -" is 1_FD.
QString labelOf(const Mode& mode) {
    if (mode.label)
        return mode.label;
    // Slashes go before other signs become spaces, so V/S gives VS and not V_S. simplified() then
    // trims the ends and closes up runs of spaces: "- FD 2" gives FD_2, and the line break in
    // "MAN\nTOGA" ends as one underscore.
    QString words = QString(mode.text).remove('/').replace('*', " STAR");
    for (QChar& character : words)
        if (!character.isLetterOrNumber())
            character = ' ';
    return words.simplified().replace(' ', '_');
}

void drawMode(Sprite& frame, const Mode& mode, int column, int line) {
    const QString text = mode.text;
    const QRectF area =
        cell(column, line, mode.look == TwoColumns ? 2 : 1, text.contains('\n') ? 2 : 1);
    // Columns count from 1 but edges from 0, so edges[column] is the right edge of this column.
    if (mode.look == TwoColumns) // Blots out the line between the two.
        frame.graphics().rect(centred({edges[column], area.center().y()}, 3, linePitch + 2),
                              filled(glass::black));
    else if (mode.look != Plain)
        frame.graphics().rect(area.adjusted(1, 0, -1, 0),
                              glass::line(mode.look == Boxed ? WHITE : AMBER, 1.1).sharp());

    auto& field = frame.addText(area.center(), text, lettering.in(mode.colour));
    // Text that fills its cell would touch the box, so the looks other than Plain give up 6 units
    // of width and not 3.
    field.fitInto(area.width() - (mode.look == Plain ? 3 : 6));
    if (*mode.value)
        field.setRuns({{text, lettering.in(mode.colour)}, {mode.value, lettering.in(CYAN)}});
}

Clip& addCell(Sprite& page, const QString& name, int column, int line,
              std::span<const Mode> modes) {
    auto& clip = page.add<Clip>(name);
    // The blank is frame 1. Labels must differ within a table, since they are what tells its
    // frames apart.
    clip.addBlankFrame("BLANK");
    for (const Mode& mode : modes)
        drawMode(clip.addFrame<Sprite>(labelOf(mode)), mode, column, line);
    return clip;
}

/// Gives a clip an origin and a scale of its own, and leaves its picture where it is.
void moveOrigin(Clip& clip, QPointF origin, double scale) {
    clip.setPos(origin);
    clip.setScale(scale);
    // The frames get the inverse of the clip's transform. With origin 83.7 and scale 1.219788 a
    // frame goes to x = -68.62, and a point at 91 still comes out at 83.7 + 1.219788 * (74.60 -
    // 68.62), about 91. This reaches the frames present now, so they have to be added before the
    // call.
    for (DisplayObject* frame : clip.children()) {
        frame->setPos(-origin / scale);
        frame->setScale(1 / scale);
    }
}

/// Playing it shows the box until its frames have run out.
void addChangeBox(Sprite& page, const QString& name, const QRectF& area) {
    auto& box = page.add<Clip>(name);
    box.graphics().rect(area, glass::line(WHITE, 1.1).sharp());
    box.addFrames({"BLANK", "BOX"});
    // The extra frame is the blank one. At 20 frames a second there would be 201 frames, with the
    // box showing from 2 to 201.
    box.setTotalFrames(1 + boxedFrames);
    // Frame 1 is the resting state: arriving there hides the box and stops the clip, so playback
    // that comes round to it ends by itself.
    box.onFrame([&box](int frame) {
        box.graphics().setVisible(frame > 1);
        if (frame == 1)
            box.stop();
    });
}

void drawSeparator(Shape& shape, int afterColumn) {
    // The line runs from y = -4 to y = 38, past the three lines of text.
    rule(shape, {edges[afterColumn], cell(1, 1).top()}, {edges[afterColumn], cell(1, 3).bottom()},
         glass::grey);
}

} // namespace

void addFlightModeAnnunciator(Sprite& page) {
    Shape& separators = page.addShape();
    for (const int column : {1, 3, 4})
        drawSeparator(separators, column);
    // The line after column 2 has a clip of its own so that it can be switched off alone. The blot
    // in drawMode hides just 16 units of its height.
    auto& second = page.add<Clip>("fma_white_line2");
    drawSeparator(second.addFrame("WHITE"), 2);
    second.addBlankFrame("OFF");

    addCell(page, "fma1", 1, 1, thrustModes);
    addCell(page, "fma1b", 1, 3, thrustMessages);
    moveOrigin(addCell(page, "fma2", 2, 1, verticalModes), {83.7, 0.65}, 1.219788);
    addCell(page, "fma2b", 2, 2, armedVerticalModes);
    addCell(page, "fma2c", 2, 3, messages);
    addCell(page, "fma3", 3, 1, lateralModes);
    addCell(page, "fma3b", 3, 2, armedLateralModes);
    addCell(page, "fma4a", 4, 1, categories);
    addCell(page, "fma4b", 4, 2, redundancies);
    addCell(page, "fma4c", 4, 3, minima);
    addCell(page, "fma5a", 5, 1, autopilots);
    addCell(page, "fma5b", 5, 2, directors);
    addCell(page, "fma5c", 5, 3, autothrust);

    addChangeBox(page, "fma1_box", cell(1, 1));
    addChangeBox(page, "fma2_box", cell(2, 1));
    addChangeBox(page, "fma2_box_large", cell(2, 1, 2));
    addChangeBox(page, "fma3_box", cell(3, 1));
    addChangeBox(page, "fma4a_box", cell(4, 1));
}

} // namespace a320::pfd
