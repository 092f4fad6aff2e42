/*
 * Checks the shared helpers for numbers, readout text, angles, names, lists and the display tree,
 * mostly by calling them with values at their edges. The pure functions need no setup. The tree
 * and cursor tests build sprites on a bare stage, because scales, tints and the pointer's look
 * depend on it.
 */
#include "core/colours.h"
#include "core/core_helper.h"
#include "core/cursor_manager.h"
#include "core/string_utils.h"
#include "core/tween_reference.h"
#include "support/bare_stage.h"

namespace a320 {
namespace {

using namespace CoreHelper;

TEST(CoreHelper, InterpolatesAndFindsNearestValues) {
    constexpr double xs[] = {0, 10};
    constexpr double ys[] = {0, 100};
    EXPECT_EQ(xyLinearInterpolation(5, xs, ys, true), 50);
    // Without interpolation the value of the lower table entry is taken. Outside the table either
    // mode holds the end value.
    EXPECT_EQ(xyLinearInterpolation(5, xs, ys, false), 0);
    EXPECT_EQ(xyLinearInterpolation(12, xs, ys, false), 100);
    EXPECT_EQ(xyLinearInterpolation(-3, xs, ys, true), 0);
    EXPECT_TRUE(std::isnan(xyLinearInterpolation(notANumber, xs, ys, true)));

    // A tie goes to the upper value. Outside the list the result is not a number, whereas the
    // interpolation above clamps.
    EXPECT_EQ(findNearestValue(5, xs), 10);
    EXPECT_EQ(findNearestValue(4.9, xs), 0);
    EXPECT_TRUE(std::isnan(findNearestValue(11, xs)));

    EXPECT_EQ(roundToNearest(25, 37.5), 50);
    // Halves round upwards: -37.5 is -1.5 steps, which becomes -1 step, or -25.
    EXPECT_EQ(roundToNearest(25, -37.5), -25);
    // Only the ratio of the spans is applied, with no offset: -135 * 100 / 270 = -50.
    EXPECT_EQ(convertRange(-135, 135, 0, 100, -135), -50);
}

TEST(CoreHelper, FormatsReadouts) {
    EXPECT_EQ(formatNumber(2.5, 3, 1), "002.5");
    // The point stays even with no decimals.
    EXPECT_EQ(formatNumber(7, 3, 0, ""), "7.");
    EXPECT_EQ(formatNumber(-12.34, 4, 2, ""), "-12.34");
    // The width limits the whole digits, so 140 in two digits loses its leading 1.
    EXPECT_EQ(formatNumber(140, 2, 1, ""), "40.0");
    EXPECT_EQ(formatNumber(-0.5, 3, 1, ""), "0.5");

    // Zero gets a second digit in the colour that Colours calls BLACK. Text that is empty and no
    // result at all are different answers: the first is for no number, the second for -100.
    EXPECT_EQ(addSignIntoNumberValue(0), "+<font color='#333333'>0</font>0");
    EXPECT_EQ(addSignIntoNumberValue(-45), "-45");
    EXPECT_EQ(addSignIntoNumberValue(notANumber), "");
    EXPECT_FALSE(addSignIntoNumberValue(-100));
}

TEST(CoreHelper, TreatsAnglesAsTheKnobsNeed) {
    EXPECT_EQ(limitAngle(0), 360);
    EXPECT_EQ(limitAngle(-400), -40);
    EXPECT_EQ(rotToDeg(-90), 270);
    // The range from 350 to 20 runs through zero. 225 is the same direction as -135, so the ends
    // count as inside, and equal ends mean the full circle.
    EXPECT_TRUE(betweenAngle(10, 350, 20));
    EXPECT_FALSE(betweenAngle(180, 350, 20));
    EXPECT_TRUE(betweenAngle(225, -135, 135));
    EXPECT_TRUE(betweenAngle(7, 90, 90));
}

TEST(Numbers, AreReadByOneRule) {
    EXPECT_EQ(toNumber(" -1.5e1 "), -15);
    // Empty text is zero, not an error, so callers cannot tell it from "0".
    EXPECT_EQ(toNumber(""), 0);
    for (const char* text : {"12kt", "1,5", "inf", "1e999"})
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
    EXPECT_EQ(toInt(1e300), std::numeric_limits<int>::max());
}

TEST(Names, EasesIgnoreLetterCaseAndColoursDoNot) {
    EXPECT_EQ(TweenReference::getEaseType("quadratic.EASEout"), Ease::OutQuad);
    // An ease that is not known falls back to linear, while an unknown colour gives no value.
    EXPECT_EQ(TweenReference::getEaseType("Cubic.easeOut"), Ease::Linear);
    EXPECT_EQ(Colours::named("BLACK"), 0x333333u);
    EXPECT_FALSE(Colours::named("Red"));
}

TEST(CoreHelper, HandlesListsRecordsAndTypedValues) {
    // Only spaces are removed; tabs and line breaks stay.
    EXPECT_EQ(StringUtils::removeWhitespace(" 1, 2 ,3\t4\n "), "1,2,3\t4\n");
    const Record record = arrayToObject({{"value", "1"}, {"time", "2"}, {"value", "3"}});
    EXPECT_EQ(record, (Record{{"value", "3"}, {"time", "2"}}));
    EXPECT_EQ(getPropertyNameFromValue("2", record), "time");
    // The later "value" entry has replaced the first, so 1 can no longer be found.
    EXPECT_EQ(getPropertyNameFromValue("1", record), std::nullopt);
    EXPECT_TRUE(findInArray(QStringList{"EISII", "ENH"}, "ENH"));
    EXPECT_FALSE(findInArray(QStringList{"EISII", "ENH"}, "EIS"));
}

using DisplayHelpers = BareStage;

TEST_F(DisplayHelpers, WalkTheTreeInPreOrderAndMultiplyTheScalesUpToTheStage) {
    auto& panel = stage.add<Sprite>("panel");
    auto& button = panel.add<Sprite>("button");
    button.add<Sprite>("legend");
    panel.add<Sprite>("guard");
    QStringList names;
    for (const DisplayObject* object : getAllDisplayObjectChildren(panel))
        names << object->name();
    EXPECT_EQ(names, (QStringList{"button", "legend", "guard"}));

    stage.setScale(3);
    panel.setScale(2, 0.5);
    button.setScaleX(1.5);
    // x is 2 * 1.5 = 3 and y is 0.5 * 1. The stage's own scale of 3 is left out; with it x would
    // be 9.
    EXPECT_EQ(getScaleFactors(button), QPointF(3, 0.5));

    tintDisplayObject(button, Colours::AMBER, 0.8);
    EXPECT_EQ(button.tintInForce(), 0xCC7A28u);
}

using Cursors = BareStage;

TEST_F(Cursors, ADrawnCursorFollowsThePointerUntilTheNormalOneIsAskedFor) {
    CursorManager cursors;
    // A cursor cannot be set before there is a surface to draw on.
    EXPECT_THROW(cursors.setCursor(CursorManager::NORMAL_CURSOR), Error);
    auto& surface = stage.add<Sprite>();
    cursors.initialise(surface);
    cursors.setCursor(CursorManager::PLUS_CURSOR);
    // The second drawn cursor replaces the first, which is why the surface holds one child.
    cursors.setCursor(CursorManager::BUSY_CURSOR);
    stage.pointer().move({30, 40});
    ASSERT_EQ(surface.children().size(), 1u);
    EXPECT_EQ(surface.children()[0]->pos(), QPointF(30, 40));
    EXPECT_EQ(stage.pointer().look(), PointerRouter::Look::Hidden);

    cursors.setCursor(CursorManager::NORMAL_CURSOR);
    EXPECT_TRUE(surface.children().empty());
    EXPECT_EQ(stage.pointer().look(), PointerRouter::Look::Arrow);
}

} // namespace
} // namespace a320
