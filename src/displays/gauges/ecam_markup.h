#pragma once

#include <QString>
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
    /// 0 for a line without a countdown.
    int seconds = 0;
    int minutes = 0;
};

} // namespace a320
