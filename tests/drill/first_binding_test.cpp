/*
 * Tests that a drill's first use of a panel's controls leaves alone what the panel already shows
 * and what the trainee has done: lights, positions, page keys and the open panel. Two helpers turn
 * the state of controls into short strings, which are compared before and after, or with a fixed
 * text. The first test covers the mapped panels except FMGC by a direct lookup; the others play
 * small drills in which a step start, a conditional key or a parallel drill touches a panel. The
 * last test covers a conditional key whose altitude is already reached when its step starts.
 */
#include "controls/push_button.h"
#include "drill/drill_runners.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

/// The keys of a panel that are lit, in the order asked.
QString lit(Deck& deck, const QString& panel, const QStringList& keys) {
    // The result follows the order of `keys`, not the order of pressing, so a test can compare it
    // with a fixed text such as "cstr fd".
    QStringList on;
    for (const QString& key : keys)
        if (deck.get<PushButton>("panel:" + panel + "/" + key).selectedOn())
            on << key;
    return on.join(' ');
}

const QStringList efisKeys{"cstr", "wpt", "vord", "ndb", "arpt", "fd", "ls"};

/// What a control shows: its frame, its light, its position and its texts.
QString shows(Deck& deck, const QString& path) {
    // Adds only what the control has, in a fixed order: an unlit push button that is also a clip
    // at frame 1 starts with "1 dark". The same control is described in the same form before and
    // after, so the strings can be compared directly.
    const DisplayObject& control = deck.find(path);
    QStringList state;
    if (const auto* clip = dynamic_cast<const Clip*>(&control))
        state << QString::number(clip->currentFrame());
    if (const auto* button = dynamic_cast<const PushButton*>(&control))
        state << (button->selectedOn() ? "lit" : "dark");
    if (const auto* numeric = dynamic_cast<const INumericPosition*>(&control))
        state << QString::number(numeric->position());
    return (state + deck.texts(path)).join(' ');
}

TEST(FirstBinding, ChangesNothingThatAnyPanelShows) {
    DrillDeck deck;
    DrillRunners& runners = deck.trainer().drillRunners;
    for (auto& [id, entry] : runners.context.tables.PANEL_OBJECT_MAPPING.entries()) {
        // The first row is read below, so a panel without rows has to be skipped.
        if (entry.elements.empty() || id == PanelManager::FMGC)
            continue;
        deck.trainer().panelManager.openPanel(id);
        std::map<QString, QString> before;
        // Only rows whose object is found on the panel are recorded; the others have nothing to
        // compare.
        for (const MappingRow& row : entry.elements)
            if (const QString path = "panel:" + id + '/' + row.sceneData.name;
                deck.trainer().panelManager.find(id)->findChild(row.sceneData.name))
                before[path] = shows(deck, path);
        // The step under test. It asks for one control only, yet the loop below compares each one
        // recorded, since a change to a neighbour counts as well.
        runners.panelCommands.controlsNamed(id, entry.elements.front().xmlData.name);
        for (const auto& [path, state] : before)
            EXPECT_EQ(shows(deck, path), state) << path.toStdString();
    }
}

TEST(FirstBinding, LeavesTheEfisLightsThatTheSetUpLit) {
    // Both steps wait for a key of the same panel, so the press that ends step 0 also starts a
    // step that uses this panel again.
    DrillDeck deck(
        {steps({R"(><key action="CAPT_EFIS.cstr"/>)", R"(><key action="CAPT_EFIS.ls"/>)"})});
    deck.open("CAPT_EFIS");
    EXPECT_EQ(lit(deck, "CAPT_EFIS", efisKeys), "cstr fd");
    // CSTR was the group's current key, so the press puts it out.
    deck.click("panel:CAPT_EFIS/cstr");
    EXPECT_EQ(deck.step(), 1);
    EXPECT_EQ(lit(deck, "CAPT_EFIS", efisKeys), "fd");
}

