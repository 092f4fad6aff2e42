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
    ~PanelReach() override;
    Q_DISABLE_COPY_MOVE(PanelReach)

private:
    /// Looks once the handler that closed a panel is over, since the drill opens and closes panels
    /// unseen within one handler.
    void lookSoon();
    /// The panel out of reach that a live key waits on, if there is one.
    QString awaitedOutOfReach() const;
    void bringBack();

    PanelManager& panels_;
    LiveKeys& keys_;
    Timer look_;
};

} // namespace a320
