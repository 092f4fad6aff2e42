#include "controls/panel_control.h"
#include "drill/control_access.h"
#include "support/drill_deck.h"
#include "support/mobile_device.h"
#include "support/printers.h"
#include "support/trainee.h"
#include "trainer/incorrect_tooltip.h"

#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::IsEmpty;

/// Long enough for a marker, a confirmation's badge and a spring to be gone.
constexpr double settleSeconds = 2.5;

/// What every part of a panel shows, by its path of instance names: where it is, how it turns and
/// how large it is, whether it is seen, its frame, text and colour, and whether it takes the
/// pointer. Markers, which go by themselves, are left out.
using Look = std::map<QString, QString>;

void collectLook(const DisplayObject& object, const QString& path, Look& look);

/// By name, since a control that the pointer enters comes to the top of its panel.
void collectChildren(const Sprite& sprite, const QString& path, Look& look) {
    std::map<QString, int> seen;
    for (const DisplayObject* child : sprite.children())
        collectLook(*child,
                    path + '/' + child->name() + '#' + QString::number(seen[child->name()]++),
                    look);
}

void collectLook(const DisplayObject& object, const QString& path, Look& look) {
    if (dynamic_cast<const IncorrectTooltip*>(&object))
        return;
    // What is not seen does not count, whatever frame a hidden badge stopped on.
    if (!object.visible()) {
        look[path] = "hidden";
        return;
    }
    QStringList parts{QString::number(object.x()),          QString::number(object.y()),
                      QString::number(object.rotation()),   QString::number(object.scaleX()),
                      QString::number(object.scaleY()),     QString::number(object.alpha()),
                      object.takesPointer() ? "takes" : "-"};
    if (const auto* clip = dynamic_cast<const Clip*>(&object))
        parts << "frame " + QString::number(clip->currentFrame());
    if (const auto text = object.shownText())
        parts << '"' + *text + '"';
    auto colour = object.tintInForce();
    if (const auto* field = dynamic_cast<const TextField*>(&object); field && !colour)
        colour = field->colour();
    if (colour)
        parts << QString::number(*colour, 16);
    look[path] = parts.join(' ');
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        collectChildren(*sprite, path, look);
}

/// Whether the panel itself is open is the trainee's, who clicked Restart.
Look lookOf(Deck& deck, const QString& panel) {
    Look look;
    collectChildren(deck.get<Sprite>("panel:" + panel), panel, look);
    return look;
}

/// The parts that differ, each as it was and as it is.
QStringList changes(const Look& before, const Look& after) {
    QStringList changed;
    for (const auto& [path, was] : before) {
        const auto now = after.find(path);
        if (now == after.end())
            changed << path + ": " + was + " -> gone";
        else if (now->second != was)
            changed << path + ": " + was + " -> " + now->second;
    }
    for (const auto& [path, is] : after)
        if (!before.contains(path))
            changed << path + ": new " + is;
    return changed;
}

/// By its drill name, bound or not.
const PanelControl& control(Deck& deck, const QString& panel, const QString& name) {
    const MappingEntry* entry = deck.trainer().nameTables.PANEL_OBJECT_MAPPING.find(panel);
    const auto row = std::ranges::find(entry->elements, name,
                                       [](const MappingRow& row) { return row.xmlData.name; });
    return deck.get<PanelControl>("panel:" + panel + '/' + row->sceneData.name);
}

/// What the drill engine reads of the control: its position and whether the trainee may work it.
QString reading(Deck& deck, const QString& panel, const QString& name) {
    const PanelControl& found = control(deck, panel, name);
    QString position;
    if (const auto* lever = dynamic_cast<const ITextPosition*>(&found))
        position = lever->position();
    else if (const auto* selector = dynamic_cast<const INumericPosition*>(&found))
        position = QString::number(selector->position());
    return position + (found.accessible() ? " operable" : " locked");
}

/// A control, and how it is moved away from its start: by the trainee, meeting a key of step 0
/// at `position`, or by the panel command of step 1 that `command` holds.
struct Moved {
    const char* what;
    QString panel;
    QString name;
    QString position;
    QString command;
};

void PrintTo(const Moved& cell, std::ostream* out) {
    *out << cell.what;
}

