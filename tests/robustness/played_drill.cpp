#include "played_drill.h"

#include "support/trainee.h"

namespace a320 {

bool playSomeSteps(Deck& deck, int steps) {
    try {
        if (!deck.find("desk/btnPlay").shown())
            return false;
    } catch (const Error&) {
        return false; // no flight desk
    }
    Trainee trainee(deck);
    trainee.play();
    deck.wait(0.5);
    for (int done = 0; done < steps; ++done) {
        const XmlDrillSteps* step = trainee.currentStep();
        if (!step)
            return true;
        // Copied, as a key may end the step and with it the record.
        const std::vector<XmlDrillKey> keys = step->getKeys();
        for (const XmlDrillKey& key : keys) {
            if (trainee.currentStep() != step)
                break;
            // A conditional key waits for its control, which may never come.
            if (key.getConditionalType().toUpper() == "CONDITIONAL")
                continue;
            try {
                trainee.doKey(key);
            } catch (const Error&) {
                // A key that names nothing, or a panel that will not open.
            }
        }
        deck.wait(std::min(step->getDelay(), 3.0) + 0.1);
    }
    return true;
}

} // namespace a320
