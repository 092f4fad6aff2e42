#include "controls/panel_control.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"
#include "trainer/confirmation.h"

#include <gmock/gmock.h>

namespace a320 {
namespace {

bool operable(Deck& deck, const QString& control) {
    return deck.get<PanelControl>("panel:" + control).accessible();
}

/// By its drill name, which need not be its instance name.
bool operable(Deck& deck, const QString& panel, const QString& name) {
    const MappingEntry* entry = deck.trainer().nameTables.PANEL_OBJECT_MAPPING.find(panel);
    const auto row = std::ranges::find(entry->elements, name,
                                       [](const MappingRow& row) { return row.xmlData.name; });
    const auto* control = dynamic_cast<const PanelControl*>(row->object());
    return control && control->accessible();
}

/// A system page is made when it first shows.
bool pageShown(Deck& deck, const QString& page) {
    try {
        return deck.find("display:" + page).shown();
    } catch (const Error&) {
        return false;
    }
}

std::map<QString, QString> parallelDrill(const QString& steps) {
    return {{"parallel_drill1", "<p><steps>" + steps + "</steps></p>"},
            {"parallel_graphic_control1", "<p/>"}};
}

/// One kind of key, the panel command that the other drill gives on its control, and how the
/// trainee meets the key.
struct Cell {
    const char* what;
    QString panel;
    QString name;
    QString position;
    QString command;
};

const Cell cells[] = {
    {"switch, user-set", "SERVICES", "man_vs_ctl", "3", R"(user-set="POSITION_1")"},
    {"switch, system-set", "SERVICES", "man_vs_ctl", "3", R"(system-set="on")"},
    {"push-button, system-set", "FUEL", "l_tk_pump1", "", R"(system-set="off")"},
    {"push-button, user-set", "FUEL", "l_tk_pump1", "", R"(user-set="on")"},
    {"knob position", "EIS_SWITCHING", "att_hdg", "2", R"(user-set="0")"},
    {"continuous knob", "SERVICES", "ldg_elev", "1000", R"(user-set="-2000")"},
    {"lever", "FLAP_LEVER", "flap_lever", "FLAP_3", R"(user-set="FLAP_1")"},
    {"guarded control", "OXYGEN", "mask_man_on", "", R"(system-set="on")"},
    {"guarded control, its guard closed", "OXYGEN", "mask_man_on", "",
     R"(<panel element="OXYGEN.guard1" user-set="GUARD_CLOSED"/>)"},
    {"master switch", "ENG_MASTER_SWITCHES", "eng2_master_switch", "OFF", R"(user-set="ON")"},
    {"thrust lever", "THRUST_LEVERS", "tl1", "TOGA", R"(user-set="CLB")"},
    {"ECAM page key", "ECAM_SWITCHING", "hyd", "", R"(system-set="off")"},
    {"no command, only named", "FUEL", "l_tk_pump1", "", ""},
    {"its panel shown", "FUEL", "l_tk_pump1", "", R"(<panel element="FUEL" state="visible"/>)"},
    {"another panel shown", "FUEL", "l_tk_pump1", "", R"(<panel element="ELEC" state="visible"/>)"},
};

QString key(const Cell& cell, const QString& extra = {}) {
    const QString position = cell.position.isEmpty() ? "" : R"( position=")" + cell.position + '"';
    return QString(R"(<key action="%1.%2"%3%4/>)").arg(cell.panel, cell.name, position, extra);
}

QString command(const Cell& cell) {
    if (cell.command.startsWith('<'))
        return cell.command;
    return QString(R"(<panel element="%1.%2" %3/>)").arg(cell.panel, cell.name, cell.command);
}

// A panel command of one drill never takes away a control that the other drill waits for: the
// control stays operable and the trainee's action counts, for the main drill and a parallel one.
TEST(LiveKeys, AnotherDrillsPanelCommandLeavesAWaitingControlOperable) {
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.what);
        {
            SCOPED_TRACE("the main drill waits, a parallel drill commands");
            DrillDeck deck(
                {.steps = steps({R"(delay="0.2">)", R"(parallel1="true">)" + key(cell), ">"}),
                 .files = parallelDrill(R"(<drill step="1" delay="1"/>
                                <drill step="2">)" +
                                        command(cell) + "</drill>")});
            deck.wait(1.5);
            ASSERT_EQ(deck.step(), 1);
            EXPECT_TRUE(operable(deck, cell.panel, cell.name));
            Trainee(deck).operate(cell.panel, cell.name, cell.position);
            EXPECT_EQ(deck.step(), 2);
        }
        {
            SCOPED_TRACE("a parallel drill waits, the main drill commands");
            DrillDeck deck({.steps = steps({R"(delay="0.2">)", R"(parallel1="true" delay="0.5">)",
                                            "delay=\"0.5\">" + command(cell), ">"}),
                            .files = parallelDrill(R"(<drill step="1">)" + key(cell) +
                                                   R"(</drill><drill step="2">
                                <key action="ELEC.gen1"/></drill>)")});
            deck.wait(0.9);
            ASSERT_EQ(deck.step(), 2);
            EXPECT_TRUE(operable(deck, cell.panel, cell.name));
            Trainee(deck).operate(cell.panel, cell.name, cell.position);
            EXPECT_TRUE(operable(deck, "ELEC/gen1"));
        }
    }
}

