/*
 * Combines what the registered holders report into one answer per control, and locks a control
 * only if none of them waits for it. Holders are kept as bare pointers, so each must be removed
 * before it is destroyed.
 */
#include "drill/live_keys.h"

#include "drill/control_access.h"

#include <algorithm>

namespace a320 {

bool LiveKeys::awaited(const DisplayObject& control) const {
    return std::ranges::any_of(holders_,
                               [&](const KeyHolder* holder) { return holder->awaits(control); });
}

// A control that two holders wait for appears twice.
std::vector<DisplayObject*> LiveKeys::awaitedControls() const {
    std::vector<DisplayObject*> controls;
    for (const KeyHolder* holder : holders_)
        std::ranges::copy(holder->awaited(), std::back_inserter(controls));
    return controls;
}

void LiveKeys::settle(DisplayObject& control) const {
    if (!awaited(control))
        ControlAccess::lock(control);
}

} // namespace a320
