/*
 * Builds the help box and the message box, and lays them out again around their texts. The draw
 * functions create the named children once; the arrange functions look these up by name, so they
 * must come later. Arranging sets the text widths first, measures the wrapped height and then
 * draws the card upwards from the box's origin, so that the lower edge stays put while the text
 * grows.
 */
#include "trainer/drawings/overlay.h"

#include "art/ui.h"

namespace a320 {
namespace {

constexpr double padding = 11;

constexpr double helpWidth = 204;
/// For a text that would otherwise reach up over the instrument panel.
constexpr double wideHelpWidth = 420;
constexpr double helpRoom = 400;
constexpr double helpHeaderHeight = 36;
constexpr double paragraphGap = 7;

constexpr double infoWidth = 367;
/// Wider to the left, clear of the handbook's tab.
constexpr double wideInfoWidth = 650;
constexpr double infoTagWidth = 48;
constexpr double infoTextSize = 11.5;
constexpr double infoTextPitch = 14;

struct Speaker {
    const char* label;
    Colour colour;
};

constexpr Speaker speakers[] = {
    {"INFO", ui::highlight}, {"PF", 0x6FE0A0},    {"PM", 0x6FE0A0},
    {"ATC", 0xC9A6FF},       {"CABIN", 0xFFB3C7}, {"CAUTION", ui::caution},
};

/// Sets the paragraphs to a box of that width and gives the box's height.
double helpHeight(Clip& box, double width) {
    // One gap comes off in advance because each visible paragraph adds its own: a single text 64
    // high gives 36 + 11 - 7 + 64 + 7 = 111, which is header, text and padding.
    double height = helpHeaderHeight + padding - paragraphGap;
    for (auto* field : {&box.child<TextField>("txt"), &box.child<TextField>("noteText"),
                        &box.child<Sprite>("sourceBox").child<TextField>("txt")}) {
        field->setBoxWidth(width - 2 * padding);
        // The source's field stays visible while its holder is hidden, so the holder is asked too.
        // The box itself is not, so it can be measured while hidden.
        if (field->visible() && (field->parent() == &box || field->parent()->visible()))
            height += field->textHeight() + paragraphGap;
    }
    return height;
}

} // namespace

void drawHelpBox(Clip& box) {
    box.graphics();
    const TextFormat heading = ui::heading.sized(13).anchored(Anchor::Middle);
    auto& header = box.add<Sprite>("header");
    box.setTotalFrames(2);
    box.showOnFrames(header.addText({}, "Help", heading.in(ui::highlight)), {1});
    box.showOnFrames(header.addText({}, "Complete", heading.in(0x6FE0A0)), {2});

    box.addField({}, "txt", ui::body.sized(12).pitched(16)).hide();
    box.addField({}, "noteText", ui::body.sized(11).pitched(14.5).in(0xF3D98B)).hide();
    auto& sourceBox = box.add<Clip>("sourceBox");
    sourceBox.addField({}, "txt", ui::caption.sized(10));
    sourceBox.hide();

    auto& warning = box.add<Clip>("timeout_warn");
    warning.addText({}, "Time is running out",
                    ui::caption.in(ui::caution).anchored(Anchor::Middle));
    warning.hide();
}

void arrangeHelpBox(Clip& box) {
    double width = helpWidth;
    double height = helpHeight(box, width);
    // Measuring again also sets the fields to the wider width, so that they match the card drawn
    // below. The wide form is kept even if it is still higher than helpRoom.
    if (height > helpRoom)
        height = helpHeight(box, width = wideHelpWidth);
    const QRectF card(0, -height, width, height);
    ui::drawCard(box.graphics().clear(), card);

    const double headerY = card.top() + helpHeaderHeight / 2 + 1;
    box.child("header").setPos(padding, headerY);
    box.child("timeout_warn").setPos(padding + 50, headerY);
    box.child("helpPin").setPos(card.right() - 19, headerY);
    double top = card.top() + helpHeaderHeight;
    for (const char* name : {"txt", "noteText", "sourceBox"}) {
        DisplayObject& paragraph = box.child(name);
        // A hidden paragraph is placed too but takes no room, so the next one closes up.
        paragraph.setPos(padding, top);
        if (paragraph.visible())
            top += paragraph.height() + paragraphGap;
    }
}

void drawInfoBox(Clip& box) {
    box.graphics();
    auto& tags = box.add<Sprite>("tags");
    for (const Speaker& speaker : speakers) {
        auto& tag = tags.add<Sprite>();
        const QRectF pill = centred({}, infoTagWidth, 15);
        tag.graphics().roundRect(pill, 4, filled(speaker.colour));
        tag.addText({}, speaker.label, ui::buttonLabel.sized(9).in(ui::backdrop));
        // The label names a frame of its own, and the tag shows on that frame alone.
        box.showOnFrames(tag, {box.addBlankFrame(speaker.label)});
    }
    box.addField({}, "txt1", ui::body.sized(infoTextSize).pitched(infoTextPitch));
}

std::vector<InfoForm> infoForms() {
    return {{.textSize = infoTextSize},
            {.wide = true, .textSize = infoTextSize},
            {.wide = true, .sunk = true, .textSize = infoTextSize},
            {.wide = true, .sunk = true, .textSize = 10.5},
            {.wide = true, .sunk = true, .textSize = 9.5}};
}

void arrangeInfoBox(Clip& box, const InfoForm& form) {
    constexpr double margin = 6;
    const double width = form.wide ? wideInfoWidth : infoWidth;
    // The right edge stays where it is: the box grows towards the left.
    const double left = infoWidth - width;
    auto& text = box.child<TextField>("txt1");
    // The pitch shrinks with the letters: a size of 9.5 gets 14 * 9.5 / 11.5, about 11.6.
    text.setFormat(
        ui::body.sized(form.textSize).pitched(infoTextPitch * form.textSize / infoTextSize));
    // In the wide form left is 367 - 650 = -283, so the text starts at -220 and is 579 wide; in
    // the narrow form it starts at 63 and is 296 wide.
    const double textLeft = left + infoTagWidth + 15;
    text.setBoxWidth(infoWidth - textLeft - 8);
    const double height = text.textHeight() + 2 * margin;
    const QRectF card(left, -height, width, height);
    box.graphics().clear().roundRect(card, 6, filled(ui::surface, 0.96).outlined(ui::border));
    box.child("tags").setPos(left + 7 + infoTagWidth / 2, card.top() + margin + 7);
    text.setPos(textLeft, card.top() + margin);
}

} // namespace a320
