#include "panels/key_group.h"

#include "core/core_helper.h"

namespace a320 {

void KeyGroup::add(PushButton& key) {
    key.on(Pointer::Down, this, &KeyGroup::onPress);
    if (!CoreHelper::findInArray(keys_, &key))
        keys_.emplace_back(&key);
}

void KeyGroup::makeCurrent(PushButton& key) {
    for (PushButton* other : keys_)
        if (other && other != &key)
            other->selectOff();
    key.selectOn();
    current_ = &key;
}

void KeyGroup::onPress(const Event& event) {
    auto* pressed = event.currentTargetAs<PushButton>();
    // The drill counts a key at its release, so here the key still says whether it was expected.
    if (!pressed->accessible())
        return;
    PushButton* former = std::exchange(current_, nullptr);
    if (former)
        former->selectOff();
    if (pressed != former)
        makeCurrent(*pressed);
}

} // namespace a320
