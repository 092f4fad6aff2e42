/*
 * Builds the flight desk by adding the children that its owner and the managers later look up by
 * name. drawFlightDesk paints the backdrop, then adds the cockpit, the labels, the overlay of
 * boxes and buttons, and the side pages, in that order. Nothing here answers a press: the buttons
 * are only placed, and FlightDesk arms them afterwards. Names and types given here have to match
 * those lookups, such as the GrayPage called "decisionMaking".
 */
#include "app/drawings/desk.h"

#include "app/trainer.h"
#include "art/ui.h"
#include "core/doreve_type.h"
#include "displays/drawings/screens.h"
#include "panels/overview/flight_deck_panel_set.h"
#include "trainer/help_box.h"
#include "trainer/info_box.h"
#include "trainer/side_pages/blue_page.h"
#include "trainer/side_pages/gray_page.h"
#include "trainer/side_pages/yellow_page.h"

namespace a320 {
namespace {

constexpr QPointF helpBoxFoot(30, 716);
/// Just above the glareshield, so that one short message covers nothing of the overhead.
constexpr QPointF infoBoxesFoot(313, 345);
// One height for the whole row of buttons; only their x differs.
constexpr double buttonsY = 727;
/// Play, then Restart in its place once the drill runs; the buttons that only show something; and
/// Close, which ends the program, apart from them all.
constexpr double playX = 470;
constexpr double restartX = 552;
constexpr double helpX = 644;
constexpr double moreInfoX = 728;
// The step from More info is 92, against 84 from Help to More info.
constexpr double closeX = 820;

void addCockpit(Sprite& desk, Trainer& trainer) {
    // Made first, because the constructor of the overview takes it by reference. Neither it nor
    // its children take the pointer, so it cannot catch presses meant for the controls it is drawn
    // over.
    auto& guide = desk.add<Clip>("guideSet");
    guide.setTakesPointer(false);
    guide.setChildrenTakePointer(false);
    guide.hide();
    auto& overview = desk.add<FlightDeckPanelSet>("mcFlightDeckPanelSet", trainer.panelManager,
                                                  trainer.displayGroupManager, guide);
    // The guide is a child of the desk already; adding it again is for its order, after the
    // overview.
    desk.addChild(guide);

    // The three display groups share this origin, so the places of the screens relative to one
    // another come from the groups themselves.
    const QPointF screens(screensX, 0);
    auto& ecam = desk.addAt<EwdSdDisplayGroup>(screens, "mcEwdSdGroup", trainer.displayManager);
    auto& captain =
        desk.addAt<PfdNdDisplayGroup>(screens, "mcCaptPfdNdGroup", trainer.displayManager);
    auto& firstOfficer =
        desk.addAt<NdPfdDisplayGroup>(screens, "mcFoPfdNdGroup", trainer.displayManager);
    // All three groups have to exist by now. The captain's comes first here, though the ECAM group
    // was created first.
    overview.mirrorScreens(captain, firstOfficer, ecam);
}

void addLabels(Sprite& desk, AircraftVariant variant) {
    desk.addText({14, 10}, "A320", ui::heading);
    desk.addAt<DoreveType>({14, 29}, "doreve", variant, ui::caption);
    // Drawn in either run mode and left hidden. The badge is laid out from the marker's own
    // origin: its centre (26, 8.5) comes to (40, 56.5) on the desk.
    auto& marker = desk.addAt<Clip>({14, 48}, "mcDebugBuild");
    const QRectF badge(0, 0, 52, 17);
    marker.graphics().roundRect(badge, 4, filled(ui::danger));
    marker.addText(badge.center(), "DEBUG", ui::buttonLabel.sized(10));
    marker.hide();
}

void addOverlay(Sprite& desk) {
    // Both boxes are given the same foot, so it is restOn that makes the place of the upper one
    // depend on the lower.
    auto& upperInfo = desk.addAt<InfoBox>(infoBoxesFoot, "infoBox1");
    auto& lowerInfo = desk.addAt<InfoBox>(infoBoxesFoot, "infoBox2");
    upperInfo.restOn(lowerInfo);
    upperInfo.hide();
    lowerInfo.hide();
    desk.addAt<HelpBox>(helpBoxFoot, "helpBox").hide();

    desk.addAt<PlayButton>({playX, buttonsY}, "btnPlay");
    desk.addAt<RestartButton>({restartX, buttonsY}, "btnRestart");
    // The help box is looked up by name here, so it has to be added before its button.
    desk.addAt<HelpButton>({helpX, buttonsY}, "helpBtn").follow(desk.child("helpBox"));
    desk.addAt<MoreInfoButton>({moreInfoX, buttonsY}, "btnInfo");
    desk.addAt<MainCloseButton>({closeX, buttonsY}, "btnClose");
}

void addSidePages(Sprite& desk, const Runtime& runtime) {
    desk.add<BluePage>("environmentalInfo", runtime);
    desk.add<YellowPage>("quickReferenceHandbook", runtime);
    desk.add<GrayPage>("decisionMaking", runtime);
}

} // namespace

void drawFlightDesk(Sprite& desk, Trainer& trainer) {
    desk.graphics().rect(Stage::area, filled(ui::backdrop));
    addCockpit(desk, trainer);
    addLabels(desk, trainer.variant);
    addOverlay(desk);
    addSidePages(desk, trainer.platform.runtime);
}

} // namespace a320
