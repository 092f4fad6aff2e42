#pragma once

#include "stage/sprite.h"

namespace a320 {

/// Shows and hides the pages that drills write.
class FmgcDisplayManager {
public:
    /// Keeps the panel and hides all its pages.
    void initialise(Sprite& panel);
    void resetAllDisplays();
    /// Hides no other page but covers it, as pages are opaque.
    static void showDisplay(Sprite& panel, const QString& clipName);

private:
    QPointer<Sprite> panel_;
};

} // namespace a320
