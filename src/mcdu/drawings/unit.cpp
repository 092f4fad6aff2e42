/*
 * Draws the MCDU: the annunciators, the keys and the screen. Most keys are placed by an index into
 * a Block, so the order of a table or of the calls decides where a key stands. drawMcdu makes the
 * face, the standby page, the scratchpad and the blanker. drawMcduPages adds the remaining pages
 * and has to run after it, since it finds those three by name on the panel.
 */
#include "mcdu/drawings/unit.h"

#include "controls/drawings/buttons.h"
#include "controls/drawings/materials.h"
#include "mcdu/drawings/pages.h"
#include "mcdu/mcdu_key.h"
#include "panels/drawings/panel_kit.h"

namespace a320 {
namespace {

using material::legend;

constexpr QRectF onStage(312, 128, 368, 574);
// Centres the grid across the face: (368 - 259.2) / 2 = 54.4. The window around it then runs from
// 50.4 to 317.6 across and from 28 to 262 down.
constexpr QPointF gridOrigin((onStage.width() - mcduScreen::grid.width()) / 2, 33);
constexpr QRectF window = mcduScreen::grid.translated(gridOrigin).adjusted(-4, -5, 4, 5);

constexpr QSizeF lineSelectSize(27, 20);
constexpr double lineSelectInset = 21;
constexpr QSizeF functionSize(43, 27);
constexpr QSizeF brightnessSize(28, 27);
constexpr QSizeF letterSize(31, 31);
constexpr double numberRadius = 14.5;

/// Keys in rows.
struct Block {
    // Centre of the key at index 0, not its corner.
    QPointF first;
    QPointF pitch;
    int columns;

