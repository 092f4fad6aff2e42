/*
 * Drives the PFD, the ND and the bottom strip with the names and command words of a drill, and
 * reads back what they show. The Cockpit helper binds the mapping rows to real displays; each send
 * hands a command to the controller and steps the clock once, and its readers return texts,
 * positions or rendered pixels. Many checks use a common reference line: a tape is moved to a
 * value, and the number found at that line must be the value. Speed and altitude also feed the air
 * data of their side, which the ND and the strip show, so the later tests follow a value from tape
 * to text.
 */
#include "core/event_dispatch.h"
#include "displays/display_manager.h"
#include "displays/drawings/nd.h"
#include "displays/drawings/pfd.h"
#include "displays/gauges/altimeter_tape.h"
#include "displays/gauges/pfd_speed_tape_gauge.h"
#include "driver/inspection.h"
#include "mapping/binding.h"
#include "mapping/kvo_trainer_controller.h"
#include "mapping/name_tables.h"
#include "stage/stage.h"
#include "support/printers.h"

#include <QGraphicsScene>
#include <QPainter>
#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::ElementsAre;

/// Both pilots' displays and the bottom strip, worked by the names and commands of a drill.
class Cockpit {
public:
    // The display has to be on the stage and created before its rows are bound, since binding
    // searches the display for the object each row names. Only the captain's PFD and ND, those of
    // the FO and the strip exist here.
    explicit Cockpit(AircraftVariant variant = AircraftVariant::EISII) : displays(variant) {
        for (const char* id : {"CAPT_PFD", "CAPT_ND", "FO_PFD", "FO_ND", "BOTTOM"}) {
            stage_.addChild(displays.createDisplay(id));
            bindScreenRows(rows(id), *displays.find(id), variantName(variant));
        }
    }

    std::vector<MappingRow>& rows(const QString& screen) { return table_.find(screen)->elements; }

    /// Lets one frame pass, in which a command without a delay acts.
    void send(const QString& name, const QString& word, const Record& parameters,
              const QString& screen = "CAPT_PFD") {
        // The command takes the same way as one from a drill, from row to bound object, so a wrong
        // name in the mapping table is noticed too. The name has to exist in the rows of the given
        // screen, because the result of the search is used at once.
        KvoTrainerController::initialiseScreenElementData(*findRow(rows(screen), name), word,
                                                          parameters);
        Clock::instance().step();
    }

    // Without a time the element jumps, and it has arrived when this returns. With a time only the
    // first frame of the movement has passed.
    void position(const QString& name, double value, double time = 0) {
        send(name, "position", {{"value", toText(value)}, {"time", toText(time)}});
    }

    // The altimeter answers to a command word of its own, so position cannot be used for it.
    void altitude(double feet, double time = 0, const QString& screen = "CAPT_PFD") {
        send("altimeter_tape", "altiPosition", {{"value", toText(feet)}, {"time", toText(time)}},
             screen);
    }

    void verticalSpeed(double value) { send("vsi", "pointerPosition", {{"value", toText(value)}}); }

    /// The path starts at the display.
    template <typename T = DisplayObject>
    T& at(const QString& path, const QString& screen = "CAPT_PFD") {
        DisplayObject* object = displays.find(screen);
        // Each part of the path is searched at any depth below the one before. This picks a wheel
        // inside altGreenNumbers, for example, when the same short name is used elsewhere on the
        // display. A reference cast throws if the object has another type.
        for (const QString& name : path.split('/'))
            object = dynamic_cast<Sprite&>(*object).findDescendant(name);
        return dynamic_cast<T&>(*object);
    }

    QString text(const QString& path, const QString& screen = "CAPT_PFD") {
        return at<TextField>(path, screen).text();
    }

    /// The number of a scale that lies nearest to a place of the PFD, and its distance from it.
    std::pair<QString, QPointF> numberNear(const QString& path, QPointF place) {
        // The start distance is beyond any real one, so the first shown text replaces it. If
        // nothing is shown the name stays empty, which no expected number equals.
        std::pair<QString, QPointF> best{{}, {1e9, 1e9}};
        for (const DisplayObject* part :
             CoreHelper::getAllDisplayObjectChildren(at<Sprite>(path))) {
            // The offset runs from the place to the middle of the number, so a positive y means
            // that the number stands below the line.
            const QPointF offset = part->stageBounds().center() - place;
            if (part->shownText() && part->shown() &&
                offset.manhattanLength() < best.second.manhattanLength())
                best = {*part->shownText(), offset};
        }
        return best;
    }

    /// The texts shown within an area of the stage, each with its colour.
    std::vector<std::pair<QString, Colour>> textsIn(const QRectF& area,
                                                    const QString& screen = "CAPT_PFD") {
        std::vector<std::pair<QString, Colour>> found;
        for (const DisplayObject* part :
             CoreHelper::getAllDisplayObjectChildren(*displays.find(screen)))
            if (const auto* field = dynamic_cast<const TextField*>(part);
                field && field->shown() && !field->text().isEmpty() &&
                area.contains(field->stageBounds().center()))
                found.emplace_back(field->text(), field->colour());
        return found;
    }

    /// What the drum's wheels have brought to the reference line.
    QString drum() {
        QString digits;
        for (const QString wheel : {"n1", "n2", "n3", "n4"}) {
            // The reader takes the number nearest to the reference line on each wheel. A wheel
            // with nothing shown adds no digit, so 500 ft reads "500" and not "00500", and a wheel
            // stopped between two numbers gives "?".
            const auto [number, offset] =
                numberNear("altGreenNumbers/" + wheel, {0, pfd::referenceY});
            if (!number.isEmpty())
                digits += std::abs(offset.y()) < 0.01 ? number : "?";
        }
        return digits;
    }

    /// As the window would paint it, so with only the numbers that are in view.
    QImage picture() {
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::black);
        // The displays share one stage and would paint over each other. Those hidden here stay
        // hidden after the picture is taken, so a test that goes on to look at another display has
        // to show it again.
        for (const auto& [id, display] : displays.createdDisplays())
            display->setVisible(id == "CAPT_PFD");
        QPainter painter(&image);
        // Source and target are the same rectangle, so one pixel is one unit of the stage and the
        // constants of the drawings can be used as pixel positions.
        stage_.scene().render(&painter, image.rect(), image.rect());
        return image;
    }

private:
    Stage stage_;
    ControllableScreenObjectMapping table_;

public:
    // Being declared last, the manager is built after the stage and the table and destroyed before
    // them, so its displays leave a stage that still exists.
    DisplayManager displays;
};

void wait(double seconds) {
    Clock::instance().advance(seconds);
}

