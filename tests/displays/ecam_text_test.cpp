/*
 * Checks how a line of ECAM text is parsed, boxed, counted down and kept from one drill step to
 * the next. EcamMarkup is tested alone; the other tests send rows to an EcamText and read back its
 * text fields and countdown boxes. A step follows a fixed order: reset the content, send the
 * lines, then call ecamAllLineReset. Countdowns live across such steps, so most tests here are
 * about what a step keeps, what it drops and what a full reset ends.
 */
#include "core/colours.h"
#include "displays/gauges/ecam_text.h"
#include "support/bare_stage.h"

namespace a320 {
namespace {

Record plain(const QString& text) {
    return {{"value", text}, {"color", "WHITE"}};
}

// When the count ends, updatedText replaces the line in cyan, and appendText adds a further line
// below the others. An empty updatedText makes the finished line disappear.
Record countdown(const QString& text, const QString& updated, const QString& appended = {}) {
    Record line = plain(text);
    line.insert({{"updatedColour", "CYAN"}, {"updatedText", updated}, {"appendText", appended}});
    return line;
}

class EcamLines : public BareStage {
protected:
    // The row's name decides the column: ECAM_text goes to textHolder1, while the ECAM_memo names
    // go to textHolder2.
    void send(const Record& line, const QString& name = "ECAM_text") {
        XmlData row;
        row.name = name;
        row.parameter.attributes = line;
        area.setAddColourText(row);
    }

    // Lines count as listed only if they are sent between the two resets. The closing call must
    // come last, because it settles which running countdowns and follow-up lines still belong to
    // the step.
    void step(const std::vector<Record>& lines) {
        area.resetEcamTxtContent();
        for (const Record& line : lines)
            send(line);
        area.ecamAllLineReset();
    }

    /// Also checks that the lines stand one under the other.
    static QStringList textsOf(const Sprite& holder) {
        // The size of the list before a text is appended is the index of the line, so the third
        // line is expected at 22.8.
        QStringList texts;
        for (DisplayObject* line : holder.children()) {
            EXPECT_DOUBLE_EQ(line->y(), 11.4 * double(texts.size()));
            texts.append(static_cast<Sprite*>(line)->child<TextField>("tfl").text());
        }
        return texts;
    }

    QStringList warnings() const { return textsOf(area.textHolder1); }
    TextField& firstText() const { return *area.textHolder1.findDescendant<TextField>("tfl"); }

    QString counter(const QString& name = "countdownSec") const {
        const auto* box = area.findDescendant<Sprite>(name);
        // "none" tells a box that is gone from one whose text is empty.
        return box ? box->child<TextField>("txt").text() : "none";
    }