    // Counts along the rows. In functionBlock index 7 is row 1, column 1, which gives (50 + 47,
    // 290 + 31) = (97, 321).
    QPointF at(int index) const {
        const auto [row, column] = std::div(index, columns);
        return first + QPointF(column * pitch.x(), row * pitch.y());
    }
};

constexpr Block functionBlock{{50, 290}, {47, 31}, 6};
constexpr Block brightnessBlock{{326, 290}, {0, 31}, 1};
// Continues the first two columns of the function keys: 352 is 290 + 2 * 31. The airport key and a
// spare cap take its first row and the arrows the two below.
constexpr Block slewBlock{{50, 352}, {47, 31}, 2};
constexpr Block numberBlock{{44, 449}, {35, 32}, 3};
constexpr Block letterBlock{{168, 357}, {39, 37.4}, 5};

/// A key without a name is a spare cap.
struct KeyCap {
    const char* name = nullptr;
    const char* legend = "";
};

// clang-format off
constexpr KeyCap functionKeys[] = {
    {"dir_to", "DIR"}, {"prog", "PROG"}, {"perf", "PERF"}, {"init", "INIT"}, {"dta", "DATA"}, {},
    {"f_plan", "F-PLN"}, {"rad_nav", "RAD\nNAV"}, {"fuel_pred", "FUEL\nPRED"},
    {"sec_f_pln", "SEC\nF-PLN"}, {"atc_comm", "ATC\nCOMM"}, {"mcdu_menu", "MCDU\nMENU"},
};
constexpr KeyCap brightnessKeys[] = {{"brt", "BRT"}, {"dim", "DIM"}};
// The spare cap counts as a place, so the arrow keys start at index 2, at the beginning of the
// next row.
constexpr KeyCap airportKeys[] = {{"airport", "AIR\nPORT"}, {}};
constexpr KeyCap numberKeys[] = {
    {"number1", "1"}, {"number2", "2"}, {"number3", "3"},
    {"number4", "4"}, {"number5", "5"}, {"number6", "6"},
    {"number7", "7"}, {"number8", "8"}, {"number9", "9"},
    {"point", "."},   {"number0", "0"}, {"plus_minus", "+/-"},
};
// clang-format on

struct ArrowKey {
    const char* name;
    // In degrees clockwise from straight up.
    double heading;
};

constexpr ArrowKey arrowKeys[] = {
    {"left_arrow", -90}, {"up_arrow", 0}, {"right_arrow", 90}, {"down_arrow", 180}};

const TextFormat wordLegend = legend.sized(9.5).pitched(10);
const TextFormat characterLegend = legend.sized(16);

/// The lit upper edge is part of the fill: outlines on 72 keys would double the cost of painting.
void drawCap(Shape& shape, QPointF at, QSizeF size, double radius = 3) {
    const QRectF cap = centred(at, size.width(), size.height());
    // The corner radius shrinks by as much as the edge, which keeps the rim even. A round cap
    // stays round: 14.5 becomes 13.2.
    shape.roundRect(cap, radius, filled(material::recess))
        .roundRect(grown(cap, -1.3), radius - 1.3,
                   shadedDown({0x4A4E52, 0x2C2F32, 0x26292B, 0x222426, 0x1E2022, 0x1B1D1F}));
}

// The cap is drawn about the key's own origin, so a caption added at {} is centred on it.
McduKey& addKey(PanelKit& kit, const QString& name, QPointF at, QSizeF size) {
    return kit.place<McduKey>(name, at, [size](Clip& key) { drawCap(key.graphics(), {}, size); });
}

void addWordKeys(PanelKit& kit, const Block& block, QSizeF size, std::span<const KeyCap> caps) {
    for (int index = 0; const auto& [name, text] : caps) {
        // The index moves on for a spare cap too, otherwise the keys after it would shift by one
        // place.
        const QPointF at = block.at(index++);
        if (name)
            addKey(kit, name, at, size).addText({}, text, wordLegend);
        else
            drawCap(kit.paint(), at, size);
    }
}

void addArrowKeys(PanelKit& kit) {
    for (int index = std::size(airportKeys); const auto& [name, heading] : arrowKeys) {
        // The shaft runs from 7.5 behind the centre to the neck, 1.5 ahead of it. The head has its
        // tip at 8.5 and spreads 4.6 to either side of the neck.
        const QPointF neck = polar({}, 1.5, heading);
        addKey(kit, name, slewBlock.at(index++), functionSize)
            .graphics()
            .line(polar({}, -7.5, heading), neck, stroked(material::lettering, 2).sharp())
            .polygon({polar({}, 8.5, heading), polar(neck, 4.6, heading + 90),
                      polar(neck, 4.6, heading - 90)},
                     filled(material::lettering));
    }
}

void drawRoundCap(Clip& key) {
    drawCap(key.graphics(), {}, {2 * numberRadius, 2 * numberRadius}, numberRadius);
}

void addNumberKeys(PanelKit& kit) {
    for (int index = 0; const auto& [name, text] : numberKeys) {
        auto& key = kit.place<McduKey>(name, numberBlock.at(index++), drawRoundCap);
        const QString caption = text;
        // A full stop set as text would sit low on its baseline, so the point is drawn as a dot in
        // the centre of the cap.
        if (caption == u".")
            key.graphics().circle({}, 2, filled(material::lettering));
        else
            key.addText({}, caption, caption.size() > 1 ? legend.sized(12) : characterLegend);
    }
}

void addLetterKeys(PanelKit& kit) {
    int index = 0;
    // Each call takes the next place in the block, so the order of the calls below is the layout.
    // The 26 letters and 4 further keys fill the six rows of five exactly.
    const auto next = [&](const QString& name) -> McduKey& {
        return addKey(kit, "letter" + name, letterBlock.at(index++), letterSize);
    };
    for (const QChar letter : QStringView(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        next(letter).addText({}, letter, characterLegend);
    next("_forward_slash").addText({}, "/", characterLegend);
    next("_space").addText({}, "SP", legend.sized(11));
    McduKey& overfly = next("_ovfy");
    // Raised to make room for the triangle, which reaches from 1.5 to 9.5 below the centre.
    overfly.addText({0, -5.5}, "OVFY", legend.sized(8));
    overfly.graphics().polygon({{0, 1.5}, {5, 9.5}, {-5, 9.5}}, stroked(material::lettering, 1.1));
    next("_clr").addText({}, "CLR", legend.sized(10.5));
}

void addLineSelectKeys(PanelKit& kit, const char* side, double x) {
    const double inwards = x < kit.middle() ? 1 : -1;
    for (int number = 1; number <= 6; ++number) {
        // Takes the height from the data line of the same key number, so keys and text stay level
        // if the grid changes. Key 1 comes to 33 + 40 = 73 and key 6 to 33 + 200 = 233.
        const QPointF at(x, gridOrigin.y() + mcduScreen::left(number).point().y());
        // Starts under the key, which hides the first 13.5 of its length, and ends at about the
        // frame of the screen.
        kit.paint().line(at, at + QPointF(inwards * 25, 0), stroked(art::placardWhite, 1.3));
        addKey(kit, QString("lsk%1%2").arg(number).arg(side), at, lineSelectSize)
            .graphics()
            .line({-7, 0}, {7, 0}, stroked(material::lettering, 2));
    }
}

/// Unlit, as in normal flight.
void drawAnnunciator(PanelKit& kit, const QRectF& lens, const QString& text) {
    kit.paint().roundRect(lens, 2, filled(0x15181B).outlined(material::edge, 0.8));
    kit.placard(lens.center(), text, art::smallPlacard.in(unlitLegend));
}

void drawAnnunciators(PanelKit& kit) {
    // Five lenses, 48 apart, with the third on the centre line. The empty text leaves the fourth
    // one blank.
    for (int offset = -2; const char* text : {"FM1", "IND", "RDY", "", "FM2"})
        drawAnnunciator(kit, centred({kit.middle() + 48 * offset++, 12.5}, 32, 12), text);
    // In the margins beside the number and letter keys, written across as on the unit.
    constexpr double inset = 15.5;
    constexpr QSizeF lens(25, 12);
    drawAnnunciator(kit, centred({inset, 466}, lens.width(), lens.height()), "FAIL");
    drawAnnunciator(kit, centred({inset, 498}, lens.width(), lens.height()), "FMGC");
    drawAnnunciator(kit, centred({kit.width() - inset, 486}, lens.width(), 2 * lens.height()),
                    "MCDU\nMENU");
}

void addScreen(PanelKit& kit, Panel& panel) {
    using namespace mcduScreen;
    kit.paint()
        .roundRect(grown(window, 4.5), 11, shadedDown({0x171B1F, 0x323A42}).outlined(0x10151A))
        .roundRect(window, 7, filled(glass));

    // Pages are children of the panel and not of the face, so the position of the face has to be
    // added. The scratchpad is put on the panel as well and so belongs to no page.
    const QPointF origin = kit.face().pos() + gridOrigin;
    addPage(panel, origin, standby);
    TextField& scratchPad =
        drawItem(panel, field("scratchPad", left(6).below(), columns, Colours::WHITE));
    // Set off a little, because the blocks of the brightness bar are taller than letters.
    scratchPad.setPos(scratchPad.pos() + origin + QPointF(0, 2));

    auto& blanker = kit.place<Clip>("mcScreenBlanker", {});
    blanker.graphics().roundRect(window, 7, filled(glass));
    // Starts fully transparent, so the screen shows until the alpha is raised.
    blanker.setAlpha(0);
}

} // namespace

void drawMcdu(Panel& panel) {
    PanelKit kit(panel, PanelManager::FMGC, onStage);
    drawAnnunciators(kit);
    addLineSelectKeys(kit, "L", lineSelectInset);
    addLineSelectKeys(kit, "R", kit.width() - lineSelectInset);
    addWordKeys(kit, functionBlock, functionSize, functionKeys);
    addWordKeys(kit, brightnessBlock, brightnessSize, brightnessKeys);
    addWordKeys(kit, slewBlock, functionSize, airportKeys);
    addArrowKeys(kit);
    addNumberKeys(kit);
    addLetterKeys(kit);
    addScreen(kit, panel);
}

void drawMcduPages(Panel& panel) {
    // Taking the position from the standby page puts every page on exactly the same spot.
    const QPointF origin = panel.child(mcduScreen::standbyPage).pos();
    for (const mcduScreen::Page& page : mcduScreen::pages())
        mcduScreen::addPage(panel, origin, page).hide();
    // Added again after the pages, the blanker last, so that both stay in front of them. Otherwise
    // the opaque pages would cover the blanker.
    panel.addChild(panel.child("scratchPad"));
    panel.addChild(panel.child("mcScreenBlanker"));
}

} // namespace a320
