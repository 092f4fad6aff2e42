#pragma once

#include "core/number.h"
#include "stage/sprite.h"

#include <QHash>
#include <algorithm>
#include <span>

namespace a320 {

/// Named texts, such as the attributes of an element of a drill file.
using Record = QHash<QString, QString>;
using NamedTexts = std::vector<std::pair<QString, QString>>;

/// The small rules that the whole flight deck shares. A look-up that finds nothing gives
/// not-a-number.
namespace CoreHelper {

using Numbers = std::span<const double>;

/// Calls back once, later even for 0 seconds. Only the end of `owner` can prevent it. A negative
/// or non-numeric delay counts as none.
void setDelay(double delay, const QObject& owner, std::function<void()> onDelayFunc);

/// The y for `x` on the line through the points, held at both ends. Without `interpolate` each y
/// holds until the next x.
double xyLinearInterpolation(double x, Numbers xs, Numbers ys, bool interpolate);
/// The nearest of ascending values, the upper on a tie; nothing outside their range.
double findNearestValue(double x, Numbers values);
double roundToNearest(double step, double x);
/// Scales the value itself, not its distance from `inMin`.
double convertRange(double inMin, double inMax, double outMin, double outMax, double value);

/// The whole part, padded or cut to its last digits, then always a point, then the fraction.
QString formatNumber(double value, int wholeDigits, int fractionDigits, const QString& pad = "0");
/// A sign and two digits as markup, a leading zero dimmed. Empty for not-a-number, and nothing
/// for a value that two digits cannot show.
std::optional<QString> addSignIntoNumberValue(double value);

/// Into 0 <= angle < 360.
double rotToDeg(double angle);
/// One turn at most towards 0 < angle <= 360.
double limitAngle(double angle);
/// Whether the angle lies on the clockwise arc, ends included. Equal ends accept every angle.
bool betweenAngle(double angle, double from, double to);

void tintDisplayObject(DisplayObject& object, Colour colour, double amount = 1);
/// For the text that shows now; later text takes the field's default format again.
void setTextColour(TextField& field, Colour colour = 0xFFFFFF, double letterSpacing = 0);
/// Every descendant, each before its own children.
std::vector<DisplayObject*> getAllDisplayObjectChildren(const Sprite& container);
/// The scales of the object and its ancestors, multiplied.
QPointF getScaleFactors(const DisplayObject& object);
QString getClass(const QObject& object);
/// Lists what is drawn at a point of the stage in the developer log.
void showAllObjectsUnderPoint(Sprite& container, QPointF point);

template <typename List, typename Value>
bool findInArray(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Of two pairs with one name, the later wins.
Record arrayToObject(const NamedTexts& pairs);
std::optional<QString> getPropertyNameFromValue(const QString& value, const Record& record);

/// Marks a soft problem in the code. It is deliberately silent; put a breakpoint here.
void debugTrace(const QString& text);

} // namespace CoreHelper
} // namespace a320
