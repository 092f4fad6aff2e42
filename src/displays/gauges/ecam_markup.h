#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace a320 {

/// A line of ECAM text with its markers taken out.
///
/// Drills write their texts in upper case and enclose parts in pairs of lower-case letters: u for
/// any number of underlined spans, and once each m for a countdown's minutes, s for its seconds
/// and b for a box. A marker without a partner holds to the end of the line.
struct EcamMarkup {
    /// Characters of the shown text.
    struct Field {
        int start = 0;
        int end = 0;
    };

    /// Reports a faulty counter in the developer log.
    explicit EcamMarkup(const QString& value);

    QString text;
    std::vector<Field> underlined;
    std::optional<Field> minutesField;
    std::optional<Field> secondsField;
    std::optional<Field> box;
    /// 0 for a line without a countdown. A drill may write a countdown longer than any flight.
    qint64 seconds = 0;
    qint64 minutes = 0;

private:
    /// A countdown of minutes and seconds needs two places for the seconds, which run from 59.
    void giveSecondsTwoPlaces();
};

} // namespace a320
