#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <string_view>

namespace a320 {

/// Always a string constant, so it is never copied.
using EventType = std::string_view;

class Event {
public:
    enum Propagation { TargetOnly, Bubbles };

    explicit Event(EventType type, Propagation propagation = TargetOnly)
        : type(type), bubbles(propagation == Bubbles) {}
    virtual ~Event() = default;

    /// The object the event is about, if it is of that kind and still alive.
    template <typename T>
    T* targetAs() const {
        return dynamic_cast<T*>(target.data());
    }

    /// The object whose listener is running.
    template <typename T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(currentTarget.data());
    }

    EventType type;
    bool bubbles;
    QPointer<QObject> target;
    QPointer<QObject> currentTarget;
};

class PointerEvent : public Event {
public:
    using Event::Event;

    QPointF stagePos;
    bool pressed = false;
    /// Notches of the wheel, positive away from the user.
    double wheel = 0;
};

class KeyEvent : public Event {
public:
    using Event::Event;

    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

/// Types of PointerEvent. All but the last three bubble.
namespace Pointer {
inline constexpr EventType Down = "pointerDown";
inline constexpr EventType Up = "pointerUp";
inline constexpr EventType Move = "pointerMove";
inline constexpr EventType Over = "pointerOver";
inline constexpr EventType Out = "pointerOut";
inline constexpr EventType Wheel = "pointerWheel";
/// Follows Up when the press and the release had the same target.
inline constexpr EventType Click = "click";
/// Follows Up, on the pressed object, when the release had another target.
inline constexpr EventType ReleaseOutside = "releaseOutside";
/// Like Over and Out, but for an object and its descendants taken as one.
inline constexpr EventType Enter = "pointerEnter";
inline constexpr EventType Exit = "pointerExit";
/// On the stage: the pointer has left the window.
inline constexpr EventType Leave = "pointerLeave";
} // namespace Pointer

/// Types of KeyEvent, sent on the stage while no input widget has the focus.
namespace Keyboard {
inline constexpr EventType Down = "keyDown";
inline constexpr EventType Up = "keyUp";
} // namespace Keyboard

/// Plain events that a display object gets about its place in the tree.
namespace Staging {
inline constexpr EventType Added = "addedToStage";
inline constexpr EventType Removed = "removedFromStage";
} // namespace Staging

} // namespace a320
