/*
 * Presses the MCDU's BRT and DIM keys and reads the result from the opacity of the cover over the
 * screen and from the bar in the scratchpad. Brightness has 21 levels and starts at the top.
 */
#include "mcdu_drill.h"

namespace a320 {
namespace {

const auto key = [](auto... parts) { return McduDrill::keyXml(parts...); };

double blanker(McduDrill& drill) {
    return drill.find("panel:FMGC/mcScreenBlanker").alpha();
}

TEST(McduBrightness, BrtAndDimAnswerWhetherOrNotAStepExpectsThem) {
    McduDrill drill({{R"(<key action="ELEC.gen1"/>)"}});
    for (int press = 0; press < 20; ++press)
        drill.press("dim");
    // Twenty presses go from level 21 to 1, the lowest, where a further DIM changes nothing.
    EXPECT_DOUBLE_EQ(blanker(drill), 1 - 1.0 / 21);
    drill.press("dim");
    EXPECT_DOUBLE_EQ(blanker(drill), 1 - 1.0 / 21);
    EXPECT_EQ(drill.scratchPad(), "-█" + QString(20, u'░') + "+");
    drill.press("brt brt");
    EXPECT_DOUBLE_EQ(blanker(drill), 1 - 3.0 / 21);
    EXPECT_EQ(drill.scratchPad(), "-███" + QString(18, u'░') + "+");
    EXPECT_EQ(drill.step(), 1);
}

TEST(McduBrightness, AnExpectedBrtOrDimCountsAndStepsTheBrightness) {
    const std::pair<QString, const char*> cases[] = {
        {key("dim"), "dim"},
        {key("dim", ""), "dim"},
        {key("brt"), "dim dim brt"},
    };
    // Each case ends at level 20. BRT is pressed after two DIMs, 21 to 19 and back to 20, because
    // at the top it would have no room to show its step.
    for (const auto& [keys, presses] : cases) {
        McduDrill drill({{keys}});
        drill.press(presses);
        EXPECT_EQ(drill.step(), 2) << keys.toStdString();
        EXPECT_DOUBLE_EQ(blanker(drill), 1 - 20.0 / 21) << keys.toStdString();
    }
}

} // namespace
} // namespace a320
