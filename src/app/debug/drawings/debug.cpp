/*
 * Builds the looks and the child controls of the debug tools, but none of their behaviour.
 * ObjectControlPanel later finds its controls by the names given here, so a name must change in
 * both places. The findings box instead receives its parts by reference, and has its frame drawn
 * separately once the height of its text is known.
 */
#include "app/debug/drawings/debug.h"

#include "art/ui.h"
#include "stage/clip.h"
#include "stage/combo_box.h"
#include "stage/input_field.h"

namespace a320 {
namespace {

constexpr QRectF frame(0, 0, 250, 262);
constexpr QRectF titleBar(0, 0, frame.width(), 30);
constexpr double margin = 12;
constexpr double rowPitch = 45;
constexpr TextFormat inputText{Face::Prose, 12, 0x000000};
constexpr double findingsWidth = 560;
constexpr double findingsTop = 32;

/// Writes the caption of a row and gives the place of its input.
QRectF addRow(Sprite& window, int row, const QString& caption) {
    // Row 0 has its caption at 30 + 6 = 36 and its input from 51 to 75; row 1 starts at 36 + 45 =
    // 81, which leaves 6 between them.
    const QPointF start(margin, titleBar.bottom() + 6 + row * rowPitch);
    window.addText(start, caption, ui::caption);
    return {start + QPointF(0, 15), QSizeF(frame.width() - 2 * margin, 24)};
}

void addTitleBar(Sprite& window) {
    auto& handle = window.add<Clip>("cPanelHitArea");
    handle.graphics().roundRect(grown(titleBar, -1), ui::cornerRadius - 1, filled(ui::raised));
    handle.addText({margin, titleBar.center().y()}, "Screen objects", ui::buttonLabel.left());

    // Added after the handle, which spans the whole title bar, so that the button lies above it.
    auto& close = window.addAt<Clip>({titleBar.right() - 17, titleBar.center().y()}, "closeBtn");
    ui::drawCross(close.graphics().circle({}, 12, hitArea()), {}, 9, ui::ink);
    close.setButtonMode(true);
}

} // namespace

DrillFindingsParts drawDrillFindingsBox(Sprite& box) {
    auto& title = box.addField({margin, 9}, "title", ui::heading.sized(13));
    auto& list = box.addField({margin, findingsTop}, "list", ui::body.sized(11));
    list.setBoxWidth(findingsWidth - 2 * margin);
    auto& close = box.addAt<Clip>({findingsWidth - 17, 17}, "closeBtn");
    ui::drawCross(close.graphics().circle({}, 12, hitArea()), {}, 9, ui::ink);
    close.setButtonMode(true);
    return {title, list, close};
}

void showFindingsFrame(Sprite& box, double listHeight) {
    // Inside this function the name hides the constant frame, which belongs to the object window.
    Shape& frame = box.graphics();
    // The function runs again for each new list, and without clearing, a taller old frame would
    // show behind a shorter one. A list 100 high gives a frame of 32 + 100 + 12 = 144.
    frame.clear();
    ui::drawCard(frame, QRectF(0, 0, findingsWidth, findingsTop + listHeight + margin), ui::danger);
}

void drawProbeCross(Sprite& cross) {
    constexpr double arm = 50;
    const Paint red = stroked(0xFF0000, 2).sharp();
    // Both lines cross at the sprite's origin, so the place given to the sprite is the point being
    // marked.
    cross.graphics().line({0, -arm}, {0, arm}, red).line({-arm, 0}, {arm, 0}, red);
}

void drawObjectControlPanel(Sprite& window) {
    window.graphics().roundRect(grown(frame, -0.5), ui::cornerRadius,
                                filled(ui::surface).outlined(ui::border));
    addTitleBar(window);

    const QRectF well = addRow(window, 3, "Value, time, ease");
    window.graphics().roundRect(well, 3, filled(0xFFFFFF));
    const QRectF text = well.adjusted(3, 0, -3, 0);
    window.addAt<InputField>(text.topLeft(), "value", text.size(), inputText);

    auto& execute = window.add<Clip>("executeButton");
    // The input of row 3 spans 186 to 210, so the button spans 222 to 250 and leaves the margin of
    // 12 above the frame's bottom at 262.
    const QRectF face = well.translated(0, 36).adjusted(0, 0, 0, 4);
    ui::drawButtonFace(execute.graphics(), face, ui::accent);
    execute.addText(face.center(), "Execute", ui::buttonLabel);
    execute.setButtonMode(true);

    // From the bottom up, so that each list opens over the rows below it.
    constexpr std::pair<const char*, const char*> lists[] = {
        {"funNameCombo", "Method"}, {"objectNameCombo", "Object"}, {"typeNameCombo", "Screen"}};
    // The row counts down as the array is read: Method gets row 2, Object row 1 and Screen row 0.
    // A further entry would need a higher starting row.
    for (int row = 2; const auto& [name, caption] : lists) {
        const QRectF place = addRow(window, row--, caption);
        window.addAt<ComboBox>(place.topLeft(), name, place.size(), inputText);
    }
}

} // namespace a320
