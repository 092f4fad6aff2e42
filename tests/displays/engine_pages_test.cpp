/*
 * Checks the engine, status and bottom pages of all aircraft variants: that a drill's names find
 * their objects, that dials change colour at the limits of their own engines, that text stays in
 * its column, and that a reset brings back the start. Most tests build a separate DisplayManager
 * per variant and work on its EWD, setting a dial's value and then reading the tint, rotation or
 * stage bounds of its parts. Three of them render the stage or search the bundled XML, because
 * positions alone would not show an overlap or an unsuitable command. The reset tests let the
 * clock run on afterwards to catch anything left pending.
 */
#include "art/glass.h"
#include "core/colours.h"
#include "core/core_helper.h"
#include "displays/display_manager.h"
#include "displays/gauges/ecam_text.h"
#include "displays/gauges/rotary_pointer.h"
#include "displays/pages/status_display.h"
#include "mapping/binding.h"
#include "mapping/name_tables.h"
#include "platform/runtime.h"
#include "support/bare_stage.h"

#include <QDir>
#include <QGraphicsScene>
#include <QPainter>
#include <QXmlStreamReader>

namespace a320 {
namespace {

class EnginePages : public BareStage {
protected:
    // The row counts down for 2 s and then appends OLD RUN. A test that resets the page and waits
    // longer than that learns whether the old count was really ended.
    static void write(EcamText& area, const QString& name) {
        XmlData row;
        row.name = name;
        row.parameter.attributes = {
            {"value", "s2s "}, {"updatedColour", "CYAN"}, {"appendText", "OLD RUN"}};
        area.setAddColourText(row);
    }

