/*
 * Sends screen commands to objects on a bare display and checks what they change, when, and with
 * which values. Commands go through one fixture, which binds a screen's rows to whatever the
 * display holds by then, finds the named row and hands it the word and the parameters. A test
 * therefore adds its objects before it sends, and moves the simulated clock on before it looks for
 * a delayed effect. The last tests need no display: they count the rows of the mapping tables.
 */
#include "core/colours.h"
#include "mapping/binding.h"
#include "mapping/kvo_trainer_controller.h"
#include "mapping/name_tables.h"
#include "stage/clip.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

/// Keeps what it was handed last.
struct Gauge : Sprite, IPointerPosition, IPosition, ILimitMarks, IAltiPosition, IColourText {
    // The setters overwrite one record, so a test sees the latest values but not which setter
    // brought them. Red marks leave the record as it was.
    void setPointerPosition(const XmlData& row) override { got = row.parameter; }
    void setPosition(const XmlData& row) override { got = row.parameter; }
    void setAmberPosition(const XmlData& row) override { got = row.parameter; }
    void setRedPosition(const XmlData&) override {}
    void setAltiPosition(const ParameterRecord& parameter) override { got = parameter; }
    void setAddColourText(const XmlData& row) override { got = row.parameter; }

    ParameterRecord got;
};

class DisplayCommands : public testing::Test {
protected:
    /// Binds the screen's rows to `display` and sends one command.
    void send(const QString& screen, const QString& name, const QString& word,
              const Record& parameters) {
        KvoTrainerController::initialiseScreenElementData(row(screen, name), word, parameters);
    }

    // Binds again on each call, so objects added since the last command are found too. The screen
    // and the name must both be in the table, since the results of the lookups are dereferenced
    // directly. The reference points into the fixture's table, so what a command stores in the row
    // is still there for the next one.
    MappingRow& row(const QString& screen, const QString& name) {
        auto& rows = table.find(screen)->elements;
        bindScreenRows(rows, display, "ENH");
        return *findRow(rows, name);
    }

    // Moves the simulated clock, so no real time passes. The default is a short step that lets
    // commands without a delay take effect.
    static void wait(double seconds = 0.02) { Clock::instance().advance(seconds); }

    ControllableScreenObjectMapping table;
    Sprite display;
};

// Several commands wait on one row at once, and each keeps the value it was sent with: the later
// ones do not replace the CLOSED that is due at 2 seconds.
TEST_F(DisplayCommands, ActAfterTheirWaitWithTheirOwnValues) {
    auto& valve = display.add<Clip>("BLEED_VALVE");
    valve.addFrames({"OPEN", "CLOSED", "TRANSIT"});
    send("APU", "BLEED_VALVE", "gotoFrame", {{"value", "CLOSED"}, {"delay", "2"}});
    // The command word matches in any mix of case. The negative delay does not hold it back, so it
    // acts before the command sent ahead of it. Frames count from 1, so 3 is TRANSIT.
    send("APU", "BLEED_VALVE", "GOTOframe", {{"value", "3"}, {"delay", "-5"}});
    // Due at 1 second, but no frame has this label, so the valve stays on TRANSIT.
    send("APU", "BLEED_VALVE", "gotoFrame", {{"value", "JAMMED"}, {"delay", "1"}});
    // TRUE in capitals hides the valve rather than showing it, and a delay that is not a number
    // does not keep the command waiting.
    send("APU", "BLEED_VALVE", "visible", {{"value", "TRUE"}, {"delay", "soon"}});
    // A clip has no text to set, so this must pass without effect.
    send("APU", "BLEED_VALVE", "text", {{"value", "not a field"}});
    // Nothing acts inside the send itself, not even the commands without a usable delay: the clock
    // has to move first.
    EXPECT_EQ(valve.currentFrame(), 1);
    EXPECT_TRUE(valve.visible());
    wait(1.5);
    EXPECT_EQ(valve.currentLabel(), "TRANSIT");
    EXPECT_FALSE(valve.visible());
    // The clock now stands at 2.5 seconds, past the first command's delay of 2.
    wait(1);
    EXPECT_EQ(valve.currentLabel(), "CLOSED");
}

TEST_F(DisplayCommands, VisibleReachesThePartOfASharedObjectAndOfADottedName) {
    auto& ils = display.add("ils");
    auto& bug = ils.add("loc_bug");
    // Has the same name as the gauge's part but sits directly on the display, so it would be
    // hidden if only the last part of the dotted name were looked up.
    auto& stray = display.add("donut");
    auto& donut = display.add("eng1_n1_gauge").add("donut");
    send("CAPT_PFD", "loc_bug", "visible", {{"value", "false"}});
    // No such part was added to the shared object. The command must then do nothing, and above all
    // not hide the whole object in its place.
    send("CAPT_PFD", "gs_bug", "visible", {{"value", "false"}});
    send("EWD", "eng1_n1_gauge.donut", "visible", {{"value", "false"}});
    wait();
    EXPECT_TRUE(ils.visible() && stray.visible());
    EXPECT_FALSE(bug.visible() || donut.visible());
}

