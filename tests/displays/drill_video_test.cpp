/*
 * Plays real video files through a DrillVideo and looks at the pixels of the two surfaces that
 * show it. The fixture puts both surfaces on the stage and then initialises the video with that
 * stage; a test loads an address, sends it commands with a delay, and steps the clock while the
 * decoder catches up. Pictures are compared as images, and an idle clock is the sign that nothing
 * is left playing.
 */
#include "displays/drill_video.h"

#include "platform/http_client.h"
#include "platform/runtime.h"
#include "platform/video.h"
#include "platform/xml.h"
#include "support/bare_stage.h"
#include "support/files.h"

#include <QPainter>

namespace a320 {
namespace {

class Video : public BareStage {
protected:
    // Both surfaces are initialised as members before this body runs, so they already stand on the
    // stage when the video receives it.
    Video() { video.initialise(stage); }

    /// Steps the clock, letting the decoder keep up with it.
    static void play(double seconds) {
        // Decoding runs beside the clock, so after each frame the pending work is given up to 60 s
        // of real time to finish. Without that wait the picture seen would depend on the speed of
        // the machine.
        constexpr int patienceMs = 60'000;
        for (int frame = 0; frame < seconds * Clock::framesPerSecond; ++frame) {
            nextFrame();
            PendingWork::finish(patienceMs);
        }
    }

    void load(const QString& address) {
        video.setVideoPath(address);
        video.videoLoad();
        // A short run lets the first picture arrive before a test looks at the surface.
        play(0.1);
    }

    // The magenta ground makes a surface that paints nothing differ from one that paints black.
    // The copy keeps x 20 to 360 and y 20 to 190, which leaves the edges out of comparisons.
    static QImage pictureOf(const DisplayObject& surface) {
        QImage image(384, 216, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        surface.render(painter);
        return image.copy(20, 20, 340, 170);
    }

    static bool isBlack(const QImage& picture) { return picture.pixelColor(170, 20) == Qt::black; }

    PfdNdVideoComponent& addSurface() {
        return stage.add().add<PfdNdVideoComponent>(PfdNdVideoComponent::instanceName);
    }

    PfdNdVideoComponent& captain = addSurface();
    PfdNdVideoComponent& firstOfficer = addSurface();
    HttpClient http{Runtime::defaultDataDirectory()};
    DrillVideo video{http};
};

TEST_F(Video, WaitsAtItsStartPlaysAfterTheDelayAndRewindsWhenStopped) {
    EXPECT_FALSE(captain.visible());
    load("appdata/video/landing_clear.mp4");
    const QImage first = pictureOf(captain);
    ASSERT_FALSE(isBlack(first));

    // The pause sent right after does not cancel the waiting play: at 1.9 s the first picture
    // still stands. At 2.7 s the video has run for about 0.7 s, and a position of 0.4 is enough to
    // pass.
    video.initVideoState("play", 2);
    video.initVideoState("pause", 0);
    play(1.9);
    EXPECT_EQ(pictureOf(captain), first);
    play(0.8);
    EXPECT_GE(video.stream()->position(), 0.4);
    EXPECT_NE(pictureOf(captain), first);
    EXPECT_EQ(pictureOf(firstOfficer), pictureOf(captain));

    video.videoPlay();
    EXPECT_EQ(video.stream()->position(), 0) << "playing again starts from the beginning";
    play(0.5);
    EXPECT_NE(pictureOf(captain), first);

    video.initVideoState("Stop", 0);
    play(0.5);
    EXPECT_EQ(pictureOf(captain), first);
    // A stopped video must not keep the clock busy.
    EXPECT_EQ(Clock::instance().nextBusyFrame(), std::nullopt);

    video.initialise(stage);
    EXPECT_FALSE(captain.visible()) << "the next drill starts without a video";
}

TEST_F(Video, OneThatCannotBePlayedLeavesThePictureEmpty) {
    // A good video is loaded first, so a picture left over from it would be noticed when the next
    // address fails.
    load("appdata/video/landing_clear.mp4");
    for (const char* address :
         {"appdata/video/missing.mp4", "XML/videos.xml", "gst-pipeline: videotestsrc"}) {
        SCOPED_TRACE(address);
        load(address);
        video.initVideoState("PLAY", 0);
        play(1);
        EXPECT_TRUE(isBlack(pictureOf(captain)));
        EXPECT_EQ(Clock::instance().nextBusyFrame(), std::nullopt);
    }
}

TEST_F(Video, LetsThePointerSeeAndReachWhatLiesBehindIt) {
    auto& hotspot = addBox(stage, "hotspot", {100, 100, 50, 50});
    // Index 0 puts the hotspot behind both surfaces, so the pointer can reach it only through
    // them.
    stage.addChildAt(hotspot, 0);
    load("missing.mp4");
    stage.pointer().move({120, 120});
    wait(0.3);
    EXPECT_EQ(stage.pointer().hovered(), &hotspot);
    EXPECT_LT(captain.alpha(), 0.3);
    stage.pointer().move({120, 400});
    wait(0.3);
    EXPECT_EQ(captain.alpha(), 1);
}

TEST_F(Video, EveryEntryOfThePlaylistHasItsFile) {
    const auto entries =
        XmlElement::parse(readFile(http.localFile("XML/videos.xml").value())).children("VIDEO");
    // The count guards against an empty or cut list, with which the loop below would pass unseen.
    // It has to change along with the playlist.
    EXPECT_EQ(entries.size(), 19u);
    for (const XmlElement& entry : entries)
        EXPECT_TRUE(http.localFile(entry.text())) << entry.text().toStdString();
}

} // namespace
} // namespace a320
