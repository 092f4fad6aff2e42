/*
 * Puts the help box, the info boxes and the play button on a bare stage and checks how they react
 * to texts and to the pointer.
 */
#include "support/bare_stage.h"
#include "trainer/help_box.h"
#include "trainer/info_box.h"

namespace a320 {
namespace {

using Overlay = BareStage;

TEST_F(Overlay, AnEmptyHelpTextHidesItsFieldOnlyWhenAskedTo) {
    auto& box = stage.add<HelpBox>();
    box.initHelpSource("ECAM");
    // With false the empty text changes nothing, so the earlier source stays; the default hides
    // the field.
    box.initHelpSource("", false);
    EXPECT_TRUE(box.child("sourceBox").shown());
    EXPECT_EQ(box.child<Sprite>("sourceBox").child<TextField>("txt").text(), "Source: ECAM");
    box.initHelpSource("");
    EXPECT_FALSE(box.child("sourceBox").shown());
}

TEST_F(Overlay, TheBoxesGrowAroundLongTexts) {
    // Thirty times 35 characters, 1050 in all, enough to make a box wrap and grow.
    const QString text = QString("Move the lever slowly to its stop. ").repeated(30);
    auto& help = stage.addAt<HelpBox>({30, 716});
    help.initHelpText(text);
    help.initHelpNote("A note.");
    EXPECT_TRUE(help.graphics().bounds().contains(help.child("txt").bounds()));
    EXPECT_GE(help.child("noteText").y(), help.child("txt").bounds().bottom());
    EXPECT_TRUE(Stage::area.contains(help.stageBounds()));

    auto& info = stage.add<InfoBox>();
    auto& lower = stage.add<InfoBox>();
    // The boxes are linked before either has its text, so the upper one has to make way when the
    // lower one grows later.
    info.restOn(lower);
    info.initInfoText(text);
    lower.initInfoText(text);
    EXPECT_FALSE(info.bounds().intersects(lower.bounds()));
    EXPECT_TRUE(info.graphics().bounds().contains(info.child("txt1").bounds()));
}

TEST_F(Overlay, PlayRestsUnderThePointerAndStaysAwayAfterItsClick) {
    auto& play = stage.add<PlayButton>();
    play.initialise();
    // The first point lies on the button and {300, 300} lies off it.
    stage.pointer().move({10, 10});
    EXPECT_FALSE(play.playing());
    stage.pointer().move({300, 300});
    EXPECT_TRUE(play.playing());
    clickAt({10, 10});
    nextFrame();
    EXPECT_FALSE(play.visible() || play.playing());
}

} // namespace
} // namespace a320
