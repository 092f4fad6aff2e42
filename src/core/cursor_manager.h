/*
 * Holds the state of the pointer's replacement: the surface, its stage, and the one drawn shape
 * with its id. initialise() must come before setCursor(), which throws while there is no stage.
 */
#pragma once

#include "stage/sprite.h"

namespace a320 {

/// Replaces the system pointer by a drawn cursor, and puts it back.
class CursorManager : public QObject {
public:
    using CursorId = std::string_view;
    // Stands for the system pointer: choosing it draws nothing.
    static constexpr CursorId NORMAL_CURSOR = "NormalCursor";
    static constexpr CursorId PLUS_CURSOR = "PlusCursor";
    static constexpr CursorId MINUS_CURSOR = "MinusCursor";
    static constexpr CursorId BUSY_CURSOR = "BusyCursor";
    static constexpr CursorId LINK_SELECT_CURSOR = "LinkSelectCursor";
    static constexpr CursorId PRECISION_SELECT_CURSOR = "PrecisionSelectCursor";
    static constexpr CursorId UNAVAILABLE_CURSOR = "UnavailableCursor";
    static constexpr CursorId WORKING_IN_BACKGROUND_CURSOR = "WorkingInBackgroundCursor";

    /// Takes the surface that cursors are drawn on.
    void initialise(Sprite& surface);

    void setCursor(CursorId id);
    void removeCursor();
    void destroy() { removeCursor(); }

    CursorId currentCursorType() const { return currentCursorType_; }

private:
    void showCursor(CursorId id);
    void onMouseMove();
    void onMouseLeave();

    // Both pointers turn null when their object is destroyed; neither owns it.
    QPointer<Sprite> theStage_;
    QPointer<Stage> stage_;
    std::unique_ptr<Shape> currentCursor_;
    // A view, not a copy: the text of an id must outlive its use here, as the constants above do.
    CursorId currentCursorType_;
};

} // namespace a320
