#pragma once

#include "drill/live_keys.h"
#include "platform/timer.h"

namespace a320 {

class PanelManager;

/// Keeps in reach a panel that the overview cannot open, such as the attention getters, while a
/// live key waits on it: when no panel is on screen it comes back, so also as soon as a panel that
/// the trainee opened over it closes, or when it has closed itself.
class PanelReach : public QObject {
public:
    PanelReach(PanelManager& panels, LiveKeys& keys);

private:
    /// Looks once the handler that closed a panel is over, since the drill opens and closes panels
    /// unseen within one handler.
    void lookSoon() { look_.start(); }
    void bringBack();

    PanelManager& panels_;
    LiveKeys& keys_;
    Timer look_;
};

} // namespace a320
