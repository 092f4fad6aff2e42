#pragma once

#include "stage/stage.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {

/// An empty stage, for testing objects without the rest of the trainer.
class BareStage : public testing::Test, public QObject {
protected:
    /// A sprite that draws that rectangle.
    static Sprite& addBox(Sprite& parent, const QString& name, const QRectF& rect) {
        auto& box = parent.add<Sprite>(name);
        box.graphics().rect(rect, filled(0x808080));
        return box;
    }

    void clickAt(QPointF pos) {
        stage.pointer().press(pos);
        stage.pointer().release(pos);
    }

    static void wait(double seconds) { Clock::instance().advance(seconds); }
    static void nextFrame() { Clock::instance().step(); }

    Stage stage;
};

} // namespace a320
