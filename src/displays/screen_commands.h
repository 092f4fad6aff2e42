#pragma once

#include "core/core_helper.h"

#include <QStringList>

namespace a320 {

/// What the last display command left in a row of a name table.
struct ParameterRecord {
    std::optional<QString> value;
    /// Seconds.
    double time = 0;
    double wait = 0;
    /// See TweenReference.
    QString ease;
    /// All attributes of a command that has more to say than a value, such as a line of ECAM text.
    Record attributes;

    /// Not a number while there is no value.
    double number() const { return value ? toNumber(*value) : notANumber; }
};

/// The drill's side of a row. An object that serves several drill names acts by `name`.
struct XmlData {
    /// Empty for a row of every variant.
    QStringList variant;
    QString name;
    QStringList property;
    ParameterRecord parameter;
};

// What a screen object can do for a display command. The dispatcher asks with a checked cast.

class IPointerPosition {
public:
    virtual ~IPointerPosition() = default;
    virtual void setPointerPosition(const XmlData& row) = 0;
};

class IPulsing {
public:
    virtual ~IPulsing() = default;
    virtual void setPulsing(const XmlData& row) = 0;
};

class ILimitMarks {
public:
    virtual ~ILimitMarks() = default;
    virtual void setAmberPosition(const XmlData& row) = 0;
    virtual void setRedPosition(const XmlData& row) = 0;
};

class IPosition {
public:
    virtual ~IPosition() = default;
    virtual void setPosition(const XmlData& row) = 0;
};

class IAltiPosition {
public:
    virtual ~IAltiPosition() = default;
    virtual void setAltiPosition(const ParameterRecord& parameter) = 0;
};

class IColourText {
public:
    virtual ~IColourText() = default;
    virtual void setAddColourText(const XmlData& row) = 0;
};

/// Takes the place of going to a frame of the object itself.
class IGoToFrame {
public:
    virtual ~IGoToFrame() = default;
    virtual void goToFrame(const QString& frame) = 0;
};

/// A tape whose value a conditional key can wait for.
class ICurrentPosition {
public:
    virtual ~ICurrentPosition() = default;
    virtual double getCurrentPosition() const = 0;
    /// The ends of what it can show: a position beyond them is never reached.
    virtual std::pair<double, double> positionRange() const = 0;
};

} // namespace a320
