/*
 * Exercises display objects on an otherwise empty stage: transforms, bounds, ownership, clip
 * frames, tints and text. Destruction and playing happen as the shared clock is stepped, so those
 * tests step it themselves. The wrapping test measures in character cells, which keeps its numbers
 * independent of pixel widths.
 */
#include "stage/clip.h"
#include "support/bare_stage.h"

#include <QPainter>

namespace a320 {
namespace {

using Objects = BareStage;

TEST_F(Objects, KeepRotationInRangeAndRefuseWhatIsNotFinite) {
    auto& box = addBox(stage, "box", {0, 0, 10, 10});
    box.setPos(3, 4);
    // 585 less two full turns is -135.
    box.setRotation(585);
    // The coordinates are judged one by one: x keeps its 3 while y takes the 7.
    box.setPos(NAN, 7);
    box.setRotation(INFINITY);
    box.setScale(NAN);
    EXPECT_EQ(box.pos(), QPointF(3, 7));
    EXPECT_EQ(box.rotation(), -135);
    EXPECT_EQ(box.scaleX(), 1);
}

TEST_F(Objects, BoundsCountHiddenChildren) {
    auto& holder = stage.addAt({100, 0});
    addBox(holder, "shown", {0, 0, 10, 10});
    addBox(holder, "hidden", {30, 0, 10, 20}).hide();
    // The far edges, 100 + 30 + 10 = 140 and 20, both come from the hidden box.
    EXPECT_EQ(holder.bounds(), QRectF(100, 0, 40, 20));
}

TEST_F(Objects, AChildThatIsNotOwnedOutlivesItsParent) {
    // Lives on the test's stack, so deleting it along with desk would free memory that was never
    // allocated.
    Sprite panel;
    auto& desk = stage.add<Sprite>();
    desk.addChild(panel);
    desk.destroyLater();
    nextFrame();
    EXPECT_EQ(panel.parent(), nullptr);
    stage.addChild(panel);
    EXPECT_TRUE(panel.shown());
}

TEST_F(Objects, AClipShowsOneFrameAtATimeAndLoopsWhilePlaying) {
    auto& valve = stage.add<Clip>();
    const Shape& open = valve.addFrame("OPEN");
    const Shape& closed = valve.addFrame("CLOSED");
    EXPECT_TRUE(open.shown() && !closed.shown());

    // No frame is labelled "2", so the text is read as a frame number, counted from 1.
    EXPECT_TRUE(valve.gotoAndStop("2"));
    EXPECT_FALSE(valve.gotoAndStop("AJAR") || valve.gotoAndStop(3) || valve.gotoAndStop(0));
    EXPECT_EQ(valve.currentLabel(), "CLOSED");
    EXPECT_TRUE(closed.shown() && !open.shown());

    valve.play();
    nextFrame();
    EXPECT_EQ(valve.currentFrame(), 1);
}

TEST_F(Objects, AClipPlaysAtItsFrameRateAndLetsTheClockSleepBetweenItsFrames) {
    const Clock& clock = Clock::instance();
    // The clock runs 60 frames a second: 60 / 5 = 12 and 60 / 20 = 3. A faster rate, 0 and NaN all
    // come out as one clock frame.
    for (const auto& [rate, clockFrames] :
         {std::pair{5.0, 12}, {20.0, 3}, {60.0, 1}, {240.0, 1}, {0.0, 1}, {NAN, 1}}) {
        auto& light = stage.add<Clip>();
        light.setTotalFrames(3);
        light.play();
        light.setFrameRate(rate);
        EXPECT_TRUE(light.playing()) << rate;
        EXPECT_EQ(clock.nextBusyFrame(), clock.now() + clockFrames * Clock::ticksPerFrame) << rate;
        // Takes one step fewer than needed, 11 at a rate of 5, so that the step after the loop
        // must turn the frame.
        for (int frame = 1; frame < clockFrames; ++frame)
            nextFrame();
        EXPECT_EQ(light.currentFrame(), 1) << rate;
        nextFrame();
        EXPECT_EQ(light.currentFrame(), 2) << rate;
        light.stop();
        EXPECT_EQ(clock.nextBusyFrame(), std::nullopt) << rate;
    }
}

TEST_F(Objects, ATintRecoloursASubtreeAndKeepsItsTransparency) {
    auto& outer = stage.add<Sprite>();
    auto& inner = outer.add<Sprite>();
    inner.graphics().rect({0, 0, 4, 4}, filled(0x00FF00, 0.5));
    inner.setTint(0x0000FF);
    outer.setTint(0xFF0000);

    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    outer.render(painter);
    // The outer red wins over the inner blue and the green fill, while 0.5 of 255 stays as an
    // alpha of about 128.
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NEAR(qAlpha(image.pixel(2, 2)), 128, 1);
}

TEST_F(Objects, TextWrapsInItsBoxAndKnowsItsCharacters) {
    auto& field = stage.addText({}, "iii WWW iii", {Face::Display, 10});
    const double cell = field.characterBounds(0).width();
    EXPECT_NEAR(field.characterBounds(5).left(), 5 * cell, 0.1);
    EXPECT_NEAR(field.width(), 11 * cell, 0.1);
    // "iii WWW" takes 7 cells and fits in 8; the last word moves down, so character 8 begins the
    // second line.
    field.setBoxWidth(8 * cell);
    EXPECT_EQ(field.lineCount(), 2);
    EXPECT_EQ(field.characterBounds(8).left(), 0);
}

TEST_F(Objects, LegendsAreProportionalAndBothMcduFontsShareOneGrid) {
    const auto width = [&](Face face, const char* text) {
        return stage.addText({}, text, {face, 12}).width();
    };
    EXPECT_LT(width(Face::Legend, "IIII"), width(Face::Legend, "WWWW") / 2);
    EXPECT_LT(width(Face::Placard, "IIII"), width(Face::Placard, "WWWW") / 2);
    EXPECT_NEAR(width(Face::McduSmall, "FROM/TO"), width(Face::McduLarge, "FROM/TO"), 0.1);
}

TEST_F(Objects, MarkupFormatsTextAndIgnoresAllElse) {
    auto& field = stage.addText({}, {}, {});
    // The two spaces and the bare less-than sign survive, while the image and the stylesheet leave
    // nothing in the text.
    field.setHtml("<font color='#FF0000'><u>ENG</u></font>  1<img src='/etc/passwd'>"
                  "<link rel='stylesheet' href='http://localhost:1/a.css'><br>a < b &amp; c");
    EXPECT_EQ(field.text(), "ENG  1\na < b & c");
    EXPECT_TRUE(field.runs().front().format.underline);
    EXPECT_EQ(field.colour(), 0xFF0000u);
}

} // namespace
} // namespace a320
