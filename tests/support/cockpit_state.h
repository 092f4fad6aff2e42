#pragma once

#include "driver/deck.h"

namespace a320 {

/// One line for every object that the tables name: its visibility, frame, texts and position.
/// It makes and binds every display and panel first. The clocks are left out.
QStringList cockpitState(Deck& deck);

/// The lines that are not the same in two such states, each as "before -> after".
QStringList differences(const QStringList& before, const QStringList& after);

} // namespace a320