    DisplayManager displays{AircraftVariant::EISII};
};

TEST_F(EnginePages, HoldEveryObjectThatADrillCanName) {
    for (const AircraftVariant variant : allVariants) {
        DisplayManager ofVariant(variant);
        ControllableScreenObjectMapping table;
        for (const char* id : {"EWD", "ENGINE", "STATUS", "STATUS2", "BOTTOM"}) {
            auto& rows = table.find(id)->elements;
            // Binding looks up the object for each row on the page just created, for one variant
            // at a time, so the table is built anew for each variant.
            bindScreenRows(rows, ofVariant.createDisplay(id), variantName(variant));
            for (const MappingRow& row : rows) {
                // Rows meant for another variant are allowed to stay unbound.
                if (!row.appliesTo(variantName(variant)))
                    continue;
                // This has to be an ASSERT, because the next check uses the object of the row.
                ASSERT_TRUE(row.bound()) << id << ' ' << qPrintable(row.xmlData.name);
                EXPECT_TRUE(!row.xmlData.property.contains("pointerPosition") ||
                            dynamic_cast<IPointerPosition*>(row.object()))
                    << qPrintable(row.xmlData.name);
            }
        }
    }
}

// The engines of the EPR variant are hotter at their limits' start than the others are at cruise.
TEST_F(EnginePages, EachVariantsEgtDialsCarryItsOwnEnginesLimits) {
    const struct {
        AircraftVariant variant;
        double amberFrom;
        double redFrom;
    } variants[] = {{AircraftVariant::EISI, 635, 650},
                    {AircraftVariant::EISII, 915, 950},
                    {AircraftVariant::ENH, 915, 950}};
    for (const auto& [variant, amberFrom, redFrom] : variants) {
        SCOPED_TRACE(variantName(variant).toStdString());
        DisplayManager ofVariant(variant);
        auto& egt = *ofVariant.createDisplay("EWD").findDescendant<RotaryPointer>("eng1_egt_gauge");
        // The limits belong to the zone they open: with amber from 915 and red from 950, 914 is
        // green, 915 and 949 are amber, and 950 is red.
        const std::pair<double, Colour> cases[] = {{amberFrom - 1, Colours::GREEN},
                                                   {amberFrom, Colours::AMBER},
                                                   {redFrom - 1, Colours::AMBER},
                                                   {redFrom, Colours::RED}};
        for (const auto& [value, colour] : cases) {
            egt.setValue(value);
            EXPECT_EQ(egt.child("txt1").tintInForce(), colour) << value;
        }
        // The amber line stands where the needle stands at the amber limit.
        egt.setValue(amberFrom);
        // The angle is taken from the dial's own origin to the middle of the part as drawn on the
        // stage. Line and needle differ in shape, so their middles may be up to 2 degrees apart.
        const auto angleOf = [&egt](const DisplayObject& part) {
            return QLineF(egt.toStage({}), part.stageBounds().center()).angle();
        };
        EXPECT_NEAR(angleOf(egt.child("amber_line")), angleOf(egt.child("pointer")), 2)
            << amberFrom;
    }
}

// The bundled drills play on every variant, whose engines have limits of their own: what they
// command an EGT dial to read normal on each, and an amber line they move lies below each red.
TEST(BundledDrills, CommandEgtsThatReadNormalOnEveryVariant) {
    std::vector<std::pair<QString, double>> commands;
    const QDir folder(Runtime::defaultDataDirectory() + "/XML");
    for (const QString& file : folder.entryList({"*.xml"})) {
        QFile xml(folder.filePath(file));
        ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << qPrintable(file);
        QXmlStreamReader reader(&xml);
        // readNextStartElement also returns false at an end tag, so the second condition keeps the
        // walk going through nested elements up to the end of the document. After a parse error
        // atEnd is true, so the loop ends there too.
        while (reader.readNextStartElement() || !reader.atEnd()) {
            const auto attributes = reader.attributes();
            // The loop body also runs when the reader stands on an end tag, which is why the kind
            // of token is checked first.
            if (reader.isStartElement() &&
                attributes.value("name").toString().contains("_egt_gauge"))
                commands.emplace_back(attributes.value("property").toString(),
                                      attributes.value("value").toDouble());
        }
    }
    // With no commands found the loops below would check nothing and pass.
    ASSERT_GE(commands.size(), 10U);
    for (const AircraftVariant variant : allVariants)
        for (const auto& [property, value] : commands) {
            SCOPED_TRACE(variantName(variant).toStdString() + " " + property.toStdString());
            // A new manager for each command keeps an amber limit moved by one command from
            // affecting the next.
            DisplayManager ofVariant(variant);
            auto& egt =
                *ofVariant.createDisplay("EWD").findDescendant<RotaryPointer>("eng1_egt_gauge");
            double normal = value;
            // Here the value is a limit and not a temperature, so the dial is read one below it. A
            // limit moved to 640 is tried with 639, which is green on EISI because its red begins
            // at 650. Moved to 700, it would be tried with 699 and read red there.
            if (property == "amberPosition") {
                XmlData row;
                row.parameter.value = toText(value);
                egt.setAmberPosition(row);
                normal = value - 1;
            }
            egt.setValue(normal);
            EXPECT_EQ(egt.child("txt1").tintInForce(), Colours::GREEN) << value;
        }
}

// Wherever the needle points, it strikes no number of its scale through: the numbers stand
// outside the arc, beyond the needle's tip.
TEST_F(EnginePages, TheEprNeedleCoversNoNumberOfItsScale) {
    // The EPR dials are looked for on the EISI variant only.
    DisplayManager ofVariant(AircraftVariant::EISI);
    Display& ewd = ofVariant.createDisplay("EWD");
    stage.addChild(ewd);
    for (const char* engine : {"eng1", "eng2"}) {
        auto& epr = *ewd.findDescendant<RotaryPointer>(QString(engine) + "_epr_gauge");
        std::vector<const TextField*> numbers;
        for (const DisplayObject* part : CoreHelper::getAllDisplayObjectChildren(epr))
            if (const auto* field = dynamic_cast<const TextField*>(part);
                field && !field->name().startsWith("txt") && field->text().startsWith('1'))
                numbers.push_back(field);
        ASSERT_EQ(numbers.size(), 4U);
        // The step of 0.02 is not exact in binary, so the small excess in the limit keeps 1.6
        // itself in the run.
        for (double value = 0.9; value <= 1.6001; value += 0.02) {
            epr.setValue(value);
            for (const TextField* number : numbers) {
                const QRectF area = number->stageBounds();
                // The area of the number is drawn at four times its size, so even a thin needle
                // across a digit covers several pixels.
                QImage picture((area.size() * 4).toSize(), QImage::Format_RGB32);
                picture.fill(Qt::black);
                QPainter painter(&picture);
                stage.scene().render(&painter, picture.rect(), area);
                painter.end();
                int needle = 0;
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x) {
                        const QRgb pixel = picture.pixel(x, y);
                        // Strong green with little red or blue can only come from the needle;
                        // white digits have all three and do not count.
                        needle += qGreen(pixel) > 150 && qRed(pixel) < 120 && qBlue(pixel) < 150;
                    }
                EXPECT_EQ(needle, 0)
                    << engine << " at " << value << " over " << qPrintable(number->text());
            }
        }
    }
}

// A limit that a run moved is that run's: the next starts from the engine's own.
TEST(EngineDials, AResetPutsTheAmberLimitBack) {
    for (const AircraftVariant variant : allVariants) {
        DisplayManager ofVariant(variant);
        Display& ewd = ofVariant.createDisplay("EWD");
        auto& egt = *ewd.findDescendant<RotaryPointer>("eng1_egt_gauge");
        const double rest = egt.child("amber_line").rotation();
        XmlData row;
        // 300 lies far below the amber limits the dials start with, so the line is certain to
        // move. The 400 set after the reset would read amber if the limit of 300 were still in
        // force.
        row.parameter.value = "300";
        egt.setAmberPosition(row);
        ASSERT_NE(egt.child("amber_line").rotation(), rest);
        ofVariant.resetAllDisplays();
        EXPECT_EQ(egt.child("amber_line").rotation(), rest);
        egt.setValue(400);
        EXPECT_EQ(egt.child("txt1").tintInForce(), Colours::GREEN);
    }
}

// What the columns have no room for is cut off, and the arrow says so: lines beyond the last, and
// the end of a warning too long for its column.
TEST_F(EnginePages, TheArrowTellsOfLinesBeyondTheLast) {
    struct Case {
        const char* id;
        const char* warnings;
        const char* memos;
        int warningLines;
        int memoLines;
        bool arrow;
    };
    // Seven lines fit in a column of the EWD, and twenty in the main column of STATUS. One more in
    // either column lights the arrow: 3 warnings with 8 memos do so just as 8 warnings alone.
    for (const Case& expected : {Case{"EWD", "ECAM_text", "ECAM_memo", 7, 7, false},
                                 Case{"EWD", "ECAM_text", "ECAM_memo", 8, 0, true},
                                 Case{"EWD", "ECAM_text", "ECAM_memo", 3, 8, true},
                                 Case{"EWD", "ECAM_text", "ECAM_memo", 1, 1, false},
                                 Case{"STATUS", "STATUS_main", "STATUS_inop", 20, 2, false},
                                 Case{"STATUS", "STATUS_main", "STATUS_inop", 21, 2, true}}) {
        Display& page = displays.createDisplay(expected.id);
        auto& area =
            *page.findDescendant<EcamText>(page.name() == "EWD" ? "ecamText" : "statusText");
        // createDisplay returns the page of the previous case, so both columns are emptied first.
        // The lines go in between these resets and ecamAllLineReset, after which the arrow is
        // read.
        area.resetEcamTxtContent();
        area.resetEcamMemoContent();
        const auto write = [&](const char* name, int count) {
            for (int line = 0; line < count; ++line) {
                XmlData row;
                row.name = name;
                row.parameter.attributes = {{"value", "LINE " + toText(line)}, {"color", "CYAN"}};
                area.setAddColourText(row);
            }
        };
        write(expected.warnings, expected.warningLines);
        write(expected.memos, expected.memoLines);
        area.ecamAllLineReset();
        EXPECT_EQ(page.findDescendant("green_arrow")->visible(), expected.arrow)
            << expected.id << " " << expected.warningLines << "/" << expected.memoLines;
    }

    Display& ewd = displays.createDisplay("EWD");
    stage.addChild(ewd);
    auto& area = *ewd.findDescendant<EcamText>("ecamText");
    area.resetAllEcamContent();
    XmlData row;
    row.name = "ECAM_text";
    row.parameter.attributes = {{"value", QString(300, 'W')}, {"color", "WHITE"}};
    area.setAddColourText(row);
    // The memo column is empty here and may have no bounds of its own, so a strip 100 wide and one
    // textPadding high at its origin is joined to them. That is where the end of the first warning
    // line would spill over.
    const QRectF memoColumn = area.textHolder2.stageBounds().united(
        QRectF(area.textHolder2.toStage({}), QSizeF(100, EcamText::textPadding)));
    QImage picture(memoColumn.size().toSize(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    stage.scene().render(&painter, picture.rect(), memoColumn);
    painter.end();
    int lit = 0;
    // With nothing written in the memo column, a single bright pixel means that the long warning
    // was not cut.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            lit += qGray(picture.pixel(x, y)) > 100;
    EXPECT_EQ(lit, 0);
}

TEST_F(EnginePages, TheEwdKeepsEachEnginesValuesUnderItsDialsAndTheRestOnTheRight) {
    constexpr double edge = 6;
    for (const AircraftVariant variant : allVariants) {
        SCOPED_TRACE(variantName(variant).toStdString());
        DisplayManager ofVariant(variant);
        Display& ewd = ofVariant.createDisplay("EWD");
        const auto bounds = [&ewd](const QString& name) {
            const DisplayObject* part = ewd.findDescendant(name);
            // A name the variant lacks gives an empty rectangle at the origin instead of a crash,
            // and the comparisons that follow then report it.
            return part ? part->stageBounds() : QRectF();
        };
        double enginesRight = 0;
        for (const QString engine : {"eng1", "eng2"}) {
            const QRectF dial = bounds(engine + "_n1_gauge");
            // On EISI the values are measured against the N1 dial, on the other variants against
            // the EGT dial. A number has to stand lower than the middle of that dial and between
            // the left and right ends of the N1 dial.
            const QRectF lowest =
                variant == AircraftVariant::EISI ? dial : bounds(engine + "_egt_gauge");
            enginesRight = std::max(enginesRight, dial.right());
            for (const QString value : {"_n2", "_FUEL_FLOW"}) {
                const QRectF number = bounds(engine + value);
                EXPECT_GT(number.center().x(), dial.left()) << qPrintable(engine + value);
                EXPECT_LT(number.center().x(), dial.right()) << qPrintable(engine + value);
                EXPECT_GT(number.top(), lowest.center().y()) << qPrintable(engine + value);
            }
        }
        for (const char* name : {"THRUST_LIMIT_MODE", "FOB", "flaps"})
            EXPECT_GT(bounds(name).left(), enginesRight) << name;
        // Unnamed, hidden or empty parts are skipped, since a part with no area has no place to
        // judge. The others must keep more than 6 units from both sides of the glass.
        for (const DisplayObject* part : CoreHelper::getAllDisplayObjectChildren(ewd))
            if (part->shown() && !part->name().isEmpty() && !part->stageBounds().isEmpty()) {
                EXPECT_GT(part->stageBounds().left(), glass::screen.left() + edge)
                    << qPrintable(part->name());
                EXPECT_LT(part->stageBounds().right(), glass::screen.right() - edge)
                    << qPrintable(part->name());
            }
    }
}

TEST_F(EnginePages, AResetBringsBackTheStartValuesAndEndsEveryText) {
    Display& ewd = displays.createDisplay("EWD");
    auto& status = static_cast<StatusDisplay&>(displays.createDisplay("STATUS2"));
    auto& n1 = ewd.child<RotaryPointer>("eng2_n1_gauge");
    n1.setValue(20);
    write(ewd.child<EcamText>("ecamText"), "ECAM_text");
    // The page reports data only after a line has been written to it, and the reset has to take
    // that back.
    EXPECT_FALSE(status.isHasData());
    write(status.child<EcamText>("statusText"), "STATUS_main");
    EXPECT_TRUE(status.isHasData());

    displays.resetAllDisplays();
    // The texts count down for 2 s, so by now OLD RUN would have appeared on either page had its
    // count survived the reset.
    wait(3);
    EXPECT_EQ(n1.child<TextField>("txt1").text(), "103.");
    EXPECT_FALSE(status.isHasData());
    EXPECT_FALSE(ewd.findDescendant("tfl"));
    EXPECT_FALSE(status.findDescendant("tfl"));
}

TEST_F(EnginePages, PlayedIndicatorsComeToRest) {
    Display& ewd = displays.createDisplay("EWD");
    const DisplayObject& flap = ewd.child("flap_indicator");
    const auto position = [&] {
        return ewd.child<Clip>("slat_flap_position").child<TextField>("txt").runs().front();
    };
    // The end state is taken from a direct jump, so the played movement can later be compared with
    // it exactly. At UP the position text is empty.
    ewd.child<Clip>("flaps").gotoAndStop("FULL");
    const QRectF extended = flap.bounds();
    ewd.child<Clip>("flaps").gotoAndStop("UP");
    EXPECT_EQ(position().text, "");

    ewd.child<Clip>("flaps").gotoAndPlay("FULL");
    ewd.child<Clip>("idle").gotoAndPlay("FLASH");
    wait(1);
    // One second into the movement the flap is still shorter than when extended, and the text is
    // cyan. At rest it reads FULL in green.
    EXPECT_LT(flap.width(), extended.width());
    EXPECT_EQ(position().format.colour, Colours::CYAN);
    wait(10);
    EXPECT_EQ(flap.bounds(), extended);
    EXPECT_EQ(position().text, "FULL");
    EXPECT_EQ(position().format.colour, Colours::GREEN);
    // The flashing idle clip was started as well, so an idle clock shows that both of them have
    // ended.
    EXPECT_FALSE(Clock::instance().nextBusyFrame());
}

TEST_F(EnginePages, TheStripHasOneClockHoweverOftenItIsReset) {
    Clock::instance().setUtc(QDateTime({2026, 3, 7}, {8, 59, 58}, Qt::UTC));
    Display& strip = displays.createDisplay("BOTTOM");
    // The number of pending timers is taken once the strip exists. If the reset started its clock
    // again without ending the old one, the count would grow.
    const std::size_t timers = Clock::instance().pendingCount();
    displays.resetAllDisplays();
    EXPECT_EQ(Clock::instance().pendingCount(), timers);
    // Two seconds after 08:59:58 both the hour and the minute turn, so one look checks the two
    // fields.
    wait(2);
    EXPECT_EQ(strip.child<TextField>("CLOCK_HOURS").text(), "09");
    EXPECT_EQ(strip.child<TextField>("CLOCK_MINUTES").text(), "00");
}

} // namespace
} // namespace a320
