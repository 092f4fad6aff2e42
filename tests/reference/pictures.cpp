#include "reference/pictures.h"

#include "displays/display_classes.h"
#include "driver/deck.h"
#include "reference/describe.h"
#include "reference/reference.h"

namespace a320::reference {
namespace {

/// The two ECAM screens, where the displays of every group show.
constexpr QRectF upperScreen(693, 30.25, 320, 320);
constexpr QRectF lowerScreen(693, 379.25, 320, 320);
/// An SD page covers the top of the lower screen, and the bottom strip shows below it.
constexpr double sdPageHeight = 270;

QImage crop(Deck& deck, QRectF area, double scale) {
    area = area.intersected(QRectF(0, 0, 1024, 768));
    const QRect pixels(QPointF(area.topLeft() * scale).toPoint(),
                       QPointF(area.bottomRight() * scale).toPoint());
    return deck.picture().copy(pixels);
}

/// What the panel draws, without its shadow.
QRectF panelArea(const Panel& panel) {
    QRectF area;
    for (const DisplayObject* child : panel.children())
        if (child->name() != "shadow" && child->drawn())
            area |= child->stageBounds();
    return area.adjusted(-2, -2, 2, 2);
}

} // namespace

void takePanelPictures(Deck& deck, Reference& reference) {
    PanelManager& panels = deck.trainer().panelManager;
    for (const QString& id : PanelManager::panelIds()) {
        const Panel& panel = panels.openPanel(id);
        deck.wait(0.5);
        reference.pictures["pictures/panel-" + id + ".png"] = crop(deck, panelArea(panel), 1);
        panels.closePanel();
    }
    deck.wait(0.5);
}

void takeScreenPictures(Deck& deck, Reference& reference) {
    // Pages bring their values up when they show, as the aircraft's do.
    const auto take = [&](const QString& id, QRectF area) {
        deck.wait(4);
        reference.pictures["pictures/screen-" + id + ".png"] = crop(deck, area, 1);
    };
    take("EWD", upperScreen);
    for (const QString& id : DisplayManager::displayIds()) {
        const DisplayClass* known = displayClassOf(id);
        if (!known || known->holder != DisplayClass::Holder::Sd)
            continue;
        if (id == DisplayManager::BOTTOM) {
            take(id, lowerScreen.adjusted(0, sdPageHeight, 0, 0));
            continue;
        }
        deck.trainer().sdScreenDisplayManager.initSDScreen(id,
                                                           SDScreenDisplayManager::USER_SELECTED);
        take(id, lowerScreen);
    }
    for (const QString side : {"CAPT", "FO"}) {
        deck.open(side + "_PFD_ND");
        take(side + "_PFD", upperScreen);
        take(side + "_ND", lowerScreen);
    }
    deck.open("EWD_SD");
}

} // namespace a320::reference
