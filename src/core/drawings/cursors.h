#pragma once

#include "core/cursor_manager.h"

namespace a320 {

/// With its hot spot at the origin.
void drawCursor(Shape& cursor, CursorManager::CursorId id);

} // namespace a320
