/*
 * Works the keys of the ECAM control panel and reads back which system page is shown and which
 * keys are lit. The fixture starts with a working panel and DOOR as the drill's page, so DOOR is
 * where the keys lead back to until drillSelects() names another. Tests click or hold keys and
 * compare the string from state(), such as "HYD hyd"; ewdInFront() adds the stacking order where
 * both displays share a screen.
 */
#include "displays/gauges/ecam_text.h"
#include "driver/deck.h"
#include "panels/pedestal/ecam_switching_panel.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

class EcamControlPanel : public testing::Test {
protected:
    EcamControlPanel() {
        deck.wait(1);
        deck.trainer().panelManager.openPanel(PanelManager::ECAM_SWITCHING);
        panel().panelInopStatus(false);
        displays.resetAllDisplays();
        drillSelects("DOOR");
    }

    void drillSelects(const QString& page) {
        deck.trainer().sdScreenDisplayManager.isChangedCurrentScreen = true;
        deck.trainer().sdScreenDisplayManager.initSDScreen(page, "selectedScreen");
    }

    void writeSecondStatusPage() {
        displays.createDisplay("STATUS2").child<EcamText>("statusText").setAddColourText({});
    }

    EcamSwitchingPanel& panel() { return deck.get<EcamSwitchingPanel>("panel:ECAM_SWITCHING"); }

    // Leaves the pointer button down; the test ends the hold with deck.up().
    void press(const QString& key) {
        deck.move("panel:ECAM_SWITCHING/" + key);
        deck.down();
    }

    /// Gives the page in front, followed by the keys that are lit.
    QString click(const QString& key) {
        deck.click("panel:ECAM_SWITCHING/" + key);
        return state();
    }

    QString state() {
        QString state;
        // If several pages are visible the last child wins, as later children lie in front. BOTTOM
        // is passed over because it is not a page that a key selects.
        for (const DisplayObject* page : displays.ecamGroup().sdHolder.children())
            if (page->visible() && page->name() != "BOTTOM")
                state = page->name();
        for (const DisplayObject* child : panel().children())
            if (const auto* key = dynamic_cast<const EcpButton*>(child); key && key->selectedOn())
                state += ' ' + key->name();
        return state;
    }

    bool ewdInFront() const {
        const EwdSdDisplayGroup& group = displays.ecamGroup();
        // The iterator further along belongs to the later child, which is drawn over the earlier
        // one.
        return std::ranges::find(group.children(), &group.ewdHolder) >
               std::ranges::find(group.children(), &group.sdHolder);
    }

    // Must stay declared before displays, whose initialiser takes a reference out of it.
    Deck deck;
    DisplayManager& displays = deck.trainer().displayManager;
};

TEST_F(EcamControlPanel, APageKeySelectsItsPageUntilItIsPressedAgainOrADrillTakesOver) {
    // If this call attached the key handlers a second time, one click would select HYD and drop it
    // again.
    panel().onCreate();
    EXPECT_EQ(click("hyd"), "HYD hyd");
    EXPECT_EQ(click("f_ctl"), "FCTL f_ctl");
    EXPECT_EQ(click("f_ctl"), "DOOR");
    EXPECT_EQ(click("eng"), "ENGINE eng");
    drillSelects("ELEC");
    // The drill's choice also puts out the eng key, so the next click selects ENGINE afresh
    // instead of switching it off.
    EXPECT_EQ(state(), "ELEC");
    EXPECT_EQ(click("eng"), "ENGINE eng");
}

TEST_F(EcamControlPanel, StsPassesOverAnEmptySecondPage) {
    EXPECT_EQ(click("sts"), "STATUS sts");
    EXPECT_EQ(click("sts"), "DOOR");

    writeSecondStatusPage();
    for (const char* expected : {"STATUS sts", "STATUS2 sts", "DOOR", "STATUS sts"})
        EXPECT_EQ(click("sts"), expected);
    EXPECT_EQ(click("fuel"), "FUEL fuel");
}

TEST_F(EcamControlPanel, OnASingleScreenAPageShowsOnlyWhileItsKeyIsHeld) {
    displays.configureInopScreen("SD");
    press("hyd");
    // Moves off the key with the button still down: the page stays until the release, wherever the
    // pointer is.
    deck.moveTo({20, 20});
    EXPECT_EQ(state(), "HYD hyd");
    EXPECT_FALSE(ewdInFront());
    deck.up();
    EXPECT_EQ(state(), "DOOR");
    EXPECT_TRUE(ewdInFront());

    writeSecondStatusPage();
    for (const char* expected : {"STATUS", "STATUS2", "STATUS"})
        EXPECT_EQ(click("sts"), expected);
    deck.wait(1.1);
    // Quick clicks go on from one status page to the next. After a pause the cycle starts over, so
    // this gives STATUS where a quick click would have given STATUS2.
    EXPECT_EQ(click("sts"), "STATUS");
    EXPECT_TRUE(ewdInFront());
}

TEST_F(EcamControlPanel, AllCyclesOnlyWhileThePanelIsInoperative) {
    press("all");
    deck.wait(1.5);
    EXPECT_EQ(state(), "DOOR");
    deck.up();

    panel().panelInopStatus(true);
    EXPECT_EQ(click("hyd"), "DOOR");
    press("all");
    deck.wait(3.5);
    EXPECT_EQ(state(), "PRESS");
    deck.up();
    EXPECT_EQ(state(), "DOOR");

    press("all");
    deck.wait(1);
    EXPECT_EQ(state(), "ELEC");
    deck.wait(8);
    // This DOOR belongs to the cycle, nine seconds into one hold, and is not the page restored by
    // a release: a second later ENGINE follows.
    EXPECT_EQ(state(), "DOOR");
    deck.wait(1);
    EXPECT_EQ(state(), "ENGINE");

    // A step may end the failure under the trainee's finger.
    panel().panelInopStatus(false);
    deck.up();
    deck.wait(2);
    EXPECT_EQ(state(), "DOOR");
    EXPECT_TRUE(ewdInFront());
}

TEST_F(EcamControlPanel, ReleasingAllSelectsNothingButASystemPage) {
    panel().panelInopStatus(true);
    for (const char* id : {"BOTTOM", "CAPT_ND"}) {
        const Display& shownLast = displays.showDisplay(id);
        EXPECT_EQ(click("all"), "DOOR");
        drillSelects("DOOR");
        // Returning to DOOR must not hide the display shown last, since that one is not a system
        // page.
        EXPECT_TRUE(shownLast.visible());
    }
}

} // namespace
} // namespace a320
