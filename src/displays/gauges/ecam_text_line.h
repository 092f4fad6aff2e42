#pragma once

#include "core/core_helper.h"
#include "displays/gauges/ecam_markup.h"
#include "platform/timer.h"

namespace a320 {

/// What a line of ECAM text tells its area. It does not bubble.
class EcamCountdownEvent : public Event {
public:
    static constexpr EventType DONE = "done";

    explicit EcamCountdownEvent(std::string_view eventID) : Event(DONE), eventID(eventID) {}

    /// "startCountdown", "removeLine", "completeCountdown" or "appendText".
    std::string_view eventID;
};

class EcamTextLine;

/// The running number of a countdown, which covers the digits of the line beneath.
class EcamTextCountdown : public Sprite {
public:
    /// `field` is the room that the number takes in the line.
    EcamTextCountdown(EcamTextLine& line, const QRectF& field, const TextFormat& format);

    /// With two places when `twoPlaces`, as the seconds of minutes are.
    void init(qint64 number, bool twoPlaces = false);
    /// Counts down once a second, and calls the line's updateTF() at 0.
    void startTimer() { timer_.restart(); }
    void resetTimer();
    bool running() const { return timer_.running(); }

private:
    void tick();

    EcamTextLine& line_;
    TextField& txt_;
    qint64 counter_ = 0;
    bool twoPlaces_ = false;
    Timer timer_;
};

/// One warning, procedure or memo line.
class EcamTextLine : public Sprite {
public:
    static constexpr double height = 11.4;

    /// `room`: how far to the right the line's column reaches.
    explicit EcamTextLine(double room = qInf());

    /// Builds the line from the attributes `value` (see EcamMarkup), `color`, and for the end of
    /// a countdown `updatedColour`, `updatedText` and `appendText`.
    void setColorText(const Record& data);
    /// Changes what the end of the countdown does. Without a colour name the colour stays.
    void updateAppendText(const QString& colour, const QString& updated, const QString& appended);
    /// Stops the countdown for good.
    void resetLine();
    /// The seconds have run out: the next minute begins, or the countdown ends.
    void updateTF();

    /// With its markers. A later step finds the line by it.
    QString originalText() const { return ecamTextData_.value("value"); }
    const Record& ecamTextData() const { return ecamTextData_; }
    /// Also after the countdown has ended.
    bool hasCountdown() const { return hasCountdown_; }
    bool counting() const { return countdownSec_ && countdownSec_->running(); }

    /// The line came with a colour for its countdown's end, and that end has not come.
    bool countdownType = false;
    /// The current step has listed the line.
    bool isUsable = false;
    /// Only on a follow-up line: the attributes of the line whose countdown produced it.
    std::optional<Record> oldEcamTextData;

private:
    QRectF cellsOf(EcamMarkup::Field field) const;
    void addBorder(const EcamMarkup& markup);
    EcamTextCountdown& addCountdown(const QString& name, EcamMarkup::Field field, qint64 number);
    void endCountdown();

    double room_;
    TextField& tfl_;
    Record ecamTextData_;
    bool hasCountdown_ = false;
    qint64 minutes_ = 0;
    EcamTextCountdown* countdownMin_ = nullptr;
    EcamTextCountdown* countdownSec_ = nullptr;
    Timer minuteUpdate_;
};

} // namespace a320
