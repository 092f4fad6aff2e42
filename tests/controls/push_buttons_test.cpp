/*
 * Presses buttons and sends them system or user commands, then checks legend colours, markers,
 * answers and sounds. Small helpers mount a button with known legends or an alert type, and
 * colours are read from its named text children. Timing matters throughout: markers expire,
 * warnings blink and chimes end as the tests wait. The last test samples the chime waveforms
 * directly, without a button.
 */
#include "controls/bench.h"
#include "controls/chimes.h"
#include "core/colours.h"

namespace a320 {
namespace {

class PushButtons : public Bench {
protected:
    PanelFaultLightPushButton& generator() {
        auto& button = mount<PanelFaultLightPushButton>();
        button.setText1("FAULT", Colours::AMBER);
        button.setText2("OFF", Colours::WHITE);
        return button;
    }

    MasterCautionWarningButton& master(MasterCautionWarningButton::AlertType type) {
        auto& button = mount<MasterCautionWarningButton>();
        button.setAlertType(type);
        return button;
    }

    // Reads the colour set on the legend itself, not a tint laid over it.
    static Colour colourOf(const Sprite& button, const QString& legend) {
        return button.child<TextField>(legend).colour();
    }
};

TEST_F(PushButtons, LightAtOnePressAndGoOutAtTheNextRelease) {
    auto& button = generator();
    click(button);
    EXPECT_EQ(colourOf(button, "txt2"), Colours::WHITE);
    EXPECT_EQ(button.child("squareBox").tintInForce(), Colours::WHITE);
    EXPECT_EQ(colourOf(button, "txt1"), unlitLegend);

    // The second press leaves the button on while it is held; only the release puts it out.
    down();
    EXPECT_TRUE(button.selectedOn());
    EXPECT_EQ(button.scaleX(), 0.95);
    up();
    EXPECT_EQ(colourOf(button, "txt2"), unlitLegend);
    EXPECT_EQ(button.scaleX(), 1);
}

TEST_F(PushButtons, AHeldButtonGoesOutWhenThePointerLeavesExceptInDebugControls) {
    auto& button = mount<PushButtonRoundBlack>();
    button.setPushAndHold(true);
    for (const bool debug : {false, true}) {
        // Captured by value because the function stays in the context after this loop variable is
        // gone.
        context.debugControlsMode = [debug] { return debug; };
        point(button);
        down();
        EXPECT_TRUE(button.selectedOn());
        leave();
        EXPECT_EQ(button.selectedOn(), debug);
        // Ends the press after the pointer has left, so that the next pass starts with a fresh
        // one.
        up();
    }
}

TEST_F(PushButtons, AnUnexpectedPressIsMarkedWhereItFellForASecond) {
    auto& button = generator();
    button.setAccessible(false);
    click(button, 0.2, 0.2);
    // The marker is added last to the panel, with its origin at the pointer.
    EXPECT_EQ(panel.children().back()->toStage({}), pointer);
    click(button, 0.2, 0.2);
    EXPECT_EQ(markers(), 1) << "the marker itself took that press";
    wait(0.5);
    click(button, 0.8, 0.8);
    EXPECT_EQ(markers(), 2);
    EXPECT_FALSE(button.selectedOn());
    // The first marker is now 1.05 s old and gone, while the second is 0.55 s old and still there.
    wait(0.55);
    EXPECT_EQ(markers(), 1);

    wait(1);
    // Unlike an inaccessible button, one that is not interactive leaves no marker. The wait before
    // it lets the second marker expire.
    button.setInteractive(false);
    click(button);
    EXPECT_EQ(markers(), 0);
}

TEST_F(PushButtons, APressUnlightsAKeyWithBarsButNeverLightsIt) {
    auto& key = mount<TripleGreenLinesTxtButton>();
    key.setSystemCommand(true);
    EXPECT_TRUE(key.child("lines").visible());
    // The second pass shows that a press does not toggle the bars back on.
    for (int press = 0; press < 2; ++press) {
        click(key);
        EXPECT_FALSE(key.child("lines").visible());
    }
}

TEST_F(PushButtons, TwoDotsReplaceALegendOnceHoweverOftenItIsSet) {
    auto& button = generator();
    const std::size_t parts = button.children().size();
    button.setText1("..");
    button.setText1("..");
    button.setSystemCommand(true);
    EXPECT_FALSE(button.child("txt1").visible());
    // The dots are one extra child, reused when set again. Lighting the button must not bring the
    // hidden legend back.
    EXPECT_EQ(button.children().size(), parts + 1);
    EXPECT_THROW(mount<EcpButton>().setText2("ENG"), Error);
}

TEST_F(PushButtons, AConditionIsAnsweredOnceByACommandAndNotByAPress) {
    auto& button = generator();
    std::vector<int> answers;
    const auto ask = [&](const Record& state, int id) {
        button.ecamScreenFunction({state, id}, [&](const EventDispatch& event) {
            // Either cast throws if the type differs, so the context has to be stored as an int.
            answers.push_back(
                std::any_cast<int>(std::any_cast<EcamCondition>(event.params).context));
        });
    };
    ask({{"system-state", "off"}, {"user-state", "on"}}, 1);
    // Condition 3 takes the place of this one while it waits, so the later system command does not
    // answer 2.
    ask({{"system-state", "on"}}, 2);
    ask({{"user-state", "On"}}, 3);
    // The press turns the button on but does not answer condition 3, which waits for the user
    // command below. "On" matches in spite of its capital.
    click(button);
    EXPECT_EQ(answers, std::vector{1});
    button.setSystemCommand(true);
    button.setUserCommand(true);
    ask({}, 4);
    EXPECT_EQ(answers, (std::vector{1, 3}));
}

TEST_F(PushButtons, AWarningBlinksAndSoundsUntilAnyPress) {
    auto& warning = master(MasterCautionWarningButton::MASTER_WARNING);
    warning.setSystemCommand(true);
    EXPECT_TRUE(sounds.playing().isEmpty()) << "no sound has been chosen";

    warning.setSystemSound("cavalry_charge");
    // The later choice replaces the first, so one sound plays, not two.
    warning.setSystemSound("continuous_chime");
    // Blinking begins unlit and changes every 0.5 s.
    for (const Colour colour : {unlitLegend, Colours::RED, unlitLegend, Colours::RED}) {
        EXPECT_EQ(colourOf(warning, "mcwTxt2"), colour);
        wait(0.5);
    }
    EXPECT_EQ(sounds.playing(), QStringList{"MasterWarningSound1"});

    // Even a press that no step expects silences the warning. The chosen sound is kept, and the
    // next system command starts it again.
    warning.setAccessible(false);
    click(warning);
    wait(0.5);
    EXPECT_EQ(colourOf(warning, "mcwTxt2"), unlitLegend);
    EXPECT_TRUE(sounds.playing().isEmpty());
    warning.setSystemCommand(true);
    EXPECT_EQ(sounds.playing(), QStringList{"MasterWarningSound1"});
}

TEST_F(PushButtons, ACautionChimeRingsOutAfterThePress) {
    auto& caution = master(MasterCautionWarningButton::MASTER_CAUTION);
    // Choosing the sound is enough to light the caution. The press puts the light out but does not
    // cut the chime short.
    caution.setSystemSound("SINGLE_CHIME");
    EXPECT_EQ(colourOf(caution, "mcwTxt1"), Colours::AMBER);
    click(caution);
    EXPECT_EQ(colourOf(caution, "mcwTxt1"), unlitLegend);
    EXPECT_EQ(sounds.playing(), QStringList{"MasterCautionSound"});
    wait(1.1);
    EXPECT_TRUE(sounds.playing().isEmpty());
}

TEST(Chimes, AreAudibleDoNotClipAndLoopWithoutAClick) {
    for (const Sound& sound : {MasterCautionSound, MasterWarningSound1, MasterWarningSound2}) {
        double peak = 0;
        // 10007 is prime, so the samples do not fall in step with a tone and miss its peaks.
        for (int sample = 0; sample < 10007; ++sample)
            peak = std::max(peak, std::abs(sound.wave(sound.seconds * sample / 10007)));
        EXPECT_GT(peak, 0.3) << sound.name;
        EXPECT_LT(peak, 1) << sound.name;
        // A loop jumps from the end to the start, and a step between the two values would be heard
        // as a click.
        EXPECT_NEAR(sound.wave(sound.seconds), sound.wave(0), 1e-3) << sound.name;
    }
}

} // namespace
} // namespace a320