const Moved moves[] = {
    {"fault-light button pressed", "FUEL", "l_tk_pump1", "", ""},
    {"fault-light button lit by the system", "FUEL", "l_tk_pump1", "", R"(system-set="on")"},
    {"fault-light button set by the drill", "FUEL", "l_tk_pump1", "", R"(user-set="on")"},
    {"bar key set by the drill", "FCU", "ap1", "", R"(user-set="on")"},
    {"lit EFIS key pressed", "CAPT_EFIS", "fd", "", ""},
    {"EFIS overlay key pressed", "CAPT_EFIS", "wpt", "", ""},
    {"ECAM page key pressed", "ECAM_SWITCHING", "hyd", "", ""},
    {"multi-position switch switched", "SERVICES", "strobe", "1", ""},
    {"multi-position switch set by the drill", "SERVICES", "strobe", "",
     R"(user-set="POSITION_1")"},
    {"rotary selector turned", "EIS_SWITCHING", "att_hdg", "2", ""},
    {"rotary selector set by the drill", "EIS_SWITCHING", "att_hdg", "", R"(user-set="2")"},
    {"park brake set", "PARK_BRAKE", "park_brake", "1", ""},
    {"continuous knob turned", "SERVICES", "ldg_elev", "1000", ""},
    {"continuous knob set by the drill", "WX_RADAR", "tilt", "", R"(user-set="10")"},
    {"QNH knob turned", "CAPT_EFIS", "qnhSelector", "", ""},
    {"STD pressed", "CAPT_EFIS", "qnh_std", "", ""},
    {"lever moved", "FLAP_LEVER", "flap_lever", "FLAP_2", ""},
    {"lever set by the drill", "SPEED_BRAKES", "speedbrake", "", R"(user-set="FULL")"},
    {"gear lever moved", "GEAR_LEVER", "gear_lever", "GEAR_DOWN", ""},
    {"thrust lever moved", "THRUST_LEVERS", "tl1", "TOGA", ""},
    {"thrust lever set by the drill", "THRUST_LEVERS", "tl2", "", R"(user-set="IDLE")"},
    {"engine master switch moved", "ENG_MASTER_SWITCHES", "eng1_master_switch", "OFF", ""},
    {"engine master switch set by the drill", "ENG_MASTER_SWITCHES", "eng2_master_switch", "",
     R"(user-set="OFF")"},
    {"guarded button pressed", "ELEC", "idg1", "", ""},
    {"guard opened by the drill", "OXYGEN", "guard1", "", R"(user-set="GUARD_OPEN")"},
    {"fire push-button pushed", "FIRE", "eng1_fire", "", ""},
    {"fire push-button released by the drill", "FIRE", "apu_fire", "", R"(user-set="on")"},
    {"gear indicator lit by the system", "GEAR_IND_TERR", "lh_gear", "", R"(system-set="on")"},
};

/// A trainee's move meets the key of step 0; a command acts at step 1, after Play.
DrillText drillOf(const Moved& cell) {
    if (cell.command.isEmpty())
        return {.steps = steps({QString(R"(><key action="%1.%2" position="%3"/>)")
                                    .arg(cell.panel, cell.name, cell.position),
                                ">", ">"})};
    // The empty command only binds the panel, as the trainee's first look finds it.
    return {
        .steps = steps(
            {QString(R"(><panel element="%1.%2" user-set=""/><key action="PLAY"/>)")
                 .arg(cell.panel, cell.name),
             QString(R"(><panel element="%1.%2" %3/>)").arg(cell.panel, cell.name, cell.command),
             ">"})};
}

/// Moves the control away from its start. Says what it then shows.
Look move(Deck& deck, const Moved& cell) {
    Trainee trainee(deck);
    if (cell.command.isEmpty())
        trainee.operate(cell.panel, cell.name, cell.position);
    else
        trainee.play();
    // Off the control, whose hover would show its badge.
    deck.moveTo({});
    deck.wait(settleSeconds);
    EXPECT_EQ(deck.step(), 1) << "the move did not meet the step";
    return lookOf(deck, cell.panel);
}

/// After the reset the control is as a freshly loaded drill finds it: where it stands, what it
/// shows, how the drill engine reads it; and the same move meets the same key and looks the same.
void expectBackAtStart(Deck& deck, const Moved& cell, const std::function<void()>& reset) {
    // Made before anything moves, as the trainee would see it first.
    deck.open(cell.panel);
    deck.moveTo({});
    deck.wait(settleSeconds);
    const Look fresh = lookOf(deck, cell.panel);
    const QString freshReading = reading(deck, cell.panel, cell.name);

    const Look moved = move(deck, cell);
    ASSERT_THAT(changes(fresh, moved), testing::Not(IsEmpty())) << "the case moves nothing";

    reset();
    deck.wait(settleSeconds);
    EXPECT_EQ(deck.step(), 0);
    EXPECT_THAT(changes(fresh, lookOf(deck, cell.panel)), IsEmpty());
    EXPECT_EQ(reading(deck, cell.panel, cell.name), freshReading);
    EXPECT_THAT(changes(moved, move(deck, cell)), IsEmpty());
}