    EcamText& area = stage.add<EcamText>();
};

TEST(EcamMarkup, TakesOutItsMarkers) {
    // Markers come in pairs and vanish from the text. An underline left open runs to the end, as
    // in "uENGu 1 uFIRE". Seconds after minutes are padded, so "m1m:s5s" reads 1:05. "s10sS" loses
    // its markers but starts no count, since a letter follows at once, and neither does a negative
    // number. The double s in "passes" is taken for an empty pair. The last row needs 64 bits.
    const struct {
        const char* value;
        const char* text;
        const char* underlined;
        qint64 minutes;
        qint64 seconds;
    } cases[] = {
        {"A < B & C", "A < B & C", "", 0, 0},
        {"uENGu 1 uFIRE", "ENG 1 FIRE", "ENG|FIRE|", 0, 0},
        {"uHYDu IN s10s S", "HYD IN 10 S", "HYD|", 0, 10},
        {"WAIT m1m:s30s", "WAIT 1:30", "", 1, 30},
        {"s10sS", "10S", "", 0, 0},
        {"m2m s0s ", "2 0 ", "", 0, 0},
        {"passes", "paes", "", 0, 0},
        {"s-5s", "-5", "", 0, 0},
        {"uWAITu m1m:s5s uMINu", "WAIT 1:05 MIN", "WAIT|MIN|", 1, 5},
        {"s99999999999s S", "99999999999 S", "", 0, 99999999999},
    };
    for (const auto& expected : cases) {
        const EcamMarkup markup(expected.value);
        QString underlined;
        // A range includes its start and excludes its end, hence the length of end - start.
        for (const auto [start, end] : markup.underlined)
            underlined += markup.text.mid(start, end - start) + '|';
        EXPECT_EQ(markup.text, expected.text);
        EXPECT_EQ(underlined, expected.underlined) << expected.value;
        EXPECT_EQ(markup.minutes, expected.minutes) << expected.value;
        EXPECT_EQ(markup.seconds, expected.seconds) << expected.value;
    }
}

TEST_F(EcamLines, ABoxEnclosesItsOwnWordsEvenIfTheyAlsoStandEarlier) {
    send(plain("LO bLOb LO"));
    // The text becomes "LO LO LO", so the boxed word holds characters 3 and 4, and character 6
    // begins the third word. A box found by searching for the word would sit around character 0.
    const QRectF border = area.findDescendant("border")->bounds();
    EXPECT_NEAR(border.left(), firstText().characterBounds(3).left() - 3, 1);
    EXPECT_NEAR(border.right(), firstText().characterBounds(6).left() - 5, 1);
}

// The column cuts a line too long for it, and a box in that line ends at the cut, whole.
TEST_F(EcamLines, ABoxLongerThanItsColumnEndsAtTheColumnsEdge) {
    area.setRows(7);
    const double edge = area.textHolder1.mask().boundingRect().right();
    // The three values cover a box that is the whole line, one with text after its end, and one
    // that begins after other words in a line that is too long.
    for (const QString& value : {"b" + QString(60, 'W') + "b", "b" + QString(60, 'W') + "b X",
                                 " -ENG 1 bFIREb " + QString(50, 'W')}) {
        area.resetAllEcamContent();
        send(plain(value));
        const QRectF border = area.findDescendant("border")->bounds();
        EXPECT_LE(border.right(), edge) << qPrintable(value);
        // A box cut back to almost nothing would also stay inside the edge, so a minimum width is
        // asked for as well.
        EXPECT_GT(border.width(), 8) << qPrintable(value);
    }
}

TEST_F(EcamLines, AStepShowsWhatItListsAndACountdownListedAgainRunsOn) {
    const Record agent = countdown("AGENT IN s10s S", "AGENT DISCH");
    step({plain("FIRE"), plain("LEVER"), agent});
    send(plain("LAND ASAP"), "ECAM_memo");
    send(plain("*HYD"), "ECAM_memo_abnormal");
    wait(3);

    step({plain("FIRE"), agent, plain("ATC")});
    // The line keeps its original "10 S"; the running number stands in a box of its own above it.
    // After 3 of the 10 seconds that box says 7, although the line has been listed anew and has
    // moved up.
    EXPECT_EQ(warnings(), QStringList({"FIRE", "AGENT IN 10 S", "ATC"}));
    EXPECT_EQ(counter(), "7");
    EXPECT_EQ(textsOf(area.textHolder2), QStringList({"LAND ASAP", "*HYD"}));

    step({agent});
    // Three seconds passed before and seven pass here, which makes the full ten.
    wait(7);
    EXPECT_EQ(warnings(), QStringList{"AGENT DISCH"});
    EXPECT_EQ(firstText().colour(), Colours::CYAN);
    EXPECT_EQ(counter(), "none");

    // The earlier count is over, so listing the line once more starts a fresh one from 10.
    step({agent});
    EXPECT_EQ(counter(), "10");
}

TEST_F(EcamLines, AFollowUpLineStaysLastWhileStepsListItsOrigin) {
    const Record waiting = countdown("WAIT s2s S", {}, "AGENT 2");
    step({waiting, plain("ATC")});
    wait(2);
    // The waiting line had no updatedText and is gone, but its follow-up belongs to it: it stays
    // below FIRE while the steps list its origin, and goes with the first step that does not.
    EXPECT_EQ(warnings(), QStringList({"ATC", "AGENT 2"}));
    step({waiting, plain("FIRE")});
    EXPECT_EQ(warnings(), QStringList({"FIRE", "AGENT 2"}));
    step({plain("FIRE")});
    EXPECT_EQ(warnings(), QStringList{"FIRE"});
}

TEST_F(EcamLines, MinutesDropAsTheSecondsComeTo59) {
    // The count starts at 62 s: two seconds later it is at 1:00, one more gives 0:59, and 59 more
    // end it.
    send(countdown("m1m:s02s ", "DONE"));
    const auto shown = [&] { return counter("countdownMin") + ':' + counter(); };
    wait(2);
    EXPECT_EQ(shown(), "1:00");
    wait(1);
    EXPECT_EQ(shown(), "0:59");
    wait(59);
    EXPECT_EQ(warnings(), QStringList{"DONE"});
}

// Each number stays inside the part of the line that it covers, and none runs past what an
// integer holds.
TEST_F(EcamLines, CountdownsKeepTheirPlaces) {
    // 1:05 is 65 s, so 6 s later 0:59 is left. 10:30 is 630 s, and 31 s later 599 s are left,
    // which is 9:59; the 9 stands at the right of a box two digits wide, hence the two blanks
    // after WAIT.
    const struct {
        const char* value;
        double seconds;
        const char* shown;
    } cases[] = {
        {"m1m:s5s MIN", 0, "1:05 MIN"},           {"m1m:s5s MIN", 6, "0:59 MIN"},
        {"m1m:s5s MIN", 15, "0:50 MIN"},          {"WAIT m10m:s30s", 31, "WAIT  9:59"},
        {"s99999999999s S", 10, "99999999989 S"},
    };
    for (const auto& expected : cases) {
        area.resetAllEcamContent();
        send(countdown(expected.value, "DONE"));
        wait(expected.seconds);
        // The boxes cover the line's own digits, so the line reads as a pilot sees it.
        QString shown = firstText().text();
        for (const char* name : {"countdownMin", "countdownSec"}) {
            const auto* box = area.findDescendant<Sprite>(name);
            if (!box)
                continue;
            const auto& digits = box->child<TextField>("txt");
            const double width = box->child("bg").bounds().width();
            EXPECT_LE(digits.textWidth(), width + 0.5) << expected.value << " " << name;
            // They stand at the right of the box, which hides the characters beneath it.
            int first = int(shown.size());
            int covered = 0;
            for (int at = 0; at < shown.size(); ++at)
                if (const double middle = firstText().characterBounds(at).center().x();
                    middle > box->x() && middle < box->x() + width) {
                    first = std::min(first, at);
                    ++covered;
                }
            shown.replace(first, covered, digits.text().rightJustified(covered));
        }
        EXPECT_EQ(shown, expected.shown) << expected.value;
    }
}

TEST_F(EcamLines, ANewCountdownOrAResetStopsACountdownButAStepDoesNot) {
    // The second countdown stops the first, so FIRST never appears although its two seconds pass.
    // The step that lists only FIRE does not stop the second.
    step({countdown("s2s ", {}, "FIRST"), countdown("s3s ", {}, "SECOND")});
    step({plain("FIRE")});
    wait(3);
    EXPECT_EQ(warnings(), QStringList({"FIRE", "SECOND"}));

    step({countdown("s2s ", {}, "REMOVED BEFORE")});
    step({});
    step({countdown("s4s ", {}, "STILL SHOWN")});
    area.resetAllEcamContent();
    // Five seconds is longer than the 4 s count, so a countdown that outlived the reset would have
    // written its line by now.
    wait(5);
    EXPECT_EQ(warnings(), QStringList{});
}

} // namespace
} // namespace a320