/// The payloads of an event of the captain's PFD.
struct Reports : QObject {
    // Listening starts here, so commands sent earlier leave no values. The cast throws if an event
    // of this type ever carries something other than a double.
    Reports(Cockpit& cockpit, EventType type) {
        cockpit.displays.find("CAPT_PFD")->on(type, this, [this](EventDispatch& event) {
            values.push_back(std::any_cast<double>(event.params));
        });
    }

    std::vector<double> values;
};

int whitePixels(const QImage& image, const QRectF& area) {
    const QRect rect = area.toRect();
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, so the loops include them.
    // Green is not looked at, and magenta would therefore count as well.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += qRed(image.pixel(x, y)) > 170 && qBlue(image.pixel(x, y)) > 170;
    return count;
}

int magentaPixels(const QImage& image, const QRectF& area) {
    const QRect rect = area.toRect();
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Magenta differs from white only in its weak green.
            count += qRed(pixel) > 170 && qBlue(pixel) > 170 && qGreen(pixel) < 100;
        }
    return count;
}

TEST(FlightDisplays, HaveADrawingForEveryNameAndStartWithoutFlags) {
    for (const AircraftVariant variant : allVariants) {
        Cockpit cockpit(variant);
        for (const char* screen : {"CAPT_PFD", "CAPT_ND", "FO_PFD", "FO_ND"}) {
            for (const MappingRow& row : cockpit.rows(screen)) {
                const QString& name = row.xmlData.name;
                SCOPED_TRACE(name.toStdString());
                ASSERT_TRUE(row.bound());
                // The selected altitude has no text until one is selected.
                EXPECT_EQ(row.object()->bounds().isEmpty(), name == "altitude_marker_number");
                // A name with any of these parts is taken for a flag or cover, which has to be
                // hidden until a drill calls for it.
                const bool flag = name.contains("cover") || name.contains("red_") ||
                                  name.contains("blank") || name.contains("AMBER");
                EXPECT_FALSE(flag && row.object()->visible());
            }
        }
    }
}

TEST(FlightDisplays, PaintTheNumbersThatHaveMovedIntoView) {
    Cockpit cockpit;
    // These values lie far from the rest positions, so the numbers checked below started outside
    // the view. A painter that keeps an old list of visible parts would leave them out.
    cockpit.position("speed_tape", 140);
    cockpit.altitude(20200);
    cockpit.position("di", 450);
    const QImage picture = cockpit.picture();
    // The tape stands at 20200 ft. The number 200, for 20000 ft, is two hundreds lower and so two
    // steps of the scale below the reference line.
    const double label200 = pfd::referenceY + 2 * altitudeScale::footPointDistance;
    EXPECT_GT(whitePixels(picture, centred({12, pfd::referenceY}, 20, 10)), 20);
    EXPECT_GT(whitePixels(picture, centred({237, label200}, 20, 10)), 20);
    EXPECT_GT(whitePixels(picture, centred({pfd::sphereCentre.x(), 296}, 8, 6)), 4);
    // The tape is many screens long, and none of it may show beyond its window.
    EXPECT_EQ(whitePixels(picture, {0, 40, 45, pfd::tapeTop - 43}), 0);
}

/// The rows of an area that hold a pixel with some white in it, over the sky or the earth.
std::vector<int> paleRows(const QImage& image, const QRectF& area) {
    // The limit of 90 is much lower than the one for white, because a thin line drawn over the
    // blue or the brown is blended with it.
    const QRect rect = area.toRect();
    std::vector<int> rows;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qRed(image.pixel(x, y)) > 90 && qBlue(image.pixel(x, y)) > 90) {
                rows.push_back(y);
                // One pale pixel is enough for a row, so it is listed once.
                break;
            }
    return rows;
}

TEST(FlightDisplays, NoFixedLineCrossesTheAttitudeSphere) {
    // Beside the pitch numbers, where only the horizon and the aircraft's wings run across.
    constexpr double y = pfd::sphereCentre.y();
    // The aircraft's wings cover from 4 above the centre of the sphere to 11 below it, and pale
    // rows there are expected at any pitch.
    const auto onWings = [](int row) { return row >= y - 4 && row <= y + 11; };
    for (const char* pitch : {"", "10", "-10"}) {
        SCOPED_TRACE(pitch);
        Cockpit cockpit;
        // The empty entry sends no command and tests the attitude at the start. Converted to a
        // number it gives 0, so the horizon is then expected at its level place.
        if (*pitch)
            cockpit.send("ah", "position", {{"value", pitch}});
        wait(0);
        const double horizon =
            y + attitudeScale::levelY - attitudeScale::horizonY(QString(pitch).toDouble());
        const QImage picture = cockpit.picture();
        // The strips cover 54 to 44 units left of the centre and 44 to 54 right of it, one on each
        // side of the pitch numbers.
        for (const double x : {-54, 44})
            for (const int row : paleRows(picture, {pfd::sphereCentre.x() + x, y - 70, 10, 140}))
                EXPECT_TRUE(std::abs(row - horizon) < 2.5 || onWings(row)) << row;
    }
}

TEST(SpeedTape, ShowsTheSpeedAndEachMarkAtTheReferenceLine) {
    Cockpit cockpit;
    for (const double knots : {100, 140, 300}) {
        // Sending every mark to the speed of the tape must bring them all to the reference line,
        // whatever that speed is.
        for (const char* name : {"speed_tape", "speed_bug", "vls", "alpha_prot", "alpha_max",
                                 "high_speed_barbers_pole"})
            cockpit.position(name, knots);
        const auto [number, offset] = cockpit.numberNear("speed_tape", {12, pfd::referenceY});
        EXPECT_EQ(number, toText(knots));
        EXPECT_NEAR(offset.y(), 0, 0.01);
        EXPECT_NEAR(cockpit.at("speed_bug").stageBounds().center().y(), pfd::referenceY, 0.01);
        // The two kinds of band meet the line with opposite edges: these three begin there and
        // reach down to lower speeds, while the barber's pole ends there and reaches up to higher
        // ones.
        for (const char* band : {"vls", "alpha_prot", "alpha_max"})
            EXPECT_NEAR(cockpit.at(band).stageBounds().top(), pfd::referenceY, 0.8) << band;
        EXPECT_NEAR(cockpit.at("high_speed_barbers_pole").stageBounds().bottom(), pfd::referenceY,
                    0.01);
    }
    // This is the pole's place after the last round, at 300 kt, measured within the tape and not
    // on the stage.
    EXPECT_NEAR(cockpit.at("high_speed_barbers_pole").y(), 359.7, 1e-9);
}

