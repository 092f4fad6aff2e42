#pragma once

#include "driver/deck.h"

namespace a320 {

class Lever;
class PanelControl;

/// Works a drill with the pointer alone, as a person would. Controls go by their drill names.
class Trainee {
public:
    explicit Trainee(Deck& deck) : deck_(deck) {}

    void play();
    /// Clicks Restart and waits for the drill.
    void restart();

    /// Opens the panel and rests on the control until a guard has had time to open. Then presses
    /// it, or drags, switches or turns it to the position, which is written as in a key.
    void operate(const QString& panelId, const QString& name, const QString& position = {});

    /// Does what the key asks; a conditional one once it is armed. Not for the MCDU's typed keys.
    void doKey(const XmlDrillKey& key);
    /// Does the keys of the main drill's step and sits out its delay. Says whether the drill has
    /// moved on.
    bool doStep();
    /// Raises an Error when the drill does not get that far.
    void doStepsUntil(int step);

    /// The step that the main drill is at; nothing past the last.
    const XmlDrillSteps* currentStep() const;

private:
    /// The path of the first control of that drill name.
    QString pathOf(const QString& panelId, const QString& name) const;
    void drag(const QString& path, const Lever& lever, const QString& position);
    void stepTo(const QString& path, double position);
    /// Gives up after some minutes.
    void waitUntil(const std::function<bool()>& done);

    Deck& deck_;
};

} // namespace a320
