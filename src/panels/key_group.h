#pragma once

#include "controls/push_button.h"

namespace a320 {

/// Keys of which one at most is current, and lit. Pressing the current key leaves none.
///
/// A press that the drill does not expect shows the key's marker and moves no light, as with any
/// other control: the trainee must not see a transmitter or an overlay change that was refused.
class KeyGroup : public QObject {
public:
    /// Adding a key again changes nothing.
    void add(PushButton& key);
    /// Lights the key and makes it current, and puts out every other key of the group, so that
    /// what shows lit is what the group counts as selected.
    void makeCurrent(PushButton& key);

private:
    void onPress(const Event& event);

    std::vector<QPointer<PushButton>> keys_;
    PushButton* current_ = nullptr;
};

} // namespace a320