class ResetAfterAMove : public testing::TestWithParam<Moved> {};

TEST_P(ResetAfterAMove, RestartPutsTheControlBackAtItsStart) {
    DrillDeck deck(drillOf(GetParam()));
    expectBackAtStart(deck, GetParam(), [&] {
        Trainee(deck).restart();
        awaitDrill(deck);
    });
}

INSTANTIATE_TEST_SUITE_P(Controls, ResetAfterAMove, testing::ValuesIn(moves),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

class CloseAfterAMove : public MobileDevice {
protected:
    /// A drill of the service for each case, by the case's place in the table.
    void serve(const std::vector<Moved>& cells) {
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const QString name = QString("Controls %1").arg(index);
            service.addDrill({.name = name, .system = "ENG", .refID = "0"});
            const QString graphics = name + " graphics.xml";
            const QString phase = name + " phase.xml";
            service.files[graphics] = "<control/>";
            service.files[phase] = "<phase/>";
            service.files[service.drills.back().mainFile] =
                QString(R"(<main><files><main_graphic_control filename="%1"/>
                           <default_flight_phase filename="%2"/></files><steps>%3</steps></main>)")
                    .arg(graphics, phase, drillOf(cells[index]).steps)
                    .toUtf8();
        }
    }

    void pick(std::size_t index) {
        deck->click(QString("root/text=Controls %1").arg(index));
        awaitDrill(*deck);
    }
};

// Close on a mobile device resets the panels as Restart does, for the next flight desk, which
// finds the panels as they were made, one drill after another on the same panels.
TEST_F(CloseAfterAMove, TheNextFlightDeskFindsTheControlsAtTheirStart) {
    const std::vector<Moved> cells = {moves[0],  moves[7],  moves[12], moves[15],
                                      moves[19], moves[20], moves[23], moves[24]};
    serve(cells);
    logIn();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        SCOPED_TRACE(cells[index].what);
        pick(index);
        expectBackAtStart(*deck, cells[index], [&] {
            deck->click("desk/btnClose");
            deck->wait(0.5);
            ASSERT_TRUE(shown("appManager"));
            pick(index);
        });
        deck->click("desk/btnClose");
        deck->wait(0.5);
    }
}

// The default phase is applied to the panels as they were made, so what it sets holds again
// after Restart, and what it does not set is back at its start.
TEST(Restart, LeavesTheDefaultPhaseWhatItSets) {
    DrillDeck deck({.steps = steps({R"(><key action="SERVICES.strobe" position="3"/>)",
                                    R"(><key action="SERVICES.ldg_elev" position="1000"/>)", ">"}),
                    .defaultPhase = R"(<panel element="SERVICES.strobe" user-set="POSITION_2"/>
                                       <panel element="SERVICES.apu_master_switch" user-set="on"/>)"});
    deck.open("SERVICES");
    deck.moveTo({});
    deck.wait(settleSeconds);
    const Look fresh = lookOf(deck, "SERVICES");
    Trainee trainee(deck);
    trainee.doStepsUntil(2);
    deck.moveTo({});
    deck.wait(settleSeconds);
    ASSERT_THAT(changes(fresh, lookOf(deck, "SERVICES")), testing::SizeIs(2));

    trainee.restart();
    awaitDrill(deck);
    deck.wait(settleSeconds);
    EXPECT_THAT(changes(fresh, lookOf(deck, "SERVICES")), IsEmpty());
    EXPECT_EQ(reading(deck, "SERVICES", "strobe"), "2 operable");
}

// The drill's alert on the attention getters ends with Restart: out and silent.
TEST(Restart, SilencesTheAttentionGetters) {
    DrillDeck deck({.steps = steps({R"(><key action="PLAY"/>)",
                                    R"(><panel element="ATTENTION_GETTERS" state="visible"/>
                                       <panel element="ATTENTION_GETTERS.master_warn"
                                              sound="CAVALRY_CHARGE"/>)",
                                    ">"})});
    deck.trainer().panelManager.openPanel("ATTENTION_GETTERS", false);
    deck.trainer().panelManager.closePanel();
    const Look fresh = lookOf(deck, "ATTENTION_GETTERS");
    Trainee trainee(deck);
    trainee.play();
    deck.wait(0.75);
    ASSERT_EQ(deck.openPanel(), "ATTENTION_GETTERS");
    ASSERT_THAT(deck.sounds(), testing::Not(IsEmpty()));

    trainee.restart();
    awaitDrill(deck);
    deck.wait(1);
    EXPECT_THAT(deck.sounds(), IsEmpty());
    EXPECT_THAT(changes(fresh, lookOf(deck, "ATTENTION_GETTERS")), IsEmpty());
}