/// A control with a hover confirmation that the other drill moves under the trainee's pointer
/// once the trainee has rested on it: the key, what the pointer rests on, whose confirmation that
/// is, and the command.
struct Moved {
    const char* what;
    Cell key;
    QString restOn;
    QString confirming;
};

const Moved moved[] = {
    {"guard closed",
     {"", "OXYGEN", "mask_man_on", "", R"(user-set="GUARD_CLOSED")"},
     "OXYGEN/mask_man_on",
     "OXYGEN/guard1"},
    {"master switch moved",
     {"", "ENG_MASTER_SWITCHES", "eng2_master_switch", "ON", R"(user-set="OFF")"},
     "ENG_MASTER_SWITCHES/eng2_master_switch/handle",
     "ENG_MASTER_SWITCHES/eng2_master_switch"},
    {"thrust lever moved",
     {"", "THRUST_LEVERS", "tl1", "TOGA", R"(user-set="CLB")"},
     "THRUST_LEVERS/tl1/handle",
     "THRUST_LEVERS/tl1"},
};

/// The guard's command names the guard, the others' the control itself.
QString moveCommand(const Moved& cell) {
    const QString name = cell.confirming.section('/', 1, 1);
    return QString(R"(<panel element="%1.%2" %3/>)").arg(cell.key.panel, name, cell.key.command);
}

// When the other drill's command moves a control whose confirmation the trainee has given (closes
// a guard, moves a master switch or a thrust lever), that confirmation is taken back: nothing
// counts through a closed guard, and only a new rest lets the trainee work the waiting control.
TEST(LiveKeys, AnotherDrillsCommandTakesBackAConfirmationItMoves) {
    for (const Moved& cell : moved) {
        SCOPED_TRACE(cell.what);
        for (const bool mainWaits : {true, false}) {
            SCOPED_TRACE(mainWaits ? "the main drill waits" : "a parallel drill waits");
            const QString command = moveCommand(cell);
            const DrillText drill =
                mainWaits
                    ? DrillText{.steps = steps({R"(delay="0.2">)",
                                                R"(parallel1="true">)" + key(cell.key), ">"}),
                                .files = parallelDrill(R"(<drill step="1" delay="2"/>
                                    <drill step="2">)" +
                                                       command + "</drill>")}
                    : DrillText{.steps =
                                    steps({R"(delay="0.2">)", R"(parallel1="true" delay="2">)",
                                           ">" + command + R"(<key action="ELEC.gen1"/>)", ">"}),
                                .files = parallelDrill(R"(<drill step="1">)" + key(cell.key) +
                                                       R"(</drill><drill step="2">
                                    <key action="ELEC.gen2"/></drill>)")};
            DrillDeck deck(drill);
            deck.wait(0.3);
            deck.open(cell.key.panel);
            deck.moveTo({});
            deck.move("panel:" + cell.restOn);
            deck.wait(1.3);
            const auto& confirmation = deck.get<IConfirmationControl>("panel:" + cell.confirming);
            ASSERT_TRUE(confirmation.confirmed());
            deck.wait(1);
            ASSERT_EQ(deck.step(), mainWaits ? 1 : 2);
            EXPECT_FALSE(confirmation.confirmed());
            EXPECT_EQ(confirmation.confirmationResult(), ConfirmationTooltip::STATUS_CONFIRMED);
            deck.click("panel:" + cell.restOn);
            EXPECT_EQ(deck.step(), mainWaits ? 1 : 2);
            EXPECT_FALSE(operable(deck, "ELEC", "gen2"));
            deck.moveTo({});
            Trainee(deck).operate(cell.key.panel, cell.key.name, cell.key.position);
            EXPECT_EQ(deck.step(), 2);
            EXPECT_EQ(operable(deck, "ELEC", "gen2"), !mainWaits);
        }
    }
}

