/*
 * Turns the keys of a drill into pointer moves and clicks on a Deck. doStepsUntil repeats doStep,
 * which hands the keys of the current step to doKey; from there a key either presses play or goes
 * through operate to a click, a lever drag or a run of clicks. The current step is read afresh
 * from the trainer whenever it is needed, and time passes through deck_.wait between checks.
 */
#include "support/trainee.h"

#include "controls/guards.h"
#include "controls/rotary_selector.h"
#include "controls/thrust_lever.h"
#include "drill/control_access.h"

namespace a320 {
namespace {

constexpr double confirmationSeconds = 1.2;

// The pointer cast gives null for a lever of another kind, which then yields an empty span, so
// handleY simply passes over that kind.
template <typename Kind>
std::span<const Lever::Detent> detentsIf(const Lever& lever) {
    return dynamic_cast<const Kind*>(&lever) ? Kind::detents : std::span<const Lever::Detent>();
}

/// Where the handle has to go: a detent, or a percentage of a thrust lever's forward range.
double handleY(const Lever& lever, const QString& position) {
    // Labels are tried before numbers, so a position is read as a percentage only when no detent
    // of the lever bears it.
    for (const auto detents : {detentsIf<EngineMasterSwitch>(lever), detentsIf<FlapLever>(lever),
                               detentsIf<GearLever>(lever), detentsIf<SpeedBrakeLever>(lever),
                               detentsIf<ThrustLever>(lever)}) {
        for (const Lever::Detent& detent : detents)
            if (position == detent.label)
                // The pointer moves in pixels, so push the handle against its last stop.
                return &detent == &detents.back() ? detent.y + 2 : detent.y;
    }
    // Y grows downwards: 0 gives 111, 50 gives 55.5 and 100 gives 0.
    return 111 - toNumber(position) * 1.11;
}

} // namespace

void Trainee::play() {
    deck_.click("desk/btnPlay");
}

void Trainee::restart() {
    deck_.click("desk/btnRestart");
    deck_.wait(0.2);
}

// An unknown panel and an unknown name end in the same Error, because a missing entry leaves the
// row null.
QString Trainee::pathOf(const QString& panelId, const QString& name) const {
    MappingEntry* entry = deck_.trainer().nameTables.PANEL_OBJECT_MAPPING.find(panelId);
    const MappingRow* row = entry ? findRow(entry->elements, name) : nullptr;
    if (!row)
        throw Error("there is no control " + panelId + '.' + name);
    return "panel:" + panelId + '/' + row->sceneData.name;
}

void Trainee::operate(const QString& panelId, const QString& name, const QString& position) {
    deck_.open(panelId);
    const QString path = pathOf(panelId, name);
    const auto& control = deck_.get<PanelControl>(path);
    if (const auto* lever = dynamic_cast<const Lever*>(&control)) {
        // Detent labels are compared case-sensitively, hence the upper case.
        drag(path, *lever, position.toUpper());
        return;
    }
    if (control.linkedGuard()) {
        deck_.move(path);
        deck_.wait(confirmationSeconds);
    }
    if (position.isEmpty())
        deck_.click(path);
    else
        stepTo(path, toNumber(position));
}

void Trainee::drag(const QString& path, const Lever& lever, const QString& position) {
    // A confirmation starts when the pointer arrives, so come from elsewhere.
    deck_.moveTo({});
    deck_.move(path + "/handle");
    deck_.wait(confirmationSeconds);
    // Measured once, before the press, because the strokes below are relative moves that add up to
    // it.
    const double distance = handleY(lever, position) - lever.handleGraphic().y();
    constexpr int strokes = 6;
    deck_.down();
    // A handle already within 3 pixels of its goal is first moved 4 pixels away and back, so the
    // lever still sees a drag. The two moves cancel out and leave the distance for the strokes
    // unchanged.
    if (std::abs(distance) < 3) {
        deck_.moveBy({0, distance > 0 ? -4.0 : 4.0});
        deck_.moveBy({0, distance > 0 ? 4.0 : -4.0});
    }
    for (int stroke = 0; stroke < strokes; ++stroke) {
        deck_.moveBy({0, distance / strokes});
        deck_.wait(0.03);
    }
    deck_.up();
}

void Trainee::stepTo(const QString& path, double position) {
    const auto& control = deck_.get<PanelControl>(path);
    const auto& selector = deck_.get<INumericPosition>(path);
    // Lower right is the plus half of a knob and of either kind of switch.
    for (int clicks = 0; clicks < 400; ++clicks) {
        // The click comes before the check, so a control that already stands at the position is
        // worked too, starting with a plus click. After 400 clicks the method returns without an
        // error.
        const double side = selector.position() > position ? 0.3 : 0.7;
        deck_.click(path, side, side);
        if (!control.accessible() || ControlAccess::isAt(control, toText(position)))
            return;
    }
}

void Trainee::waitUntil(const std::function<bool()>& done) {
    // At most 3000 waits of 0.1 seconds, so 300 seconds. Running out is silent, and the caller has
    // to check the outcome itself.
    for (int tries = 0; tries < 3000 && !done(); ++tries)
        deck_.wait(0.1);
}

void Trainee::doKey(const XmlDrillKey& key) {
    const QString panelId = key.getPanel().toUpper();
    if (panelId == "PLAY") {
        play();
        return;
    }
    if (key.getConditionalType().toUpper() == "CONDITIONAL") {
        deck_.open(panelId);
        const auto& control = deck_.get<PanelControl>(pathOf(panelId, key.getElement()));
        waitUntil([&] { return control.accessible(); });
    }
    operate(panelId, key.getElement(), key.getPosition());
}

const XmlDrillSteps* Trainee::currentStep() const {
    const XmlMainDrill* drill = deck_.trainer().drillRunners.mainDrill.xmlMainDrill();
    return drill ? recordAt(drill->drillSteps, deck_.step()) : nullptr;
}

bool Trainee::doStep() {
    const XmlDrillSteps* step = currentStep();
    if (!step)
        return false;
    // Steps are compared by address, and going past the last one gives null, which also counts as
    // moving on. Keys left over after that are skipped, since they belong to the old step.
    const auto movedOn = [&] { return currentStep() != step; };
    for (const XmlDrillKey& key : step->getKeys())
        if (!movedOn())
            doKey(key);
    if (step->getDelay() > 0)
        waitUntil(movedOn);
    deck_.wait(0.05);
    return movedOn();
}

void Trainee::doStepsUntil(int step) {
    while (deck_.step() < step)
        if (!doStep())
            throw Error(QString("the drill does not leave step %1").arg(deck_.step()));
}

} // namespace a320
