#include "controls/panel_control.h"
#include "displays/screen_commands.h"
#include "drill/control_access.h"
#include "platform/video.h"
#include "support/cockpit_state.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

class TakeOff : public testing::TestWithParam<AircraftVariant> {
protected:
    TakeOff() : deck({.runtime = {.mainXML = "XML/takeoff.xml"}, .variant = GetParam()}) {
        awaitDrill(deck);
    }

    double altitude(const char* pfd) {
        return deck.get<ICurrentPosition>(QString("display:%1/altimeter_tape").arg(pfd))
            .getCurrentPosition();
    }

    /// Does the keys of the steps up to that one, and checks on the way that both pilots see the
    /// same aircraft.
    void flyUntil(int step) {
        while (deck.step() < step) {
            trainee.doStep();
            EXPECT_EQ(altitude("CAPT_PFD"), altitude("FO_PFD")) << deck.step();
            EXPECT_EQ(deck.texts("display:CAPT_PFD/speed_tape"),
                      deck.texts("display:FO_PFD/speed_tape"))
                << deck.step();
        }
    }

    Deck deck;
    Trainee trainee{deck};
};

TEST_P(TakeOff, RollsWithTheVideoAndClimbsByThePointer) {
    const QStringList linedUp = cockpitState(deck);
    const VideoStream* video = deck.trainer().drillVideo.stream();
    ASSERT_TRUE(video);
    flyUntil(6);
    deck.wait(3);
    EXPECT_GT(video->position(), 2);
    // It is decoded in real time, so let the rest of the flight go at the clock's pace.
    deck.trainer().drillVideo.videoUnload();

    flyUntil(9);
    const auto& gear = deck.get<PanelControl>("panel:GEAR_LEVER/gear_lever");
    EXPECT_FALSE(gear.accessible()) << "the gear would come up on the runway";
    flyUntil(10);
    EXPECT_LT(altitude("CAPT_PFD"), 1700);
    EXPECT_FALSE(deck.get<PanelControl>("panel:THRUST_LEVERS/tl1").accessible())
        << "climb thrust below the thrust reduction altitude";

    flyUntil(15);
    EXPECT_EQ(deck.get<Clip>("desk/helpBtn").currentFrame(), 2);
    for (const char* pfd : {"display:CAPT_PFD/pressure_setting", "display:FO_PFD/pressure_setting"})
        EXPECT_EQ(deck.get<Clip>(pfd).currentLabel(), "STD") << pfd;
    for (const char* efis :
         {"panel:CAPT_EFIS/pressureSettingDisplay", "panel:FO_EFIS/pressureSettingDisplay"})
        EXPECT_EQ(deck.get<Clip>(efis).currentLabel(), "STD") << efis;
    // A travel comes to rest on the frame after the one that it goes to.
    EXPECT_EQ(deck.get<Clip>("display:EWD/flaps").currentFrame(), 2);
    EXPECT_EQ(deck.trainer().sdScreenDisplayManager.currentSDScreen(), "CRUISE");

    trainee.restart();
    deck.trainer().drillVideo.videoUnload();
    EXPECT_EQ(differences(linedUp, cockpitState(deck)), QStringList());
}

TEST_P(TakeOff, TheSpeedTrendGrowsOnTheRollShrinksAtRotationAndGoesInTheClimb) {
    // The arrow stands this far above its place of rest, in knots gained in ten seconds.
    const auto trend = [this](const char* pfd) {
        const double rest = 279;
        return (rest - deck.get<DisplayObject>(QString("display:%1/speed_trend_up").arg(pfd)).y()) /
               2.475;
    };
    flyUntil(5);
    EXPECT_EQ(trend("CAPT_PFD"), 0);
    flyUntil(6);
    deck.trainer().drillVideo.videoUnload();
    deck.wait(10);
    for (const char* pfd : {"CAPT_PFD", "FO_PFD"})
        EXPECT_NEAR(trend(pfd), 40, 0.01) << pfd;
    flyUntil(8);
    deck.wait(3);
    EXPECT_NEAR(trend("CAPT_PFD"), 20, 0.01);
    flyUntil(10);
    deck.wait(3);
    EXPECT_NEAR(trend("CAPT_PFD"), 0, 0.01);
}

/// The two levers move as one while the drill wants both: a drag of either sets the thrust, and
/// the step is done once both stand in the notch.
TEST_P(TakeOff, SetsTheThrustWithADragOfEitherLever) {
    const auto at = [&](const char* lever, const char* notch) {
        return ControlAccess::isAt(
            deck.get<PanelControl>(QString("panel:THRUST_LEVERS/%1").arg(lever)), notch);
    };
    for (const char* dragged : {"tl1", "tl2"}) {
        SCOPED_TRACE(dragged);
        flyUntil(5);
        trainee.operate("THRUST_LEVERS", dragged, "FLX/MCT");
        EXPECT_TRUE(at("tl1", "FLX/MCT") && at("tl2", "FLX/MCT"));
        EXPECT_EQ(deck.step(), 6);
        deck.trainer().drillVideo.videoUnload();
        flyUntil(11);
        for (int wait = 0;
             wait < 600 && !deck.get<PanelControl>("panel:THRUST_LEVERS/tl2").accessible(); ++wait)
            deck.wait(0.1);
        trainee.operate("THRUST_LEVERS", dragged == QString("tl1") ? "tl2" : "tl1", "CLB");
        EXPECT_TRUE(at("tl1", "CLB") && at("tl2", "CLB"));
        EXPECT_EQ(deck.step(), 12);
        trainee.restart();
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, TakeOff, testing::ValuesIn(allVariants),
                         [](const auto& test) { return variantName(test.param).toStdString(); });

} // namespace
} // namespace a320
