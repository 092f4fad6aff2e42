#pragma once

namespace a320 {

class Panel;

/// The plate, the 72 keys, and the screen with its standby page, scratchpad and blanker.
void drawMcdu(Panel& panel);
/// Puts every page, hidden, below the scratchpad of a panel that drawMcdu has drawn.
void drawMcduPages(Panel& panel);

} // namespace a320
