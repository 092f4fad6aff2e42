#pragma once

#include <QString>

namespace a320 {
class DisplayObject;
struct DisplayClass;
struct MappingRow;
} // namespace a320

/// What the reference says of one object that a row of the name tables found.
namespace a320::reference {

/// The class's name, without namespace. A symbol is a kind with one of its looks: the kind is what
/// a drill deals with.
QString kindOf(const DisplayObject& object);
/// Labels alone when every frame has one, else the count and the labelled frames.
QString framesOf(const DisplayObject& object);
/// The commands that this object acts on, beyond `visible` and `colour`, which every one takes.
QString commandsOf(const DisplayObject& object);
/// What a key's `position` may say, where the row asks for one.
QString positionsOf(const DisplayObject& control, const MappingRow& row);
/// The panel commands that reach this control.
QString settingsOf(const DisplayObject& control);

/// The object's own name, where it is not the one that drills use.
QString objectColumn(const MappingRow& row);
QString variantsOf(const MappingRow& row);

const DisplayClass* displayClassOf(const QString& id);

} // namespace a320::reference
