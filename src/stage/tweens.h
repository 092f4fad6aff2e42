#pragma once

#include "platform/timer.h"
#include "stage/display_object.h"

#include <QEasingCurve>

namespace a320 {

using Ease = QEasingCurve::Type;

/// Times are seconds; a negative or non-numeric one counts as none.
struct TweenOptions {
    double time = 0;
    double delay = 0;
    Ease ease = Ease::Linear;
    /// After every change of the value, the last included.
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

/// Names a tween. It may outlive the tween, and dropping it does not stop the tween.
class Tween {
public:
    Tween() = default;

    /// For good, leaving the value where it is; onComplete is not called.
    void stop() const;
    /// Moving, or waiting for its delay.
    bool running() const;

private:
    friend class Tweens;
    explicit Tween(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

/// Moves numbers over time, once per frame of the Clock.
///
/// A tween ends with its target, and always lands exactly on its end value. One without time or
/// delay is applied inside the call.
class Tweens {
public:
    enum Property { X, Y, Rotation, ScaleX, ScaleY, Alpha };

    /// Starts from what the property is when the delay ends, and then stops any tween that is
    /// moving the same property of the same object.
    static Tween to(DisplayObject& target, Property property, double value, TweenOptions options);

    /// Hands a number to `apply`. Such tweens never replace one another: stop the old one.
    static Tween between(const QObject& target, double from, double to,
                         std::function<void(double)> apply, TweenOptions options);

    /// Also those still waiting. Tweens of the object's children go on.
    static void killTweensOf(const QObject& target);
    /// The same for the object and everything in it.
    static void killTweensWithin(const DisplayObject& root);

private:
    friend class Tween;
    struct Motion;

    Tweens();
    static Tweens& instance();
    Tween add(const std::shared_ptr<Motion>& motion);
    void begin(std::uint64_t id);
    void advance(std::uint64_t id);
    void advanceAll();
    void remove(const std::function<bool(const Motion&)>& test);

    std::map<std::uint64_t, std::shared_ptr<Motion>> motions_;
    std::uint64_t nextId_ = 1;
    FrameTicker ticker_;
};

} // namespace a320
