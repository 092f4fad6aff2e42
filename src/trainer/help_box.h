#pragma once

#include "trainer/trainer_buttons.h"

namespace a320 {

/// Says what the step asks for. Its origin is its lower left corner: it grows upwards to hold its
/// texts. Frame 2 shows the drill as complete.
class HelpBox : public Clip {
public:
    HelpBox();

    void initialise() {}
    void helpStatus(bool complete) { gotoAndStop(complete ? 2 : 1); }

    /// An empty text hides its field, or without `hideIfEmpty` leaves it as it is.
    void initHelpSource(const QString& source, bool hideIfEmpty = true);
    void initHelpText(const QString& text, bool hideIfEmpty = true);
    void initHelpNote(const QString& note, bool hideIfEmpty = true);

    HelpPinButton& helpPin() const { return child<HelpPinButton>("helpPin"); }
    DisplayObject& timeout_warn() const { return child("timeout_warn"); }

private:
    void write(DisplayObject& holder, TextField& field, const QString& text, bool hideIfEmpty);
};

} // namespace a320
