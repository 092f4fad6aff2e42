/*
 * Tests the system pages as pictures and as sets of named parts: what area they cover, where
 * titles, valves and needles stand, how numbers are written, what a reset restores and which
 * values show a caution at rest. Most tests fetch a part by page and name through the fixture,
 * command it directly and read its place, label or text back. The fixture's manager keeps its
 * pages for the length of a test, so settings made through one lookup are seen by the next. The
 * tests that compare variants build a manager of their own for each.
 */
#include "core/colours.h"
#include "displays/display_classes.h"
#include "displays/display_manager.h"
#include "displays/gauges/rotary_pointer.h"
#include "support/bare_stage.h"

#include <QPainter>

namespace a320 {
namespace {

class SynopticPages : public BareStage {
protected:
    template <typename T = Clip>
    T& part(const QString& page, const QString& name) {
        // Creating the page is asked for on every lookup, and the tests rely on getting the same
        // page back, because they set a part in one call and read it in another.
        T* found = displays.createDisplay(page).findDescendant<T>(name);
        // A wrong name or type ends the test with a message that names the part, where a null
        // pointer would crash the whole run.
        if (!found)
            throw Error(page + " has no such part as " + name);
        return *found;
    }

    // Reads the first field only. A dial that writes its tenths elsewhere gives just the part up
    // to the point, such as 5. for 5.3.
    QString digits(const QString& page, const QString& dial) {
        return part(page, dial).child<TextField>("txt1").text();
    }

    // With time and wait left at 0 the command takes effect at once, so tests can read the result
    // without letting time pass.
    static XmlData command(const QString& value, double time = 0, double wait = 0) {
        return {.parameter = {.value = value, .time = time, .wait = wait}};
    }

