/*
 * Checks when a drill's video appears and where it stands. Small drills are built in memory,
 * differing only in their video element, and the stream and both pilots' video surfaces are then
 * read from the running deck.
 */
#include "app/trainer.h"
#include "displays/pfd_nd_video_component.h"
#include "platform/video.h"
#include "support/drill_deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

/// Where the two screens stand, which the video must leave in sight.
constexpr double screensLeft = 693;

QString videoNamed(const QString& title) {
    return QString(R"(<video><video filename="%1"/></video>)").arg(title);
}

TEST(DrillVideo, ShowsBesideBothPilotsScreensAndOnlyForADrillThatHasOne) {
    struct Case {
        QString extra;
        bool shown;
    };
    // One title that gives a video, then three ways to have none: no video element, a title that
    // yields no stream, and an empty title.
    const Case cases[] = {
        {videoNamed("video8"), true},
        {{}, false},
        {videoNamed("video99"), false},
        {videoNamed(""), false},
    };
    for (const auto& [extra, shown] : cases) {
        SCOPED_TRACE(extra.toStdString());
        // Step 0 waits for the PLAY key, so the click on btnPlay below must lead to step 1 in all
        // four cases.
        DrillDeck deck({.steps = R"(<drill step="0" video="play"><key action="PLAY"/></drill>
                                    <drill step="1"/>)",
                        .extra = extra});
        deck.wait(0.5);
        EXPECT_EQ(deck.trainer().drillVideo.stream() != nullptr, shown)
            << "the video library starts for a drill's video alone";
        for (const char* group : {"desk/mcCaptPfdNdGroup", "desk/mcFoPfdNdGroup"}) {
            const auto& surface = deck.get<PfdNdVideoComponent>(QString(group) + '/' +
                                                                PfdNdVideoComponent::instanceName);
            EXPECT_EQ(surface.visible(), shown) << group;
            EXPECT_LT(surface.stageBounds().right(), screensLeft) << group;
        }
        // Comes last because the checks above are about the deck before Play.
        deck.click("desk/btnPlay");
        EXPECT_EQ(deck.step(), 1) << "with or without a video, the drill goes on";
    }
}

} // namespace
} // namespace a320