// A reset leaves the panel that is open open, and paints it at rest at once.
TEST(PanelReset, RedrawsTheOpenPanelAtRest) {
    DrillDeck deck(
        {.steps = steps({R"(><key action="FLAP_LEVER.flap_lever" position="FLAP_3"/>)", ">"})});
    deck.open("FLAP_LEVER");
    deck.moveTo({});
    deck.wait(settleSeconds);
    const QRect area = deck.find("panel:FLAP_LEVER").stageBounds().toAlignedRect();
    const QImage fresh = deck.picture().copy(area);
    Trainee(deck).operate("FLAP_LEVER", "flap_lever", "FLAP_3");
    deck.moveTo({});
    deck.wait(settleSeconds);
    ASSERT_EQ(deck.openPanel(), "FLAP_LEVER");
    ASSERT_NE(deck.picture().copy(area), fresh);

    deck.trainer().panelManager.resetAllPanels();
    deck.wait(0.05);
    EXPECT_EQ(deck.openPanel(), "FLAP_LEVER");
    EXPECT_TRUE(deck.find("panel:FLAP_LEVER").shown());
    EXPECT_EQ(deck.picture().copy(area), fresh);
}

// The page that the trainee chose on the ECAM control panel goes with its key: after Restart the
// system display shows the drill's page, and the first press on the key chooses its page again.
TEST(Restart, GivesTheSystemDisplayBackToTheDrill) {
    DrillDeck deck({.steps = steps({R"(><key action="ECAM_SWITCHING.hyd"/>)", ">", ">"})});
    const SDScreenDisplayManager& pages = deck.trainer().sdScreenDisplayManager;
    const QString drillsPage = pages.currentSDScreen();
    Trainee trainee(deck);
    trainee.operate("ECAM_SWITCHING", "hyd");
    ASSERT_EQ(pages.currentSDScreen(), "HYD");

    trainee.restart();
    awaitDrill(deck);
    EXPECT_EQ(pages.currentSDScreen(), drillsPage);
    trainee.operate("ECAM_SWITCHING", "hyd");
    EXPECT_EQ(pages.currentSDScreen(), "HYD");
    EXPECT_EQ(deck.step(), 1);
}

// STS is a page key of the ECAM control panel too: the STATUS page that the trainee called with it
// goes with the reset, as the light of the key does, and the system display shows again the page
// title of the first load. Only the title is compared, since the bottom strip shows the time.
TEST(Restart, DropsTheStatusPageThatTheTraineeCalled) {
    DrillDeck deck(
        {.steps = steps({R"(><key action="PLAY"/>)", R"(><key action="CALLS.mech"/>)", ">"})});
    deck.wait(1);
    QRect title = deck.find("display:CRUISE").stageBounds().toAlignedRect();
    title.setHeight(title.height() / 8);
    const QImage fresh = deck.picture().copy(title);
    Trainee trainee(deck);
    trainee.play();
    deck.open("ECAM_SWITCHING");
    deck.click("panel:ECAM_SWITCHING/sts");
    deck.wait(1);
    ASSERT_NE(deck.picture().copy(title), fresh);

    trainee.restart();
    awaitDrill(deck);
    deck.wait(1);
    EXPECT_EQ(deck.picture().copy(title), fresh);

    // A page key pressed on and off again comes back to that page; STS calls STATUS at once.
    trainee.play();
    deck.open("ECAM_SWITCHING");
    for (int press = 0; press < 2; ++press)
        deck.click("panel:ECAM_SWITCHING/elec");
    deck.wait(1);
    EXPECT_EQ(deck.picture().copy(title), fresh);
    deck.click("panel:ECAM_SWITCHING/sts");
    deck.wait(1);
    EXPECT_NE(deck.picture().copy(title), fresh);
}

// A code typed on the transponder's keys, which work whatever the drill expects, goes with the
// reset: the readout shows the standing code again.
TEST(PanelReset, GivesTheTransponderItsStandingCode) {
    DrillDeck deck;
    deck.open("TRANSPONDER");
    const QString readout = "panel:TRANSPONDER/transponderSettingDisplay";
    const QStringList standing = deck.texts(readout);
    for (const char* key : {"key1", "key2", "key3", "key4"})
        deck.click(QString("panel:TRANSPONDER/") + key);
    deck.wait(3);
    ASSERT_NE(deck.texts(readout), standing);

    deck.trainer().panelManager.resetAllPanels();
    EXPECT_EQ(deck.texts(readout), standing);
    deck.wait(3);
    EXPECT_EQ(deck.texts(readout), standing);
}

} // namespace
} // namespace a320