TEST(FirstBinding, LeavesThePageKeyThatTheTraineeLitSelected) {
    // Step 0 ends by its delay of 1 s, not by a key. The trainee's press on eng thus comes before
    // step 1 starts waiting for clr on the same panel; the wait of 1.1 s carries the drill past
    // that start.
    DrillDeck deck({steps({R"(delay="1">)", R"(><key action="ECAM_SWITCHING.clr"/>)"})});
    deck.open("ECAM_SWITCHING");
    deck.click("panel:ECAM_SWITCHING/eng");
    deck.wait(1.1);
    ASSERT_EQ(deck.step(), 1);
    EXPECT_EQ(lit(deck, "ECAM_SWITCHING", {"eng", "fuel"}), "eng");
    EXPECT_TRUE(deck.find("display:ENGINE").shown());

    deck.open("ECAM_SWITCHING");
    deck.click("panel:ECAM_SWITCHING/fuel");
    // The keys must still work as a group afterwards: fuel lights and eng goes out.
    EXPECT_EQ(lit(deck, "ECAM_SWITCHING", {"eng", "fuel"}), "fuel");
    EXPECT_TRUE(deck.find("display:FUEL").shown());
}

TEST(FirstBinding, OutsideAStepStartKeepsTheTraineesPanelOpen) {
    DrillDeck deck({.steps = steps({R"(><key action="ELEC.gen1" c_type="conditional"
            screen="FO_PFD" element="altimeter_tape" value="2000"/>)",
                                    ">"}),
                    .graphics = climbingFoTape(4, 4000)});
    deck.open("ELEC");
    // The key's condition is met while step 0 is running, not at the start of a step, and ELEC
    // must stay open through it.
    deck.wait(3);
    EXPECT_EQ(deck.openPanel(), "ELEC");
    EXPECT_TRUE(deck.find("panel:ELEC").shown());
    deck.click("panel:ELEC/gen1");
    EXPECT_EQ(deck.step(), 1);
}

TEST(FirstBinding, AParallelDrillsUserSetKeepsTheTraineesPanelOpen) {
    DrillDeck deck({.steps = R"(<drill step="0" delay="0.2"/><drill step="1" parallel1="true"/>)",
                    .files = {{"parallel_drill1", R"(<p><steps><drill step="1" delay="1"/>
        <drill step="2"><panel element="SERVICES.man_vs_ctl" user-set="POSITION_1"/></drill>
      </steps></p>)"},
                              {"parallel_graphic_control1", "<p/>"}}});
    deck.open("ELEC");
    // Long enough for the setting to happen: 0.2 s for step 0, then 1 s for the parallel drill's
    // first step, so SERVICES is set at about 1.2 s.
    deck.wait(1.5);
    EXPECT_EQ(deck.openPanel(), "ELEC");
    EXPECT_TRUE(deck.find("panel:ELEC").shown());
    // Shows that the command was carried out, so the open panel was not kept merely because
    // nothing happened.
    EXPECT_EQ(deck.get<INumericPosition>("panel:SERVICES/man_vs_ctl").position(), 1);
}

TEST(ConditionalKey, IsArmedAtOnceWhenTheAltitudeIsAlreadyThere) {
    const QString key = R"(<key action="ELEC.%1" c_type="conditional" screen="FO_PFD"
                                element="altimeter_tape" value="%2"/>)";
    // Step 0 puts the tape at 5000 and lasts 1 s, so the altitude is already there when the three
    // keys of step 1 come up.
    DrillDeck deck(
        {.steps = steps({R"(delay="1">)", ">" + key.arg("gen1", "4000") + key.arg("gen2", "-6000") +
                                              key.arg("bat1", "8000")}),
         .graphics = R"(<graphics><screen name="FO_PFD">
        <element name="altimeter_tape" property="altiPosition" value="5000"/>
      </screen></graphics>)"});
    deck.open("ELEC");
    deck.wait(1.1);
    ASSERT_EQ(deck.step(), 1);
    const auto operable = [&](const char* control) {
        return deck.get<PanelControl>(QString("panel:ELEC/") + control).accessible();
    };
    // At 5000 the key for 4000 is armed without waiting for a change of altitude, and the key for
    // 8000 is not.
    EXPECT_TRUE(operable("gen1"));
    EXPECT_TRUE(operable("gen2"));
    EXPECT_FALSE(operable("bat1"));
}

} // namespace
} // namespace a320