// A control that rests free, as the ECAM control panel's page keys and its ALL key in an
// inoperative step do, goes back to that when no key waits for it any more: after its key counts,
// for either drill, after its step is left, and after a command names it.
TEST(LiveKeys, AControlThatRestsFreeStaysFreeOnceNoKeyWaits) {
    const QString hyd = R"(<key action="ECAM_SWITCHING.hyd"/>)";
    const QString all = R"(<key action="ECAM_SWITCHING.all"/>)";
    const struct {
        const char* what;
        QString mainStep;
        QString parallelStep;
        QString pressed;
        QString leaving;
    } cases[] = {
        {"main page key", ">" + hyd, "", "hyd", R"(<key action="ELEC.gen1"/>)"},
        {"parallel page key", ">", hyd, "hyd", R"(<key action="ELEC.gen1"/>)"},
        {"page key left by a delay", R"(delay="0.5">)" + hyd, "", "", ""},
        {"page key named by a command",
         R"(><panel element="ECAM_SWITCHING.hyd" system-set="off"/><key action="ELEC.gen1"/>)", "",
         "", ""},
        {"ALL in an inoperative step", R"(inop-ecam-switching="TRUE">)" + all, "", "all",
         R"(<key action="ELEC.gen1"/>)"},
    };
    for (const auto& cell : cases) {
        SCOPED_TRACE(cell.what);
        DrillDeck deck(
            {.steps = steps(
                 {R"(delay="0.2">)", R"(parallel1="true" )" + cell.mainStep + cell.leaving, ">"}),
             .files = parallelDrill(R"(<drill step="1">)" + cell.parallelStep + "</drill>")});
        deck.wait(0.3);
        ASSERT_EQ(deck.step(), 1);
        if (!cell.pressed.isEmpty()) {
            deck.open("ECAM_SWITCHING");
            deck.click("panel:ECAM_SWITCHING/" + cell.pressed);
        } else {
            deck.wait(0.5);
        }
        for (const char* page : {"hyd", "elec", "fuel"})
            EXPECT_TRUE(operable(deck, QString("ECAM_SWITCHING/") + page)) << page;
        EXPECT_EQ(operable(deck, "ECAM_SWITCHING/all"), cell.pressed == u"all");
    }
    // The trainee's own presses then work the page as on any other key.
    DrillDeck deck({.steps = steps({">" + hyd + R"(<key action="ELEC.gen1"/>)", ">"})});
    deck.open("ECAM_SWITCHING");
    deck.click("panel:ECAM_SWITCHING/hyd");
    EXPECT_TRUE(pageShown(deck, "HYD"));
    deck.click("panel:ECAM_SWITCHING/hyd");
    EXPECT_FALSE(pageShown(deck, "HYD"));
    deck.click("panel:ECAM_SWITCHING/hyd");
    EXPECT_TRUE(pageShown(deck, "HYD"));
}

// While the main step has the ECAM control panel inoperative its page keys select nothing, and
// then they count for no drill either; they count again once the panel answers.
TEST(LiveKeys, APageKeyCountsOnlyWhileThePanelAnswers) {
    const QString hyd = R"(<key action="ECAM_SWITCHING.hyd"/>)";
    for (const bool parallel : {false, true}) {
        SCOPED_TRACE(parallel ? "a parallel drill's key" : "the main drill's key");
        DrillDeck deck(
            {.steps = steps({R"(delay="0.2">)",
                             R"(parallel1="true" inop-ecam-switching="TRUE" delay="3">)" +
                                 (parallel ? QString() : hyd),
                             parallel ? QString(R"(><key action="ELEC.gen1"/>)") : ">" + hyd, ">"}),
             .files =
                 parallelDrill(R"(<drill step="1">)" + (parallel ? hyd : QString()) +
                               R"(</drill><drill step="2"><key action="ELEC.gen2"/></drill>)")});
        deck.wait(0.3);
        deck.open("ECAM_SWITCHING");
        deck.click("panel:ECAM_SWITCHING/hyd");
        EXPECT_FALSE(pageShown(deck, "HYD"));
        EXPECT_EQ(deck.step(), 1);
        EXPECT_FALSE(operable(deck, "ELEC", "gen2"));
        deck.wait(3);
        ASSERT_EQ(deck.step(), 2);
        deck.open("ECAM_SWITCHING");
        deck.click("panel:ECAM_SWITCHING/hyd");
        EXPECT_TRUE(pageShown(deck, "HYD"));
        EXPECT_EQ(parallel ? operable(deck, "ELEC", "gen2") : deck.step() == 3, true);
    }
}

