/*
 * Adds the yellow, blue and gray pages to a bare stage and works them with the pointer, as on a
 * desktop or, with the platform code IOS, as with a finger. The fixture finds parts by name, and
 * its click and drag wait 0.8 seconds, so expectations after them see pages that have stopped
 * sliding. Page content comes from handbook, from decision or from XML written in the test. The
 * last test works a slider without a page.
 */
#include "support/bare_stage.h"
#include "trainer/side_pages/blue_page.h"
#include "trainer/side_pages/gray_page.h"
#include "trainer/side_pages/widgets/slider.h"
#include "trainer/side_pages/yellow_page.h"

#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The paragraphs are identical, so their number alone sets the height of the content: one fits the
// window, while 400 need scrolling.
QByteArray handbook(int paragraphs) {
    return "<qrh title='FIRE'><sub title='In flight'>" +
           QByteArray("<para><displaydata>A line</displaydata></para>").repeated(paragraphs) +
           "</sub></qrh>";
}

// Four toggles leave one place of the form unused, both pilots hold the same task, and LYON sits
// in markup that must not show up in the texts.
const QByteArray decision = R"(<page>
    <specialInstruction>
        <toggle value="on">a</toggle><toggle>b</toggle><toggle>c</toggle><toggle>d</toggle>
    </specialInstruction>
    <decide>
        <divert><item>PARIS</item><item><b>LYON</b></item></divert>
        <continues>GO ON</continues><goBack>RETURN</goBack>
    </decide>
    <assign>
        <captain><button selected="true">Fly</button></captain>
        <firstOfficer><button selected="true">Fly</button></firstOfficer>
    </assign></page>)";

class SidePages : public BareStage {
protected:
    SidePages() {
        // The decision page moves between places among the stage's children, index 20 included, so
        // there have to be enough others around it.
        for (int index = 0; index < 25; ++index)
            stage.add();
    }

    template <typename Page>
    Page& addPage(const QByteArray& file, const QString& platform = "LNX") {
        auto& page = stage.add<Page>({}, Runtime{.platformCode = platform});
        page.showXML(file);
        return page;
    }

    template <typename T = Sprite>
    T& part(const QString& name) {
        // The search covers the whole stage. With several pages on it, use names that one page
        // alone has, such as those that begin with its colour.
        return *stage.findDescendant<T>(name);
    }

    QPointF centreOf(const QString& name) {
        return part<DisplayObject>(name).stageBounds().center();
    }
    QString labelOf(const QString& name) { return part(name).child<TextField>("txt").text(); }
    int frameOf(const QString& name) { return part<Clip>(name).currentFrame(); }

    void click(const QString& name) {
        clickAt(centreOf(name));
        wait(0.8);
    }

    /// In two moves, since the first may only start a drag.
    void drag(QPointF from, QPointF by) {
        // Both moves are measured from the start, so the pointer ends exactly `by` away. For {0,
        // -300} the first move covers 3 pixels and the second the rest.
        stage.pointer().press(from);
        stage.pointer().move(from + by / 100);
        stage.pointer().move(from + by);
        stage.pointer().release(from + by);
        wait(0.8);
    }
};

TEST_F(SidePages, SlideInAndOutByTheArrowOrTheTabAndLeaveTheScreensInSight) {
    struct Case {
        SidePage& page;
        QString colour;
        QPointF open;
        double arrowOpen;
    };
    // All three pages are on the stage together while each is tried in turn.
    for (const Case& each : {Case{addPage<YellowPage>(handbook(1)), "yellow", {0, 0}, 0},
                             Case{addPage<BluePage>("<e/>"), "blue", {0, 589}, 0},
                             Case{addPage<GrayPage>(decision), "gray", {410, 0}, 180}}) {
        SCOPED_TRACE(each.colour.toStdString());
        // Pages start closed, so this place is read from the page and only the open one is written
        // into the case.
        const QPointF closed = each.page.pos();
        const QString arrow = each.colour + "_ArrowBtn";
        const QString tab = each.colour + "Tab";
        drag(centreOf(tab), each.open - closed);
        EXPECT_EQ(each.page.pos(), closed) << "a desktop has no swipe";

        click(tab);
        EXPECT_EQ(each.page.pos(), each.open);
        EXPECT_FALSE(part(tab).visible());
        // The gray page's arrow turns the opposite way from the other two: 180 when open and 0
        // when closed.
        EXPECT_EQ(part(arrow).rotation(), each.arrowOpen);
        EXPECT_LT(each.page.main().stageBounds().right(), 685);

        click(arrow);
        EXPECT_EQ(each.page.pos(), closed);
        EXPECT_TRUE(part(tab).visible());
        EXPECT_EQ(part(arrow).rotation(), 180 - each.arrowOpen);
    }
    // Once every slide has ended, nothing may go on asking the clock for frames.
    EXPECT_EQ(Clock::instance().nextBusyFrame(), std::nullopt);
}

