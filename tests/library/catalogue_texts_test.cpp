/*
 * Checks that the catalogue's texts can be read in the rows and in the drop-downs, whatever their
 * length or script. Each test replaces the service's drills before it logs in, then measures the
 * fields on the stage against a column, a heading or the open list. The last fixture offers forty
 * systems, more than the open list holds, and drags the list to bring a system into view before it
 * taps it. Its view test then also shows whether a reopened list stands at its choice.
 */
#include "art/ui.h"
#include "library/drawings/drill_row.h"
#include "library/touch_list/touch_list_item_renderer.h"
#include "stage/text_field.h"
#include "support/mobile_device.h"

namespace a320 {
namespace {

/// A short text, a long one, one long word and texts of other scripts.
const QStringList kindsOfText{
    "Cruise",
    "Approach and landing, flaps full, gear down",
    "SUPERCALIFRAGILISTICEXPIALIDOCIOUSLYLONGSYSTEMWORDTHATNEVERBREAKS",
    "Заход на посадку с выпущенными закрылками",
    "進入および着陸、フラップ全開、ギアダウン",
};

/// Letters of the field's own size and shape: not narrowed, and not too small to read.
void expectReadable(const TextField& field) {
    // A free field of the same format and text gives the letter width that nothing has squeezed.
    // If the first letter is 10 wide there and 8 here, the text was narrowed to fit its place. The
    // text must hold at least one letter.
    const TextField free(field.defaultFormat(), field.text());
    EXPECT_DOUBLE_EQ(field.characterBounds(0).width(), free.characterBounds(0).width());
    EXPECT_GE(field.defaultFormat().size, 13);
}

class CatalogueTexts : public MobileDevice {
protected:
    const TextField& field(const QString& path, const QString& text) {
        return deck->get<TextField>("root/" + path + "/text=" + text);
    }
    const TouchListItemRenderer& row(const QString& name) {
        return deck->get<TouchListItemRenderer>("root/containerMc/content/" + name);
    }

    /// The whole text lies in its column and in its row.
    void expectInCell(const TextField& cell, const QString& name, double start, double end) {
        // Comparing the string first rules out a shortened text, which would fit the column
        // easily. Start and end are counted from the row's left edge.
        EXPECT_EQ(cell.text(), name);
        const TouchListItemRenderer& drillRow = row(name);
        const QRectF place = drillRow.stageBounds();
        const QRectF bounds = cell.stageBounds();
        EXPECT_GE(bounds.left(), place.left() + start);
        EXPECT_LE(bounds.right(), place.left() + end);
        EXPECT_GE(bounds.top(), place.top());
        EXPECT_LE(bounds.bottom(), place.top() + drillRow.drawnHeight());
        expectReadable(cell);
    }

    /// The stage area of an open drop-down's list.
    QRectF openList(const QString& dropDown, double height) {
        // The list begins 40 units below the top of the heading and is as wide; the caller gives
        // its height.
        const QRectF face = deck->find("root/" + dropDown + "/hitMc").stageBounds();
        return {face.left(), face.top() + 40, face.width(), height};
    }
};

TEST_F(CatalogueTexts, EveryCellOfARowIsReadWholeInItsColumn) {
    using namespace drillColumn;
    service.drills.clear();
    for (const QString& text : kindsOfText)
        service.addDrill({.name = text, .system = text, .phase = text});
    logIn();
    for (const QString& text : kindsOfText) {
        SCOPED_TRACE(text.toStdString());
        const auto& fields = deck->get<Sprite>("root/containerMc/content/" + text).children();
        std::vector<const TextField*> cells;
        for (const DisplayObject* each : fields)
            if (const auto* cell = dynamic_cast<const TextField*>(each))
                cells.push_back(cell);
        // The cells are told apart only by their order among the row's children: name, system,
        // phase.
        ASSERT_EQ(cells.size(), 3U);
        expectInCell(*cells[0], text, name, drillColumn::system);
        expectInCell(*cells[1], text, drillColumn::system, phase);
        expectInCell(*cells[2], text, phase, markers);
    }
    // A text of one line keeps the row its usual height.
    EXPECT_EQ(row(kindsOfText[0]).drawnHeight(), 30);
}

TEST_F(CatalogueTexts, AChoiceIsReadInItsHeadingOrWholeInTheOpenList) {
    service.drills.clear();
    for (const QString& text : kindsOfText)
        service.addDrill({.name = "Drill " + text, .system = text});
    logIn();
    const QRectF face = deck->find("root/selectSystem/hitMc").stageBounds();
    for (const QString& text : kindsOfText) {
        SCOPED_TRACE(text.toStdString());
        deck->click("root/selectSystem/hitMc");
        const TextField& label = field("systemScrollList", text);
        EXPECT_TRUE(openList("selectSystem", 329).contains(label.stageBounds()));
        expectReadable(label);
        deck->click("root/systemScrollList/text=" + text);

        const auto& heading = deck->get<TextField>("root/selectSystem/txt");
        EXPECT_TRUE(face.contains(heading.stageBounds()));
        expectReadable(heading);
        const QString shown = heading.text();
        // A heading may shorten a long text with an ellipsis. What stands before it must be the
        // true beginning of the text: "Approach and landing…" is accepted, since without its last
        // character it starts the second kind of text.
        if (shown != text) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
            EXPECT_TRUE(text.startsWith(shown.chopped(1)));
            EXPECT_GT(shown.size(), 10);
        }
    }
}

/// Forty systems, of which the open list shows eight.
class ManySystems : public CatalogueTexts {
protected:
    void offerSystems() {
        service.drills.clear();
        for (int place = 1; place <= 40; ++place)
            service.addDrill({.name = QString("Drill %1").arg(place),
                              .system = QString("SYSTEM %1").arg(place)});
    }