// Unlike a frame command, a delayed colour does not keep its own value: it takes whatever the row
// holds when the delay runs out.
TEST_F(DisplayCommands, ColourIsReadFromTheRowWhenTheWaitEnds) {
    auto& field = display.add("box").add<TextField>("GW");
    // Neither a colour name in small letters nor the other spelling of the command sets a tint.
    send("BOTTOM", "GW", "colour", {{"value", "green"}});
    send("BOTTOM", "GW", "color", {{"value", "green"}});
    wait();
    EXPECT_EQ(field.tintInForce(), std::nullopt);
    send("BOTTOM", "GW", "colour", {{"value", "GREEN"}, {"delay", "2"}});
    // Shares the row with the colour that is still waiting and replaces GREEN there, so at 2
    // seconds the field is tinted AMBER, the word meant as its text.
    send("BOTTOM", "GW", "text", {{"value", "AMBER"}});
    wait(2.1);
    EXPECT_EQ(field.text(), "AMBER");
    EXPECT_EQ(field.tintInForce(), Colours::AMBER);
}

TEST_F(DisplayCommands, ColouredTextFormatsAFieldAndHandsAnAreaEveryAttribute) {
    auto& field = display.add<TextField>("FOB");
    auto& area = display.add<Gauge>("ecamText");
    const Record command{{"value", "ABC"}, {"font", "LARGE"}, {"color", "CYAN"}, {"delay", "1"}};
    send("EWD", "FOB", "addColourText", command);
    // This row is bound to the object called ecamText, so the names differ. The area gets all the
    // attributes at once, the delay among them, and is left to deal with them itself.
    send("EWD", "ECAM_memo", "addColourText", command);
    EXPECT_EQ(area.got.attributes, command);
    // The font changes at once, while the text waits out the delay of 1 second.
    EXPECT_EQ(field.defaultFormat().face, Face::McduLarge);
    EXPECT_EQ(field.text(), "");
    wait(1.1);
    EXPECT_EQ(field.text(), "ABC");

    // Neither the font nor the colour is known here, so the field keeps McduLarge and CYAN from
    // the command before and only its text changes.
    send("EWD", "FOB", "addColourText", {{"value", "D"}, {"font", "HUGE"}, {"color", "PINK"}});
    wait();
    EXPECT_EQ(field.text(), "D");
    EXPECT_EQ(field.colour(), Colours::CYAN);
    EXPECT_EQ(field.defaultFormat().face, Face::McduLarge);
}

TEST_F(DisplayCommands, GaugesGetTheRowsLastEaseAndTheirOwnWait) {
    // A reference to the gauge's own record, so each later check reads what arrived last.
    const auto& got = display.add<Gauge>("g_hyd_quantity").got;
    const auto command = [&](const QString& word, const Record& parameters) {
        send("HYD", "g_hyd_quantity", word, parameters);
        return QString("%1 %2 %3 %4").arg(got.number()).arg(got.time).arg(got.wait).arg(got.ease);
    };
    // Without a wait of its own, a command passes its delay on as the wait, and a missing time
    // becomes 0.
    EXPECT_EQ(command("position", {{"value", "5"}, {"delay", "1"}}), "5 0 1 Quadratic.easeOut");
    EXPECT_EQ(command("pointerPosition", {{"value", "6"}, {"time", "3"}}), "6 3 0 Linear.easeIn");
    // A wait that is given wins over the delay, so 2 arrives and not 1. The ease stays as the
    // previous command left it, but the time of 3 is not carried over.
    EXPECT_EQ(command("amberPosition", {{"value", "7"}, {"delay", "1"}, {"wait", "2"}}),
              "7 0 2 Linear.easeIn");
    // The gauge does not implement the interface for this command, so its record still shows the
    // 7.
    EXPECT_EQ(command("iasPosition", {{"value", "8"}}), "7 0 2 Linear.easeIn");
    // This one reaches the gauge only once the clock moves, so the 9 shows after the wait and not
    // here.
    EXPECT_EQ(command("altiPosition", {{"value", "9"}}), "7 0 2 Linear.easeIn");
    wait();
    EXPECT_EQ(got.number(), 9);

    // Parameters may also come as a plain list, read by place: the second entry arrives as the
    // time and the third as the ease.
    KvoTrainerController::initialiseScreenElementData(
        row("HYD", "g_hyd_quantity"), "pointerPosition", QStringList{"1", "4", "Sine.easeIn"});
    EXPECT_EQ(got.time, 4);
    EXPECT_EQ(got.ease, "Sine.easeIn");
}

