/*
 * Compares what the gauges report to the rest of the program with what they draw, and checks that
 * a restart brings both back to rest. The altitude tests play a whole drill on a deck, where a
 * conditional key arms a panel control once the reported altitude fits. The last test needs no
 * drill: its fixture creates a few displays, binds their table rows and sends single commands
 * straight to a row. Its gauges share those displays, so each case starts from the state the one
 * before it left behind.
 */
#include "controls/panel_control.h"
#include "core/core_helper.h"
#include "displays/display_manager.h"
#include "displays/gauges/altimeter_tape.h"
#include "displays/gauges/pfd_speed_tape_gauge.h"
#include "displays/gauges/pfd_vsi_gauge.h"
#include "displays/pages/pfd_display.h"
#include "mapping/binding.h"
#include "mapping/kvo_trainer_controller.h"
#include "mapping/name_tables.h"
#include "support/bare_stage.h"
#include "support/drill_deck.h"
#include "support/printers.h"
#include "support/trainee.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

/// A panel that nothing has opened yet has no control to arm.
bool operable(Deck& deck, const QString& control) {
    try {
        // An Error raised on the way to the control counts as not operable, so a false result
        // covers both a control that cannot be found and one that is there but not accessible.
        return deck.get<PanelControl>("panel:" + control).accessible();
    } catch (const Error&) {
        return false;
    }
}

// The two strings fill %1 and %2 in one call, and the number then takes the marker that is left,
// %3. 5000 is written as 5000 and -50000 as -50000.
QString altitudeKey(const QString& action, const QString& screen, double feet) {
    return QString(R"(<key action="%1" c_type="conditional" screen="%2"
                          element="altimeter_tape" value="%3"/>)")
        .arg(action, screen)
        .arg(feet);
}

// A tape that no step has moved stands at 0 ft, so a key for "at or below" any altitude above it
// holds from the start.
TEST(ReportedAltitude, ATapeNoStepMovedIsAtZero) {
    // The text given for a step begins inside its opening tag, so the leading > closes that tag.
    // Attributes such as a delay would stand before it.
    DrillDeck deck({.steps = steps({">" + altitudeKey("GPWS.terr", "CAPT_PFD", -50000)})});
    deck.wait(0.5);
    EXPECT_TRUE(operable(deck, "GPWS/terr"));
}

// After Restart the tape starts again from 0 ft, and so does what it reports, before any step
// moves it.
TEST(ReportedAltitude, RestartBringsTheReportedAltitudeDownWithTheTape) {
    // The climb starts after 0.1 s and takes 2 s, so the tape reaches 5000 ft at about 2.1 s, well
    // inside the 3 s that the test waits.
    const QString climb = R"(<graphics><screen name="FO_PFD">
        <element name="altimeter_tape" property="altiPosition" delay="0.1" time="2" value="5000"/>
      </screen></graphics>)";
    DrillDeck deck(
        {.steps = steps({R"(delay="0.05">)", ">" + altitudeKey("GPWS.terr", "FO_PFD", 5000)}),
         .graphics = climb});
    Trainee trainee(deck);
    trainee.play();
    deck.wait(3);
    // The control must have been armed once, or finding it disarmed after the restart would prove
    // nothing.
    ASSERT_TRUE(operable(deck, "GPWS/terr"));
    trainee.restart();
    EXPECT_FALSE(operable(deck, "GPWS/terr"));
    // The second run has to climb from 0 ft again before the key holds, which takes the same 2.1 s
    // or so as the first.
    deck.wait(3);
    EXPECT_TRUE(operable(deck, "GPWS/terr"));
}

/// What a page shows: each shown part's texts, frame, place and turn, by its path.
QStringList picture(const Sprite& page) {
    QStringList parts;
    const auto inView = [&page](const DisplayObject* part) {
        // The walk ends below the page, so one hidden ancestor hides a part, while the visibility
        // of the page itself plays no role.
        for (; part && part != &page; part = part->parent())
            if (!part->visible())
                return false;
        return true;
    };
    for (const DisplayObject* part : CoreHelper::getAllDisplayObjectChildren(page)) {
        if (!inView(part))
            continue;
        // A part without frames is written as f0, which cannot be mistaken for a clip's frame
        // because those count from 1.
        const auto* clip = dynamic_cast<const Clip*>(part);
        // Two decimals keep tiny rounding differences out of the comparison: 12.001 and 12.004
        // both become 12.00.
        parts << QString("%1 %2 f%3 %4,%5 r%6")
                     .arg(part->name(), part->shownText().value_or(""))
                     .arg(clip ? clip->currentFrame() : 0)
                     .arg(part->stageBounds().x(), 0, 'f', 2)
                     .arg(part->stageBounds().y(), 0, 'f', 2)
                     .arg(part->rotation(), 0, 'f', 2);
    }
    return parts;
}

