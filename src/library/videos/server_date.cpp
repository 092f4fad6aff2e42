/*
 * Splits the text into date and time with one pattern, then tries four date layouts in turn and
 * gives the result in UTC.
 */
#include "library/videos/server_date.h"

#include <QLocale>
#include <QRegularExpression>

namespace a320 {

QDateTime parseServerDate(const QString& text) {
    static const QRegularExpression layout(
        R"(^(?:\w+, )?(?<date>[\w/ ]{6,12}?)(?: (?<time>\d\d:\d\d(?::\d\d)?)(?: GMT| UTC)?)?$)");
    const QRegularExpressionMatch match = layout.match(text.trimmed().replace('-', '/'));
    const QString time = match.captured("time");
    // With slashes the month precedes the day, so 3/4/2014 is 4 March. Without a match the date is
    // empty and fits no layout.
    for (const char* format : {"d MMM yyyy", "d/MMM/yyyy", "yyyy/M/d", "M/d/yyyy"}) {
        if (const QDate date = QLocale::c().toDate(match.captured("date"), format); date.isValid())
            return {date, time.isEmpty() ? QTime(0, 0) : QTime::fromString(time), Qt::UTC};
    }
    return {};
}

} // namespace a320
