#pragma once

#include "stage/sprite.h"

namespace a320 {

// What surrounds the catalogue once the trainee is logged in.

inline constexpr double settingsDrawerWidth = 252;

/// With the fields `txt` and `connStatustxt`.
void drawLoggedInHeader(Sprite& header);
void drawOfflineNotice(Sprite& notice);
/// The drawer `settingpanel`, closed: it lies right of the origin, below the header, with its
/// button `settingBtn` left of it in the header, and the hidden `scrim` over all left of it.
void drawSettingPanel(Sprite& panel);

} // namespace a320
