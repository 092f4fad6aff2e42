/*
 * Gathers stateless helpers for interpolation, angles, readout text, display objects and named
 * texts. The numeric ones work on plain doubles and mostly let not-a-number pass through, while
 * the display ones walk the tree of sprites or rewrite an object's tint or text. Delays go to the
 * shared clock, and soft problems go to a trace that prints nothing.
 */
#include "core/core_helper.h"

#include "platform/clock.h"
#include "stage/hit_test.h"
#include "stage/stage.h"

#include <cxxabi.h>

namespace a320::CoreHelper {
namespace {

// Padding and cutting exclude each other: repeated() gives an empty text for a negative count, and
// right() returns the whole text when it is short enough.
QString fitted(const QString& digits, int length, const QString& pad) {
    return pad.repeated(length - digits.size()) + digits.right(length);
}

void collectDescendants(const Sprite& container, std::vector<DisplayObject*>& found) {
    for (DisplayObject* child : container.children()) {
        found.push_back(child);
        // Only sprites have children to descend into; other objects are leaves.
        if (const auto* sprite = dynamic_cast<const Sprite*>(child))
            collectDescendants(*sprite, found);
    }
}

} // namespace

void setDelay(double delay, const QObject& owner, std::function<void()> onDelayFunc) {
    Clock::instance().after(delay, owner, std::move(onDelayFunc));
}

double xyLinearInterpolation(double x, Numbers xs, Numbers ys, bool interpolate) {
    // Surplus ys are allowed and ignored, so the upper end is read at the last x, not at the last
    // y.
    if (xs.empty() || ys.size() < xs.size())
        return notANumber;
    if (x >= xs.back())
        return ys[xs.size() - 1];
    if (x <= xs.front())
        return ys.front();
    double y = notANumber;
    // The half-open interval skips two equal xs, which would otherwise divide by zero. With xs {0,
    // 10} and ys {0, 100}, 2.5 gives 25, or 0 without interpolation.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        if (xs[i] <= x && x < xs[i + 1])
            y = interpolate ? ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i])
                            : ys[i];
    return y;
}

double findNearestValue(double x, Numbers values) {
    double nearest = notANumber;
    // Needs at least two values. Between 10 and 20, 14 gives 10 and 15 gives 20.
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        if (values[i] <= x && x <= values[i + 1])
            nearest = x - values[i] < values[i + 1] - x ? values[i] : values[i + 1];
    return nearest;
}

double roundToNearest(double step, double x) {
    return roundHalfUp(x / step) * step;
}

double convertRange(double inMin, double inMax, double outMin, double outMax, double value) {
    // The input limits must differ, as their difference is the divisor. From 0..10 to 100..200, 5
    // gives 150.
    return value * (outMax - outMin) / (inMax - inMin) + outMin;
}

QString formatNumber(double value, int wholeDigits, int fractionDigits, const QString& pad) {
    if (!std::isfinite(value))
        value = 0;
    const double whole = std::trunc(value);
    // Drops the "0." in front of the digits: 7.25 with three whole and two fraction digits becomes
    // "007.25".
    const QString fraction = QString::number(std::abs(value - whole), 'f', fractionDigits).mid(2);
    return fitted(toText(whole), wholeDigits, pad) + '.' + fitted(fraction, fractionDigits, pad);
}

std::optional<QString> addSignIntoNumberValue(double value) {
    if (std::isnan(value))
        return QString();
    const QString sign = value < 0 ? "-" : "+";
    // The length of the text decides, so a fraction such as 12.5 gives nothing; callers round
    // first.
    const QString digits = toText(std::abs(value));
    if (digits.size() == 1)
        return sign + "<font color='#333333'>0</font>" + digits;
    if (digits.size() == 2)
        return sign + digits;
    return std::nullopt;
}

double rotToDeg(double angle) {
    const double turned = std::fmod(angle, 360);
    // The second fmod matters for a tiny negative angle: adding 360 can round to exactly 360,
    // which must become 0.
    return turned < 0 ? std::fmod(turned + 360, 360) : turned;
}

double limitAngle(double angle) {
    if (angle > 360)
        return angle - 360;
    return angle <= 0 ? angle + 360 : angle;
}

bool betweenAngle(double angle, double from, double to) {
    angle = rotToDeg(angle);
    from = rotToDeg(from);
    to = rotToDeg(to);
    // An arc through north has from > to: for 350 to 10, an angle of 5 passes by the second test.
    return from < to ? from <= angle && angle <= to : angle >= from || angle <= to;
}

void tintDisplayObject(DisplayObject& object, Colour colour, double amount) {
    Colour tint = 0;
    for (const int shift : {16, 8, 0}) {
        // Clamped so that an amount above 1 cannot spill into the next channel: 0x80 doubled is
        // 256 and becomes 255.
        const int channel = toInt(roundHalfUp((colour >> shift & 0xFF) * amount));
        tint |= static_cast<Colour>(std::clamp(channel, 0, 0xFF)) << shift;
    }
    object.setTint(tint);
}

void setTextColour(TextField& field, Colour colour, double letterSpacing) {
    TextRuns runs = field.runs();
    for (TextRun& run : runs)
        run.format = run.format.in(colour).spaced(letterSpacing);
    field.setRuns(std::move(runs));
}

std::vector<DisplayObject*> getAllDisplayObjectChildren(const Sprite& container) {
    std::vector<DisplayObject*> found;
    collectDescendants(container, found);
    return found;
}

QPointF getScaleFactors(const DisplayObject& object) {
    // The window's own scaling is no concern of the objects on the stage.
    if (dynamic_cast<const Stage*>(&object))
        return {1, 1};
    // The recursion ends at the stage or at an object without a parent.
    const QPointF outer = object.parent() ? getScaleFactors(*object.parent()) : QPointF(1, 1);
    return {outer.x() * object.scaleX(), outer.y() * object.scaleY()};
}

QString getClass(const QObject& object) {
    // The demangled name is allocated with malloc, so it must be released with std::free.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return QString(name.get()).section("::", -1);
}

void showAllObjectsUnderPoint(Sprite& container, QPointF point) {
    debugTrace("Objects under " + toText(point.x()) + ", " + toText(point.y()));
    // The hit test takes the point in the coordinates of the container's parent.
    const QPointF inParent = container.parent() ? container.parent()->fromStage(point) : point;
    for (const DisplayObject* object : drawnObjectsAt(container, inParent))
        developerLog("    " + object->name() + " [" + getClass(*object->parent()) + "]");
}

Record arrayToObject(const NamedTexts& pairs) {
    Record record;
    for (const auto& [name, value] : pairs)
        record.insert(name, value);
    return record;
}

std::optional<QString> getPropertyNameFromValue(const QString& value, const Record& record) {
    // The hash has no order, so if several names share the value, which one is returned is
    // unspecified.
    const auto found = std::find(record.begin(), record.end(), value);
    return found == record.end() ? std::nullopt : std::optional(found.key());
}

void debugTrace(const QString&) {}

} // namespace a320::CoreHelper
