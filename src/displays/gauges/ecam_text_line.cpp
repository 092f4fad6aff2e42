/*
 * Builds a line from its attributes and runs the countdown that its markup may hold. Counters on a
 * black ground lie over the digits of the text, and the seconds counter drives the line: at 0 it
 * calls updateTF(), which begins the next minute or ends the countdown. The end swaps the text or
 * takes it away and sends its events in a fixed order: removeLine if there is no new text,
 * completeCountdown, then appendText if a follow-up is due.
 */
#include "displays/gauges/ecam_text_line.h"

#include "art/glass.h"
#include "stage/clip.h"

namespace a320 {
namespace {

constexpr TextFormat lineFormat{Face::Display, 10.25, Colours::WHITE,      Align::Left,
                                Anchor::Top,   0,     EcamTextLine::height};

/// Centres the capitals in the box that a line may have.
constexpr double textY = -0.7;

// An unknown name gives 0, which endCountdown() takes as no change of colour.
Colour colourNamed(const QString& name) {
    return Colours::named(name).value_or(0);
}

// Cuts the text at the ends of the spans, which must come in ascending order. With ten characters
// and a span from 3 to 6, the runs are 0 to 3 plain, 3 to 6 underlined and 6 to 10 plain.
TextRuns runsOf(const EcamMarkup& markup, const TextFormat& format) {
    TextRuns runs;
    int done = 0;
    const auto addUpTo = [&](int end, const TextFormat& runFormat) {
        if (end > done)
            runs.push_back({markup.text.mid(done, end - done), runFormat});
        done = end;
    };
    for (const auto [start, end] : markup.underlined) {
        addUpTo(start, format);
        addUpTo(end, format.underlined());
    }
    addUpTo(int(markup.text.size()), format);
    return runs;
}

TextField& addCounterParts(Sprite& counter, double width, const TextFormat& format) {
    counter.add<Clip>("bg").graphics().rect({0, 0, width, EcamTextLine::height - 1},
                                            filled(glass::black));
    return counter.addField({width, textY}, "txt", format.right());
}

} // namespace

EcamTextCountdown::EcamTextCountdown(EcamTextLine& line, const QRectF& field,
                                     const TextFormat& format)
    : line_(line), txt_(addCounterParts(*this, field.width(), format)),
      timer_(1, Timer::Repeating, [this] { tick(); }) {
    setX(field.left());
}

void EcamTextCountdown::init(qint64 number, bool twoPlaces) {
    counter_ = number;
    twoPlaces_ = twoPlaces;
    // With two places 5 becomes 05; a longer number such as 125 is not shortened.
    txt_.setText(QString::number(number).rightJustified(twoPlaces ? 2 : 1, '0'));
}

void EcamTextCountdown::resetTimer() {
    counter_ = 0;
    if (running())
        txt_.setText("00");
    timer_.stop();
}

void EcamTextCountdown::tick() {
    init(counter_ - 1, twoPlaces_);
    if (counter_ > 0)
        return;
    // Stopped before the call, since updateTF() may start the timer again for the next minute.
    timer_.stop();
    line_.updateTF();
    // When a new minute has begun, this replaces the 60 that updateTF() has just written. The
    // count itself stays at 60, so the next tick shows 59.
    txt_.setText("00");
}

EcamTextLine::EcamTextLine(double room)
    : room_(room), tfl_(addField({0, textY}, "tfl", lineFormat)),
      minuteUpdate_(1, Timer::Once, [this] { countdownMin_->init(minutes_); }) {}

void EcamTextLine::setColorText(const Record& data) {
    ecamTextData_ = data;
    countdownType = !data.value("updatedColour").isEmpty();
    // Without a colour for the end, any updatedText and appendText are dropped, so the line just
    // goes when its countdown ends.
    if (!countdownType)
        updateAppendText({}, {}, {});

    const EcamMarkup markup(originalText());
    tfl_.setDefaultFormat(lineFormat.in(colourNamed(data.value("color"))));
    tfl_.setRuns(runsOf(markup, tfl_.defaultFormat()));
    if (markup.box)
        addBorder(markup);

    hasCountdown_ = markup.seconds > 0;
    if (!hasCountdown_)
        return;
    minutes_ = markup.minutes;
    if (minutes_ > 0)
        countdownMin_ = &addCountdown("countdownMin", *markup.minutesField, minutes_);
    countdownSec_ = &addCountdown("countdownSec", *markup.secondsField, markup.seconds);
    // Seconds beside minutes read 05, seconds alone read 5.
    countdownSec_->init(markup.seconds, countdownMin_ != nullptr);
    countdownSec_->startTimer();
    dispatch(EcamCountdownEvent("startCountdown"));
}

// The field's end is exclusive: one from 4 to 6 covers characters 4 and 5. It must not be empty.
QRectF EcamTextLine::cellsOf(EcamMarkup::Field field) const {
    return tfl_.characterBounds(field.start) | tfl_.characterBounds(field.end - 1);
}

void EcamTextLine::addBorder(const EcamMarkup& markup) {
    const auto xOf = [&](int index) { return tfl_.characterBounds(index).left(); };
    const auto [start, end] = *markup.box;
    const int last = int(markup.text.size()) - 1;
    if (start > last)
        return;
    // The character after the box, normally a space, gives it room; the tail is what follows.
    double width = start > 0 ? xOf(last) - xOf(start) + 10 : tfl_.textWidth() + 2;
    if (const int tail = end + 1; tail <= last)
        width = xOf(tail) - xOf(start) - 2;
    // A box longer than its column ends at the column's edge, where the text is cut off.
    constexpr double lineWidth = 1;
    // In a room of 196 with the box's text at x 0, the left edge is at -3 and the width at most
    // 198, so the right edge stops at 195.
    width = std::min(width, room_ - lineWidth - (xOf(start) - 3));
    add<Shape>("border").rect({xOf(start) - 3, -1, width, 12},
                              stroked(tfl_.defaultFormat().colour).sharp());
}

EcamTextCountdown& EcamTextLine::addCountdown(const QString& name, EcamMarkup::Field field,
                                              qint64 number) {
    auto& counter = add<EcamTextCountdown>(name, *this, cellsOf(field), tfl_.defaultFormat());
    counter.init(number);
    return counter;
}

void EcamTextLine::updateAppendText(const QString& colour, const QString& updated,
                                    const QString& appended) {
    if (!colour.isEmpty())
        ecamTextData_["updatedColour"] = colour;
    ecamTextData_["updatedText"] = updated;
    ecamTextData_["appendText"] = appended;
}

void EcamTextLine::resetLine() {
    // The pending drop of the minute is stopped too. No event is sent, so no follow-up line
    // appears.
    minuteUpdate_.stop();
    if (countdownSec_)
        countdownSec_->resetTimer();
}

void EcamTextLine::updateTF() {
    // From 1:05, five ticks bring 1:00 and minutes_ drops to 0 below; sixty more ticks bring 0:00,
    // and the countdown ends.
    if (minutes_ == 0) {
        endCountdown();
        return;
    }
    // The seconds read "00" for now, so the minute drops when they come to 59.
    --minutes_;
    minuteUpdate_.restart();
    countdownSec_->init(60, true);
    countdownSec_->startTimer();
}

void EcamTextLine::endCountdown() {
    // Cleared because the counters are about to be destroyed, while resetLine() and counting() may
    // still look at these pointers.
    countdownMin_ = countdownSec_ = nullptr;
    for (const char* name : {"countdownMin", "countdownSec", "border"})
        if (DisplayObject* part = findChild(name))
            part->destroyLater();

    if (const QString updated = ecamTextData_.value("updatedText"); updated.isEmpty()) {
        dispatch(EcamCountdownEvent("removeLine"));
        tfl_.removeFromParent();
    } else {
        tfl_.setText(updated);
        if (const Colour colour = colourNamed(ecamTextData_.value("updatedColour")))
            tfl_.setColour(colour);
    }
    dispatch(EcamCountdownEvent("completeCountdown"));
    if (!ecamTextData_.value("appendText").isEmpty())
        dispatch(EcamCountdownEvent("appendText"));
}

} // namespace a320
