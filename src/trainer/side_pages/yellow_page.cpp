/*
 * Builds the handbook page, which slides to the right out of its closed place, and fills it from
 * XML. showXML() stacks the paragraphs in a holder inside the container, then adds the scrolling
 * that suits the platform: a scrollbar, or a finger scroller with a stick. On the touch path the
 * page can also be swiped, so startsDrag() decides which finger movements belong to the page and
 * which to the text.
 */
#include "trainer/side_pages/yellow_page.h"

#include "stage/stage.h"
#include "trainer/side_pages/drawings/pages.h"
#include "trainer/side_pages/drawings/widgets.h"
#include "trainer/side_pages/widgets/boxed_text.h"
#include "trainer/side_pages/widgets/scrollbar.h"

namespace a320 {
namespace {

constexpr double tabWidth = 25;
constexpr double paragraphGap = 3;
constexpr double tableX = 200;
constexpr double indicatorInset = 24;
/// A finger that scrolls the text also strays sideways, and must not close the page by that.
constexpr double leftwardSlack = 70;

void addTable(Sprite& paragraph, const XmlElement& source) {
    auto& table = paragraph.addAt<Clip>({tableX, 0}, "table");
    drawHandbookTable(table);
    table.child<TextField>("title").setHtml(source.attribute("title"));
    table.child<TextField>("column1").setHtml(source.child("col1").content());
    table.child<TextField>("column2").setHtml(source.child("col2").content());
    arrangeHandbookTable(table);
}

// Stacks the paragraphs downwards. Each height is read only after the text and any table are in,
// since it sets where the next one begins.
void addParagraphs(Sprite& holder, const std::vector<XmlElement>& sources) {
    double top = 0;
    for (const XmlElement& source : sources) {
        const bool withTable = source.attribute("style") == "table";
        auto& paragraph = holder.addAt<Clip>({0, top}, "dataObj");
        drawHandbookParagraph(paragraph, withTable ? std::optional(tableX) : std::nullopt);
        paragraph.child<TextField>("txt").setHtml(source.child("displaydata").content());
        if (withTable)
            addTable(paragraph, source.child("tables"));
        top += paragraph.height() + paragraphGap;
    }
}

} // namespace

YellowPage::YellowPage(const Runtime& runtime) : SidePage(runtime) {
    drawHandbookPage(*this, main());
    // Closed is where the drawing put the page. With a width of 600 it opens 575 further right,
    // leaving out the tab's 25, and settles open once it is more than 325 from the closed place.
    const double placed = x();
    const double size = width();
    setUp("yellow", {.closed = placed,
                     .open = placed + size - tabWidth,
                     .dragRange = {-size, 0, size, 0},
                     .settlesOpen = [=](double at) { return at > placed + size / 2 + tabWidth; }});
}

void YellowPage::showXML(const QByteArray& file) {
    if (filled_)
        return;
    const XmlElement root = XmlElement::parse(file);
    // Set after the parse, so an exception there leaves the page ready to take a later file.
    filled_ = true;
    show();
    main().child<BoxedText>("mainTitle").showHtml(root.attribute("title"));
    main().child<BoxedText>("subTitle").showHtml(root.child("sub").attribute("title"));

    auto& container = *main().findDescendant<Sprite>("containerMc");
    auto& holder = container.add("contentHolder");
    addParagraphs(holder, root.select("sub/para"));
    drawHandbookBacking(holder);
    addScrolling(container);
}

// Call this once the text is in, because the stick is placed from the container's width.
void YellowPage::addScrolling(Sprite& container) {
    auto& window = main().child<Sprite>("maskMc");
    if (!ios_) {
        add<Scrollbar>("ScrollBarMc", container, window, handbookScrollColours);
        return;
    }
    enableSwipe(main());
    const QPointF place(container.x() + container.width() - indicatorInset, 0);
    drawScrollStick(container.addAt<Clip>(place, "scrollSlider"));
    touchScroller_ = std::make_unique<IPhoneScroll>(container, window, *stage());
    touchScroller_->setCanvasHeight(window.height());
}

// Any movement to the right drags the page, but one to the left must exceed 70: -70 is still left
// to the text, -71 moves the page.
bool YellowPage::startsDrag(QPointF moved) const {
    return moved.x() > 0 || moved.x() < -leftwardSlack;
}

} // namespace a320
