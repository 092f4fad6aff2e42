/*
 * Plays the drill catalogue on a simulated device and compares the texts, bounds and pixels on the
 * stage with what a user should see. The fixture gives the service four drills in two systems
 * before a test logs in, so a test that needs others changes the service first and logs in
 * afterwards. Filters work in two steps, a label chosen in a drop-down and then the submit button,
 * and the filtered rows are read after the second. A star at the end of a row's text marks a drill
 * whose copy is stored.
 */
#include "library/touch_list/touch_list.h"
#include "stage/stage.h"
#include "stage/text_field.h"
#include "support/drill_deck.h"
#include "support/mobile_device.h"

namespace a320 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shown texts outside the drawer that it covers in part.
QStringList cutBy(const Sprite& root, const DisplayObject& drawer) {
    const QRectF cover = drawer.stageBounds();
    QStringList cut;
    std::vector<const DisplayObject*> within{&root};
    while (!within.empty()) {
        const DisplayObject* object = within.back();
        within.pop_back();
        // Leaving out the drawer or a hidden sprite here leaves out its whole branch, since
        // children are pushed only below.
        if (object == &drawer || !object->shown())
            continue;
        if (const auto* sprite = dynamic_cast<const Sprite*>(object))
            within.insert(within.end(), sprite->children().begin(), sprite->children().end());
        const auto* field = dynamic_cast<const TextField*>(object);
        const QRectF bounds = object->stageBounds();
        // A text is cut only when it straddles the drawer's edge: with a drawer from 600 to 900
        // across, and heights that fit, a text from 580 to 640 is reported, while one from 700 to
        // 760 lies wholly under it and is not.
        if (field && !field->text().isEmpty() && bounds.intersects(cover) &&
            !cover.contains(bounds))
            cut << field->text();
    }
    return cut;
}