// A key's completion leaves the trainee's panel on screen, whatever the kind of key, for the main
// drill and a parallel one; the held panel comes up at a step's start, and a hide then leaves the
// trainee's panel.
TEST(LiveKeys, AKeysCompletionLeavesTheTraineesPanel) {
    const QString bat2 = R"(<key action="ELEC.bat2"/>)";
    for (const Cell& cell : cells) {
        if (cell.panel == u"FUEL")
            continue;
        SCOPED_TRACE(cell.what);
        for (const bool parallel : {false, true}) {
            SCOPED_TRACE(parallel ? "a parallel drill's key" : "the main drill's key");
            DrillDeck deck(
                {.steps = steps({R"(delay="0.2">)",
                                 R"(parallel1="true"><panel element="FUEL" state="visible"/>)" +
                                     (parallel ? QString() : key(cell)) + bat2,
                                 R"(><panel element="FUEL" state="hidden"/>
                                    <key action="ELEC.bat1"/>)",
                                 ">"}),
                 .files = parallelDrill(R"(<drill step="1">)" + (parallel ? key(cell) : QString()) +
                                        R"(</drill><drill step="2"><key action="ELEC.gen1"/>
                                            </drill>)")});
            deck.wait(0.3);
            ASSERT_EQ(deck.step(), 1);
            EXPECT_EQ(deck.openPanel(), "FUEL");
            Trainee(deck).operate(cell.panel, cell.name, cell.position);
            ASSERT_EQ(operable(deck, "ELEC", parallel ? "gen1" : "bat2"), true);
            EXPECT_EQ(deck.openPanel(), cell.panel);
            deck.open("ELEC");
            deck.click("panel:ELEC/bat2");
            ASSERT_EQ(deck.step(), 2);
            EXPECT_EQ(deck.openPanel(), "ELEC");
            deck.click("panel:ELEC/bat1");
            EXPECT_EQ(deck.step(), 3);
        }
    }
}

// A conditional key, once its altitude has armed it, is as safe from the other drill's commands.
TEST(LiveKeys, AnotherDrillsPanelCommandLeavesAnArmedConditionalKeyOperable) {
    DrillDeck deck({.steps = steps({R"(delay="0.2">)", R"(parallel1="true">
                        <key action="ELEC.gen1" c_type="conditional" screen="FO_PFD"
                             element="altimeter_tape" value="1000"/>)",
                                    ">"}),
                    .graphics = climbingFoTape(10, 10000),
                    .files = parallelDrill(R"(<drill step="1" delay="2"/><drill step="2">
                        <panel element="ELEC.gen1" system-set="on"/></drill>)")});
    deck.wait(0.5);
    EXPECT_FALSE(operable(deck, "ELEC", "gen1"));
    deck.wait(2);
    ASSERT_EQ(deck.step(), 1);
    EXPECT_TRUE(operable(deck, "ELEC/gen1"));
    Trainee(deck).operate("ELEC", "gen1");
    EXPECT_EQ(deck.step(), 2);
}

// When one drill's key on a control is done, by the trainee or by its delay, the control stays
// operable for the other drill that still waits for it.
TEST(LiveKeys, OneDrillsFinishedKeyLeavesTheControlToTheOther) {
    for (const QString parallel : {R"(delay="0.5")", R"(delay="0.5" forced-delay="true")", ""}) {
        SCOPED_TRACE(parallel.toStdString());
        DrillDeck deck({.steps = steps({R"(delay="0.2">)",
                                        R"(parallel1="true"><key action="FUEL.l_tk_pump1"/>
                                            <key action="FUEL.l_tk_pump2"/>)",
                                        ">"}),
                        .files = parallelDrill(R"(<drill step="1" )" + parallel +
                                               R"(><key action="FUEL.l_tk_pump1"/></drill>)")});
        deck.wait(0.8);
        ASSERT_EQ(deck.step(), 1);
        Trainee trainee(deck);
        if (parallel.isEmpty())
            trainee.operate("FUEL", "l_tk_pump1");
        else
            trainee.operate("FUEL", "l_tk_pump2");
        EXPECT_EQ(deck.step(), 1);
        EXPECT_EQ(operable(deck, "FUEL/l_tk_pump1"), !parallel.isEmpty());
        trainee.operate("FUEL", parallel.isEmpty() ? "l_tk_pump2" : "l_tk_pump1");
        EXPECT_EQ(deck.step(), 2);
    }
}

// A step left by its delay or by Play leaves its controls behind for no later step: a press on
// one neither moves a keyless step on nor finds it operable.
TEST(LiveKeys, AStepLeftBehindLeavesNoControlArmed) {
    const std::pair<QString, std::function<void(Deck&)>> roads[] = {
        {R"(delay="1"><key action="ELEC.gen1"/>)", [](Deck& deck) { deck.wait(1.1); }},
        {R"(><key action="ELEC.gen1"/> <key action="PLAY"/>)",
         [](Deck& deck) { Trainee(deck).play(); }},
    };
    for (const auto& [first, leave] : roads) {
        SCOPED_TRACE(first.toStdString());
        DrillDeck deck({steps({first, ">", ">"})});
        leave(deck);
        ASSERT_EQ(deck.step(), 1);
        EXPECT_FALSE(deck.find("desk/btnPlay").shown());
        EXPECT_FALSE(operable(deck, "ELEC/gen1"));
        Trainee(deck).operate("ELEC", "gen1");
        EXPECT_EQ(deck.step(), 1);
    }
}

// The action that meets a step's last key moves on that step alone, also where the key counts
// before the action ends, as a knob's does while it is pressed: the release that follows finds a
// step without keys and leaves it where it is.
TEST(LiveKeys, TheActionThatEndsAStepMovesNoKeylessStepOn) {
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.what);
        DrillDeck deck({steps({R"(><key action="PLAY"/>)", ">" + key(cell), ">", ">"})});
        Trainee(deck).play();
        ASSERT_EQ(deck.step(), 1);
        Trainee(deck).operate(cell.panel, cell.name, cell.position);
        deck.wait(0.5);
        EXPECT_EQ(deck.step(), 2);
    }
    // One turn up from the landing elevation's rest, met while the knob is held.
    DrillDeck deck({steps({R"(><key action="PLAY"/>)",
                           R"(><key action="SERVICES.ldg_elev" position="-2468"/>)", ">", ">"})});
    Trainee(deck).play();
    deck.open("SERVICES");
    deck.move("panel:SERVICES/ldg_elev", 0.8, 0.5);
    deck.down();
    deck.wait(0.1);
    ASSERT_EQ(deck.step(), 2);
    deck.up();
    deck.wait(0.5);
    EXPECT_EQ(deck.step(), 2);
}

// Once its step is left, by a delay or otherwise, Play is withdrawn as its click would withdraw
// it; a Play key of a later step offers it again.
TEST(LiveKeys, PlayGoesWithItsStep) {
    DrillDeck deck({steps({R"(delay="2"><key action="PLAY"/>)", R"(><key action="ELEC.gen1"/>)",
                           R"(><key action="PLAY"/>)", ">"})});
    const auto offered = [&](const char* button) {
        return deck.find(QString("desk/") + button).shown();
    };
    EXPECT_TRUE(offered("btnPlay"));
    deck.wait(2.1);
    ASSERT_EQ(deck.step(), 1);
    EXPECT_FALSE(offered("btnPlay"));
    EXPECT_TRUE(offered("btnRestart"));
    Trainee(deck).operate("ELEC", "gen1");
    ASSERT_EQ(deck.step(), 2);
    EXPECT_TRUE(offered("btnPlay"));
    Trainee(deck).play();
    EXPECT_EQ(deck.step(), 3);
}

} // namespace
} // namespace a320
