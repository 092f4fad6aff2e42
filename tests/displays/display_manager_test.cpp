/*
 * Drives a DisplayManager, a DisplayGroupManager and an SDScreenDisplayManager together over a
 * bare stage, as a running drill would. The fixture builds a desk with three group containers,
 * hands it to the first two managers and opens the EWD_SD group, so the tests start with the ECAM
 * pages in view. All three managers work on the same set of displays: a page chosen through one
 * shows up in what the others report. The tests cover which group and page are in view, how
 * displays outlive a desk, how a failed screen moves or hides the two pictures, and which of
 * several requested SD pages wins.
 */
#include "displays/display_group_manager.h"
#include "displays/sd_screen_display_manager.h"
#include "support/bare_stage.h"

namespace a320 {
namespace {

class Screens : public BareStage {
protected:
    // The managers are members declared further down, yet they are built before this body runs, so
    // startDesk can use them.
    Screens() { startDesk(); }

    // The desk needs its three groups before it is handed over, and a group can only be opened
    // once both managers know the desk. A test may call this again after deleting the former desk.
    void startDesk() {
        Sprite& desk = stage.add();
        desk.add<EwdSdDisplayGroup>("mcEwdSdGroup", displays);
        desk.add<PfdNdDisplayGroup>("mcCaptPfdNdGroup", displays);
        desk.add<NdPfdDisplayGroup>("mcFoPfdNdGroup", displays);
        displays.initialise(desk);
        groups.initialise(desk);
        groups.openDisplayGroup("EWD_SD");
    }

    // Later children are painted over earlier ones, so the last visible one wins. BOTTOM is passed
    // over, as are children whose name the manager does not know; with none left the result is an
    // empty string.
    QString pageInFront() const {
        QString front;
        for (const DisplayObject* page : displays.ecamGroup().sdHolder.children())
            if (page->visible() && displays.find(page->name()) && page->name() != "BOTTOM")
                front = page->name();
        return front;
    }