// Restart puts everything a PFD shows back to its rest, also what the drill's flight phase does
// not set again: the next run must not open on the last run's selected altitude.
TEST(ReportedAltitude, RestartPutsBothPfdsBackToTheirRest) {
    QString screens;
    for (const char* side : {"CAPT_PFD", "FO_PFD"})
        screens += QString(R"(<screen name="%1">
            <element name="pressure_setting" property="gotoFrame" value="STD"/>
            <element name="altitude_marker_number" property="altiPosition" value="20000"/>
            <element name="altimeter_tape" property="altiPosition" value="3000"/>
            <element name="vsi" property="pointerPosition" value="1500"/>
          </screen>)")
                       .arg(side);
    DrillDeck deck({.steps = steps({R"(><key action="PLAY"/>)", R"(delay="30">)"}),
                    .graphics = "<graphics/><graphics>" + screens + "</graphics>"});
    Trainee trainee(deck);
    const auto pictures = [&] {
        return picture(deck.get<Sprite>("display:CAPT_PFD")) +
               picture(deck.get<Sprite>("display:FO_PFD"));
    };
    // Taken before the drill plays, so this is the state of freshly built displays that the
    // restart has to reach again.
    const QStringList rest = pictures();
    trainee.play();
    deck.wait(1);
    // Both checks make sure that the drill really changed the pages. Without a change, the
    // comparison after the restart would hold for nothing.
    ASSERT_NE(pictures(), rest);
    // With the pressure setting at STD the selected altitude reads as a flight level in hundreds
    // of feet, so 20000 shows as FL200.
    ASSERT_TRUE(deck.texts("display:CAPT_PFD/altitude_marker_number").contains("FL200"));
    trainee.restart();
    // A movement that outlived the restart would have this second to show itself.
    deck.wait(1);
    // The two lists are compared as bags, without regard to order. Each current line strikes out
    // one equal line of the rest state, so duplicates must match in number. A part that moved
    // leaves its old line in gone and its new one in come.
    QStringList gone = rest;
    QStringList come;
    for (const QString& part : pictures())
        if (!gone.removeOne(part))
            come << part;
    EXPECT_EQ(gone, QStringList());
    EXPECT_EQ(come, QStringList());
}

/// The captain's displays and an EWD, worked by a drill's names and commands.
class ReportingScreens : public BareStage {
protected:
    // Each display has to be created before its rows are bound, because find looks up the display
    // that createDisplay made. The variant name given to the binding must be the one the manager
    // was built with, since rows apply to particular variants.
    ReportingScreens() {
        for (const char* id : {"CAPT_PFD", "CAPT_ND", "BOTTOM", "EWD"}) {
            stage.addChild(displays.createDisplay(id));
            bindScreenRows(table_.find(id)->elements, *displays.find(id), "EISII");
        }
    }

    // Goes through the table row as a drill command does, with value and time passed as text. The
    // frame that follows lets the display take the command in before the caller reads anything.
    // The name must belong to a row of that screen, because the result of the search is
    // dereferenced at once.
    void send(const QString& screen, const QString& name, const QString& word, double value,
              double time) {
        KvoTrainerController::initialiseScreenElementData(
            *findRow(table_.find(screen)->elements, name), word,
            {{"value", toText(value)}, {"time", toText(time)}});
        nextFrame();
    }

    template <typename T>
    T& at(const QString& screen, const QString& name) {
        // The display must be one that the constructor created, and the part must exist with type
        // T, as neither pointer is checked.
        return *displays.find(screen)->findDescendant<T>(name);
    }

    ControllableScreenObjectMapping table_;
    DisplayManager displays{AircraftVariant::EISII};
};

// Joins the digits before and after the point when they stand in separate fields: 103. and 5 are
// read as 103.5. A dial with only one of the fields gives the number in that field.
double digitsOf(const Sprite& dial) {
    QString digits;
    for (const char* name : {"txt1", "txt2"})
        if (const auto* field = dial.findDescendant<TextField>(name))
            digits += field->text();
    return toNumber(digits);
}