TEST(SpeedTape, ReportsItsWayAndGivesWayAtThirtyKnots) {
    Cockpit cockpit;
    cockpit.position("speed_tape", 30);
    EXPECT_FALSE(cockpit.at("speed_tape").visible());
    EXPECT_TRUE(cockpit.at("speed_tp").visible());

    Reports reports(cockpit, EventDispatch::IAS_POSITION_UPDATE_EVENT);
    // The delay of 9 s is ignored, for the tape has arrived after a wait of 1 s.
    cockpit.send("speed_tape", "position", {{"value", "140"}, {"time", "1"}, {"delay", "9"}});
    cockpit.position("speed_bug", 150, 5);
    cockpit.position("buss", 200);
    // The bug was given a time of 5 s and is at its place two frames later, so it jumps whatever
    // time it is sent.
    EXPECT_DOUBLE_EQ(cockpit.at("speed_bug").y(), 784.7);
    wait(1);
    EXPECT_NEAR(cockpit.at("speed_tape").y(), -808.1912, 1e-4);
    EXPECT_TRUE(cockpit.at("speed_tape").visible());
    EXPECT_FALSE(cockpit.at("speed_tp").visible());
    // The thirtieth report is 85, which is halfway from 30 to 140. The 61 values are those of the
    // frames and a closing one, so the last is exactly the commanded speed.
    ASSERT_EQ(reports.values.size(), 61U);
    EXPECT_EQ(reports.values[29], 85);
    EXPECT_EQ(reports.values.back(), 140);

    cockpit.send("speed_bug", "gotoFrame", {{"value", "SELECTED"}});
    EXPECT_EQ(cockpit.at<Clip>("speed_bug").currentFrame(), 2);
}

TEST(SpeedTape, WritesATargetBeyondItsEndsInTheBugsColour) {
    struct Case {
        double knots;
        const char* frame;
        const char* above;
        const char* below;
        Colour colour;
    };
    // The first two areas lie just outside the ends of the tape, where a target out of view is
    // written. The third is the corner beside the upper end, where a piece of the bug could
    // remain.
    const QRectF aboveTape(pfd::speedBand.left(), pfd::tapeTop - 20, 60, 20);
    const QRectF belowTape(pfd::speedBand.left(), pfd::tapeBottom, 60, 12);
    const QRectF windowTop(pfd::speedBand.right(), pfd::tapeTop, 16, 10);
    Cockpit cockpit;
    cockpit.position("speed_tape", 250);
    // The tape stands at 250 kt. A bug at 290 is already out of view and is written above, one at
    // 200 is written below, and one at 260 is still drawn on the tape. With the frame BLANK a
    // target of 300 is not written at all, although it is just as far out as 290.
    for (const Case& expected : {Case{290, "MANAGED", "290", "", Colours::MAGENTA},
                                 Case{330, "MANAGED", "330", "", Colours::MAGENTA},
                                 Case{200, "SELECTED", "", "200", Colours::CYAN},
                                 Case{260, "MANAGED", "", "", Colours::MAGENTA},
                                 Case{300, "BLANK", "", "", Colours::MAGENTA}}) {
        SCOPED_TRACE(expected.knots);
        cockpit.position("speed_bug", expected.knots);
        cockpit.send("speed_bug", "gotoFrame", {{"value", expected.frame}});
        for (const auto& [area, text] :
             {std::pair{aboveTape, expected.above}, {belowTape, expected.below}}) {
            const auto written = cockpit.textsIn(area);
            if (*text)
                EXPECT_THAT(written, ElementsAre(std::pair{QString(text), expected.colour}));
            else
                EXPECT_THAT(written, testing::IsEmpty());
        }
        // No part of the bug is left at the window's edge.
        if (*expected.above) {
            EXPECT_EQ(magentaPixels(cockpit.picture(), windowTop), 0);
        }
    }
    // The still scale of low speeds has no bug.
    cockpit.send("speed_bug", "gotoFrame", {{"value", "MANAGED"}});
    // The bug still stands at 300 from the last case. At 20 kt the tape has given way to the still
    // scale, and the target is written above that one too.
    cockpit.position("speed_tape", 20);
    EXPECT_THAT(cockpit.textsIn(aboveTape),
                ElementsAre(std::pair{QString("300"), Colours::MAGENTA}));
    // Once the tape has come to it, the bug is drawn again.
    cockpit.position("speed_tape", 300);
    EXPECT_THAT(cockpit.textsIn(aboveTape), testing::IsEmpty());
    EXPECT_GT(magentaPixels(cockpit.picture(),
                            centred({pfd::speedBand.right() + 8, pfd::referenceY}, 12, 12)),
              10);
}

TEST(SpeedTape, WritesTheDecisionSpeedAboveItWhileItIsAhead) {
    struct Case {
        double knots;
        const char* frame;
        bool written;
    };
    const QRectF aboveTape(pfd::speedBand.left(), pfd::tapeTop - 20, 60, 20);
    Cockpit cockpit;
    // The decision speed is 138 kt. At 60 it is ahead and written; at 120 it is only 18 kt away
    // and in view on the tape; at 160 it has been passed. The frame S has no such text, and the
    // last row checks that the text returns when TAKE_OFF does.
    for (const Case& expected :
         {Case{60, "TAKE_OFF", true}, Case{120, "TAKE_OFF", false}, Case{160, "TAKE_OFF", false},
          Case{60, "S", false}, Case{60, "TAKE_OFF", true}}) {
        SCOPED_TRACE(expected.knots);
        cockpit.send("green_speeds", "gotoFrame", {{"value", expected.frame}});
        cockpit.position("speed_tape", expected.knots);
        if (expected.written)
            EXPECT_THAT(cockpit.textsIn(aboveTape),
                        ElementsAre(std::pair{QString("138"), Colours::CYAN}));
        else
            EXPECT_THAT(cockpit.textsIn(aboveTape), testing::IsEmpty());
    }
}