    DisplayManager displays{AircraftVariant::EISII};
    DisplayGroupManager groups;
    SDScreenDisplayManager layers{displays};
};

TEST_F(Screens, OneGroupIsInViewAndAPageChosenMeanwhileAwaitsTheReturn) {
    EXPECT_EQ(displays.createdDisplays().size(), 7u);
    EXPECT_EQ(pageInFront(), "CRUISE");
    EXPECT_FALSE(displays.find("FO_ND")->shown());

    groups.openDisplayGroup("FO_PFD_ND");
    // A page asked for while its group is out of view is remembered but not shown. HYD comes to
    // the front only when EWD_SD is opened again below.
    EXPECT_FALSE(displays.showDisplay("HYD").shown());
    EXPECT_TRUE(displays.find("FO_ND")->shown());
    EXPECT_FALSE(displays.showDisplay("CAPT_ND").shown());

    groups.openDisplayGroup("EWD_SD");
    EXPECT_EQ(pageInFront(), "HYD");
    // EWD is the name of a display and not of a group, so opening it throws. The group that was
    // open is not in view afterwards either.
    EXPECT_THROW(groups.openDisplayGroup("EWD"), Error);
    EXPECT_FALSE(displays.find("EWD")->shown());
}

TEST_F(Screens, DisplaysAreMadeOnceAndPassToTheNextDesk) {
    EXPECT_THROW(displays.showDisplay("ACSTATUS"), Error);
    // HYD has not been created at this point, and closing a display that does not exist throws,
    // whereas further down the same call succeeds.
    EXPECT_THROW(displays.closeDisplay("HYD"), Error);

    Display& hyd = displays.createDisplay("HYD");
    Display& ewd = displays.showDisplay("EWD");
    // Addresses are compared, so a second request has to return the very same object and not an
    // equal one.
    EXPECT_EQ(&displays.createDisplay("HYD"), &hyd);
    EXPECT_EQ(displays.getCurrentDisplayedScreen(), &ewd);
    displays.closeDisplay("HYD");
    // HYD was closed while EWD was the current screen, and still the current screen becomes null.
    EXPECT_EQ(displays.getCurrentDisplayedScreen(), nullptr);

    // Only the desk is deleted. The reference ewd is used after this, so the displays must survive
    // their desk and be placed in the holders of the next one.
    delete displays.flightDesk();
    startDesk();
    EXPECT_EQ(ewd.parent(), &displays.ecamGroup().ewdHolder);
    EXPECT_TRUE(ewd.shown());
}

TEST_F(Screens, AFailedScreenPutsBothPicturesOnTheOther) {
    // The steps build on each other. With EWD failed both holders go to y 379.25, the place of the
    // lower picture; with SD failed both go to 30.25. BOTH hides them, an unknown name such as ABC
    // still counts as a failure, and the empty name puts each picture back in its own place.
    const struct {
        const char* name;
        double ewdY;
        double sdY;
        bool visible;
        bool inop;
    } steps[] = {
        {"EWD", 379.25, 379.25, true, true}, {"sd", 30.25, 30.25, true, true},
        {"BOTH", 30.25, 30.25, false, true}, {"ABC", 30.25, 30.25, true, true},
        {"", 30.25, 379.25, true, false},
    };
    const EwdSdDisplayGroup& group = displays.ecamGroup();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        displays.configureInopScreen(step.name);
        EXPECT_EQ(group.ewdHolder.y(), step.ewdY);
        EXPECT_EQ(group.sdHolder.y(), step.sdY);
        EXPECT_EQ(group.ewdHolder.visible(), step.visible);
        EXPECT_EQ(group.sdHolder.visible(), step.visible);
        EXPECT_EQ(displays.inopScreen(), step.inop);
    }
}

// Each step says which screen has failed, and whether it is crossed out: a screen that works is
// never crossed, whatever an earlier step said.
TEST_F(Screens, OnlyAFailedScreenCarriesTheWhiteLine) {
    // Names and the word true are matched without regard to case, but "yes" does not count as
    // true. ABC crosses both screens, as BOTH does.
    const struct {
        const char* screen;
        const char* line;
        bool ewdLine;
        bool sdLine;
    } steps[] = {
        {"EWD", "true", true, false},  {"SD", "true", false, true},  {"ewd", "TRUE", true, false},
        {"", "true", false, false},    {"BOTH", "true", true, true}, {"ABC", "true", true, true},
        {"SD", "false", false, false}, {"sd", "true", false, true},  {"NONE", "", false, false},
        {"EWD", "yes", false, false},
    };
    const EwdSdDisplayGroup& group = displays.ecamGroup();
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.screen) + " " + step.line);
        displays.configureInopScreen(step.screen);
        displays.configureInopWhiteLine(step.screen, step.line);
        EXPECT_EQ(group.inopLineEWD.visible(), step.ewdLine);
        EXPECT_EQ(group.inopLineSD.visible(), step.sdLine);
    }
}

TEST_F(Screens, TheTraineesPageComesBeforeTheDrillsAndThatBeforeTheDefault) {
    // The rows run in order on one manager. DOOR is set as default in the fourth row while FUEL
    // stays in front, and appears only in the last row, once the trainee's choice is cleared by an
    // empty name. An unknown layer (updateScreen) or an unknown page (ACSTATUS) changes nothing,
    // and NONE clears the drill's page without disturbing COND.
    const struct {
        const char* page;
        const char* layer;
        const char* shown;
    } steps[] = {
        {"ENGINE", "defaultScreen", "ENGINE"},  {"HYD", "selectedScreen", "HYD"},
        {"FUEL", "userSelected", "FUEL"},       {"DOOR", "defaultScreen", "FUEL"},
        {"ELEC", "SELECTEDSCREEN", "ELEC"},     {"APU", "updateScreen", "ELEC"},
        {"ACSTATUS", "selectedScreen", "ELEC"}, {"COND", "userSelected", "COND"},
        {"NONE", "selectedScreen", "COND"},     {"", "userSelected", "DOOR"},
    };
    for (const auto& [page, layer, shown] : steps) {
        layers.initSDScreen(page, layer);
        EXPECT_EQ(pageInFront(), shown) << page;
        EXPECT_EQ(layers.currentSDScreen(), shown) << page;
    }
}

} // namespace
} // namespace a320
