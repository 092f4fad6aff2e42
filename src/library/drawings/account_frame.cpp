/*
 * Draws the fixed parts around the catalogue: the header, the notice shown without a connection,
 * and the settings drawer with its scrim and key. Each function fills a sprite it is given and
 * names the children and fields that other code has to find. Header and drawer share the height
 * and middle line set here, so that the key lines up with the header and the drawer starts right
 * below it.
 */
#include "library/drawings/account_frame.h"

#include "art/ui.h"
#include "library/drawings/symbols.h"
#include "stage/stage.h"

namespace a320 {
namespace {

constexpr double headerHeight = 64;
constexpr double headerMiddle = headerHeight / 2;
/// The left edge of the catalogue.
constexpr double margin = 62;

constexpr double drawerPadding = 20;
// 252 less a padding of 20 on both sides leaves a button 212 wide.
constexpr QSizeF drawerButton(settingsDrawerWidth - 2 * drawerPadding, 42);

/// A button with its explanation below it.
void addAction(Sprite& drawer, const QString& name, double y, const QString& label, Colour colour,
               const QString& explanation) {
    const QRectF face({drawerPadding, y}, drawerButton);
    addButton(drawer, name, face, label, colour);
    TextField& words = drawer.addText(face.bottomLeft() + QPointF(2, 10), explanation,
                                      ui::body.in(ui::mutedInk).pitched(18));
    // The words start 2 in from the button's left edge, so 4 less than its width ends them 2 short
    // of its right edge.
    words.setBoxWidth(drawerButton.width() - 4);
}

/// Below the header, which stays in sight with the connection's state.
void drawDrawer(Sprite& drawer) {
    // The drawer's own origin lies below the header, so its height is the stage's without the
    // header.
    constexpr double height = Stage::area.height() - headerHeight;
    Shape& ground = drawer.graphics();
    ground.rect({0, 0, settingsDrawerWidth, height}, filled(ui::surface));
    ground.rect({0, 0, 1, height}, filled(ui::border));
    drawer.addText({drawerPadding, 34}, "Settings", ui::heading.sized(17).anchored(Anchor::Middle));

    // What shows while the button above it is hidden.
    constexpr QRectF recess({drawerPadding, 64}, drawerButton);
    // Drawn on the drawer's own ground at the very place of the download button, which covers it
    // while shown.
    ground.roundRect(recess, ui::cornerRadius - 1, filled(ui::backdrop, 0.55));
    drawer.addText(recess.center(), "Downloads need a connection",
                   ui::buttonLabel.faced(Face::Prose).in(ui::mutedInk));
    addAction(drawer, "downLoadAllDrillBtn", recess.top(), "Download all drills", ui::accent,
              "Saves the drills on this device, for use without a connection.");
    // Measured from the bottom: the button ends 74 above it, which leaves room there for the
    // explanation.
    addAction(drawer, "logout", height - 116, "Log out", ui::raised,
              "Also removes the saved drills from this device.");
}

/// Dims the catalogue while the drawer is open, and takes the press that closes it.
void drawScrim(Sprite& scrim) {
    // Reaches one stage width left from the origin and starts below the header, so the key there
    // stays clear of it.
    scrim.graphics().rect(
        {-Stage::area.width(), headerHeight, Stage::area.width(), Stage::area.height()},
        filled(0x000000, 0.55));
    scrim.setButtonMode(true);
    scrim.hide();
}

void drawSettingsKey(Sprite& gear) {
    const QRectF key = centred({}, 40, 40);
    ui::drawButtonFace(gear.graphics(), key);
    drawGear(gear.graphics(), key.center(), ui::ink);
    gear.setButtonMode(true);
}

} // namespace

void drawLoggedInHeader(Sprite& header) {
    // 26 high about the header's middle, from 19 to 45; a corner radius of half the height makes
    // its ends round.
    constexpr QRectF status(862, headerMiddle - 13, 90, 26);
    Shape& ground = header.graphics();
    ground.rect({0, 0, Stage::area.width(), headerHeight}, filled(ui::surface));
    ground.rect({0, headerHeight - 1, Stage::area.width(), 1}, filled(ui::raised));
    ground.roundRect(status, status.height() / 2, filled(0x07090C));
    drawEmblem(ground, {margin + 18, headerMiddle}, 18);

    const TextFormat line = ui::heading.anchored(Anchor::Middle);
    header.addText({margin + 48, headerMiddle - 10}, "A320 Procedures Trainer", line.sized(16));
    // The field starts at 110, so a width of 580 ends it at 690, well before the status at 862.
    header
        .addField({margin + 48, headerMiddle + 11}, "txt",
                  line.faced(Face::Prose).sized(13).in(ui::mutedInk))
        .fitInto(580);
    header.addField(status.center(), "connStatustxt", line.sized(12).spaced(0.5).centred());
}

void drawOfflineNotice(Sprite& notice) {
    constexpr QPointF sign(Stage::area.width() / 2, 300);
    constexpr double textWidth = 420;
    drawNoSignal(notice.graphics(), sign, 64, ui::mutedInk);
    notice.addText(sign + QPointF(0, 56), "No connection", ui::title.centred());
    // The box is placed by its left edge, so half its width is taken off to centre it under the
    // sign.
    notice
        .addText(sign + QPointF(-textWidth / 2, 100),
                 "No drills are saved on this device yet. The catalogue will appear as soon as "
                 "the connection is back.",
                 ui::body.sized(15).in(ui::mutedInk).centred().pitched(22))
        .setBoxWidth(textWidth);
}

void drawSettingPanel(Sprite& panel) {
    // The scrim comes first so that the drawer and the key are added above it.
    drawScrim(panel.add("scrim"));
    drawDrawer(panel.addAt({0, headerHeight}, "settingpanel"));
    drawSettingsKey(panel.addAt({-32, headerMiddle}, "settingBtn"));

    auto& changePassword = panel.addAt({drawerPadding, 240}, "changepwdpanel");
    changePassword.addField({}, "inputText1", ui::body);
    changePassword.addField({0, 40}, "inputText2", ui::body);
}

} // namespace a320