// Whatever a gauge tells others, or keeps for its next movement, is what it shows: from its
// creation on, after a jump or in a movement, and when Restart cuts a movement or puts it back.
TEST_F(ReportingScreens, EveryReportedValueIsTheShownOne) {
    // One reporter under test: how to move its gauge, what it tells others, and the same quantity
    // read back from the drawing.
    struct Gauge {
        const char* name;
        std::function<void(double value, double time)> move;
        std::function<double()> reported;
        std::function<double()> shown;
    };
    auto& pfd = dynamic_cast<PfdDisplay&>(*displays.find("CAPT_PFD"));
    auto& altimeter = at<AltimeterTape>("CAPT_PFD", "altimeter_tape");
    auto& speedTape = at<PfdSpeedTapeGauge>("CAPT_PFD", "speed_tape");
    auto& vsi = at<PfdVSIGauge>("CAPT_PFD", "vsi");
    auto& egt = at<RotaryPointer>("EWD", "eng1_egt_gauge");
    auto& n1 = at<RotaryPointer>("EWD", "eng1_n1_gauge");
    auto& dme = at<RotaryPointer>("CAPT_PFD", "ILS_DME");
    // Reported altitudes are whole feet rounded down, so a tape drawn at 1234.5 ft must report
    // 1234. The small addition keeps a position that reads back as 1233.9999999 from dropping to
    // 1233.
    const auto shownFeet = [&] {
        return std::floor(altitudeScale::feetAt(altimeter.altNumbers.y()) + 1e-6);
    };
    // Reported speeds carry two decimals, so the speed read back from the tape is rounded alike:
    // 123.456 becomes 123.46.
    const auto shownKnots = [&] {
        return roundHalfUp(speedScale::knotsAt(speedTape.y()) * 100) / 100;
    };
    const auto moves = [&](const QString& screen, const QString& name, const QString& word) {
        // The names are captured by copy, because the returned function is called long after the
        // arguments of moves are gone.
        return [=, this](double value, double time) { send(screen, name, word, value, time); };
    };
    const auto altitude = moves("CAPT_PFD", "altimeter_tape", "altiPosition");
    const auto speed = moves("CAPT_PFD", "speed_tape", "position");
    // The needle gives an angle and not a number, so the reported vertical speed is turned into an
    // angle by the same scale. Taking the remainder by 360 makes equal directions compare equal:
    // 350 and -10 both give -10.
    const VerticalSpeedScale scale = VerticalSpeedScale::of(AircraftVariant::EISII);
    // The three altitude rows move the same tape and differ only in whom they ask, and so do the
    // three speed rows.
    const std::vector<Gauge> gauges = {
        {"altimeter tape", altitude, [&] { return altimeter.getCurrentPosition(); }, shownFeet},
        {"PFD's altitude", altitude, [&] { return pfd.math_ALT(); }, shownFeet},
        {"air data's altitude", altitude, [&] { return displays.mathCapt.ALT(); }, shownFeet},
        {"speed tape", speed, [&] { return speedTape.speedTapeIAS(); }, shownKnots},
        {"PFD's speed", speed, [&] { return pfd.math_IAS(); }, shownKnots},
        {"air data's speed", speed, [&] { return displays.mathCapt.IAS(); }, shownKnots},
        {"vertical speed", moves("CAPT_PFD", "vsi", "pointerPosition"),
         [&] { return std::remainder(scale.needleAngle(vsi.currentValue()), 360); },
         [&] { return std::remainder(vsi.findDescendant("pointer")->rotation(), 360); }},
        {"EGT", moves("EWD", "eng1_egt_gauge", "pointerPosition"),
         [&] { return egt.currentValue(); }, [&] { return digitsOf(egt); }},
        {"N1", moves("EWD", "eng1_n1_gauge", "pointerPosition"), [&] { return n1.currentValue(); },
         [&] { return digitsOf(n1); }},
        {"DME", moves("CAPT_PFD", "ILS_DME", "pointerPosition"), [&] { return dme.currentValue(); },
         [&] { return digitsOf(dme); }},
    };
    struct Case {
        const char* name;
        std::function<void(const Gauge&)> happen;
    };
    const Case cases[] = {
        {"creation", [](const Gauge&) {}},
        {"jump", [](const Gauge& gauge) { gauge.move(1234.5, 0); }},
        {"movement",
         [](const Gauge& gauge) {
             // Read 0.7 s into a 2 s movement, so the reported value has to follow the drawing on
             // its way and not run ahead to the target.
             gauge.move(8000, 2);
             wait(0.7);
         }},
        {"movement cut by Restart",
         [this](const Gauge& gauge) {
             gauge.move(1800, 2);
             wait(0.7);
             displays.resetAllDisplays();
             // The cut movement had 1.3 s left. Waiting 2 s outlasts it, so a movement that went
             // on after the reset would be noticed.
             wait(2);
         }},
        {"reset",
         [this](const Gauge& gauge) {
             gauge.move(250, 0);
             wait(0.1);
             // Nothing is waited for after this reset, so report and drawing must already agree
             // when it returns.
             displays.resetAllDisplays();
         }},
    };
    // The cases form the outer loop so that all gauges are read at creation before any is moved.
    // The other way round, the second altitude row would find the tape already moved by the first.
    for (const Case& happening : cases)
        for (const Gauge& gauge : gauges) {
            happening.happen(gauge);
            EXPECT_NEAR(gauge.reported(), gauge.shown(), 1e-9)
                << gauge.name << " after " << happening.name;
        }
}

} // namespace
} // namespace a320
