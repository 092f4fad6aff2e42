#pragma once

#include "stage/sprite.h"

#include <functional>

namespace a320 {

/// Lets the trainer's boxes step aside for what they cover.
///
/// A box takes the presses on it, so that none opens what it hides. While the pointer rests on a
/// part of a box under which something would take a press, the box fades and lets the pointer
/// through, so that the trainee sees what a press there does before making it. Nothing changes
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

    void onPointerMove();
    /// Sets each box as the pointer asks. With `onlyReturn`, only boxes come back; the result
    /// says whether one is to give way.
    bool follow(bool onlyReturn);
    static void giveWay(const Box& box, bool give);

    Sprite& area_;
    Pressable pressable_;
    std::vector<Box> boxes_;
    bool pressed_ = false;
    bool waiting_ = false;
};

} // namespace a320