// The time at the waypoint flown to is the time now and the time to fly there.
TEST(NavigationDisplay, GivesTheTimeAtTheWaypointByTheClock) {
    Cockpit cockpit;
    // Ten seconds into a minute, so that no minute turns between the display's last second and
    // the look at it.
    Clock::instance().setUtc(QDateTime(QDate(2026, 6, 1), QTime(12, 0, 10), Qt::UTC));
    const auto eta = [&] {
        return cockpit.text("ND_CLOCK_HOURS", "CAPT_ND") + ":" +
               cockpit.text("ND_CLOCK_MINUTES", "CAPT_ND");
    };
    const auto inSeconds = [](double seconds) {
        // The fraction is dropped, so 24.4 s counts as 24. Only hours and minutes are compared,
        // which makes the difference invisible.
        return Clock::instance().utcNow().addSecs(qint64(seconds)).toString("hh:mm");
    };
    // 4 NM at 240 kt.
    cockpit.position("speed_tape", 250);
    // A little more than a second lets the display's next update take place at the new speed. 4 NM
    // at 240 kt take 4 / 240 x 3600 = 60 s.
    wait(1.1);
    EXPECT_EQ(eta(), inSeconds(60));
    wait(120);
    // Two minutes later the flight time is still 60 s, so time alone does not shorten the
    // distance. The displayed time moves on with the clock.
    EXPECT_EQ(eta(), inSeconds(60));
    // 4 NM at 590 kt.
    cockpit.altitude(10000);
    cockpit.position("speed_tape", 500);
    wait(1);
    EXPECT_EQ(eta(), inSeconds(24.4));
    // At no speed there is no arrival, and dashes stand in place of a time.
    cockpit.position("speed_tape", 0);
    wait(1);
    EXPECT_EQ(eta(), "--:--");
}

TEST(NavigationDisplay, DrawsTheWaypointFlownToWhiteAndTheOthersGreen) {
    struct Case {
        double miles;
        const char* active;
    };
    Cockpit cockpit;
    for (const Case& expected : {Case{0, "ALPHA"}, Case{5, "BRAVO"}, Case{12, "DELTA"}}) {
        SCOPED_TRACE(expected.miles);
        cockpit.send("nd_route", "position", {{"value", toText(expected.miles)}}, "CAPT_ND");
        wait(0);
        int waypoints = 0;
        for (const auto& [name, colour] : cockpit.textsIn(nd::screen, "CAPT_ND")) {
            // Waypoint names are recognised by their form, five characters beginning with a
            // capital, which leaves out the other texts of the display.
            if (name.size() != 5 || !name.front().isUpper())
                continue;
            ++waypoints;
            EXPECT_EQ(colour, name == expected.active ? Colours::WHITE : Colours::GREEN)
                << name.toStdString();
        }
        // With fewer than two names found, either the colour of the active one or that of the
        // others would go unchecked.
        EXPECT_GE(waypoints, 2);
    }
}

TEST(Altimeter, TapeDrumAndMarkAgree) {
    Cockpit cockpit;
    EXPECT_EQ(cockpit.drum(), "000");
    for (const double feet : {35000, 1340, 500, 9980, 10000}) {
        // The mark is sent to the same altitude but stands on whole hundreds, so for 1340 ft it is
        // 40 ft off, or 40 x 0.1889 = 7.6 units. The tolerance of 9.5 is just over half a hundred.
        cockpit.send("altitude_marker_number", "altiPosition", {{"value", toText(feet)}});
        cockpit.altitude(feet, 1);
        // The move takes 1 s, and the rest of the wait lets the wheels settle on whole digits.
        wait(1.6);
        EXPECT_EQ(cockpit.drum(), toText(feet));
        const auto [number, offset] = cockpit.numberNear("holder", {240, pfd::referenceY});
        // The numbers count hundreds and 0.1889 units make a foot. At 1340 ft a 13 would stand
        // 7.556 units below the line, and 1300 + 7.556 / 0.1889 gives 1340 again.
        EXPECT_NEAR(number.toInt() * 100 + offset.y() / 0.1889, feet, 0.1);
        // The mark stands at whole hundreds.
        EXPECT_NEAR(cockpit.at("altitude_marker").stageBounds().center().y(), pfd::referenceY,
                    toInt(feet) % 100 == 0 ? 0.01 : 9.5);
    }
}

TEST(Altimeter, EndsOnExactlyTheCommandedAltitude) {
    Cockpit cockpit;
    Reports reports(cockpit, EventDispatch::ALT_POSITION_UPDATE_EVENT);
    // Steps of 137 ft reach hundreds of altitudes with changing last digits, so a rounding error
    // at any of them would be seen. A jump reports twice, and both reports must be the whole
    // commanded number.
    for (int feet = 0; feet <= 43000; feet += 137) {
        reports.values.clear();
        cockpit.altitude(feet);
        ASSERT_THAT(reports.values, ElementsAre(feet, feet));
    }
}

TEST(Altimeter, WheelsTakeTheShortWayBetweenNineAndZero) {
    Cockpit cockpit;
    cockpit.altitude(9990);
    wait(0.6);
    cockpit.altitude(10000);
    // One frame after the command the wheel already stands at its zero, and the leading digit,
    // hidden below 10000 ft, is visible.
    EXPECT_EQ(cockpit.at("altGreenNumbers/n2").y(), 0);
    EXPECT_TRUE(cockpit.at("altGreenNumbers/n1").visible());
    cockpit.altitude(9990);
    // A digit is 15.9 high. Just after leaving 10000 ft the wheel stands beyond 9.5 digits, so it
    // comes to nine from the side of ten and does not roll back through the digits between.
    EXPECT_GT(cockpit.at("altGreenNumbers/n2").y(), 9.5 * 15.9);
    EXPECT_FALSE(cockpit.at("altGreenNumbers/n1").visible());
}

TEST(Altimeter, AResetStopsItAndLeavesTheNextDrillsAltitudeAlone) {
    Cockpit cockpit;
    cockpit.verticalSpeed(1500);
    cockpit.altitude(8000, 2);
    wait(1);
    // The reset falls in the middle of a 2 s climb. The waits afterwards run past the time at
    // which the old movement would have ended, so one still alive would pull the tape away from
    // zero or from 35000.
    cockpit.displays.resetAllDisplays();
    wait(0.3);
    EXPECT_EQ(cockpit.drum(), "000");
    EXPECT_DOUBLE_EQ(cockpit.at("altNumbers").y(), -8028.25);
    EXPECT_FALSE(cockpit.at("vsiCounter").visible());
    cockpit.altitude(35000);
    wait(2);
    EXPECT_EQ(cockpit.drum(), "35000");
}

// The drum has neither a sign nor a sixth digit: an altitude beyond the scale stops at its end,
// and the tape reports where it stopped.
TEST(Altimeter, StopsAtTheEndsOfItsScale) {
    Cockpit cockpit;
    const auto& tape = cockpit.at<AltimeterTape>("altimeter_tape");
    // Altitudes beyond either end are cut to 43000 and 0, and even 1e308 does not upset the next
    // move, as 42000 after -500 shows.
    for (const auto& [feet, drum] :
         {std::pair{150000.0, "43000"}, {-500.0, "000"}, {42000.0, "42000"}, {1e308, "43000"}}) {
        cockpit.altitude(feet, 1);
        wait(1.5);
        EXPECT_EQ(cockpit.drum(), drum) << feet;
        EXPECT_EQ(tape.getCurrentPosition(), toNumber(drum)) << feet;
    }
}

