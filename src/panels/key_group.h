#pragma once

#include "controls/push_button.h"

namespace a320 {

/// Keys of which one at most is current, and lit. Pressing the current key leaves none.
///
/// It follows every press, also one that the drill does not expect.
class KeyGroup : public QObject {
public:
    /// Adding a key again changes nothing.
    void add(PushButton& key);
    /// Lights the key and makes it current, without unlighting any other.
    void makeCurrent(PushButton& key);

private:
    void onPress(const Event& event);

    PushButton* current_ = nullptr;
};

} // namespace a320
