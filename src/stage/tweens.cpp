/*
 * Steps numbers from a start to an end value as the Clock's time passes. A new motion is filed
 * under an id, waits for its delay if it has one, and then begins, which fixes its start value and
 * time; from there the ticker advances it until its time is up. The map of motions is the shared
 * state: a tween runs exactly as long as its id is in there. Callbacks may add or remove motions
 * in the middle of a step, so the code works from copied ids and shared pointers.
 */
#include "stage/tweens.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace a320 {
namespace {

struct Accessors {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

/// In the order of Tweens::Property.
constexpr Accessors accessors[] = {
    {&DisplayObject::x, &DisplayObject::setX},
    {&DisplayObject::y, &DisplayObject::setY},
    {&DisplayObject::rotation, &DisplayObject::setRotation},
    {&DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&DisplayObject::alpha, &DisplayObject::setAlpha},
};

} // namespace

// While it waits, `wait` is set and `start` is empty; once it moves, it is the other way round.
// `property` is empty for tweens made by `between`, which is why begin never replaces anything for
// them.
struct Tweens::Motion {
    QPointer<const QObject> target;
    std::optional<Property> property;
    std::function<double()> startValue;
    double to;
    std::function<void(double)> apply;
    TweenOptions options;

    std::uint64_t id = 0;
    std::optional<Clock::Ticket> wait;
    std::optional<Clock::Ticks> start;
    double from = 0;
};

// A default Tween has id 0, which is never given out, so stopping it does nothing.
void Tween::stop() const {
    if (running())
        Tweens::instance().remove([this](const auto& motion) { return motion.id == id_; });
}

bool Tween::running() const {
    return Tweens::instance().motions_.contains(id_);
}

Tweens::Tweens() : ticker_([this] { advanceAll(); }) {
    Clock::instance(); // Made first, so that it is still there when the ticker goes.
}

Tweens& Tweens::instance() {
    static Tweens tweens;
    return tweens;
}

Tween Tweens::to(DisplayObject& target, Property property, double value, TweenOptions options) {
    // The accessors are bound to a plain pointer, so they may be called only while `target` is not
    // null. The start value is a function because it is read when the delay ends, not here.
    return instance().add(std::make_shared<Motion>(
        Motion{&target, property, std::bind_front(accessors[property].get, &target), value,
               std::bind_front(accessors[property].set, &target), std::move(options)}));
}

Tween Tweens::between(const QObject& target, double from, double to,
                      std::function<void(double)> apply, TweenOptions options) {
    return instance().add(std::make_shared<Motion>(Motion{
        &target, std::nullopt, [from] { return from; }, to, std::move(apply), std::move(options)}));
}

void Tweens::killTweensOf(const QObject& target) {
    instance().remove([&](const Motion& motion) { return motion.target == &target; });
}

void Tweens::killTweensWithin(const DisplayObject& root) {
    instance().remove([&](const Motion& motion) {
        // A target that is gone, or is no DisplayObject, gives null here and is passed over.
        const auto* object = dynamic_cast<const DisplayObject*>(motion.target.data());
        return object && root.contains(*object);
    });
}

Tween Tweens::add(const std::shared_ptr<Motion>& motion) {
    const auto id = motion->id = nextId_++;
    // Must be filed before begin, which looks it up. Without delay and time it is also finished
    // and erased in there, so the Tween returned is no longer running.
    motions_[id] = motion;
    if (Clock::fromSeconds(motion->options.delay) > 0)
        motion->wait = Clock::instance().after(motion->options.delay, *motion->target,
                                               [this, id] { begin(id); });
    else
        begin(id);
    return Tween(id);
}

void Tweens::begin(std::uint64_t id) {
    const auto motion = motions_.at(id);
    // Must come before `start` is set below, or the motion would remove itself. Motions still
    // waiting have no start and survive. The start value is read afterwards: if the old tween had
    // brought x to 40, the new one goes on from 40.
    if (motion->property)
        remove([&](const Motion& other) {
            return other.start && other.target == motion->target &&
                   other.property == motion->property;
        });
    // The wait is over, so a later remove must not cancel its ticket.
    motion->wait.reset();
    motion->from = motion->startValue();
    motion->start = Clock::instance().now();
    if (Clock::fromSeconds(motion->options.time) > 0)
        ticker_.start();
    else
        advance(id);
}

void Tweens::advance(std::uint64_t id) {
    const auto found = motions_.find(id);
    if (found == motions_.end() || !found->second->start || !found->second->target)
        return;
    // Held here, because a callback may stop this very tween.
    const auto motion = found->second;
    const TweenOptions& options = motion->options;
    const auto elapsed = Clock::instance().now() - *motion->start;
    const auto length = Clock::fromSeconds(options.time);
    // A length of 0 always counts as complete, so the division below never meets it.
    const bool complete = elapsed >= length;
    if (complete) {
        // Erased before the callbacks, which therefore see the tween as ended and may start
        // another on the same property.
        motions_.erase(found);
        motion->apply(motion->to);
    } else {
        // From 10 to 30 over 200 ticks, 50 ticks in, a linear ease gives 10 + 20 * 0.25 = 15.
        const double progress = static_cast<double>(elapsed) / static_cast<double>(length);
        const double eased = QEasingCurve(options.ease).valueForProgress(progress);
        motion->apply(motion->from + (motion->to - motion->from) * eased);
    }
    // The target is tested again before each callback, since the one before may have destroyed it.
    if (options.onUpdate && motion->target)
        options.onUpdate();
    if (complete && options.onComplete && motion->target)
        options.onComplete();
}

void Tweens::advanceAll() {
    // A callback may change the map while it is being walked. An id erased meanwhile is skipped by
    // advance, and one added meanwhile has its first step from the ticker on a later frame.
    std::vector<std::uint64_t> ids;
    ids.reserve(motions_.size());
    for (const auto& entry : motions_)
        ids.push_back(entry.first);
    for (const auto id : ids)
        runHandler([&] { advance(id); });

    remove([](const Motion& motion) { return motion.target.isNull(); });
    // Motions that only wait need no frames; begin starts the ticker again.
    if (std::ranges::none_of(motions_, [](const auto& entry) { return !!entry.second->start; }))
        ticker_.stop();
}

void Tweens::remove(const std::function<bool(const Motion&)>& test) {
    std::erase_if(motions_, [&](const auto& entry) {
        const Motion& motion = *entry.second;
        if (!test(motion))
            return false;
        // If the wait stayed booked, begin would later look for an id that is gone, and `at` would
        // throw.
        if (motion.wait)
            Clock::instance().cancel(*motion.wait);
        return true;
    });
}

} // namespace a320
