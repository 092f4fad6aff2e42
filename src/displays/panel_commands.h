#pragma once

#include <QString>

namespace a320 {

// The share of the control contract that the panels' readouts answer too.

/// Is put where the trainee would have put it, by the drill's text as it stands.
class ITextUserCommand {
public:
    virtual ~ITextUserCommand() = default;
    virtual void setUserCommand(const QString& value) = 0;
};

/// A frame, an index or a value, which a key's position is compared with as a number.
class INumericPosition {
public:
    virtual ~INumericPosition() = default;
    virtual double position() const = 0;
};

} // namespace a320
