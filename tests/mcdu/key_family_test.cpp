#include "mcdu_drill.h"

namespace a320 {
namespace {

const auto key = [](auto... parts) { return McduDrill::keyXml(parts...); };
constexpr auto text = McduDrill::textXml;
const auto page = [](auto... parts) { return McduDrill::pageXml(parts...); };

constexpr double barTime = 1.1;

QString rows(int count) {
    QString cells;
    for (int row = 1; row <= count; ++row)
        cells += text(QString("row%1.WAYPOINT").arg(row), QString::number(row));
    return cells;
}

/// Works a key as the trainee would: with the MCDU's keys, or with the computer's keyboard where it
/// has the key.
struct By {
    const char* name;
    bool keyboard;

    void type(Deck& deck, McduUser& user, const QString& text) const {
        if (keyboard && !text.isEmpty()) {
            deck.open(PanelManager::FMGC);
            deck.type(text.toLower());
        } else {
            user.spell(text);
        }
    }

    void press(Deck& deck, McduUser& user, const QString& keys) const {
        static const std::map<QString, QString> onKeyboard{
            {"up_arrow", "Up"}, {"down_arrow", "Down"}, {"letter_clr", "Backspace"}};
        if (keyboard)
            deck.open(PanelManager::FMGC);
        for (const QString& pressed : keys.split(u' ', Qt::SkipEmptyParts)) {
            if (const auto found = onKeyboard.find(pressed); keyboard && found != onKeyboard.end())
                deck.key(found->second);
            else if (keyboard && pressed.startsWith("number"))
                deck.type(pressed.right(1));
            else
                user.press(pressed);
        }
        deck.wait(0.05);
    }
};

constexpr By byHand[] = {{"with the MCDU's keys", false}, {"with the computer's keyboard", true}};

/// A kind of MCDU key that a step may expect, and how the trainee meets it.
struct Kind {
    const char* name;
    QString xml;
    /// What the trainee types first.
    QString typed;
    /// The MCDU keys that the trainee presses, in turn.
    QString pressed;
    /// What the computer's keyboard types to press it, if it has that key.
    QString keyboard;
};

const Kind kinds[] = {
    {"typed line-select key", key("lsk2L", "AB"), "AB", "lsk2L"},
    {"line-select key on an empty scratchpad", key("lsk2L", ""), "", "lsk2L"},
    {"line-select key by its line", key("lskR.line3", ""), "", "lsk3R"},
    {"page key", key("perf", ""), "", "perf"},
    {"key without a text", key("prog"), "", "prog"},
    {"list key", key("lskL.wpt1", ""), "", "lsk1L"},
    {"typed list key", key("lskR.x2", "X2"), "X2", "lsk2R"},
    {"list key out of view", key("lskL.row7", ""), "", "up_arrow up_arrow lsk5L"},
    {"slew arrow", key("up_arrow", ""), "", "up_arrow", "Up"},
    {"BRT", key("brt", ""), "", "brt"},
    {"DIM", key("dim"), "", "dim"},
    {"CLR", key("letter_clr", ""), "", "letter_clr", "Backspace"},
    {"digit", key("number5", ""), "", "number5", "5"},
    {"digit without a text", key("number5"), "", "number5", "5"},
    {"letter", key("letterQ"), "", "letterQ", "q"},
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

/// Whether what happens meanwhile presses a key that the kind waits for.
bool meets(const Meanwhile& meanwhile, const Kind& kind) {
    return std::ranges::any_of(kind.pressed.split(u' '), [&](const QString& pressed) {
        return meanwhile.keys.contains(pressed);
    });
}

/// The flight plan, for a list key. Away from a list, a key's line names a line-select key.
QString screensFor(const Kind& kind) {
    if (kind.xml.contains("row7"))
        return page("FPLN", rows(7));
    if (!kind.xml.contains("wpt1") && !kind.xml.contains("x2"))
        return {};
    return page("FPLN", text("wpt1.WAYPOINT", "WPT1") + text("x2.WAYPOINT", "X2"));
}

TEST(McduKeyFamily, EveryKindOfKeyCountsAfterWhateverHappensMeanwhileAndLeavesNothingBehind) {
    for (const Kind& kind : kinds) {
        for (const Meanwhile& meanwhile : meanwhiles) {
            if (meets(meanwhile, kind))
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
            if (meets(meanwhile, kind) || QString(meanwhile.name) == u"Restart")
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

TEST(McduKeyFamily, EveryKindOfKeyThatTheComputersKeyboardHasCountsFromIt) {
    for (const Kind& kind : kinds) {
        if (kind.keyboard.isEmpty())
            continue;
        const auto typeKey = [&kind](Deck& deck) {
            if (kind.keyboard.size() == 1)
                deck.type(kind.keyboard);
            else
                deck.key(kind.keyboard);
            deck.wait(0.05);
        };
        McduDrill drill({{key("prog")}, {kind.xml, screensFor(kind)}, {key("lsk1L", "NEVER")}});
        drill.press("prog");
        typeKey(drill);
        EXPECT_EQ(drill.step(), 3) << kind.name;

        ParallelMcduDrill parallel(R"(<key action="ELEC.gen2"/>)", kind.xml,
                                   {.mainScreens = screensFor(kind)});
        parallel.open("FMGC");
        typeKey(parallel);
        EXPECT_EQ(parallel.parallelStep(), 1) << kind.name;
    }
}

// The trainee presses and types while the delay runs: the key counts, and the step holds.
TEST(McduKeyFamily, AForcedDelayHoldsTheStepWhicheverKindOfKeyCounts) {
    const QString forced = R"(delay="3" forced-delay="true")";
    for (const Kind& kind : kinds) {
        McduDrill drill(
            {{key("prog")}, {kind.xml, screensFor(kind), forced}, {key("lsk1L", "NEVER")}});
        drill.press("prog");
        drill.spell(kind.typed);
        drill.press(kind.pressed);
        EXPECT_EQ(drill.step(), 2) << kind.name;
        drill.wait(3);
        EXPECT_EQ(drill.step(), 3) << kind.name;
        EXPECT_EQ(drill.scratchPad(), "") << kind.name;

        ParallelMcduDrill parallel(R"(<key action="ELEC.gen2"/>)", kind.xml,
                                   {.attributes = forced, .mainScreens = screensFor(kind)});
        parallel.spell(kind.typed);
        parallel.press(kind.pressed);
        EXPECT_EQ(parallel.parallelStep(), 0) << kind.name;
        parallel.wait(3);
        EXPECT_EQ(parallel.parallelStep(), 1) << kind.name;
    }
}

// The delay counts the step's typed key, which takes its entry, typed in full or in part.
TEST(McduKeyFamily, ADelayThatEndsAStepTakesTheEntryTypedForItsKey) {
    for (const Kind& kind : kinds) {
        if (kind.typed.isEmpty())
            continue;
        for (const QString& entry : {kind.typed, kind.typed.left(1)}) {
            const std::string cell = std::string(kind.name) + ", " + entry.toStdString();
            const QString next = key("lsk3L", qPrintable(kind.typed + "C"));
            McduDrill drill({{key("prog")}, {kind.xml, screensFor(kind), R"(delay="2")"}, {next}});
            drill.press("prog");
            drill.spell(entry);
            drill.wait(2);
            ASSERT_EQ(drill.step(), 3) << cell;
            EXPECT_EQ(drill.scratchPad(), "") << cell;
            drill.spell("C");
            drill.press("lsk3L");
            EXPECT_EQ(drill.step(), 3) << cell;
            drill.press("letter_clr");
            drill.spell(kind.typed + "C");
            drill.press("lsk3L");
            EXPECT_EQ(drill.step(), 4) << cell;

            ParallelMcduDrill parallel(
                R"(<key action="ELEC.gen2"/>)", kind.xml,
                {.attributes = R"(delay="2")", .nextKeys = next, .mainScreens = screensFor(kind)});
            parallel.spell(entry);
            parallel.wait(2);
            ASSERT_EQ(parallel.parallelStep(), 1) << cell;
            EXPECT_EQ(parallel.scratchPad(), "") << cell;
        }
    }
}

TEST(McduKeyFamily, ADelayThatEndsOneDrillsStepLeavesTheEntryTypedForAnotherDrill) {
    ParallelMcduDrill drill(key("lsk4R", "AB"), key("lsk2L", "AB"), R"(delay="2")");
    drill.spell("AB");
    drill.wait(2);
    ASSERT_EQ(drill.parallelStep(), 1);
    EXPECT_EQ(drill.scratchPad(), "AB");
    drill.press("lsk4R");
    EXPECT_EQ(drill.step(), 2);
}

// An optional MCDU key is armed as any other control, and its text is not read: here the trainee
// types for the parallel drill's key.
TEST(McduKeyFamily, AnOptionalKeyCountsWhateverTheScratchpadHolds) {
    ParallelMcduDrill drill(R"(<key action="FMGC.lsk2L" scratchpad="AB" c_type="OPTIONAL"/>)",
                            key("lsk4R", "XY"));
    drill.type("xy");
    ASSERT_EQ(drill.scratchPad(), "XY");
    drill.press("lsk2L");
    EXPECT_EQ(drill.step(), 2);
    EXPECT_EQ(drill.scratchPad(), "XY");
}

/// A key that shares a step, or the time of a step, with another on the flight plan's seven rows,
/// of which five show.
const Kind sharers[] = {
    {"list key", key("lskL.row1", ""), "", "lsk1L"},
    {"typed list key", key("lskR.row2", "AB"), "AB", "lsk2R"},
    {"list key out of view", key("lskL.row7", ""), "",
     "up_arrow up_arrow lsk5L down_arrow down_arrow"},
    {"typed key", key("lsk6R", "ZZ"), "ZZ", "lsk6R"},
    {"key on an empty scratchpad", key("perf", ""), "", "perf"},
    {"key without a text", key("prog"), "", "prog"},
    {"digit without a text", key("number5"), "", "number5"},
    {"other digit without a text", key("number7"), "", "number7"},
    {"CLR without a text", key("letter_clr"), "", "letter_clr"},
};

void work(Deck& deck, McduUser& user, const By& by, const Kind& kind) {
    by.type(deck, user, kind.typed);
    by.press(deck, user, kind.pressed);
}

/// A digit or CLR that counts and leaves the step going writes as ever: the trainee clears it
/// before a key that reads the scratchpad. The CLR is no key of the step then.
void clearForText(Deck& deck, McduUser& user, const Kind& next) {
    if (next.xml.contains("scratchpad=") && !user.scratchPad().isEmpty())
        user.press("letter_clr");
    deck.wait(0.05);
}

TEST(McduKeyFamily, TwoKeysOfAStepCountInEitherOrder) {
    for (const By& by : byHand) {
        for (const Kind& first : sharers) {
            for (const Kind& second : sharers) {
                if (&first == &second)
                    continue;
                const std::string cell =
                    std::string(first.name) + ", then " + second.name + ", " + by.name;
                McduDrill drill({{first.xml + second.xml, page("FPLN", rows(7))}});
                work(drill, drill, by, first);
                ASSERT_EQ(drill.step(), 1) << cell;
                clearForText(drill, drill, second);
                work(drill, drill, by, second);
                EXPECT_EQ(drill.step(), 2) << cell;

                ParallelMcduDrill parallel(R"(<key action="ELEC.gen2"/>)", first.xml + second.xml,
                                           {.mainScreens = page("FPLN", rows(7))});
                work(parallel, parallel, by, first);
                ASSERT_EQ(parallel.parallelStep(), 0) << cell;
                clearForText(parallel, parallel, second);
                work(parallel, parallel, by, second);
                EXPECT_EQ(parallel.parallelStep(), 1) << cell;
            }
        }
    }
}

TEST(McduKeyFamily, OneDrillsKeyLeavesTheOtherDrillsKeyToCount) {
    for (const By& by : byHand) {
        for (const Kind& main : sharers) {
            for (const Kind& other : sharers) {
                if (&main == &other)
                    continue;
                const std::string cell =
                    std::string(main.name) + " for the main drill, " + other.name + ", " + by.name;
                // The parallel drill's key first, then the main drill's.
                ParallelMcduDrill drill(main.xml, other.xml,
                                        {.mainScreens = page("FPLN", rows(7))});
                work(drill, drill, by, other);
                ASSERT_EQ(drill.parallelStep(), 1) << cell;
                clearForText(drill, drill, main);
                work(drill, drill, by, main);
                EXPECT_EQ(drill.step(), 2) << cell;
                // The other way round.
                ParallelMcduDrill reversed(other.xml, main.xml,
                                           {.mainScreens = page("FPLN", rows(7))});
                work(reversed, reversed, by, other);
                ASSERT_EQ(reversed.step(), 2) << cell;
                clearForText(reversed, reversed, main);
                work(reversed, reversed, by, main);
                EXPECT_EQ(reversed.parallelStep(), 1) << cell;
            }
        }
    }
}

/// A typing key that counts while the step goes on types, or clears, as it always does: what it
/// writes may be the text that the step's other key waits for.
struct Writer {
    const char* name;
    QString xml;
    /// What the trainee types first, the key that counts, what the trainee types then, and the
    /// key that waits for it all.
    QString typed;
    QString writer;
    QString typedAfter;
    QString waiting;
};

const Writer writers[] = {
    {"digit without a text", key("number5") + key("lsk1L", "15"), "1", "number5", "", "lsk1L"},
    {"digit on an empty scratchpad", key("number1", "") + key("lsk1L", "15"), "", "number1", "5",
     "lsk1L"},
    {"CLR without a text", key("letter_clr") + key("lsk2L", "K"), "KX", "letter_clr", "", "lsk2L"},
};

TEST(McduKeyFamily, AKeyThatCountsWhileItsStepGoesOnWritesTheScratchpadAsEver) {
    for (const By& by : byHand) {
        for (const Writer& writer : writers) {
            const std::string cell = std::string(writer.name) + ", " + by.name;
            McduDrill drill({{writer.xml}, {key("lsk3L", "NEVER")}});
            by.type(drill, drill, writer.typed);
            by.press(drill, drill, writer.writer);
            ASSERT_EQ(drill.step(), 1) << cell;
            by.type(drill, drill, writer.typedAfter);
            by.press(drill, drill, writer.waiting);
            EXPECT_EQ(drill.step(), 2) << cell;
            EXPECT_EQ(drill.scratchPad(), "") << cell;

            ParallelMcduDrill parallel(R"(<key action="ELEC.gen2"/>)", writer.xml);
            parallel.open("FMGC");
            by.type(parallel, parallel, writer.typed);
            by.press(parallel, parallel, writer.writer);
            ASSERT_EQ(parallel.parallelStep(), 0) << cell;
            by.type(parallel, parallel, writer.typedAfter);
            by.press(parallel, parallel, writer.waiting);
            EXPECT_EQ(parallel.parallelStep(), 1) << cell;
        }
    }
}

// A step that ends with a typed key of its own, by its press or by its delay, takes the entry
// unless another drill's key still waits for a text that the entry begins.
TEST(McduKeyFamily, AStepThatEndsWithItsTypedKeyLeavesOnlyTheBeginningOfAnotherDrillsText) {
    const std::pair<const char*, const char*> entries[] = {{"ZZ", ""}, {"ZX", ""}, {"PA", "PA"}};
    for (const bool delayed : {true, false}) {
        for (const auto& [entry, left] : entries) {
            const std::string cell = std::string(entry) + (delayed ? ", delay" : ", press");
            ParallelMcduDrill drill(key("lsk6R", "PAR"), key("lsk4L", "ZZ"),
                                    delayed ? R"(delay="2")" : "");
            drill.spell(entry);
            if (delayed)
                drill.wait(2);
            else if (QString(entry) == u"ZZ")
                drill.press("lsk4L");
            else
                continue;
            ASSERT_EQ(drill.parallelStep(), 1) << cell;
            EXPECT_EQ(drill.scratchPad(), left) << cell;
            drill.spell(QString("PAR").mid(QString(left).size()));
            drill.press("lsk6R");
            EXPECT_EQ(drill.step(), 2) << cell;
        }
    }
}

} // namespace
} // namespace a320
