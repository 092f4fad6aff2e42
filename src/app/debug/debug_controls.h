#pragma once

#include "panels/panel_manager.h"

namespace a320 {

/// The debug-controls mode: it lights the buttons of every panel that opens, and decides how
/// their hover confirmations end.
class DebugControls : public QObject {
public:
    explicit DebugControls(PanelManager& panels);

    bool debugControlsMode() const { return on_; }
    /// Switching off has every panel made anew at its next opening.
    void debugControls(bool on, bool silent = false);

    const QString& confirmationResult() const { return confirmationResult_; }
    /// While the mode is on, a new result reaches the open panel at once.
    void setConfirmationResult(const QString& result);

private:
    void walkOpenPanel();

    PanelManager& panels_;
    QString confirmationResult_;
    bool on_ = false;
};

} // namespace a320