    void expectChosenInView(const QString& system) {
        deck->click("root/selectSystem/hitMc");
        EXPECT_TRUE(inView(system));
        // The chosen one's label takes the colour of its tick.
        if (deck->texts("root/systemScrollList").contains(system)) {
            EXPECT_EQ(field("systemScrollList", system).colour(), ui::highlight);
        }
        deck->click("root/selectSystem/hitMc");
    }

    /// Drags the open list by that much, and lets it come to rest.
    void dragList(double by) {
        const QRectF view = openList("selectSystem", 329);
        // The finger starts 20 units inside the edge it moves away from, so a drag of 150 stays
        // within the 329 units of the list.
        deck->moveTo({view.center().x(), by < 0 ? view.bottom() - 20 : view.top() + 20});
        deck->down();
        for (int step = 0; step < 10; ++step)
            deck->moveBy({0, by / 10});
        deck->up();
        deck->wait(3);
    }

    /// Opens the list and drags it until the system is wholly in view, then taps it.
    void chooseSystem(const QString& system) {
        deck->click("root/selectSystem/hitMc");
        // The first twenty drags go towards the end of the list and the next twenty back, so a
        // system on either side of the present view can be reached.
        for (int drag = 0; drag < 40 && !inView(system); ++drag)
            dragList(drag < 20 ? -150 : 150);
        deck->click("root/systemScrollList/text=" + system);
        ASSERT_EQ(text("selectSystem"), system);
    }

    bool inView(const QString& label) {
        // The label is sought by name first, since its field can be measured only if the list
        // holds it. A label partly in view counts as out of view.
        return deck->texts("root/systemScrollList").contains(label) &&
               openList("selectSystem", 329)
                   .contains(field("systemScrollList", label).stageBounds());
    }
};

TEST_F(ManySystems, ADropDownOpensWithItsChoiceInView) {
    enum class Since { ScrolledAway, Applied, NetworkBack, NewCatalogue, LoggedInAgain };
    for (const QString system : {"All SYSTEMS", "SYSTEM 20", "SYSTEM 40"}) {
        for (const Since since : {Since::ScrolledAway, Since::Applied, Since::NetworkBack,
                                  Since::NewCatalogue, Since::LoggedInAgain}) {
            SCOPED_TRACE(testing::Message()
                         << system.toStdString() << ", " << static_cast<int>(since));
            offerSystems();
            logIn();
            if (since == Since::NewCatalogue)
                downloadAll();
            chooseSystem(system);
            QString chosen = system;
            switch (since) {
            case Since::ScrolledAway:
                deck->click("root/selectSystem/hitMc");
                // The last entry is left by dragging back and the others by dragging on, twelve
                // times 150 units, so that the list closes away from its choice.
                for (int drag = 0; drag < 12; ++drag)
                    dragList(system == "SYSTEM 40" ? 150 : -150);
                deck->click("root/selectSystem/hitMc");
                break;
            case Since::Applied:
                deck->click("root/submitBtn");
                break;
            case Since::NetworkBack:
                deck->click("root/submitBtn");
                setReachable(false);
                setReachable(true);
                break;
            case Since::NewCatalogue:
                // Started offline, and the service's list comes later, with systems added before
                // the chosen one.
                deck->click("root/submitBtn");
                service.setReachable(false);
                start();
                chooseSystem(system);
                deck->click("root/submitBtn");
                for (int place = 1; place <= 5; ++place)
                    service.addDrill({.name = QString("New %1").arg(place),
                                      .system = QString("NEW %1").arg(place)});
                // Moves the five new drills to the front, so the chosen system now stands five
                // places further down and a remembered place would point at another system.
                std::rotate(service.drills.begin(), service.drills.end() - 5, service.drills.end());
                setReachable(true);
                ASSERT_EQ(text("connStatustxt"), "ON LINE");
                break;
            case Since::LoggedInAgain:
                deck->click("root/submitBtn");
                useSetting("logout");
                fillIn(service.password);
                // Logging in again starts without a choice, so the heading is back at all systems.
                chosen = "All SYSTEMS";
                break;
            }
            EXPECT_EQ(text("selectSystem"), chosen);
            expectChosenInView(chosen);
            useSetting("logout");
        }
    }
}

} // namespace
} // namespace a320