// An ease that swings past its target stops at the end of the scale, as a jump there does, and
// what the tape reports follows what it shows all the way.
TEST(FlightDisplays, NoEaseTakesATapeBeyondItsScale) {
    struct Case {
        const char* element;
        const char* word;
        double from;
        double to;
        const char* ease;
        double lowest;
        double highest;
    };
    // The first row overshoots 42500 and is held at 43000. In the third the ease first draws back
    // from its start, which already is the end of the scale, so it cannot rise. The speed tape is
    // held at 520 and at 0 in the same way.
    for (const Case& expected : {
             Case{"altimeter_tape", "altiPosition", 0, 42500, "Back.easeOut", 0, 43000},
             Case{"altimeter_tape", "altiPosition", 42500, 300, "Elastic.easeOut", 0, 42500},
             Case{"altimeter_tape", "altiPosition", 43000, 40000, "Back.easeIn", 40000, 43000},
             Case{"speed_tape", "position", 100, 500, "Back.easeOut", 100, 520},
             Case{"speed_tape", "position", 300, 10, "Elastic.easeOut", 0, 300},
         }) {
        SCOPED_TRACE(std::string(expected.element) + " " + expected.ease);
        Cockpit cockpit;
        const bool altitude = QString(expected.element) == "altimeter_tape";
        const auto& tape = cockpit.at<AltimeterTape>("altimeter_tape");
        const auto& speedTape = cockpit.at<PfdSpeedTapeGauge>("speed_tape");
        const auto shown = [&] {
            // Converting a position back into feet can fall a hair below the whole number, and the
            // small addition keeps floor from losing a foot. Knots are compared in hundredths.
            return altitude ? std::floor(altitudeScale::feetAt(tape.altNumbers.y()) + 1e-6)
                            : roundHalfUp(speedScale::knotsAt(speedTape.y()) * 100) / 100;
        };
        const auto reported = [&] {
            return altitude ? cockpit.displays.mathCapt.ALT() : cockpit.displays.mathCapt.IAS();
        };
        cockpit.send(expected.element, expected.word, {{"value", toText(expected.from)}});
        cockpit.send(expected.element, expected.word,
                     {{"value", toText(expected.to)}, {"time", "4"}, {"ease", expected.ease}});
        double lowest = expected.from;
        double highest = expected.from;
        // The move takes 4 s, and the frames go on beyond its end so that the final value is
        // checked at rest.
        for (int frame = 0; frame < 300; ++frame) {
            Clock::instance().step();
            lowest = std::min(lowest, shown());
            highest = std::max(highest, shown());
            // The value in the air data must equal what the tape shows in the same frame. An ease
            // cut only on the drawing would still report its overshoot.
            ASSERT_EQ(reported(), shown()) << frame;
        }
        EXPECT_EQ(shown(), expected.to);
        EXPECT_EQ(lowest, expected.lowest);
        EXPECT_EQ(highest, expected.highest);
        if (altitude) {
            // The drum has at least three digits, so its reading is padded to that length. The
            // radio altitude counts from 200 ft, so 300 ft on the tape gives 100, and well above
            // that the field is hidden.
            EXPECT_EQ(cockpit.drum(), toText(expected.to).rightJustified(3, '0'));
            const auto& radio = cockpit.at<TextField>("rad_alt/txt");
            EXPECT_EQ(radio.visible() ? radio.text() : "", expected.to < 2700 ? "100" : "");
        }
    }
}

TEST(Altimeter, RadioAltitudeByHeight) {
    struct Case {
        double height;
        const char* text;
        Colour colour;
        double size;
    };
    Cockpit cockpit;
    const auto& field = cockpit.at<TextField>("rad_alt/txt");
    // The ground lies at 200 ft, so this is a height of 2501, the first one at which the field is
    // hidden.
    cockpit.altitude(2701);
    EXPECT_FALSE(field.visible());
    // A height of 399 reads 400 like the one before, yet already has the other colour and size, so
    // these go by the true height and not by the rounded one. 23 is rounded to 25, 3 stays as it
    // is, and a height below the ground reads 0.
    for (const Case& expected : {Case{2500, "2500", 0x00F556, 11}, Case{400, "400", 0x00F556, 11},
                                 Case{399, "400", 0xFF9900, 13}, Case{23, "25", 0xFF9900, 13},
                                 Case{3, "3", 0xFF9900, 13}, Case{-50, "0", 0xFF9900, 13}}) {
        cockpit.altitude(expected.height + 200);
        EXPECT_TRUE(field.visible());
        EXPECT_EQ(field.text(), expected.text);
        EXPECT_EQ(field.colour(), expected.colour);
        EXPECT_EQ(field.runs().front().format.size, expected.size);
    }
}

TEST(Altimeter, SelectedAltitudeIsWrittenOnItsSideWhileOutOfView) {
    Cockpit cockpit;
    const auto& box = cockpit.at<Clip>("altitude_marker_number");
    cockpit.send("altitude_marker_number", "altiPosition", {{"value", "35000"}});
    // The selection is 700 ft above, too far to be drawn on the tape, so the box appears above it
    // on frame 2. At 34500 the mark itself is in view and the box is hidden; at 35700 the box is
    // below the tape.
    cockpit.altitude(34300);
    EXPECT_THAT(visibleTexts(box), ElementsAre("FL350"));
    EXPECT_EQ(box.currentFrame(), 2);
    EXPECT_LT(box.stageBounds().center().y(), pfd::tapeTop);
    cockpit.altitude(34500);
    EXPECT_FALSE(box.visible());
    cockpit.altitude(35700);
    EXPECT_TRUE(box.visible());
    EXPECT_GT(box.stageBounds().center().y(), pfd::tapeBottom);

    // With QNH the readout is in feet, whereas the mark on the tape keeps writing hundreds, so
    // 3000 appears there as 30.
    cockpit.send("pressure_setting", "gotoFrame", {{"value", "QNH"}});
    cockpit.send("altitude_marker_number", "altiPosition", {{"value", "3000"}});
    EXPECT_THAT(visibleTexts(box), ElementsAre("3000"));
    EXPECT_EQ(cockpit.text("altitude_marker/txt1"), "30");
}