TEST_F(SidePages, FollowAFingerOnIosAndSettleAtTheNearerEnd) {
    struct Case {
        SidePage& page;
        QString tab;
        QPointF across;
    };
    for (const Case& each : {Case{addPage<YellowPage>(handbook(1), "IOS"), "yellowTab", {400, 0}},
                             Case{addPage<BluePage>("<e/>", "IOS"), "blueTab", {0, -300}},
                             Case{addPage<GrayPage>(decision, "IOS"), "grayTab", {-600, 0}}}) {
        SCOPED_TRACE(each.tab.toStdString());
        const QPointF closed = each.page.pos();
        // A quarter of the way, such as 100 of 400 pixels for the yellow page, is nearer to the
        // closed end, so the page returns there. The full way opens it.
        drag(centreOf(each.tab), each.across / 4);
        EXPECT_EQ(each.page.pos(), closed);
        drag(centreOf(each.tab), each.across);
        EXPECT_TRUE(each.page.isOpen());
        each.page.hide();
    }
}

TEST_F(SidePages, TheDecisionPageIsOnTopWhileOpenAndAtTheBottomOnceClosed) {
    auto& page = addPage<GrayPage>(decision, "IOS");
    // Another child on top of the page, so that being last after the click proves that the page
    // was moved.
    stage.add();
    click("gray_ArrowBtn");
    EXPECT_EQ(stage.children().back(), &page);
    // This is clickAt because click would wait until the slide is over. While sliding shut the
    // page is at index 20, and it drops to index 1 only when it has arrived.
    clickAt(centreOf("gray_ArrowBtn"));
    EXPECT_EQ(stage.children()[20], &page);
    wait(0.8);
    EXPECT_EQ(stage.children()[1], &page);
    drag(centreOf("swipeMc"), {-600, 0});
    EXPECT_EQ(stage.children()[20], &page) << "a swipe must not open it behind the flight deck";
}

TEST_F(SidePages, TheHandbookStacksParagraphsWithTheirTablesAndKeepsItsFirstFile) {
    // The title holds escaped markup that must be stripped. Only the first paragraph has the table
    // style, so the second one's table is ignored, as is its image.
    auto& page = addPage<YellowPage>(R"(<qrh title="&lt;b&gt;FIRE&lt;/b&gt;"><sub>
        <para style="table"><displaydata>One</displaydata>
            <tables title="T"><col1>a<br/>b<br/>c</col1><col2>d</col2></tables></para>
        <para><displaydata>Two <img src="/dev/zero"/></displaydata><tables title="unused"/></para>
        </sub></qrh>)");
    // Both files are titled FIRE, so the last paragraph tells them apart: it would read "A line"
    // if this second file had been taken.
    page.showXML(handbook(9));

    EXPECT_EQ(part<TextField>("mainTitle").text(), "FIRE");
    // The first column has three lines and the second has one, so the longer one decides the
    // table's height, with 3 pixels to spare.
    EXPECT_EQ(part("tb").bounds().bottom(), part<TextField>("column1").bounds().bottom() + 3);
    const auto& second = dynamic_cast<Sprite&>(*part("contentHolder").children().back());
    EXPECT_EQ(second.y(), part("table").height() + 3);
    EXPECT_EQ(second.child<TextField>("txt").text().trimmed(), "Two");
    EXPECT_EQ(second.findChild("table"), nullptr);
    EXPECT_FALSE(part("ScrollBarMc").visible());
}

