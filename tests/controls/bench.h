#pragma once

#include "controls/symbols.h"
#include "core/cursor_manager.h"
#include "stage/stage.h"
#include "support/printers.h"
#include "trainer/incorrect_tooltip.h"

#include <gtest/gtest.h>

namespace a320 {

/// A bare panel on which controls are mounted and worked with the pointer.
class Bench : public testing::Test {
protected:
    Bench() { cursors.initialise(panel); }

    /// Bound and expected, as a drill leaves the control that it waits for.
    template <typename Control>
    Control& mount(const QString& name = "control", QPointF at = {}) {
        auto& control = panel.addAt<Control>(at, name, context);
        control.onCreate();
        control.setAccessible(true);
        return control;
    }

    template <typename Guard>
    Guard& cover(PanelControl& control) {
        auto& guard = panel.add<Guard>("guard1", context);
        guard.setPos(control.pos() - guard.localBounds().center());
        control.setLinkedGuard(&guard);
        return guard;
    }

    void moveTo(QPointF pos) { stage.pointer().move(pointer = pos); }
    void point(const DisplayObject& object, double fx = 0.5, double fy = 0.5) {
        const QRectF bounds = object.stageBounds();
        moveTo(bounds.topLeft() + QPointF(bounds.width() * fx, bounds.height() * fy));
    }
    void leave() { moveTo({1, 1}); }
    void down() { stage.pointer().press(pointer); }
    void up() { stage.pointer().release(pointer); }
    void click(const DisplayObject& object, double fx = 0.5, double fy = 0.5) {
        point(object, fx, fy);
        down();
        up();
    }
    void wait(double seconds) { Clock::instance().advance(seconds); }

    /// Rests on the handle for as long as a confirmation takes, then drags it to that y.
    void drag(const Lever& lever, double y) {
        point(lever.handleGraphic());
        wait(1);
        down();
        moveTo(pointer + QPointF(0, y - lever.handleGraphic().y()));
        up();
    }

    long markers() const {
        return std::ranges::count_if(panel.children(), [](const DisplayObject* child) {
            return dynamic_cast<const IncorrectTooltip*>(child) != nullptr;
        });
    }

    /// Appends to `heard` whenever the object sends such an event.
    void listen(DisplayObject& object, EventType type) {
        object.on(type, &stage, [this](const Event& event) { heard.push_back(event.type); });
    }

    SoundPlayer sounds;
    CursorManager cursors;
    ControlContext context{AircraftVariant::EISII, cursors, sounds};
    Stage stage;
    Sprite& panel = stage.addAt({300, 300});
    QPointF pointer;
    std::vector<EventType> heard;
};

} // namespace a320