// Whichever comes first, the selection or the pressure setting, the readout says the selection in
// the setting's terms, within what can be selected.
TEST(Altimeter, TheSelectedAltitudeFollowsThePressureSettingAndFitsItsBox) {
    struct Case {
        const char* setting;
        const char* selected;
        const char* shown;
    };
    Cockpit cockpit;
    // The rows run on from each other, and a null leaves that command out. So the second row only
    // changes the setting, and FL350 has to turn into 35000 without a new selection. Selections
    // are held between 0 and 49000 ft: 1e9 gives FL490 and -500 gives FL0.
    for (const Case& expected : {Case{"STD", "35000", "FL350"}, Case{"QNH", nullptr, "35000"},
                                 Case{"STD", nullptr, "FL350"}, Case{"QNH", "8000", "8000"},
                                 Case{"STD", "-500", "FL0"}, Case{nullptr, "1e9", "FL490"},
                                 Case{"QNH", nullptr, "49000"}, Case{nullptr, "-500", "0"}}) {
        if (expected.setting)
            cockpit.send("pressure_setting", "gotoFrame", {{"value", expected.setting}});
        if (expected.selected)
            cockpit.send("altitude_marker_number", "altiPosition", {{"value", expected.selected}});
        wait(0.1);
        EXPECT_EQ(cockpit.text("altitude_marker_number/txt1"), expected.shown)
            << (expected.setting ? expected.setting : "") << " "
            << (expected.selected ? expected.selected : "");
    }
}

TEST(Altimeter, ANewSelectionTakesItsSideAtOnce) {
    struct Case {
        const char* selected;
        bool shown;
        int frame;
    };
    Cockpit cockpit;
    const auto& box = cockpit.at<Clip>("altitude_marker_number");
    // The aircraft stays at 10000 ft from here on, so the side can only follow from the selection
    // and not from a movement of the tape.
    cockpit.altitude(10000);
    // Frame 2 is for a selection above and frame 1 for one below. 10300 is within view, so its box
    // is hidden, but the frame has changed from 1 to 2 all the same.
    for (const Case& expected : {Case{"12000", true, 2}, Case{"9000", true, 1},
                                 Case{"10300", false, 2}, Case{"14000", true, 2}}) {
        cockpit.send("altitude_marker_number", "altiPosition", {{"value", expected.selected}});
        EXPECT_EQ(box.visible(), expected.shown) << expected.selected;
        EXPECT_EQ(box.currentFrame(), expected.frame) << expected.selected;
    }
}

TEST(Altimeter, TheSelectedAltitudeIsWholeOnTheTapeOrWrittenBesideIt) {
    Cockpit cockpit;
    const auto& box = cockpit.at<Clip>("altitude_marker_number");
    cockpit.send("altitude_marker_number", "altiPosition", {{"value", "10000"}});
    // The offsets cross both ends of the tape's window in steps of 25 ft, so the places where the
    // mark gives way to the box are passed closely.
    for (int offset = -700; offset <= 700; offset += 25) {
        cockpit.altitude(10000 + offset);
        QRectF drawn;
        for (const DisplayObject* part :
             CoreHelper::getAllDisplayObjectChildren(cockpit.at<Sprite>("altitude_marker")))
            if (part->shown() && !part->bounds().isEmpty())
                drawn |= part->stageBounds();
        // If no part of the mark is shown, the box has to stand in for it. Otherwise the mark must
        // lie wholly within the window, with half a unit of play, so a mark cut at the edge fails.
        if (drawn.isEmpty()) {
            EXPECT_TRUE(box.visible()) << offset;
        } else {
            EXPECT_GE(drawn.top(), pfd::tapeTop - 0.5) << offset;
            EXPECT_LE(drawn.bottom(), pfd::tapeBottom + 0.5) << offset;
        }
    }
}

TEST(VerticalSpeed, NeedleCounterAndColour) {
    struct Case {
        double value;
        double angle;
        double counterY;
        const char* counter;
        Colour colour = Colours::GREEN;
    };
    const auto check = [](AircraftVariant variant, std::initializer_list<Case> cases) {
        // The cases of a variant share one cockpit, so each movement starts from the value of the
        // case before.
        Cockpit cockpit(variant);
        for (const Case& expected : cases) {
            SCOPED_TRACE(expected.value);
            cockpit.verticalSpeed(expected.value);
            const DisplayObject& needle = cockpit.at("vsi/pointer");
            const DisplayObject& counter = cockpit.at("vsiCounter");
            EXPECT_NEAR(CoreHelper::rotToDeg(needle.rotation()), expected.angle, 1e-9);
            EXPECT_EQ(needle.tintInForce(), expected.colour);
            EXPECT_NEAR(counter.y(), expected.counterY, 1e-9);
            EXPECT_EQ(counter.visible() ? cockpit.text("vsiCounter/txt") : "", expected.counter);
        }
    };
    // Level is 180 degrees and a climb turns the needle further. The counter gives hundreds: 725
    // reads 7 and -5975 reads 60, without a sign. Above 6000 either way needle and counter stop at
    // the end of the scale and turn amber, with the counter at 99 at most. A rate of 100 shows no
    // number.
    check(AircraftVariant::ENH, {{-100, 173, 79.2, ""},
                                 {700, 223, 29.4, "7"},
                                 {725, 224, 28.2, "7"},
                                 {0, 180, 75, ""},
                                 {-5975, 109.05, 159.35, "60"},
                                 {-6010, 109, 159.5, "60", Colours::AMBER},
                                 {12000, 250, -25, "99", Colours::AMBER}});
    // The same rates have other angles on this variant, because its scale is divided differently.
    check(AircraftVariant::EISI, {{-1500, 120, 136, "15"}, {3000, 244, -14, "30"}});
}

// The counter says what the needle shows, however the needle came there.
TEST(VerticalSpeed, CounterFollowsTheSpeedAfterAJump) {
    struct Case {
        double from;
        double to;
        const char* counter;
    };
    // The counter rounds to the nearest hundred, so 1520 reads 15 and both 1550 and -1550 read 16.
    // 180 would round to 2 but shows nothing, while 200 does show 2, so the limit is applied to
    // the rate itself.
    for (const Case& expected :
         {Case{1500, 150, ""}, Case{0, 1550, "16"}, Case{0, 1520, "15"}, Case{0, -1550, "16"},
          Case{1500, 180, ""}, Case{0, 200, "2"}, Case{-900, 475, "5"}, Case{2000, 0, ""}}) {
        SCOPED_TRACE(expected.to);
        // A new cockpit for each case leaves the first rate as the only history that could
        // influence the second.
        Cockpit cockpit;
        cockpit.verticalSpeed(expected.from);
        cockpit.verticalSpeed(expected.to);
        const DisplayObject& counter = cockpit.at("vsiCounter");
        EXPECT_EQ(counter.visible() ? cockpit.text("vsiCounter/txt") : "", expected.counter);
    }
}

