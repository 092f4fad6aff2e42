#pragma once

#include "driver/deck.h"

#include <QJsonObject>

namespace a320 {

/// Carries out one line of the driver's input, a JSON array, and gives the answer.
QJsonObject runCommand(Deck& deck, const QByteArray& line);

} // namespace a320
