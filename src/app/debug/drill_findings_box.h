#pragma once

#include "stage/sprite.h"

namespace a320 {

/// What the drill check has found in the drill that has just loaded, for its author: in the debug
/// run mode only, over the flight desk, until it is closed or the next drill loads.
class DrillFindingsBox : public Sprite {
public:
    /// Findings beyond these are only on standard error.
    static constexpr int shownFindings = 8;

    DrillFindingsBox();

    /// Hides the box when there are none.
    void showFindings(const QStringList& findings);

private:
    TextField* title_;
    TextField* list_;
};

} // namespace a320