TEST(VerticalSpeed, NeedlePointsAtItsNumber) {
    for (const AircraftVariant variant : allVariants) {
        Cockpit cockpit(variant);
        for (const double value : {-2000, -1000, 1000, 2000}) {
            cockpit.verticalSpeed(value);
            const DisplayObject& needle = cockpit.at("vsi/pointer");
            const QRectF window = needle.parent()->mask().boundingRect();
            QPointF tip;
            // Two points along the needle's own axis define a line, which is extended until it
            // meets the left edge of the window. intersects fills in the point even when it lies
            // outside the short segment, so the result is where the needle ends to the eye.
            QLineF(needle.toStage({}), needle.toStage({1, 0}))
                .intersects({window.topLeft(), window.bottomLeft()}, &tip);
            // The numbers stand left of the window, so the search is centred 7 units beyond the
            // tip. They count thousands, hence the division.
            const auto [number, offset] = cockpit.numberNear("vsi", tip - QPointF(7, 0));
            EXPECT_EQ(number, toText(std::abs(value) / 1000));
            EXPECT_NEAR(offset.y(), 0, 0.01);
            // y grows downwards, so a climb has its tip at a smaller y than the reference line.
            EXPECT_EQ(tip.y() < pfd::referenceY, value > 0);
        }
    }
}

TEST(Indicators, MoveByTheirOwnRules) {
    struct Case {
        const char* name;
        const char* value;
        double place;
    };
    Cockpit cockpit;
    // In order: a command that is ignored leaves the place of the one before.
    for (const Case& expected : std::initializer_list<Case>{{"fd_pitch_bar", "10", 136.8},
                                                            {"fd_pitch_bar", "0", 178},
                                                            {"fd_roll_bar", "-10", 219.8},
                                                            {"fd_roll_bar", "11", 219.8},
                                                            {"fd_roll_bar", "x", 219.8},
                                                            {"ah", "-10", 107.5},
                                                            {"ah", "0", 107.5},
                                                            {"ah", "12", 107.5},
                                                            {"gs_bug", "10", -3.6},
                                                            {"gs_bug", "-10", 96},
                                                            {"loc_bug", "10", 9.4},
                                                            {"loc_bug", "0", 59.3},
                                                            {"loc_bug", "-10", 109.5},
                                                            {"loc_bug", "x", 109.5},
                                                            {"speed_trend_up", "40", 180},
                                                            {"speed_trend_up", "50", 279},
                                                            {"speed_trend_down", "-40", 182},
                                                            {"speed_trend_down", "x", 82},
                                                            {"di", "350", -1020},
                                                            {"di", "x", -1020},
                                                            {"nd_route", "5", 37.3},
                                                            {"nd_route", "-5", 37.3},
                                                            {"nd_route", "20", -332.7}}) {
        const QString name = expected.name;
        const QString screen = name == "nd_route" ? "CAPT_ND" : "CAPT_PFD";
        cockpit.send(name, "position", {{"value", expected.value}}, screen);
        // For a name of two letters the part that moves lies inside an object of the same name, so
        // the path repeats it.
        const auto& moved = cockpit.at(name.size() == 2 ? name + '/' + name : name, screen);
        // Two of the elements move sideways and are measured in x, the others in y. What counts as
        // ignored differs too: an "x" leaves the loc_bug where it was but puts speed_trend_down at
        // 82. The route does not go back for -5, and from 5 to 20 it moves 370 units.
        EXPECT_NEAR(name == "di" || name == "loc_bug" ? moved.x() : moved.y(), expected.place, 1e-9)
            << expected.name << ' ' << expected.value;
    }
}

TEST(Indicators, OnlySomeWaitForTheirDelay) {
    Cockpit cockpit;
    // All three get a time of 1 s and a delay of 2 s, and the checks that follow show which of
    // them waits.
    for (const char* name : {"fd_pitch_bar", "speed_trend_up", "di"})
        cockpit.send(name, "position", {{"value", "10"}, {"time", "1"}, {"delay", "2"}});
    EXPECT_NEAR(cockpit.at("di/di").x(), -29.14, 0.01);
    wait(1.5);
    // This is already the final place: 40 kt moved the arrow 99 units from 279, so 10 kt move it
    // 24.75. The pitch bar has not stirred yet, and arrives only after delay and time have both
    // passed.
    EXPECT_DOUBLE_EQ(cockpit.at("speed_trend_up").y(), 254.25);
    EXPECT_EQ(cockpit.at("fd_pitch_bar").y(), 178);
    wait(1.5);
    EXPECT_DOUBLE_EQ(cockpit.at("fd_pitch_bar").y(), 136.8);
}

TEST(Indicators, AgreeWithTheirScales) {
    Cockpit cockpit;
    for (const double degrees : {10, -10}) {
        cockpit.position("ah", degrees);
        const auto [number, offset] = cockpit.numberNear("ah", pfd::sphereCentre);
        EXPECT_EQ(number, "10");
        EXPECT_NEAR(offset.y(), 0, 0.01);
        EXPECT_EQ(cockpit.at("ah/ah").toStage({}).y() > pfd::referenceY, degrees > 0);
    }
    // Values outside one turn are brought into it: 800 - 720 = 80, which reads 8, and -90 becomes
    // 270. 360 has to read 0 and not 36.
    for (const auto& [heading, shown] :
         {std::pair{270, "27"}, {360, "0"}, {-90, "27"}, {800, "8"}}) {
        cockpit.position("di", heading);
        const auto [number, offset] = cockpit.numberNear("di", pfd::headingBand.center());
        EXPECT_EQ(number, shown);
        EXPECT_NEAR(offset.x(), 0, 0.01);
    }
    // Both bars cross the centre of the sphere before any command, so their rest places agree with
    // the drawing.
    for (const char* bar : {"fd_pitch_bar", "fd_roll_bar"})
        EXPECT_EQ(cockpit.at(bar).stageBounds().center(), pfd::sphereCentre);
    cockpit.position("fd_roll_bar", 10);
    EXPECT_EQ(cockpit.at("fd_roll_bar").stageBounds().center(),
              pfd::sphereCentre + QPointF(41.2, 0));
}

TEST(FlightDisplays, PlayedClipsComeToRest) {
    Cockpit cockpit;
    cockpit.send("fma2_box", "play", {});
    cockpit.send("vfe_next", "play", {});
    cockpit.send("fd_roll_bar", "play", {});
    cockpit.send("fd_pitch_bar", "gotoAndPlay", {{"value", "FLASH_LONG"}});
    // Nine seconds in, the box still shows its frame, and after twelve it is gone. The flashing
    // pitch bar, by contrast, is still drawn once its clip has ended.
    wait(9);
    EXPECT_TRUE(cockpit.at<Clip>("fma2_box").graphics().shown());
    wait(3);
    EXPECT_FALSE(cockpit.at<Clip>("fma2_box").graphics().shown());
    // A played clip does not always end where it began: two are back on frame 1, the others stop
    // on the last frame given here.
    for (const auto& [name, frame] :
         {std::pair{"fma2_box", 1}, {"vfe_next", 1}, {"fd_roll_bar", 100}, {"fd_pitch_bar", 800}}) {
        EXPECT_FALSE(cockpit.at<Clip>(name).playing()) << name;
        EXPECT_EQ(cockpit.at<Clip>(name).currentFrame(), frame) << name;
    }
    EXPECT_TRUE(cockpit.at<Clip>("fd_pitch_bar").graphics().shown());
}