TEST_F(SidePages, TheScrollBarReachesBothEndsOfALongText) {
    addPage<YellowPage>(handbook(400));
    click("yellow_ArrowBtn");
    const QRectF window = part("maskMc").stageBounds();
    const Sprite& content = part("containerMc");

    // Holding the button for three sixtieths of a second moves the handle by 30. The second of
    // waiting after the release shows that it does not run on.
    stage.pointer().press(centreOf("downScrollControl"));
    wait(3.0 / 60);
    stage.pointer().release(centreOf("downScrollControl"));
    wait(1);
    EXPECT_EQ(part("dragHandleMC").y(), 30);

    // Dragged far past the end and a little sideways, the handle must stop where the last line
    // meets the bottom of the window.
    drag(centreOf("dragHandleMC"), {40, 700});
    EXPECT_NEAR(content.stageBounds().bottom(), window.bottom(), 0.01);
    stage.pointer().wheel(window.center(), 1000);
    EXPECT_EQ(content.stageBounds().top(), window.top());
}

TEST_F(SidePages, AFingerScrollsTheHandbookAndItsIndicatorFades) {
    const auto& page = addPage<YellowPage>(handbook(100), "IOS");
    click("yellowTab");
    EXPECT_EQ(part("scrollSlider").alpha(), 0);

    // A mostly upright drag scrolls by its full height, and its sideways part must not move the
    // page.
    drag({200, 500}, {-50, -300});
    EXPECT_EQ(page.x(), 0);
    EXPECT_EQ(part("contentHolder").y(), -300);
    EXPECT_GT(part("scrollSlider").y(), 0);
    EXPECT_EQ(part("scrollSlider").alpha(), 1);
    // The drag has already waited 0.8 seconds with the indicator still fully visible, so it fades
    // between then and 2.6 seconds after the release.
    wait(1.8);
    EXPECT_EQ(part("scrollSlider").alpha(), 0);

    // The text is not held at its end: from -300 a drag of 1000 takes it to 700, and 400 back
    // leaves 300. The indicator does stop at 0.
    drag({200, 150}, {0, 1000});
    EXPECT_EQ(part("contentHolder").y(), 700);
    EXPECT_EQ(part("scrollSlider").y(), 0);
    drag({200, 600}, {0, -400});
    EXPECT_EQ(part("contentHolder").y(), 300)
        << "text pushed out of the window can be fetched back";
}

TEST_F(SidePages, TheEnvironmentBoxesGrowWithTheirTexts) {
    addPage<BluePage>("<e title='Now'><weather title='WX'>" + QByteArray("fog ").repeated(600) +
                      "</weather><tech title='Log'>None</tech></e>");
    // The file has no element for the second box, which stays empty but is still pushed down by
    // the long text of the first.
    EXPECT_EQ(part("box1").child<TextField>("heading").text(), "WX");
    EXPECT_EQ(labelOf("box2"), "");
    EXPECT_EQ(labelOf("box3"), "None");
    EXPECT_GT(part("box2").y(), part("box1").child("txt").bounds().bottom());
    EXPECT_TRUE(part("ScrollBarMc").visible());
}

