#pragma once

#include "mapping/mapping_row.h"

/// The display commands. Each writes its values into the row's parameter record and then acts on
/// the row's object; it is dropped if there is none, or one of a kind that cannot do it.
namespace a320::ObjectControl {

using Operation = void(const Record& command, MappingRow& row);

// These act after the command's `delay`, later even when that is 0. Nothing cancels the wait.
Operation setGotoFrame;
Operation setGotoAndPlay;
Operation setPlay;
Operation setText;
Operation setAltiPosition;
/// On a row that shares its object with others, this reaches the parts that bear the drill name.
Operation setVisible;
/// Takes the colour's name from the record when the wait ends, so a later command can change it.
Operation setColour;

// These hand the row over at once, and the object decides whether to wait.
Operation setPulsing;
Operation setPointerPosition;
Operation setPosition;
Operation setAmberPosition;
Operation setRedPosition;
/// A text field takes the font and colour now and the text after the wait.
Operation setAddColourText;

/// For the commands that no object acts on.
Operation recordOnly;
inline constexpr Operation& setIasPosition = recordOnly;
inline constexpr Operation& setUpdateCautionEGTPointer = recordOnly;
inline constexpr Operation& setUpdateMaxEGTPointer = recordOnly;
inline constexpr Operation& setMoveArrow = recordOnly;
inline constexpr Operation& setMarkerPosition = recordOnly;
inline constexpr Operation& setAmberLinePosition = recordOnly;

/// A wait or a duration in seconds. A negative or non-numeric one counts as none.
double toSeconds(const QString& text);

} // namespace a320::ObjectControl
