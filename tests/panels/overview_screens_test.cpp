#include "panels/overview/drawings/places.h"
#include "platform/clock.h"
#include "support/drill_deck.h"
#include "support/trainee.h"

#include <QGraphicsView>
#include <QPaintEvent>
#include <gtest/gtest.h>

namespace a320 {
namespace {

/// The share of the picture's pixels that are not black glass.
double lit(const QImage& picture) {
    int litPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            litPixels += qGray(picture.pixel(x, y)) > 40 ? 1 : 0;
    return static_cast<double>(litPixels) / (picture.width() * picture.height());
}

/// Gathers what the window paints in each frame.
class PaintedRegions : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && acted)
            regions[Clock::instance().now()] += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }

    std::map<Clock::Ticks, QRegion> regions;
    bool acted = false;
};

/// For the frame that answers `action` and each of the `frames` after it, whether it paints over
/// that area of the stage.
std::vector<bool> paintingArea(Deck& deck, const QRectF& area, int frames,
                               const std::function<void()>& action) {
    QGraphicsView& view = *deck.trainer().stage.scene().views().front();
    PaintedRegions painted;
    view.viewport()->installEventFilter(&painted);
    const Clock::Ticks start = Clock::instance().now();
    deck.measure((frames + 1) / static_cast<double>(Clock::framesPerSecond), [&] {
        painted.acted = true;
        action();
    });
    const QRect glass = view.mapFromScene(area).boundingRect();
    std::vector<bool> painting;
    for (int frame = 0; frame <= frames; ++frame)
        painting.push_back(painted.regions[start + frame * Clock::ticksPerFrame].intersects(glass));
    return painting;
}

std::vector<bool> paintingSmallScreen(Deck& deck, const char* mirror, int frames,
                                      const std::function<void()>& action) {
    return paintingArea(deck,
                        deck.find(QString("desk/mcFlightDeckPanelSet/") + mirror).stageBounds(),
                        frames, action);
}

class OverviewScreens : public testing::Test {
protected:
    OverviewScreens() { awaitDrill(deck); }

    /// As a picture of the window shows it.
    double shows(const char* mirror) {
        const QRectF glass =
            deck.find(QString("desk/mcFlightDeckPanelSet/") + mirror).stageBounds();
        return lit(deck.picture().copy(grown(glass, -1).toRect()));
    }

    Deck deck{{.runtime = {.mainXML = "XML/electrical_failure.xml"}}};
    Trainee trainee{deck};
};

TEST_F(OverviewScreens, GoDarkWithTheCaptainsScreensWhileTheEcamIsInView) {
    trainee.play();
    deck.wait(1.5);
    for (const char* mirror : {"mirror_CAPT_PFD", "mirror_CAPT_ND", "mirror_FO_PFD"})
        EXPECT_GT(shows(mirror), 0.04) << mirror;
    ASSERT_EQ(deck.trainer().displayGroupManager.visibleDisplayGroupID(), "EWD_SD");

    trainee.doStepsUntil(12);
    deck.wait(1);
    EXPECT_LT(shows("mirror_CAPT_PFD"), 0.02);
    EXPECT_LT(shows("mirror_CAPT_ND"), 0.02);
    EXPECT_GT(shows("mirror_FO_PFD"), 0.1);
}

TEST(OverviewScreen, AnswersAPressFirstAndShowsWhatItChangedInAFrameAfter) {
    DrillDeck deck({.steps = R"(<drill step="0"><key action="PLAY"/></drill><drill step="1"/>)",
                    .graphics = R"(<graphics step="1"><screen name="CAPT_PFD">
                     <element name="speed_tape" property="position" value="200" time="0"/>
                     </screen></graphics>)"});
    deck.open("CAPT_PFD_ND");
    deck.wait(2);
    deck.move("desk/btnPlay");
    const auto press = [&] {
        deck.down();
        deck.up();
    };
    const std::vector<bool> painting = paintingSmallScreen(deck, "mirror_CAPT_PFD", 4, press);
    ASSERT_EQ(deck.step(), 1);
    EXPECT_FALSE(painting.front());
    EXPECT_NE(std::ranges::find(painting, true), painting.end());
}

/// How many pixels of the two pictures differ.
int differing(const QImage& first, const QImage& second) {
    int count = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            count += first.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
    return count;
}

/// The glareshield in the picture shows what its panels show, though none of them is open.
TEST(OverviewPanels, ShowWhatTheLivePanelsShow) {
    DrillDeck deck({.steps = steps({R"(><key action="PLAY"/>)", R"(>
                    <panel element="ATTENTION_GETTERS.master_warn" sound="CONTINUOUS_CHIME"/>
                    <panel element="FCU.ap1" system-set="on"/>
                    <panel element="FCU.athr" system-set="on"/>)"})});
    using namespace overview;
    const QRectF places[] = {captainWarnings, mirrored(captainWarnings), fcu};
    const auto pictures = [&] {
        const QImage window = deck.picture();
        std::vector<QImage> pictured;
        for (const QRectF& place : places)
            pictured.push_back(window.copy(place.toRect()));
        return pictured;
    };
    deck.wait(2);
    const std::vector<QImage> atRest = pictures();

    deck.click("desk/btnPlay");
    ASSERT_EQ(deck.step(), 1);
    // The window pictures it by itself, in the frames that it paints at rest.
    const std::vector<bool> painting = paintingArea(deck, captainWarnings, 180, [] {});
    EXPECT_NE(std::ranges::find(painting.begin() + 1, painting.end(), true), painting.end());
    // The warning's legends flash.
    int changed[] = {0, 0, 0};
    for (int look = 0; look < 4; ++look) {
        deck.wait(0.25);
        const std::vector<QImage> now = pictures();
        for (std::size_t place = 0; place < std::size(places); ++place)
            changed[place] = std::max(changed[place], differing(atRest[place], now[place]));
    }
    for (const int pixels : changed)
        EXPECT_GT(pixels, 20);
}

/// Each pilot's baro window on the glareshield says what that pilot's PFD shows, when a bundled
/// drill begins.
class BaroReference : public testing::TestWithParam<std::string> {};

TEST_P(BaroReference, IsTheSameOnTheGlareshieldAndThePfd) {
    Deck deck({.runtime = {.mainXML = "XML/" + QString::fromStdString(GetParam()) + ".xml"}});
    awaitDrill(deck);
    for (const QString side : {"CAPT", "FO"}) {
        SCOPED_TRACE(side.toStdString());
        const Panel* efis = deck.trainer().panelManager.find(side + "_EFIS");
        // A readout that no drill has set is as it is drawn: on QNH.
        const QString window =
            efis ? efis->child<Clip>("pressureSettingDisplay").currentLabel() : "QNH";
        const QString pfd =
            deck.get<Clip>("display:" + side + "_PFD/pressure_setting").currentLabel();
        EXPECT_EQ(window, pfd.startsWith("QNH") ? "QNH" : pfd);
    }
}

INSTANTIATE_TEST_SUITE_P(Bundled, BaroReference,
                         testing::Values("tz_training02", "hydraulic_failure", "electrical_failure",
                                         "emergency_descent", "takeoff", "mcdu_preflight"));

} // namespace
} // namespace a320