TEST_F(SidePages, TheDecisionFormShowsTheTraineesChoicesUntilItIsReset) {
    auto& page = addPage<GrayPage>(decision);
    click("gray_ArrowBtn");
    // Reads the frames anew on each call: four toggles, then the first button of the captain and
    // of the first officer.
    const auto frames = [&] {
        return std::vector{frameOf("toggleBtn1"), frameOf("toggleBtn2"), frameOf("toggleBtn3"),
                           frameOf("toggleBtn4"), frameOf("capBtn1"),    frameOf("offBtn1")};
    };
    EXPECT_EQ(frames(), std::vector({1, 1, 1, 1, 2, 2}));
    EXPECT_FALSE(part("toggleBtn5").visible());
    for (const char* name : {"toggleBtn2", "toggleBtn3", "toggleBtn3", "toggleBtn4", "offBtn1"})
        click(name);
    // The file selects the task for both pilots, but clicking the first officer's button drops the
    // captain's from frame 2 to 1.
    EXPECT_EQ(frames(), std::vector({1, 1, 2, 2, 1, 2}));
    EXPECT_EQ(part("offBtn1").child<TextField>("txt").colour(), 0x606264u);

    click("dropDown");
    // The last entry of the list is the file's second destination, LYON.
    clickAt(part("list").children().back()->stageBounds().center());
    wait(0.6);
    EXPECT_EQ(labelOf("intentionMc"), "DIVERT TO LYON");
    EXPECT_EQ(part<TextField>("selectedTxt").text(), "LYON");
    EXPECT_EQ(frameOf("dropDown"), 2);
    EXPECT_TRUE(part("listMask").localBounds().isEmpty());

    // Going on replaces the diversion, so the drop-down returns to frame 1.
    click("continueBtn");
    EXPECT_EQ(labelOf("intentionMc"), "GO ON");
    EXPECT_EQ(frameOf("dropDown"), 1);

    // Without a file the page goes back to its starting state. JERSEY is not in the file, so that
    // label is the page's own.
    page.showXML();
    EXPECT_EQ(frames(), std::vector({1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(labelOf("intentionMc"), "DIVERT TO JERSEY");
    EXPECT_EQ(part<TextField>("selectedTxt").text(), "DIVERT");
    EXPECT_EQ(frameOf("continueBtn"), 1);
}

TEST_F(SidePages, ADecisionFileThatDoesNotFitNamesItsFault) {
    const auto tasks = [](const QByteArray& captain, const QByteArray& firstOfficer) {
        return "<assign><captain>" + captain + "</captain><firstOfficer>" + firstOfficer +
               "</firstOfficer></assign>";
    };
    const QByteArray button = "<button selected='true'/>";
    // The counts are one above each limit: 6 toggles, 7 minutes, 6 buttons. The unclosed element
    // fails in the parser, which names the line, and the captain's second button has no partner on
    // the other side.
    const std::pair<QByteArray, const char*> cases[] = {
        {"<time>", "line 1"},
        {"<specialInstruction>" + QByteArray("<toggle/>").repeated(6) + "</specialInstruction>",
         "more than 5 of 'specialInstruction/toggle'"},
        {"<time>" + QByteArray("<min/>").repeated(7) + "</time>", "more than 6 of 'time/min'"},
        {tasks(button.repeated(6), button.repeated(6)), "more than 5 of 'assign/captain/button'"},
        {tasks(button.repeated(2), button), "no match in 'assign/firstOfficer'"},
        {tasks(button, "<button selected='yes'/>"), "not 'yes'"},
    };
    // One page takes all the cases, so a refused file must not keep it from judging the next.
    auto& page = addPage<GrayPage>(decision);
    for (const auto& each : cases)
        EXPECT_THAT([&] { page.showXML("<page>" + each.first + "</page>"); },
                    ThrowsMessage<Error>(HasSubstr(each.second)));
}

TEST_F(SidePages, TheSliderSnapsToItsStops) {
    auto& slider = stage.addAt<Slider>({100, 100}, {}, 40);
    // Stops are 40 apart: 15 falls back to 0 and 25 goes on to 40. Exactly halfway, 60 stays where
    // it is, while 61 goes to 80, and 500 is held at the end, 280. The 90 pixels downwards must
    // have no effect.
    for (const auto& [released, rests] :
         {std::pair{15, 0}, {25, 40}, {45, 40}, {60, 60}, {61, 80}, {500, 280}}) {
        slider.sliderReset();
        drag(centreOf("knob"), QPointF(released, 90));
        EXPECT_EQ(part("knob").pos(), QPointF(rests, 8));
        EXPECT_DOUBLE_EQ(part("fillArea").scaleX(), rests / 280.0);
    }
}

} // namespace
} // namespace a320
