#include "support/drill_deck.h"
#include "support/trainee.h"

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

} // namespace
} // namespace a320
