#pragma once

#include "stage/display_object.h"

#include <functional>
#include <vector>

namespace a320 {

/// A runner whose step may be waiting for controls.
class KeyHolder {
public:
    virtual ~KeyHolder() = default;
    /// Whether a key of the running step, armed and not yet counted, waits for the control.
    virtual bool awaits(const DisplayObject& control) const = 0;
    /// Every control that such a key waits for.
    virtual std::vector<DisplayObject*> awaited() const = 0;
};

/// Whether the trainee may work a control follows from the live keys of every runner, main and
/// parallel alike: while one of them waits for it, it stays operable, whatever a drill's panel
/// command does to what it shows.
class LiveKeys {
public:
    void add(const KeyHolder& holder) { holders_.push_back(&holder); }
    void remove(const KeyHolder& holder) { std::erase(holders_, &holder); }

    bool awaited(const DisplayObject& control) const;
    std::vector<DisplayObject*> awaitedControls() const;
    /// Takes the control from the trainee, or leaves it free where it rests free, unless a live key
    /// still waits for it.
    void settle(DisplayObject& control) const;

    /// Called when a key has been armed.
    std::function<void()> onArmed = [] {};

private:
    std::vector<const KeyHolder*> holders_;
};

} // namespace a320
