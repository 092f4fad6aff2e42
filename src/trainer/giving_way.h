#pragma once

#include "stage/sprite.h"

#include <functional>

namespace a320 {

/// Lets the trainer's boxes step aside for what they cover.
///
/// Where a box covers nothing that the trainee may press, it takes the presses on it. Where it
/// covers a live hotspot, it fades and lets the pointer through as soon as the pointer is there,
/// so that a press, a click or a finger that lands there reaches what the box hides: no message
/// is so long that it may keep the trainee from the panel that the step asks for. Nothing changes
/// while a press lasts.
class GivingWay : public QObject {
public:
    /// Whether something that the trainee may press lies at that point of the stage, under the
    /// boxes.
    using Pressable = std::function<bool(QPointF)>;

    static constexpr double fadedAlpha = 0.15;

    /// Follows the pointer over `area`, which holds the boxes.
    GivingWay(Sprite& area, Pressable pressable);

    /// The box never gives way over `keep`, a button of its own.
    void add(Sprite& box, const DisplayObject* keep = nullptr);

private:
    struct Box {
        QPointer<Sprite> box;
        QPointer<const DisplayObject> keep;
        bool childrenTakePointer;
    };

    /// Sets each box as the pointer asks.
    void follow();
    static void giveWay(const Box& box, bool give);

    Sprite& area_;
    Pressable pressable_;
    std::vector<Box> boxes_;
    bool pressed_ = false;
};

} // namespace a320
