#pragma once

#include <QDateTime>

namespace a320 {

/// Reads a "Last-Modified" value: the HTTP form, or a date with "/" or "-" between its numbers.
/// The result is invalid for anything else.
QDateTime parseServerDate(const QString& text);

} // namespace a320
