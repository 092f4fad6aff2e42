/*
 * Checks the attention getters, the EFIS control panels and the FCU by pressing their controls and
 * reading back lights, texts, sounds or positions. show() opens a panel, and operate() makes a
 * control accessible before it clicks, so that the press is taken as one the drill expects. Within
 * a test the presses build on each other, so their order matters.
 */
#include "controls/master_button.h"
#include "controls/rotary_selector.h"
#include "driver/deck.h"
#include "panels/glareshield/attention_getters_panel.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

class Glareshield : public testing::Test {
protected:
    Glareshield() { deck.wait(0.1); }

    template <typename Kind = Panel>
    Kind& show(const QString& id) {
        // Casting to a reference throws if the panel is not of the wanted kind, which fails the
        // test at once.
        return dynamic_cast<Kind&>(deck.trainer().panelManager.openPanel(id));
    }

    /// Presses a control as one that the drill expects.
    void operate(const QString& path, double fx = 0.5) {
        deck.get<PanelControl>(path).setAccessible(true);
        deck.click(path, fx);
    }

    Deck deck;
};

TEST_F(Glareshield, AttentionGettersCloseASecondAfterTheirAlertIsAcknowledged) {
    const struct {
        const char* state;
        const char* button;
        bool closes;
    } cases[] = {{"", "master_warn", false},        {"NORMAL", "master_caut", false},
                 {"LEVEL_3", "master_caut", false}, {"LEVEL_3", "master_warn", true},
                 {"LEVEL_2", "master_warn", false}, {"LEVEL_2", "master_caut", true}};
    for (const auto& [state, button, closes] : cases) {
        SCOPED_TRACE(std::string(state) + " " + button);
        auto& panel = show<AttentionGettersPanel>("ATTENTION_GETTERS");
        panel.setAlertState(state);
        // The second press does not put the closing off.
        for (int press = 0; press < 2; ++press) {
            operate(QString("panel:ATTENTION_GETTERS/") + button);
            deck.wait(0.4);
        }
        // The presses come at 0 and 0.4 seconds, so this looks at 0.8 and the next check at 1.0.
        // Had the second press restarted the second, the panel would stay until 1.4.
        EXPECT_TRUE(panel.visible());
        deck.wait(0.2);
        EXPECT_EQ(panel.visible(), !closes);
        // Closing only hides the panel here; the manager still reports it as the open one.
        EXPECT_EQ(deck.openPanel(), "ATTENTION_GETTERS");
    }
}

TEST_F(Glareshield, AnAlertStateSilencesTheOtherButtonAndAnUnknownOneNeither) {
    auto& panel = show<AttentionGettersPanel>("ATTENTION_GETTERS");
    panel.child<MasterCautionWarningButton>("master_warn").setSystemSound("CONTINUOUS_CHIME");
    // LEVEL_3 is the warning button's own alert and LEVEL_9 is unknown; neither may stop its
    // sound, whereas LEVEL_2 below does.
    for (const char* state : {"LEVEL_3", "LEVEL_9"}) {
        panel.setAlertState(state);
        EXPECT_EQ(deck.sounds(), QStringList{"MasterWarningSound1"}) << state;
    }
    panel.setAlertState("LEVEL_2");
    EXPECT_EQ(deck.sounds(), QStringList{});
}

TEST_F(Glareshield, EfisOverlayKeysLightOneAtMost) {
    for (const QString id : {"CAPT_EFIS", "FO_EFIS"}) {
        Panel& panel = show(id);
        const auto lit = [&] {
            QStringList keys;
            // The first five keys form the group in which one at most is lit. The light of fd is
            // independent and stays on throughout.
            for (const char* key : {"cstr", "wpt", "vord", "ndb", "arpt", "fd", "ls"})
                if (panel.child<Sprite>(key).child("lines").visible())
                    keys << key;
            return keys.join(' ');
        };
        // A reset must not make a press count twice.
        panel.onCreate();
        EXPECT_EQ(lit(), "cstr fd");
        operate("panel:" + id + "/wpt");
        EXPECT_EQ(lit(), "wpt fd");
        operate("panel:" + id + "/wpt");
        EXPECT_EQ(lit(), "fd");
    }
}

TEST_F(Glareshield, TheBaroKnobStepsItsReadoutAndStdSwapsTheReference) {
    show("CAPT_EFIS");
    const QString readout = "panel:CAPT_EFIS/pressureSettingDisplay";
    deck.get<Display>(readout).onCreate();
    // The default drill flies above the transition altitude, on STD.
    deck.get<Display>(readout).gotoAndStop("QNH");
    // A click to the right of the knob's centre turns it one step up.
    operate("panel:CAPT_EFIS/qnhSelector", 0.8);
    EXPECT_EQ(deck.texts(readout), (QStringList{"QNH", "1014"}));

    // A plain click, without operate(), is a press that the drill does not expect, so the readout
    // must stay as it is.
    deck.click("panel:CAPT_EFIS/qnh_std");
    EXPECT_EQ(deck.texts(readout), (QStringList{"QNH", "1014"}));
    deck.wait(1.1);
    operate("panel:CAPT_EFIS/qnh_std");
    EXPECT_EQ(deck.texts(readout), QStringList{"Std"});
    operate("panel:CAPT_EFIS/qnh_std");
    // The setting made before STD was chosen comes back; it is not reset.
    EXPECT_EQ(deck.texts(readout), (QStringList{"QNH", "1014"}));
}

TEST_F(Glareshield, TheAltitudeKnobAndItsCollarTurnSeparately) {
    show("FCU");
    const auto& collar = deck.get<AngularRotarySelector>("panel:FCU/altitude_units_selector");
    const DisplayObject& knob = deck.find("panel:FCU/alt_selector/spinner");
    EXPECT_EQ(collar.position(), 1);
    // A click left of centre takes the collar from 1 to 0 and must leave the knob inside it
    // unturned.
    operate("panel:FCU/altitude_units_selector", 0.25);
    EXPECT_EQ(collar.position(), 0);
    EXPECT_EQ(knob.rotation(), 0);
    operate("panel:FCU/alt_selector", 0.75);
    EXPECT_EQ(collar.position(), 0);
    // One step of the knob is 30 degrees, and the collar stays at 0 meanwhile.
    EXPECT_EQ(knob.rotation(), 30);
}

} // namespace
} // namespace a320
