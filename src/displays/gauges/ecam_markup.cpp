#include "displays/gauges/ecam_markup.h"

#include "core/number.h"
#include "platform/log.h"

namespace a320 {
namespace {

using Field = EcamMarkup::Field;

constexpr int unclosed = -1;

/// Says whether the letter was a marker: after the first pair it is an ordinary letter again.
bool mark(std::optional<Field>& field, int position) {
    if (!field)
        field = Field{position, unclosed};
    else if (field->end == unclosed)
        field->end = position;
    else
        return false;
    return true;
}

/// Says whether the field was still open.
bool closeAt(std::optional<Field>& field, int end) {
    return field && mark(field, end);
}

/// More than any countdown needs, and still counted exactly.
constexpr double longestCount = 1e15;

qint64 countOf(const QString& text) {
    const double number = toNumber(text);
    return std::isfinite(number) ? qint64(std::clamp(number, 0.0, longestCount)) : 0;
}

/// Moves a field for a character put in at that place. A field that starts there takes it in.
void makeRoomAt(int place, Field& field) {
    if (field.start > place)
        ++field.start;
    if (field.end > place || (field.end == place && field.start == place))
        ++field.end;
}

} // namespace

EcamMarkup::EcamMarkup(const QString& value) {
    const auto length = [&] { return int(text.size()); };
    std::optional<Field> underline;
    for (const QChar letter : value) {
        const bool isMarker = (letter == 'u' && mark(underline, length())) ||
                              (letter == 'm' && mark(minutesField, length())) ||
                              (letter == 's' && mark(secondsField, length())) ||
                              (letter == 'b' && mark(box, length()));
        if (!isMarker)
            text += letter;
        if (underline && underline->end != unclosed)
            underlined.push_back(*std::exchange(underline, {}));
    }
    if (closeAt(underline, length()))
        underlined.push_back(*underline);
    if (closeAt(minutesField, length()))
        developerLog("Error! Counter tag 'm' not closed!");
    if (closeAt(secondsField, length()))
        developerLog("Error! Counter tag 's' not closed!");
    closeAt(box, length());

    if (!secondsField)
        return;
    // The character after the field is read with it, so a letter there spoils the number.
    const QString key = text.mid(secondsField->start, secondsField->end - secondsField->start + 1);
    seconds = countOf(key);
    if (seconds == 0 && !key.isEmpty())
        developerLog("Error countdown: " + key);
    if (seconds > 0 && minutesField) {
        const QString field =
            text.mid(minutesField->start, minutesField->end - minutesField->start);
        minutes = countOf(field);
    }
    if (minutes > 0)
        giveSecondsTwoPlaces();
}

void EcamMarkup::giveSecondsTwoPlaces() {
    while (secondsField->end - secondsField->start < 2) {
        const int place = secondsField->start;
        text.insert(place, '0');
        for (Field& field : underlined)
            makeRoomAt(place, field);
        for (std::optional<Field>* field : {&minutesField, &secondsField, &box})
            if (*field)
                makeRoomAt(place, **field);
    }
}

} // namespace a320
