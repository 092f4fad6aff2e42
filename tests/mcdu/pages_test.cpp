/*
 * Drills name pages and field values in their screens, and the tests check which page clips become
 * visible and which fields take the text. A step's page and the default phase's page follow
 * different rules, so both are tried, also after a restart. The last test needs no drill: it
 * builds each known page alone and checks the layout of its fields.
 */
#include "mcdu/drawings/pages.h"
#include "mcdu_drill.h"

namespace a320 {
namespace {

const QString prog = McduDrill::keyXml("prog");
constexpr auto text = McduDrill::textXml;
const auto page = [](auto... parts) { return McduDrill::pageXml(parts...); };

/// From the bottom to the top.
QString visiblePages(Deck& deck) {
    QStringList names;
    // Children come in drawing order, which gives the order of the names. The screen has other
    // children too, so the name must contain "Page" for a clip to count.
    for (const DisplayObject* child : deck.get<Sprite>("panel:FMGC").children())
        if (child->visible() && child->name().contains("Page"))
            names << child->name();
    return names.join(u' ');
}

TEST(McduPages, AStepShowsOnePageAndWritesOnlyItsFields) {
    // One set of fields serves three steps. Names that a page does not have are passed over
    // without an error, and adf_name lands in the field adf1_name.
    const QString fields = text("flight_number", "AB1") + text("row1.WAYPOINT", "X") +
                           text("nothing", "X") + text("adf_name", "TOE");
    McduDrill drill({{prog, page("PROG", fields)},
                     {prog, page("RADIO-NAV", fields)},
                     {prog, page("scratchPad", fields)}});
    EXPECT_EQ(visiblePages(drill), "progPage");
    EXPECT_EQ(drill.text("progPage/flight_number"), "AB1");
    EXPECT_NE(drill.text("initPageA/flight_number"), "AB1");
    drill.press("prog");
    EXPECT_EQ(visiblePages(drill), "radioNavPage");
    EXPECT_EQ(drill.text("adf1_name"), "TOE");
    drill.press("prog");
    // The third step names a field, not a page. That hides the page in view, yet the selected
    // screen keeps its last real value.
    EXPECT_EQ(visiblePages(drill), "");
    EXPECT_EQ(drill.trainer().mcdu.pages.fmgcSelectedScreen(), "RADIO-NAV");
}

TEST(McduPages, WithoutAPageTheFirstElementWritesTheScratchpadsFieldAlone) {
    const QString message = R"(<screen name="FMGC">)" + text("scratchPad", "CHECK GW") +
                            text("scratchPad", "SECOND") + "</screen>";
    McduDrill drill({{McduDrill::keyXml("lsk1L", "A"), message}});
    drill.open("FMGC");
    EXPECT_EQ(drill.scratchPad(), "CHECK GW");
    // The written message is not part of the entry, so the typed letter replaces it instead of
    // following it.
    drill.type("a");
    EXPECT_EQ(drill.scratchPad(), "A");
}

TEST(McduPages, TheDefaultPhaseShowsItsPageOnlyAfterAStepHasNamedOne) {
    // Neither step names a page, so the default phase fills its field on a page that stays hidden
    // behind standby.
    McduDrill drill({{}, {}}, page("INIT-A", text("cost_index", "30")));
    EXPECT_EQ(drill.text("initPageA/cost_index"), "30");
    EXPECT_EQ(visiblePages(drill), "standbyPage");

    McduDrill again({{prog, page("HOLD_PAGE")}}, page("INIT-A"));
    Trainee(again).restart();
    EXPECT_EQ(visiblePages(again), "holdPage initPageA");
}

TEST(McduPages, NoTextMeetsAnotherOrLeavesTheScreenHoweverLongItIs) {
    for (const mcduScreen::Page& known : mcduScreen::pages()) {
        Sprite holder;
        const Clip& clip = mcduScreen::addPage(holder, {}, known);
        // Holds the fields already checked on this page, so each pair is compared once.
        std::vector<const TextField*> placed;
        for (DisplayObject* child : clip.children()) {
            auto* field = dynamic_cast<TextField*>(child);
            if (!field || !field->visible())
                continue;
            if (!field->name().isEmpty())
                field->setText(QString(30, 'W'));
            // Shrinking by one unit lets neighbours share an edge without counting as an overlap.
            const QRectF cells = grown(field->bounds(), -1);
            const QString where = known.clipName + (' ' + field->name()) + ' ' + field->text();
            EXPECT_TRUE(mcduScreen::grid.contains(cells)) << where.toStdString();
            for (const TextField* other : placed)
                EXPECT_FALSE(other->bounds().intersects(cells)) << where.toStdString();
            placed.push_back(field);
        }
    }
}

} // namespace
} // namespace a320
