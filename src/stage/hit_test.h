#pragma once

#include <QPointF>
#include <vector>

namespace a320 {

class DisplayObject;

/// The object that takes a pointer event at that point of the root's parent's coordinates.
DisplayObject* pointerTargetAt(DisplayObject& root, QPointF point);

/// Every shape, text and picture drawn there, bottom first, whether it takes the pointer or not.
std::vector<DisplayObject*> drawnObjectsAt(DisplayObject& root, QPointF point);

} // namespace a320
