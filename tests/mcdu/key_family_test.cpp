#include "mcdu_drill.h"

namespace a320 {
namespace {

const auto key = [](auto... parts) { return McduDrill::keyXml(parts...); };
constexpr auto text = McduDrill::textXml;
const auto page = [](auto... parts) { return McduDrill::pageXml(parts...); };

constexpr double barTime = 1.1;

/// A kind of MCDU key that a step may expect, and how the trainee meets it.
struct Kind {
    const char* name;
    QString xml;
    /// What the trainee types first.
    QString typed;
    QString pressed;
};

const Kind kinds[] = {
    {"typed line-select key", key("lsk2L", "AB"), "AB", "lsk2L"},
    {"line-select key on an empty scratchpad", key("lsk2L", ""), "", "lsk2L"},
    {"line-select key by its line", key("lskR.line3", ""), "", "lsk3R"},
    {"page key", key("perf", ""), "", "perf"},
    {"key without a text", key("prog"), "", "prog"},
    {"list key", key("lskL.wpt1", ""), "", "lsk1L"},
    {"typed list key", key("lskR.x2", "X2"), "X2", "lsk2R"},
    {"slew arrow", key("up_arrow", ""), "", "up_arrow"},
    {"BRT", key("brt", ""), "", "brt"},
    {"DIM", key("dim"), "", "dim"},
    {"CLR", key("letter_clr", ""), "", "letter_clr"},
    {"digit", key("number5", ""), "", "number5"},
    {"letter", key("letterQ"), "", "letterQ"},
};

/// What may happen after the trainee has typed, before the expected key is pressed.
struct Meanwhile {
    const char* name;
    /// The MCDU keys that it presses, for it to leave out the kinds that it would meet early.
    QStringList keys;
    std::function<void(Deck&, McduUser&, const Kind&)> act;
    /// Whether the brightness bar still covers the scratchpad afterwards.
    bool barUp = false;
};

const Meanwhile meanwhiles[] = {
    {"nothing", {}, [](Deck&, McduUser&, const Kind&) {}},
    {"DIM, until the bar goes",
     {"dim"},
     [](Deck& deck, McduUser& user, const Kind&) {
         user.press("dim");
         deck.wait(barTime);
     }},
    {"BRT and DIM, the bar still up",
     {"brt", "dim"},
     [](Deck&, McduUser& user, const Kind&) { user.press("brt dim brt"); },
     true},
    {"BRT and DIM many times, the bar going between",
     {"brt", "dim"},
     [](Deck& deck, McduUser& user, const Kind&) {
         for (const char* pressed : {"brt", "dim dim", "brt"}) {
             user.press(pressed);
             deck.wait(barTime);
         }
     }},
    {"CLR and typing again",
     {"letter_clr"},
     [](Deck&, McduUser& user, const Kind& kind) {
         // On an empty scratchpad, CLR shows itself and goes with the next CLR.
         user.press("letter_clr");
         if (kind.typed.isEmpty())
             user.press("letter_clr");
         else
             user.spell(kind.typed.right(1));
     }},
    {"another panel, and the MCDU again",
     {},
     [](Deck& deck, McduUser&, const Kind&) {
         deck.open("ELEC");
         deck.open("FMGC");
     }},
    {"Restart",
     {},
     [](Deck& deck, McduUser& user, const Kind& kind) {
         // Back to the step, which the main drill's first key opens.
         Trainee(deck).restart();
         Trainee(deck).play();
         deck.wait(0.05);
         user.press("prog");
         user.spell(kind.typed);
     }},
};

/// The flight plan, for a list key. Away from a list, a key's line names a line-select key.
QString screensFor(const Kind& kind) {
    if (!kind.xml.contains("wpt1") && !kind.xml.contains("x2"))
        return {};
    return page("FPLN", text("wpt1.WAYPOINT", "WPT1") + text("x2.WAYPOINT", "X2"));
}

TEST(McduKeyFamily, EveryKindOfKeyCountsAfterWhateverHappensMeanwhileAndLeavesNothingBehind) {
    for (const Kind& kind : kinds) {
        for (const Meanwhile& meanwhile : meanwhiles) {
            if (meanwhile.keys.contains(kind.pressed))
                continue;
            const std::string cell = std::string(kind.name) + ", " + meanwhile.name;
            McduDrill drill({{key("prog")}, {kind.xml, screensFor(kind)}, {key("lsk1L", "NEVER")}});
            drill.press("prog");
            drill.spell(kind.typed);
            meanwhile.act(drill, drill, kind);
            ASSERT_EQ(drill.step(), 2) << cell;
            if (!meanwhile.barUp) {
                EXPECT_EQ(drill.scratchPad(), kind.typed) << cell;
            }
            drill.press(kind.pressed);
            EXPECT_EQ(drill.step(), 3) << cell;
            drill.wait(barTime);
            EXPECT_EQ(drill.scratchPad(), "") << cell;
        }
    }
}

TEST(McduKeyFamily, AParallelStepsKeysCountAfterWhateverHappensMeanwhile) {
    for (const Kind& kind : kinds) {
        for (const Meanwhile& meanwhile : meanwhiles) {
            // Restart takes the parallel drill away.
            if (meanwhile.keys.contains(kind.pressed) || QString(meanwhile.name) == u"Restart")
                continue;
            const std::string cell = std::string(kind.name) + ", " + meanwhile.name;
            ParallelMcduDrill drill(R"(<key action="ELEC.gen2"/>)", kind.xml,
                                    {.mainScreens = screensFor(kind)});
            drill.spell(kind.typed);
            meanwhile.act(drill, drill, kind);
            ASSERT_EQ(drill.parallelStep(), 0) << cell;
            if (!meanwhile.barUp) {
                EXPECT_EQ(drill.scratchPad(), kind.typed) << cell;
            }
            drill.press(kind.pressed);
            EXPECT_EQ(drill.parallelStep(), 1) << cell;
            EXPECT_EQ(drill.step(), 1) << cell;
        }
    }
}

} // namespace
} // namespace a320
