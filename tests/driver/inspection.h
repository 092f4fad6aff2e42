#pragma once

#include "app/trainer.h"

#include <QJsonObject>

namespace a320 {

/// See Deck for the form of a path.
DisplayObject& resolvePath(Trainer& trainer, const QString& path);

QStringList visibleTexts(const DisplayObject& object);

/// The answer to the driver's `get`.
QJsonObject describe(const DisplayObject& object);

} // namespace a320
