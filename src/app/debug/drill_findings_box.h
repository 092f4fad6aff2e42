#pragma once

#include "stage/sprite.h"

namespace a320 {

/// What the drill check has found in the drill that has just loaded, for its author: in the debug
/// run mode only, over the flight desk, until it is closed or the next drill loads. Once closed,
/// it stays closed for the same findings, as when Restart loads the drill again.
class DrillFindingsBox : public Sprite {
public:
    /// Findings beyond these are only on standard error.
    static constexpr int shownFindings = 8;

    DrillFindingsBox();

    /// Hides the box when there are none, or when it was closed on the same ones.
    void showFindings(const QStringList& findings);

    const DisplayObject& closeButton() const { return *close_; }

private:
    Sprite* close_;
    QStringList shown_;
    bool closed_ = false;
    TextField* title_;
    TextField* list_;
};

} // namespace a320