// The fixture binds for ENH, which leaves this row without an object. The gauge hears nothing, yet
// the row stores the 1.2, and binding again does not wipe it.
TEST_F(DisplayCommands, ARowOfAnotherVariantOnlyRemembers) {
    auto& gauge = display.add<Gauge>("eng1_epr_gauge");
    send("EWD", "eng1_epr_gauge", "pointerPosition", {{"value", "1.2"}});
    EXPECT_EQ(gauge.got.value, std::nullopt);
    EXPECT_EQ(row("EWD", "eng1_epr_gauge").xmlData.parameter.number(), 1.2);
}

TEST(NameTables, HoldEveryRow) {
    // Counts a row and the rows nested directly in it, so a page with four elements adds 5.
    const auto rowsOf = [](MappingTable& table) {
        std::size_t count = 0;
        for (const auto& [key, entry] : table.entries())
            for (const MappingRow& row : entry.elements)
                count += 1 + row.elements.size();
        return count;
    };
    NameTables tables;
    EXPECT_EQ(tables.SCREEN_OBJECT_MAPPING.entries().size(), 22U);
    EXPECT_EQ(rowsOf(tables.SCREEN_OBJECT_MAPPING), 965U);
    EXPECT_EQ(tables.PANEL_OBJECT_MAPPING.entries().size(), 44U);
    EXPECT_EQ(rowsOf(tables.PANEL_OBJECT_MAPPING), 306U);
}

/// How many rows of each kind a table holds: a lost row, or one given the wrong defaults, shows.
TEST(NameTables, HoldTheColumnsOfEveryRow) {
    NameTables tables;
    std::map<QString, int> screen;
    // Files a row under its variants and under one kind. The order matters: a missing value has to
    // be ruled out before the value is read, and the ease only tells apart rows whose value is not
    // empty.
    const auto note = [&](const MappingRow& row) {
        ++screen["variant " + row.xmlData.variant.join('+')];
        const ParameterRecord& record = row.xmlData.parameter;
        ++screen[!record.value             ? "no parameters"
                 : record.value->isEmpty() ? "plain"
                 : record.ease.isEmpty()   ? "pointer without ease"
                                           : "pointer"];
    };
    for (const auto& [key, entry] : tables.SCREEN_OBJECT_MAPPING.entries()) {
        screen[key] = static_cast<int>(entry.elements.size());
        for (const MappingRow& row : entry.elements) {
            // A page is not noted itself, only the rows inside it. That is why the variants and
            // the kinds each add up to 945, 20 fewer than the 965 rows of the whole table.
            if (!row.isPage())
                note(row);
            std::ranges::for_each(row.elements, note);
        }
    }
    const std::map<QString, int> screenRows{{"ACSTATUS", 7},
                                            {"APU", 25},
                                            {"BLEED", 41},
                                            {"BOTTOM", 10},
                                            {"CAPT_ND", 7},
                                            {"CAPT_PFD", 66},
                                            {"COND", 17},
                                            {"CRUISE", 24},
                                            {"DOOR", 37},
                                            {"ELEC", 113},
                                            {"ENGINE", 34},
                                            {"EWD", 55},
                                            {"FCTL", 49},
                                            {"FMGC", 21},
                                            {"FO_ND", 7},
                                            {"FO_PFD", 66},
                                            {"FUEL", 59},
                                            {"HYD", 46},
                                            {"PRESS", 16},
                                            {"STATUS", 4},
                                            {"STATUS2", 4},
                                            {"WHEEL", 52},
                                            {"variant ", 912},
                                            {"variant EISI", 22},
                                            {"variant ENH", 9},
                                            {"variant EISII+ENH", 2},
                                            {"plain", 868},
                                            {"pointer", 72},
                                            {"pointer without ease", 4},
                                            {"no parameters", 1}};
    EXPECT_EQ(screen, screenRows);

    std::map<QString, int> panel;
    for (const auto& [key, entry] : tables.PANEL_OBJECT_MAPPING.entries()) {
        for (const MappingRow& row : entry.elements) {
            ++panel[row.xmlData.property.join('+')];
            // Adding a bool counts 1 for true and 0 for false. With 304 of 306 rows free of a
            // variant, two rows are tied to one.
            panel["every variant"] += row.xmlData.variant.isEmpty();
            panel["positions listed"] += !row.xmlData.parameter.value.value_or("").isEmpty();
            panel["instance named otherwise"] += row.xmlData.name != row.sceneData.name;
        }
    }
    const std::map<QString, int> panelRows{{"STATE ACHIEVED", 59},
                                           {"STATE CHANGED", 247},
                                           {"every variant", 304},
                                           {"positions listed", 46},
                                           {"instance named otherwise", 10}};
    EXPECT_EQ(panel, panelRows);
}

} // namespace
} // namespace a320
