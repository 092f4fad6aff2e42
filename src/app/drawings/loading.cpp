/*
 * Draws everything the loading overlay can show: a waiting look for each kind of device, and a
 * failure message. All of it is left visible; LoadingOverlay hides what does not apply and finds
 * the parts again by the names given here.
 */
#include "app/drawings/loading.h"

#include "art/spinner.h"
#include "art/ui.h"
#include "stage/stage.h"

namespace a320 {
namespace {

constexpr QPointF centre(Stage::area.width() / 2, 340);

// The text hangs 22 below the rim of the spinner: with a radius of 18 it stands at y 380, with 26
// at y 388.
void drawLook(Sprite& look, double spinnerRadius, const TextFormat& format) {
    look.addAt<Spinner>(centre, "spinner", spinnerRadius);
    look.addText(centre + QPointF(0, spinnerRadius + 22), "Preparing the flight deck",
                 format.centred());
}

void drawFailure(Sprite& failure, bool withWayBack) {
    constexpr double textWidth = 640;
    // The message is laid out downwards from this point at y 310: the title at 350, the reason at
    // 394. The reason's box starts half its width to the left, which centres it on the stage.
    const QPointF sign = centre - QPointF(0, 30);
    failure.graphics().circle(sign, 22, stroked(ui::caution, 2.5));
    failure.addText(sign, "!", ui::buttonLabel.sized(26).in(ui::caution));
    failure.addText(sign + QPointF(0, 40), "The drill could not be loaded", ui::title.centred());
    failure
        .addField(sign + QPointF(-textWidth / 2, 84), "reason",
                  ui::body.sized(14).in(ui::mutedInk).centred())
        .setBoxWidth(textWidth);
    // The invitation has to match the tap handler, which MainDocument attaches on a mobile device
    // alone.
    if (withWayBack)
        failure.addText({centre.x(), Stage::area.bottom() - 90}, "Tap to return to the drills",
                        ui::heading.in(ui::highlight).centred());
}

} // namespace

void drawLoadingOverlay(Sprite& overlay, bool withWayBack) {
    overlay.graphics().rect(Stage::area, filled(ui::backdrop));
    drawLook(overlay.add<Clip>("webDrillLoading"), 18, ui::body.sized(14).in(ui::mutedInk));
    drawLook(overlay.add<Clip>("ipadDrillLoading"), 26, ui::heading.sized(17));
    drawFailure(overlay.add<Sprite>("failure"), withWayBack);
}

} // namespace a320