TEST(FlightDisplays, EveryModeHasALabelOfItsOwn) {
    Cockpit cockpit;
    for (const MappingRow& row : cockpit.rows("CAPT_PFD"))
        if (const auto* clip = dynamic_cast<const Clip*>(row.object())) {
            // removeDuplicates returns how many entries it took out, so 0 means that no two frames
            // share a label. With a shared label, a drill's gotoFrame could reach only one of
            // them.
            EXPECT_EQ(clip->labels().removeDuplicates(), 0) << qPrintable(row.xmlData.name);
        }
    cockpit.send("fma2", "gotoFrame", {{"value", "ALT_CRZ"}});
    EXPECT_THAT(visibleTexts(cockpit.at("fma2")), ElementsAre("ALT CRZ"));
}

/// Mach, TAS, GS, SAT and TAT; a hidden Mach is empty and the dashes are "---".
QString airData(Cockpit& cockpit, const QString& side = "CAPT") {
    const auto shown = [&](const QString& name, const QString& screen) {
        const DisplayObject& object = cockpit.at(name, screen);
        // A hidden object still holds its last text, so visibility is asked first and the text of
        // a hidden one is left out.
        return object.visible() ? visibleTexts(object).join("") : QString();
    };
    const QString nd = side + "_ND";
    // The TAS and its dashes are joined without a separator, as one is expected to be hidden while
    // the other shows. If both were visible, the text would match no expected value.
    return QStringList{shown("mach", side + "_PFD"),
                       shown("TAS", nd) + shown("tas_green_dashes", nd), shown("GS", nd),
                       shown("SAT", "BOTTOM"), shown("TAT", "BOTTOM")}
        .join('|');
}

TEST(AirData, FollowsTheTapes) {
    struct Case {
        double knots;
        double feet;
        const char* shown;
        AircraftVariant variant = AircraftVariant::EISII;
    };
    // In these rows the TAS is the IAS plus 2 % for each 1000 ft: 250 kt at 10000 ft give 250 x
    // 1.2 = 300, and GS is 10 less. SAT falls from +15 by 2 for each 1000 ft, so it is -45 at
    // 30000. Speeds beyond the tape count as 520, hence 520 x 1.8 = 936. EISI writes Mach with two
    // digits, and shows .50 where EISII still shows none.
    for (const Case& expected :
         {Case{250, 10000, "|300|290|-05|+07"}, Case{280, 30000, ".761|448|438|-45|-19"},
          Case{264.3, 10000, "|317|307|-05|+08"},
          Case{264.3, 10000, ".50|317|307|-05|+08", AircraftVariant::EISI},
          Case{59.5, 0, "|60|50|+15|+15"}, Case{59.4, 0, "|---|49|+15|+15"},
          Case{0, 250, "|---|0|+15|+15"}, Case{375.2, 30000, "|600|590|-45|+02"},
          Case{375.2, 30000, "|600|590|-45|+02", AircraftVariant::EISI},
          Case{366, 30000, ".995|586|576|-45|+00"},
          Case{366, 30000, ".99|586|576|-45|+00", AircraftVariant::EISI},
          Case{368, 30000, "|589|579|-45|+01"}, Case{1168.8, 40000, "|936|926|-65|+50"},
          Case{1e6, 0, ".786|520|510|+15|+51"}}) {
        Cockpit cockpit(expected.variant);
        cockpit.position("speed_tape", expected.knots);
        cockpit.altitude(expected.feet);
        EXPECT_EQ(airData(cockpit), expected.shown);
    }
}

TEST(AirData, EachSideHasItsOwnAndShowsOnlyWhatIsKnown) {
    Cockpit cockpit;
    // The tapes at rest: 270 kt at 0 ft.
    EXPECT_EQ(airData(cockpit), "|270|260|+15|+25");
    cockpit.position("speed_tape", 0);
    // The calculated value goes below zero, while the display stops at 0, as the captain's line
    // below shows.
    EXPECT_EQ(cockpit.displays.mathCapt.GS(), -10);
    cockpit.altitude(10250, 0, "FO_PFD");
    // Only the FO altimeter has moved, so the FO speeds change and the captain's do not. The strip
    // is shared, and its temperatures follow the new altitude in both readings.
    EXPECT_EQ(airData(cockpit, "FO"), ".511|326|316|-05|+08");
    EXPECT_EQ(airData(cockpit), "|---|0|-05|+08");

    // With no PFD there is no altitude to take a temperature from. Setting an IAS alone must leave
    // both fields empty instead of showing the value for sea level.
    DisplayManager withoutPfds(AircraftVariant::EISII);
    withoutPfds.createDisplay("BOTTOM");
    withoutPfds.mathCapt.setIAS(250);
    for (const char* temperature : {"SAT", "TAT"})
        EXPECT_EQ(withoutPfds.find("BOTTOM")->findDescendant<TextField>(temperature)->text(), "");
}

TEST(FlightDisplays, RecoverFromAbsurdValues) {
    Cockpit cockpit;
    for (const char* value : {"1e308", "-1e308", "-40", "x"}) {
        for (const char* screen : {"CAPT_PFD", "CAPT_ND"})
            for (const MappingRow& row : cockpit.rows(screen))
                for (const char* word : {"position", "altiPosition", "pointerPosition"})
                    cockpit.send(row.xmlData.name, word, {{"value", value}, {"time", "0.05"}},
                                 screen);
        // Painting between the rounds puts the extreme positions through the renderer.
        cockpit.picture();
    }
    // The pictures have hidden all displays but the captain's PFD, and these are shown again
    // before the last readings.
    for (const auto& [id, display] : cockpit.displays.createdDisplays())
        display->show();
    cockpit.position("speed_tape", 280);
    cockpit.altitude(30000);
    wait(1);
    EXPECT_EQ(cockpit.drum(), "30000");
    // The same line as in the table of air data for 280 kt at 30000 ft, so nothing of the absurd
    // values is left in the calculation.
    EXPECT_EQ(airData(cockpit), ".761|448|438|-45|-19");
}

} // namespace
} // namespace a320