    DisplayManager displays{AircraftVariant::ENH};
};

/// The page over a white screen.
QImage pictureOf(const Display& page) {
    QImage picture(320, 320, QImage::Format_RGB32);
    // White appears in no expected background, so whatever the page leaves unpainted stays
    // recognisable.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    page.render(painter);
    return picture;
}

TEST_F(SynopticPages, HideThePageBelowAndSpareTheBottomStripInEveryState) {
    // The page has to cover rows 0 to 269 and leave the 50 rows from 270 to 319 untouched. The
    // strip has the size and pixel format of the copy it is compared with, as images that differ
    // in size are never equal.
    QImage strip(320, 50, QImage::Format_RGB32);
    strip.fill(Qt::white);
    // A quantity below zero asks for the lowest place of the index, where it comes closest to the
    // bottom strip.
    part<IPosition>("HYD", "g_hyd_quantity").setPosition(command("-40"));

    for (const char* id : {"APU", "BLEED", "COND", "CRUISE", "DOOR", "ELEC", "FCTL", "FUEL", "HYD",
                           "PRESS", "WHEEL"}) {
        Display& page = displays.createDisplay(id);
        // All parts are shown together and put on the same frame, which brings out even parts that
        // are normally hidden. A part that reaches into the strip in any of these six states is
        // caught.
        for (int frame = 1; frame <= 6; ++frame) {
            for (DisplayObject* object : CoreHelper::getAllDisplayObjectChildren(page)) {
                object->show();
                if (auto* clip = dynamic_cast<Clip*>(object))
                    clip->gotoAndStop(frame);
            }
            const QImage picture = pictureOf(page);
            EXPECT_EQ(picture.pixelColor(0, 0), Qt::black) << id;
            EXPECT_EQ(picture.pixelColor(319, 269), Qt::black) << id;
            EXPECT_TRUE(picture.copy(0, 270, 320, 50) == strip) << id << " frame " << frame;
        }
    }
}

TEST_F(SynopticPages, TitlesStandAtTheTopLeft) {
    // The title is not always the page's id: FCTL is headed F/CTL and PRESS is headed CAB PRESS.
    const std::pair<const char*, const char*> titles[] = {
        {"APU", "APU"},   {"BLEED", "BLEED"},     {"COND", "COND"},  {"DOOR", "DOOR/OXY"},
        {"ELEC", "ELEC"}, {"ENGINE", "ENGINE"},   {"FCTL", "F/CTL"}, {"FUEL", "FUEL"},
        {"HYD", "HYD"},   {"PRESS", "CAB PRESS"}, {"WHEEL", "WHEEL"}};
    for (const AircraftVariant variant : allVariants) {
        DisplayManager pages(variant);
        for (const auto& [id, title] : titles) {
            SCOPED_TRACE(std::string(id) + ' ' + variantName(variant).toStdString());
            const Display& page = pages.createDisplay(id);
            const TextField* found = nullptr;
            for (const DisplayObject* part : CoreHelper::getAllDisplayObjectChildren(page))
                if (const auto* field = dynamic_cast<const TextField*>(part);
                    field && field->text() == title)
                    found = field;
            ASSERT_TRUE(found);
            // The bottom left corner, in the page's own coordinates, bounds the title on both
            // sides that matter: it starts less than 12 from the left edge and ends less than 24
            // below the top.
            const QPointF corner = page.fromStage(found->stageBounds().bottomLeft());
            EXPECT_LT(corner.x(), 12);
            EXPECT_LT(corner.y(), 24);
        }
    }
}

TEST_F(SynopticPages, ClosedValvesSitOnFullPipesAtRest) {
    struct Case {
        AircraftVariant variant;
        const char* page;
        const char* line;
        const char* valve;
    };
    constexpr auto enhanced = AircraftVariant::ENH;
    // Only the first version names the fuel pipes.
    constexpr auto first = AircraftVariant::EISI;
    // Each line is paired with the valve it leads to, so a valve with two lines is checked once
    // for each.
    for (const auto& [variant, id, line, valve] :
         {Case{enhanced, "BLEED", "CROSS_BLEED_LINE1", "CROSS_BLEED_VALVE"},
          {enhanced, "BLEED", "CROSS_BLEED_LINE2", "CROSS_BLEED_VALVE"},
          {enhanced, "BLEED", "APU_BLEED_LINE", "APU_BLEED_VALVE"},
          {enhanced, "BLEED", "APU_BLEED_LINE2", "APU_BLEED_VALVE"},
          {first, "FUEL", "X_FEED_LINE1", "X_FEED_VALVE"},
          {first, "FUEL", "X_FEED_LINE2", "X_FEED_VALVE"}}) {
        DisplayManager pages(variant);
        const Display& page = pages.createDisplay(id);
        const auto& pipe = *page.findDescendant<Clip>(line);
        const auto& closed = *page.findDescendant<Clip>(valve);
        EXPECT_TRUE(pipe.visible() && pipe.currentLabel() == "GREEN") << line;
        // Rectangles that merely touch do not intersect, so the pipe is grown by 1. A pipe that
        // ends at 100 then still meets a valve that starts at 100.5.
        EXPECT_TRUE(grown(pipe.stageBounds(), 1).intersects(closed.stageBounds())) << line;
        // Only the start is compared, because the label may go on after CLOSED.
        EXPECT_TRUE(closed.currentLabel().startsWith("CLOSED")) << valve;
    }
}

TEST_F(SynopticPages, AResetBringsBackStartValuesAndNothingElse) {
    // Two of these four have a start value and two have none. The reset must bring the first kind
    // back, here to 1450 and 50, and leave the pump's label and the load of 77 as they were set.
    part<RotaryPointer>("HYD", "B_text").setValue(3000);
    part("HYD", "B_pump").gotoAndStop("LO");
    part<RotaryPointer>("ELEC", "GEN1_VOLTAGE").setValue(115);
    part<RotaryPointer>("ELEC", "GEN2_LOAD").setValue(77);

    displays.resetAllDisplays();

    EXPECT_EQ(digits("HYD", "B_text"), "1450");
    EXPECT_EQ(part("HYD", "B_pump").currentLabel(), "LO");
    EXPECT_EQ(digits("ELEC", "GEN1_VOLTAGE"), "50");
    EXPECT_EQ(digits("ELEC", "GEN2_LOAD"), "77");
}

TEST_F(SynopticPages, AReservoirIndexMovesAtOnceAndTakesItsContentsAlong) {
    // Both names refer to the same object, once to read where it stands and once to command it.
    const Clip& index = part("HYD", "y_hyd_quantity");
    auto& gauge = part<IPosition>("HYD", "y_hyd_quantity");
    // Each unit is worth 0.57 in height: from 216 at 100, a step of 20 up gives 204.6 and a step
    // of 50 down gives 244.5. A text that is not a number leaves the index where the last value
    // put it.
    for (const auto& [value, y] :
         {std::pair{"100", 216.0}, {"120", 204.6}, {"50", 244.5}, {"plenty", 244.5}}) {
        gauge.setPosition(command(value));
        EXPECT_NEAR(index.y(), y, 1e-9) << value;
    }

    // The wait of 5 must not hold the index back. Zero lies at 273, so after 1 s of the 2 s
    // movement from 244.5 the index is halfway, at 258.75. The tolerance allows for about 0.02 s
    // of travel.
    gauge.setPosition(command("0", 2, 5));
    wait(1);
    EXPECT_NEAR(index.y(), 258.75, 0.3);

    // Sent while the movement to zero still has a second to go. The new command has to take over,
    // or the old one would pull the index on towards 273. For 80 the height is 216 + 20 * 0.57 =
    // 227.4.
    gauge.setPosition(command("80", 0.5));
    wait(3);
    EXPECT_NEAR(index.y(), 227.4, 1e-9);
    // The top of the contents has to follow the lower edge of the index, within 1.
    EXPECT_NEAR(part("HYD", "y_hyd_quantity_line").bounds().top(), index.bounds().bottom(), 1);
}

TEST_F(SynopticPages, TheRudderSwingsRightForARisingValue) {
    auto& rudder = part<RotaryPointer>("FCTL", "RUDDER_POSITION");
    // Measured before any command, so the rudder must rest in the middle of the 320 wide page.
    const double neutral = rudder.stageBounds().center().x();
    EXPECT_NEAR(neutral, 160, 0.1);
    rudder.setPointerPosition(command("100"));
    EXPECT_GT(rudder.stageBounds().center().x(), neutral + 10);
}

TEST_F(SynopticPages, TheApuLimitStandsWhereTheNeedleShowsTheSameNumber) {
    auto& gauge = part<RotaryPointer>("APU", "EGT_gauge");
    auto& limit = gauge.child<RotaryPointer>("MAX_EGT_pointer");
    for (const char* degrees : {"400", "675", "980"}) {
        gauge.setPointerPosition(command(degrees));
        limit.setPointerPosition(command(degrees));
        // The same point, 32 out from the origin, is taken in each pointer's own coordinates and
        // carried to the stage. The two land together only if both place and angle agree, which
        // comparing rotations alone would not show.
        const QPointF tip(-32, 0);
        const QLineF apart(gauge.child("pointer0").toStage(tip),
                           part("APU", "CAUTION_EGT_pointer").toStage(tip));
        EXPECT_LT(apart.length(), 0.01) << degrees;
    }
}

TEST_F(SynopticPages, ANeedleAtItsUsualValueStrikesNoNumberThrough) {
    struct Case {
        const char* page;
        const char* dial;
        const char* usual;
    };
    // Each dial is set to the value it usually shows, because that is where a needle lying across
    // a scale number would hide it longest.
    for (const Case& resting : {Case{"PRESS", "CABIN_VS", "0"},
                                {"PRESS", "CABIN_PSI", "7.8"},
                                {"APU", "N1_gauge", "100"}}) {
        auto& dial = part<RotaryPointer>(resting.page, resting.dial);
        dial.setPointerPosition(command(resting.usual));
        const DisplayObject* needle = dial.findChild("pointer");
        // Dials name their needle either pointer or pointer0, so the second name is tried when the
        // first is not there.
        needle = needle ? needle : &dial.child("pointer0");
        for (DisplayObject* child : dial.children()) {
            const auto* number = dynamic_cast<const TextField*>(child);
            // The numbers of the scale are the text fields without a name. Named fields, such as
            // the digits of the reading, are left out.
            if (number && number->name().isEmpty()) {
                EXPECT_FALSE(needle->stageBounds().intersects(number->stageBounds()))
                    << resting.dial << ' ' << qPrintable(number->text());
            }
        }
    }
}

// A cabin below the airfield's level has a negative altitude, and both pages that show the cabin
// say so alike, with the needle below its 0.
TEST_F(SynopticPages, TheCabinsPagesShowItsQuantitiesBelowZeroAlike) {
    struct Case {
        const char* dial;
        const char* value;
        const char* shown;
    };
    for (const char* page : {"PRESS", "CRUISE"})
        for (const Case& expected :
             {Case{"CABIN_ALT", "-600", "-600"}, Case{"CABIN_VS", "-500", "-500"}}) {
            auto& dial = part<RotaryPointer>(page, expected.dial);
            // The angle at zero is measured on the same dial first, so the test needs no knowledge
            // of where the scale puts its 0.
            dial.setPointerPosition(command("0"));
            const double atZero = dial.findChild("pointer")->rotation();
            dial.setPointerPosition(command(expected.value));
            EXPECT_EQ(digits(page, expected.dial), expected.shown) << page << ' ' << expected.dial;
            EXPECT_LT(dial.findChild("pointer")->rotation(), atZero)
                << page << ' ' << expected.dial;
        }
}

// A number whose tenths stand in a field of their own reads one value, whether a drill writes
// the whole value into the first field or the two parts into the two.
TEST_F(SynopticPages, ANumberWithTenthsApartReadsOneValue) {
    // The list holds the texts that stay visible. A first field with its own tenths, such as -2.5,
    // makes the second disappear, so the 8 is not shown. After 1. or 12 there are no tenths yet,
    // and the second field stays.
    struct Case {
        const char* whole;
        const char* tenths;
        QStringList shown;
    };
    for (const auto& [page, name] :
         {std::pair{"FCTL", "PITCH_TRIM"}, std::pair{"CRUISE", "ENG1_OIL_QUANTITY"}})
        for (const Case& expected : {Case{"-2.5", "8", {"-2.5"}}, Case{"1.", "3", {"1.", "3"}},
                                     Case{"12", "4", {"12", "4"}}}) {
            part<TextField>(page, name).setText(expected.whole);
            part<TextField>(page, QString(name) + "_0").setText(expected.tenths);
            QStringList shown;
            // A field that is not shown gives no text at all and adds nothing to the list, so the
            // length of the list tells one visible field from two.
            for (const QString& field : {QString(name), QString(name) + "_0"})
                if (const auto text = part<TextField>(page, field).shownText())
                    shown << *text;
            EXPECT_EQ(shown, expected.shown) << page << ' ' << expected.whole;
        }
}

TEST_F(SynopticPages, TheCruisePressureWritesItsTenthsWhereADrillWould) {
    // The value is split at the point: 5. goes to the dial's own field and 3 to the separate field
    // that a drill could also write into.
    part<RotaryPointer>("CRUISE", "CABIN_PSI").setPointerPosition(command("5.3"));
    EXPECT_EQ(digits("CRUISE", "CABIN_PSI"), "5.");
    EXPECT_EQ(part<TextField>("CRUISE", "CABIN_PSI_0").text(), "3");
}

TEST_F(SynopticPages, AFuelQuantityPulsesOnlyWhenAsked) {
    auto& tank = part<RotaryPointer>("FUEL", "LEFT_INNER");
    // Two looks at the tint, half a second apart, tell pulsing from a steady colour. The pause
    // must not be a full period of the pulse, or both looks would find the same tint.
    const auto pulses = [&] {
        wait(0.6);
        const auto first = tank.child("txt").tintInForce();
        wait(0.5);
        return tank.child("txt").tintInForce() != first;
    };
    tank.setPointerPosition(command("1800"));
    EXPECT_EQ(tank.child<TextField>("txt").text(), "1800");
    // Checked before pulsing is switched on, so setting a quantity alone must not start it.
    EXPECT_FALSE(pulses());
    tank.setPulsing(command("true"));
    EXPECT_TRUE(pulses());
}

/// Drawn with every ancestor up to the page.
bool drawnOn(const DisplayObject& object, const Display& page) {
    // The page itself is not asked, so this tells only whether something between the object and
    // its page keeps it from being drawn.
    for (const DisplayObject* at = &object; at && at != &page; at = at->parent())
        if (!at->drawn())
            return false;
    return true;
}

/// Every value of the engine and warning display and the system pages that shows amber or red.
QStringList warningsOf(const DisplayManager& displays) {
    QStringList warnings;
    for (const auto& [id, page] : displays.createdDisplays()) {
        for (DisplayObject* object : CoreHelper::getAllDisplayObjectChildren(*page)) {
            const auto* field = dynamic_cast<const TextField*>(object);
            // Blank fields and fields that are not drawn cannot warn anybody, whatever their
            // colour.
            if (!field || field->text().trimmed().isEmpty() || !drawnOn(*field, *page))
                continue;
            // A tint in force covers the field's own colour, so the own colour counts only where
            // there is no tint.
            const Colour colour = field->tintInForce().value_or(field->colour());
            if (colour != Colours::AMBER && colour != Colours::RED)
                continue;
            const DisplayObject* named = field;
            // Climbs to the nearest name that tells which gauge it is, since fields called txt1 or
            // txt2 occur in many. Two fields of one gauge therefore give two entries under one
            // name, as with 103. and 5 of eng2_n1_gauge.
            while (named->name().isEmpty() || named->name().startsWith("txt"))
                named = named->parent();
            warnings << id + '/' + named->name() + ' ' + field->text();
        }
    }
    // Sorted because the order of the parts on a page means nothing here. The expected list is
    // sorted too, so the two can be compared directly.
    warnings.sort();
    return warnings;
}

/// The start values that every reset puts back are a fixed set, which drills are written against,
/// and not those of a cruise: these of them show a caution.
const QStringList cautionsOfTheStartValues = {
    "APU/APU_GEN_FREQUENCY 1",
    "APU/APU_GEN_VOLTAGE 1",
    "BLEED/ENG1_PRECOOLER_PR 1",
    "BLEED/ENG1_PRECOOLER_TEMP 1",
    "BLEED/ENG2_PRECOOLER_PR 1",
    "BLEED/ENG2_PRECOOLER_TEMP 1",
    "ELEC/APU_GEN_FREQUENCY 1",
    "ELEC/APU_GEN_LOAD 150",
    "ELEC/GEN1_VOLTAGE 50",
    "ELEC/GEN2_FREQUENCY 100",
    "ELEC/GEN2_VOLTAGE 1",
    "ENGINE/ENG1_OIL_PRESSURE 1",
    "EWD/eng2_n1_gauge 103.",
    "EWD/eng2_n1_gauge 5",
    "HYD/G_text 50",
    "HYD/Y_text 500",
    "WHEEL/LEFT_INNER_WHEEL_TEMP 300",
    "WHEEL/RIGHT_OUTER_WHEEL_TEMP 300",
};

TEST(PagesAtRest, ShowACruiseWithoutACautionBesideTheStartValues) {
    for (const AircraftVariant variant : allVariants) {
        QStringList expected = cautionsOfTheStartValues;
        // The older aircraft's oil pressure scale reaches higher, so that its low end is red.
        // And its engines' EGT limits lie lower.
        if (variant == AircraftVariant::EISI)
            expected << "ENGINE/ENG2_OIL_PRESSURE 13"
                     << "EWD/eng2_egt_gauge 725";
        // Needed after the additions for one variant, which were appended at the end.
        expected.sort();
        DisplayManager displays(variant);
        // Displays that hold themselves are not created here, so their values are not part of the
        // comparison.
        for (const DisplayClass& known : displayClasses())
            if (known.holder != DisplayClass::Holder::Own)
                displays.createDisplay(known.id);
        EXPECT_EQ(warningsOf(displays), expected) << qPrintable(variantName(variant));
        // The same list must hold before and after the reset, which shows that creation and reset
        // lead to the same cautions.
        displays.resetAllDisplays();
        EXPECT_EQ(warningsOf(displays), expected) << qPrintable(variantName(variant));
    }
}

} // namespace
} // namespace a320
