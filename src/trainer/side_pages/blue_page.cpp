/*
 * Gives the environment page its vertical travel and fills it from a drill's XML. The constructor
 * draws first, because the travel is worked out from the drawn position and height. showXML writes
 * the texts before it stacks the boxes, whose heights depend on them, and adds the scrollbar last.
 */
#include "trainer/side_pages/blue_page.h"

#include "trainer/side_pages/drawings/pages.h"
#include "trainer/side_pages/widgets/boxed_text.h"
#include "trainer/side_pages/widgets/scrollbar.h"

namespace a320 {
namespace {

constexpr double lift = 9;
constexpr double tabHeight = 31;
constexpr double highestDrag = 589;
constexpr double settleBias = 25;

constexpr std::pair<const char*, const char*> boxes[] = {
    {"box1", "weather"}, {"box2", "notams"}, {"box3", "tech"}};

} // namespace

BluePage::BluePage(const Runtime& runtime) : SidePage(runtime) {
    drawEnvironmentPage(*this, main());
    const double placed = y();
    const double size = height();
    // With the drawn position 1038 and height 471, closed is 1029, open is 589, and the page
    // settles open above 827.5.
    setUp("blue", {.axis = Qt::Vertical,
                   .closed = placed - lift,
                   .open = placed - lift - size + tabHeight,
                   .dragRange = {0, highestDrag, 0, size},
                   .settlesOpen = [=](double at) { return at < placed - size / 2 + settleBias; }});
    if (ios_)
        enableSwipe(main());
}

void BluePage::showXML(const QByteArray& file) {
    if (filled_)
        return;
    const XmlElement root = XmlElement::parse(file);
    // Set only after the parse, so that a file that makes it throw does not block the next one.
    filled_ = true;
    show();
    main().child<BoxedText>("title").showHtml(root.attribute("title"));

    auto& container = *main().findDescendant<Sprite>("containerMc");
    for (const auto& [name, element] : boxes) {
        const auto& box = container.child<Sprite>(name);
        box.child<TextField>("heading").setHtml(root.child(element).attribute("title"));
        box.child<TextField>("txt").setHtml(root.child(element).content());
    }
    arrangeEnvironmentBoxes(container);
    // Also on a touch screen, where a finger on the text moves the page itself.
    add<Scrollbar>("ScrollBarMc", container, main().child<Sprite>("maskMc"),
                   environmentScrollColours);
}

} // namespace a320