/// The contrast of two colours, from 1 to 21, as accessibility guidelines reckon it.
double contrast(QColor one, QColor other) {
    const auto luminance = [](QColor colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so black gives 0 and white gives 1.
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double first = luminance(one);
    const double second = luminance(other);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, two equal colours give 1, and the 0.05 keeps the division from
    // meeting zero.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

class Catalogue : public MobileDevice {
protected:
    // Leak and Pump differ in refID, "0" and empty, yet pass the same refinement and are told
    // apart by the tint of their point; Fire and Stall share "1".
    Catalogue() {
        service.addDrill({.name = "Leak", .system = "HYD", .refID = "0"});
        service.addDrill({.name = "Fire", .system = "ENG", .refID = "1"});
        service.addDrill({.name = "Pump", .system = "HYD", .refID = ""});
        service.addDrill({.name = "Stall", .system = "ENG", .refID = "1"});
    }

    void choose(const QString& dropDown, const QString& list, const QString& label) {
        deck->click("root/" + dropDown + "/hitMc");
        deck->click("root/" + list + "/text=" + label);
    }
    void chooseSystem(const QString& label) { choose("selectSystem", "systemScrollList", label); }
    void chooseRefinement(const QString& label) {
        choose("refineSearch", "selectRefineList", label);
    }
    QStringList apply() {
        deck->click("root/submitBtn");
        return rows();
    }
};

TEST_F(Catalogue, TheSettingsDimTheListCutNoWordAndLeaveTheConnectionInSight) {
    service.addDrill({.name = "Cabin pressure excessive", .system = "PRESSURISATION"});
    logIn();
    const QStringList before = deck->texts("root");
    const auto& root = deck->get<Sprite>("root");
    const auto& drawer = deck->get<Sprite>("root/settingpanel");
    deck->click("root/settingBtn");
    // Thirty steps make one second, and the check runs after each, so a text that the drawer cuts
    // only on its way is found too.
    for (int frame = 0; frame < 30; ++frame) {
        deck->wait(1.0 / 30);
        EXPECT_THAT(cutBy(root, drawer), IsEmpty()) << frame;
    }
    EXPECT_TRUE(shown("scrim"));
    EXPECT_EQ(deck->find("root/scrim").alpha(), 1);
    EXPECT_TRUE(shown("connStatustxt"));
    EXPECT_FALSE(deck->find("root/connStatustxt").stageBounds().intersects(drawer.stageBounds()));

    deck->click("root/scrim", 0.2, 0.5);
    deck->wait(0.8);
    EXPECT_FALSE(shown("scrim"));
    EXPECT_EQ(deck->texts("root"), before);
    EXPECT_GT(drawer.stageBounds().left(), Stage::area.right() - 1);
}

TEST_F(Catalogue, AnOpenDropDownIsDrawnAsTheScreensOtherControlsAndReadsClearly) {
    logIn();
    for (const auto& [dropDown, list] : {std::pair{"selectSystem", "systemScrollList"},
                                         std::pair{"refineSearch", "selectRefineList"}}) {
        deck->click(QString("root/") + dropDown + "/hitMc");
        const QImage picture = deck->picture().convertToFormat(QImage::Format_RGB32);
        const auto pixel = [&](QPointF at) {
            // One factor scales both axes: if the picture is twice as wide as the stage, stage
            // point (100, 50) is read at pixel (200, 100).
            return picture.pixelColor((at * picture.width() / Stage::area.width()).toPoint());
        };
        const QRectF heading = deck->find(QString("root/") + dropDown + "/hitMc").stageBounds();
        const QColor face = pixel(heading.topLeft() + QPointF(4, 4));
        for (const QString& label : deck->texts(QString("root/") + list)) {
            const auto& field = deck->get<TextField>(QString("root/") + list + "/text=" + label);
            const QColor ground = pixel({heading.right() - 6, field.stageBounds().center().y()});
            EXPECT_EQ(ground, face) << label.toStdString();
            EXPECT_GE(contrast(QColor::fromRgb(field.colour()), ground), 4.5)
                << label.toStdString();
        }
        deck->click(QString("root/") + dropDown + "/hitMc");
    }
}

TEST_F(Catalogue, FiltersTakeEffectWhenApplied) {
    logIn();
    deck->click("root/selectSystem/hitMc");
    EXPECT_EQ(text("systemScrollList"), "All SYSTEMS|HYD|ENG");
    deck->click("root/refineSearch/hitMc");
    EXPECT_FALSE(shown("systemScrollList"));
    EXPECT_EQ(text("selectRefineList"), "ALL DRILLS|AMBER LAND ASAP|RED LAND ASAP|AMBER");

    chooseSystem("ENG");
    EXPECT_EQ(text("selectSystem"), "ENG");
    // Choosing changes the heading alone; the four rows stay until the choice is applied.
    EXPECT_EQ(rows().size(), 4);
    EXPECT_THAT(apply(), ElementsAre("Fire", "Stall"));
    // ENG is still chosen, so a drill must pass both filters, and neither Fire nor Stall does.
    // Going back to all systems keeps the refinement, which then lets Leak and Pump through.
    chooseRefinement("AMBER LAND ASAP");
    EXPECT_THAT(apply(), IsEmpty());
    chooseSystem("All SYSTEMS");
    EXPECT_THAT(apply(), ElementsAre("Leak", "Pump"));
    EXPECT_EQ(deck->find("root/Leak/point").tintInForce(), 0xFF9932U);
    EXPECT_EQ(deck->find("root/Pump/point").tintInForce(), 0x18F360U);
}

TEST_F(Catalogue, ALongNameWrapsInATallerRowAndIsReadWhole) {
    const QString name = "Loss of the green and yellow hydraulic systems in cruise, with a "
                         "flight-control law change and an approach in direct law";
    service.addDrill({.name = name, .system = "HYD"});
    // Brings the drill just added from the end to the front, so that Leak is the row directly
    // below it.
    std::rotate(service.drills.begin(), service.drills.end() - 1, service.drills.end());
    logIn();

    const QRectF whole = deck->find("root/" + name + "/text=" + name).stageBounds();
    const QRectF system = deck->find("root/" + name + "/text=HYD").stageBounds();
    const QRectF next = deck->find("root/Leak/text=Leak").stageBounds();
    EXPECT_GT(whole.height(), 1.5 * next.height());
    EXPECT_LT(whole.right(), system.left());
    EXPECT_LT(whole.bottom(), next.top());
    EXPECT_EQ(rows().size(), 5);
}

TEST_F(Catalogue, FollowsTheNetwork) {
    // The main file of the second drill, Fire, so its download fails and its row gets no star.
    service.overrides["drill2.xml"] = {.status = 404};
    logIn();
    setReachable(false);
    EXPECT_TRUE(shown("appManager/noInternatDetect"));
    EXPECT_FALSE(shown("drillListMc"));
    EXPECT_EQ(text("connStatustxt"), "OFF LINE");

    setReachable(true);
    EXPECT_FALSE(shown("appManager/noInternatDetect"));
    downloadAll();
    chooseSystem("ENG");
    EXPECT_THAT(apply(), ElementsAre("Fire", "Stall*"));

    setReachable(false);
    // Losing the network shows all that is stored, HYD drills included, though ENG was applied
    // before. The choice itself survives, so applying again narrows the list to Stall.
    EXPECT_THAT(rows(), ElementsAre("Leak*", "Pump*", "Stall*"));
    EXPECT_FALSE(shown("downLoadAllDrillBtn"));
    EXPECT_THAT(apply(), ElementsAre("Stall*"));

    setReachable(true);
    EXPECT_THAT(rows(), ElementsAre("Leak*", "Fire", "Pump*", "Stall*"));
    EXPECT_EQ(service.requestsWith("getDrillList").size(), 1U);
}

TEST_F(Catalogue, KeepsTheOfflineListUntilTheServiceReallyAnswers) {
    logIn();
    downloadAll();
    service.setReachable(false);
    start();
    service.addDrill({.name = "New"});
    // The service can be reached again but answers the list with an error, so the trainer stays
    // off line with its four stored drills; New shows up once a later try succeeds.
    service.overrides["getDrillList"] = {.status = 500};
    setReachable(true);
    EXPECT_EQ(text("connStatustxt"), "OFF LINE");
    EXPECT_EQ(rows().size(), 4);

    service.overrides.clear();
    deck->wait(11);
    EXPECT_EQ(text("connStatustxt"), "ON LINE");
    EXPECT_EQ(rows().size(), 5);
    EXPECT_EQ(service.requestsWith("getUpdatedXMLFiles").size(), 1U);
}

TEST_F(Catalogue, AnEmptyListIsStillACatalogue) {
    service.drills.clear();
    logIn();
    EXPECT_TRUE(shown("emptyNote"));
    downloadAll();
    useSetting("logout");
    EXPECT_TRUE(shown("loginMc"));
}

TEST_F(Catalogue, ADrillThatCannotBeStartedLeadsBackByATap) {
    writeFile(folder.filePath("local.xml"), "<drill/>");
    logIn();
    // The second reply leads to a file that exists and is well formed, and the drill must fail all
    // the same.
    for (const ServerReply& reply :
         {ServerReply{.status = 500},
          ServerReply::redirect("file://" + folder.filePath("local.xml"))}) {
        service.overrides["getDrillDetails"] = reply;
        deck->click("root/text=Fire");
        deck->wait(0.2);
        EXPECT_TRUE(shown("mainDrillLdr/failure"));
        EXPECT_THAT(rows(), IsEmpty());
        deck->click("root/mainDrillLdr");
        EXPECT_EQ(rows().size(), 4);
    }
}

TEST_F(Catalogue, EachNewListShowsFromItsFirstRowAndADownloadLeavesTheViewWhereItIs) {
    for (int index = 0; index < 40; ++index)
        service.addDrill({.name = QString("Drill %1").arg(index), .system = "HYD"});
    logIn();
    const auto& list = deck->get<TouchList>("root/containerMc/touchList");
    // Eight moves of 150 units without a pause make 1200 units, and the list still glides when the
    // finger lifts.
    const auto scrollDown = [&] {
        deck->move("root/containerMc", 0.5, 0.9);
        deck->down();
        for (int move = 0; move < 8; ++move)
            deck->moveBy({0, -150});
        deck->up();
    };
    scrollDown();
    deck->wait(0.1);
    downloadAll();
    const double place = list.offset();
    // Without a list well away from its top, the next comparison would also hold for a view that
    // had jumped back to the first row.
    ASSERT_LT(place, -500);
    deck->wait(3);
    EXPECT_EQ(list.offset(), place);

    // Applied while the list still glides, and from its end.
    chooseSystem("ENG");
    scrollDown();
    EXPECT_THAT(apply(), ElementsAre("Fire*", "Stall*"));
    EXPECT_EQ(list.offset(), 0);
    chooseSystem("HYD");
    scrollDown();
    deck->wait(3);
    EXPECT_EQ(apply().front(), "Leak*");
    EXPECT_EQ(list.offset(), 0);

    scrollDown();
    setReachable(false);
    EXPECT_EQ(rows().front(), "Leak*");
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(Catalogue, ARowThatLeavesTheViewComesBackWithItsMarks) {
    for (int index = 0; index < 60; ++index)
        service.addDrill({.name = QString("Drill %1").arg(index), .system = "HYD"});
    service.overrides["drill2.xml"] = {.status = 404};
    logIn();
    downloadAll();
    deck->wait(3);
    const QStringList marked = rows();
    ASSERT_EQ(marked.mid(0, 3), QStringList({"Leak*", "Fire", "Pump*"}));

    const auto& list = deck->get<TouchList>("root/containerMc/touchList");
    /// Six slow strokes of the finger, which throw nothing.
    const auto drag = [&](double by) {
        // Six strokes of 400 units cover 2400. Each begins near the edge it moves away from, so
        // that it has room, and rests before the finger lifts, which takes the speed out of it.
        for (int stroke = 0; stroke < 6; ++stroke) {
            deck->move("root/containerMc", 0.5, by < 0 ? 0.95 : 0.05);
            deck->down();
            for (int move = 0; move < 10; ++move)
                deck->moveBy({0, by / 10});
            deck->wait(0.1);
            deck->up();
            deck->wait(1);
        }
    };
    drag(-400);
    EXPECT_LT(list.offset(), -1000);
    EXPECT_EQ(rows().back(), "Drill 59*");
    drag(400);
    EXPECT_EQ(list.offset(), 0);
    EXPECT_EQ(rows(), marked);
}

TEST_F(Catalogue, TheBundledDrillsAreListedInThePhaseTheyStartIn) {
    service.drills.clear();
    service.addFolder(options.runtime.dataDirectory + "/XML");
    logIn();
    const auto phaseOf = [&](const QString& drill) {
        // The third text of a row is its phase; a row with fewer gives an empty string, which
        // fails the comparison and not the lookup.
        return deck->texts("root/containerMc/content/" + drill).value(2);
    };
    EXPECT_EQ(phaseOf("Engine fire in flight"), "Cruise");
    EXPECT_EQ(phaseOf("MCDU preparation"), "On the stand");
    EXPECT_EQ(phaseOf("Take-off"), "Lined up");

    // A phase with a blank in it still finds its drill.
    press(deck->get<Sprite>("root/containerMc/content/MCDU preparation"));
    awaitDrill(*deck);
    EXPECT_FALSE(shown("appManager"));
}

} // namespace
} // namespace a320
