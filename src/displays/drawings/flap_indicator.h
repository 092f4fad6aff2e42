#pragma once

#include "art/synoptic.h"

namespace a320 {

/// The slats and flaps of the EWD around the wing's centre section at `wing`.
///
/// `flaps`, `slat_indicator`, `flap_indicator` and `slat_flap_position` have the frames UP, CONF_1,
/// CONF_1F, CONF_2, CONF_3 and FULL. A frame of `flaps` sets the other three as well. Going to a
/// frame and playing makes the surfaces travel there.
void drawFlapIndicator(synoptic::Page& page, QPointF wing, bool withName);

} // namespace a320
