#pragma once

namespace a320 {

class Panel;

void drawEcamSwitchingPanel(Panel& panel);

} // namespace a320
