/*
 * Opens panels on a deck and checks where their texts and controls stand and how brightly they
 * paint. Each test builds its own Deck and reaches panels through show(), so the references and
 * pointers that the helpers return are for use while that deck lives. shownFields() feeds the
 * checks on text: placards() turns its fields into boxes in the panel's coordinates, while
 * placardsAround() orders them by angle in stage coordinates. Other tests compare the centres of
 * controls, render a button into an image, or press a key and count the markers.
 */
#include "art/plate.h"
#include "controls/fire_push_button.h"
#include "controls/guards.h"
#include "controls/push_button.h"
#include "core/core_helper.h"
#include "driver/deck.h"
#include "support/printers.h"
#include "trainer/incorrect_tooltip.h"

#include <QPainter>
#include <QtMath>

#include <gtest/gtest.h>

namespace a320 {
namespace {

Panel& show(Deck& deck, const QString& id) {
    deck.wait(0.1);
    return deck.trainer().panelManager.openPanel(id);
}

// Hidden fields and those holding only white space are left out, so an empty field cannot fail a
// test of layout.
std::vector<const TextField*> shownFields(const Panel& panel) {
    std::vector<const TextField*> fields;
    for (const DisplayObject* object : CoreHelper::getAllDisplayObjectChildren(panel)) {
        const auto* field = dynamic_cast<const TextField*>(object);
        if (field && field->shown() && !field->text().trimmed().isEmpty())
            fields.push_back(field);
    }
    return fields;
}

/// One letter below the other, as a panel's name may run down its edge but a legend never does.
bool stacked(const QString& text) {
    // Both conditions are needed: a lone "L" is one line and passes as a legend, and all_of alone
    // would also accept an empty text. "A\nB" is stacked, "AB\nC" is not.
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    return lines.size() > 1 && std::ranges::all_of(lines, [](const QString& line) {
               return line.trimmed().size() == 1;
           });
}

TEST(OverheadLook, EveryLegendAndPlacardReadsAcross) {
    Deck deck;
    for (const QString& id : PanelManager::panelIds()) {
        for (const TextField* field : shownFields(show(deck, id))) {
            // Text of the title's size or larger may run down the edge of a panel, so only smaller
            // text is held to the rule.
            if (field->defaultFormat().size >= art::titlePlacard.size)
                continue;
            EXPECT_FALSE(stacked(field->text()))
                << qPrintable(id) << ": " << qPrintable(field->text().replace('\n', ' '));
        }
    }
}

/// The placards drawn on the plate, in the panel's coordinates, a little inside their boxes.
std::vector<std::pair<QString, QRectF>> placards(const Panel& panel) {
    std::vector<std::pair<QString, QRectF>> found;
    // Only direct children of this sprite count as placards. A panel without it gives an empty
    // list.
    const auto* markings = panel.findChild<Sprite>("markings");
    for (const TextField* field : shownFields(panel)) {
        if (!markings || field->parent() != markings)
            continue;
        const QRectF onStage = field->stageBounds();
        // The plate and the bounds of the panel's children are compared in the panel's own
        // coordinates, so both corners are brought back from the stage first.
        const QRectF box(panel.fromStage(onStage.topLeft()),
                         panel.fromStage(onStage.bottomRight()));
        found.emplace_back(field->text().replace('\n', ' '), box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return found;
}

// A placard that runs off its plate, or under a button or guard, cannot be read whole.
TEST(OverheadLook, EveryPlacardStandsClearOnItsPlate) {
    constexpr double gap = 0.5;
    Deck deck;
    for (const QString& id : PanelManager::panelIds()) {
        const Panel& panel = show(deck, id);
        for (const auto& [text, box] : placards(panel)) {
            EXPECT_TRUE(panel.plate().contains(box)) << qPrintable(id) << ": " << qPrintable(text);
            for (const DisplayObject* child : panel.children()) {
                // Square buttons and their guards fill their boxes; switches and knobs do not.
                const bool square = dynamic_cast<const PushButton*>(child) ||
                                    dynamic_cast<const SwitchGuard*>(child);
                if (square && child->shown()) {
                    // Growing by the gap undoes the inset made in placards(): a left edge at 10
                    // became 10.5 and is 10 again here. Buttons are thus held to the full box, the
                    // plate only to the smaller one. Edges that merely touch do not intersect.
                    EXPECT_FALSE(child->bounds().intersects(box.adjusted(-gap, -gap, gap, gap)))
                        << qPrintable(id) << ": " << qPrintable(text) << " under "
                        << qPrintable(child->name());
                }
            }
        }
    }
}

/// The placards of those texts, in the order of their angles clockwise around the knob.
QStringList placardsAround(const Panel& panel, const QString& knob, double radius) {
    const QPointF centre = panel.child(knob).stageBounds().center();
    std::vector<std::pair<double, QString>> around;
    for (const TextField* field : shownFields(panel)) {
        const QPointF offset = field->stageBounds().center() - centre;
        // The distance runs from centre to centre in stage units, so the radius must take in the
        // knob's own marks and no other text.
        if (std::hypot(offset.x(), offset.y()) > radius)
            continue;
        // Stage y grows downward, hence the minus: straight up is 0, right is 90. A mark down and
        // to the left at (-10, 10) gives -135 and is moved to 225, so it sorts last; one up and to
        // the left at (-10, -10) stays at -45 and sorts early.
        const double clockwise = qRadiansToDegrees(std::atan2(offset.x(), -offset.y()));
        // The scale starts at its lowest mark, left of twelve o'clock.
        around.emplace_back(clockwise < -90 ? clockwise + 360 : clockwise, field->text());
    }
    std::ranges::sort(around);
    QStringList texts;
    for (const auto& [angle, text] : around)
        texts << text;
    return texts;
}

TEST(OverheadLook, AdirsSystemSelectorReadsOffOneThreeTwo) {
    Deck deck;
    const Panel& panel = show(deck, "ADIRS");
    // The list is clockwise, so 3 comes before 2. Any further text within 36 of the knob would
    // lengthen the list and fail the test.
    EXPECT_EQ(placardsAround(panel, "sys", 36), (QStringList{"OFF", "1", "3", "2"}));
}

TEST(OverheadLook, LandingElevationPlacardsStandApart) {
    Deck deck;
    const Panel& panel = show(deck, "SERVICES");
    std::vector<QRectF> marks;
    for (const TextField* field : shownFields(panel))
        if (field->text() == "AUTO" || field->text() == "-2")
            if (QLineF(field->stageBounds().center(),
                       panel.child("ldg_elev").stageBounds().center())
                    .length() < 40)
                marks.push_back(field->stageBounds());
    // Stops the test here unless exactly two marks lie within 40 of the knob, since both are
    // indexed below.
    ASSERT_EQ(marks.size(), 2U);
    constexpr double gap = 2;
    // Only one box grows, so the two must be at least 2 apart, either across or down.
    EXPECT_FALSE(marks[0].adjusted(-gap, -gap, gap, gap).intersects(marks[1]));
}

TEST(OverheadLook, RamAirStandsBetweenThePacks) {
    Deck deck;
    const Panel& panel = show(deck, "AIR_COND");
    const auto centre = [&](const char* name) { return panel.child(name).stageBounds().center(); };
    EXPECT_NEAR(centre("ram_air").y(), centre("pack1").y(), 0.5);
    EXPECT_NEAR(centre("ram_air").y(), centre("pack2").y(), 0.5);
    EXPECT_GT(centre("ram_air").x(), centre("pack1").x());
    EXPECT_LT(centre("ram_air").x(), centre("pack2").x());
    // Larger y is lower on the stage: the bleed stands below the RAM AIR button yet above the
    // panel's bottom edge.
    EXPECT_LT(centre("eng1_bleed").y(), panel.stageBounds().bottom());
    EXPECT_GT(centre("eng1_bleed").y(), centre("ram_air").y()) << "the bleeds feed the packs";
}

/// The mean brightness, from 0 to 1, of what the object paints.
double brightness(const DisplayObject& object) {
    const QRectF area = object.localBounds();
    QImage picture(area.size().toSize() * 2, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and whatever is not painted must have zero alpha to
    // stay out of the mean.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(2, 2);
    // Brings the top left corner of the object's bounds to the picture's origin. The shift is in
    // unscaled units, since the scale was set before it.
    painter.translate(-area.topLeft() - object.pos());
    object.render(painter);
    painter.end();
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // Weighting by alpha keeps the clear surroundings from darkening the mean. An opaque
            // pixel of 0.2 and a half-clear one of 0.8 give (0.2 + 0.4) / 1.5 = 0.4. The value is
            // the strongest of red, green and blue, so pure red counts as fully bright.
            sum += colour.valueF() * colour.alphaF();
            weight += colour.alphaF();
        }
    }
    // An object that paints nothing has no weight and reads as dark instead of dividing by zero.
    return weight > 0 ? sum / weight : 0;
}

TEST(OverheadLook, FireButtonsReadDarkAtRestAndBrightWhenLit) {
    Deck deck;
    Panel& panel = show(deck, "FIRE");
    for (const char* name : {"eng1_fire", "apu_fire", "eng2_fire"}) {
        auto& button = panel.child<FirePushButton>(name);
        const double atRest = brightness(button);
        button.setSystemCommand(true);
        const double lit = brightness(button);
        button.setSystemCommand(false);
        EXPECT_LT(atRest, 0.3) << name << " reads as lit at rest";
        // The bound follows the button's own resting look: at 0.2 at rest, it must exceed 0.5 when
        // lit.
        EXPECT_GT(lit, 2.5 * atRest) << name;
    }
}

TEST(CallsPanel, AllKeyStandsBesideTheOthersAndRefusesAPressNoStepExpects) {
    Deck deck;
    Panel& panel = show(deck, "CALLS");
    // Counts afresh at each call, among the panel's direct children.
    const auto markers = [&] {
        return std::ranges::count_if(panel.children(), [](const DisplayObject* child) {
            return dynamic_cast<const IncorrectTooltip*>(child) != nullptr;
        });
    };
    const auto* all = panel.findChild<PanelControl>("all");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->parent(), &panel);
    EXPECT_NEAR(all->stageBounds().center().y(), panel.child("fwd").stageBounds().center().y(),
                0.5);
    deck.click("panel:CALLS/all");
    EXPECT_EQ(markers(), 1);
    EXPECT_EQ(deck.openPanel(), "CALLS");
    // Outlasts the marker, which must go by itself while the panel stays open.
    deck.wait(1.1);
    EXPECT_EQ(markers(), 0);
}

} // namespace
} // namespace a320
