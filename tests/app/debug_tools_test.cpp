/*
 * Drives the debug tools through a simulated desk with keys, clicks and waits, and checks that
 * they exist only in the debug run mode. The tests cover the pointer cross on F1, the object
 * window on F2 and the annunciator switch on the SERVICES panel, which works the debug controls.
 */
#include "app/debug/debug_tools.h"

#include "stage/combo_box.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "trainer/confirmation.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

TrainerOptions debugBuild() {
    return {.runMode = RunMode::Debug};
}

// The default options give no debug mode. The same switch click that opens another panel in debug
// mode must leave SERVICES open here.
TEST(DebugMode, CannotBeReachedInTheReleaseMode) {
    DrillDeck deck;
    deck.key("F1");
    deck.key("F2");
    EXPECT_FALSE(deck.find("desk/mcDebugBuild").visible());
    EXPECT_THROW(deck.find("desk/probeCross"), Error);
    EXPECT_THROW(deck.find("desk/objectControlPanel"), Error);
    deck.trainer().panelManager.openPanel("SERVICES");
    deck.click("panel:SERVICES/ann_lt", 0.5, 0.2);
    EXPECT_EQ(deck.openPanel(), "SERVICES");
}

TEST(DebugMode, F1BlinksACrossAtThePointer) {
    DrillDeck deck({}, debugBuild());
    EXPECT_TRUE(deck.find("desk/mcDebugBuild").visible());
    deck.moveTo({90, 600});
    deck.key("F1");
    EXPECT_EQ(deck.find("desk/probeCross").pos(), QPointF(90, 600));
    // The cross goes in two stages: at 1.5 seconds it is hidden but can still be found, and by 1.8
    // seconds it has been removed, so the lookup throws.
    deck.wait(1.5);
    EXPECT_FALSE(deck.find("desk/probeCross").visible());
    deck.wait(0.3);
    EXPECT_THROW(deck.find("desk/probeCross"), Error);
}

TEST(DebugMode, TheObjectWindowCommandsAScreenObjectAndKeepsItsChoices) {
    Deck deck(debugBuild());
    awaitDrill(deck);
    deck.key("F2");
    auto& window = deck.get<ObjectControlPanel>("desk/objectControlPanel");
    EXPECT_TRUE(Stage::area.contains(window.stageBounds()));
    // Type, object and method are chosen in that order, as a new type clears the other two; the
    // EWD check below relies on this.
    window.setSelectedTypeStr("BOTTOM");
    window.setSelectedControllableObjectStr("GW");
    EXPECT_EQ(deck.get<ComboBox>("desk/funNameCombo").items().first(2),
              QStringList({"visible", "gotoFrame"}));
    window.setMethod("text");
    deck.click("desk/objectControlPanel/value");
    deck.type("61, 5");
    deck.click("desk/executeButton");
    deck.wait(0.1);
    EXPECT_TRUE(deck.texts("display:BOTTOM").contains("61"));

    deck.click("desk/objectControlPanel/closeBtn");
    EXPECT_FALSE(window.visible());
    deck.key("F2");
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(window.method(), "text");
    window.setSelectedTypeStr("EWD");
    // The joined string is empty only if both choices are.
    EXPECT_EQ(window.selectedControllableObjectStr() + window.method(), "");

    DebugTools& tools = *deck.trainer().debugTools;
    // An unknown display and an empty value are tolerated, but an unknown object on a known
    // display throws.
    EXPECT_NO_THROW(tools.cPanelExecuteFunction("nowhere", "gw", "text", ""));
    EXPECT_NO_THROW(tools.cPanelExecuteFunction("bottom", "gw", "text", ""));
    EXPECT_THROW(tools.cPanelExecuteFunction("bottom", "nothing", "text", ""), Error);
}

TEST(DebugMode, TheAnnunciatorSwitchWorksTheDebugControls) {
    DrillDeck deck({}, debugBuild());
    PanelManager& panels = deck.trainer().panelManager;
    // Opens SERVICES every time, because an earlier flick may have left another panel open.
    const auto flick = [&](double fy) {
        panels.openPanel("SERVICES");
        deck.click("panel:SERVICES/ann_lt", 0.5, fy);
    };
    const auto guardResult = [&] {
        panels.openPanel("SERVICES");
        return deck.get<IConfirmationControl>("panel:SERVICES/ditching_guard").confirmationResult();
    };

    flick(0.2);
    EXPECT_EQ(deck.openPanel(), "ATTENTION_GETTERS");
    EXPECT_TRUE(deck.trainer().controlContext.debugControlsMode());
    EXPECT_EQ(guardResult(), "NEGATIVE");
    // The first upward flick turned the debug controls on with the guard still NEGATIVE; the
    // second makes it CONFIRMED.
    flick(0.2);
    EXPECT_EQ(guardResult(), "CONFIRMED");
    // After two downward flicks the mode is off and no created panel remains.
    flick(0.8);
    flick(0.8);
    EXPECT_FALSE(deck.trainer().controlContext.debugControlsMode());
    EXPECT_TRUE(panels.createdPanels().empty());
}

} // namespace
} // namespace a320
