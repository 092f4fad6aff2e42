#include "displays/gauges/pfd_speed_tape_gauge.h"

#include "core/event_dispatch.h"
#include "displays/drawings/pfd.h"
#include "displays/gauges/motion.h"
#include "stage/culled_sprite.h"
#include "stage/text_field.h"

namespace a320 {
namespace {

/// Just above 30 kt.
constexpr double lowestShownY = -1076.7;
constexpr auto barbersPole = "high_speed_barbers_pole";

} // namespace

VfeNextGraphic_467::VfeNextGraphic_467() {
    onFrame([this](int frame) {
        if (frame == 1)
            stop();
    });
}

PfdSpeedTapeGauge::PfdSpeedTapeGauge() {
    setScale(speedScale::tapeScale);
    setY(speedScale::speedTapeInitPos);
    numbers_ = &pfd::drawSpeedTape(*this);
    alignFollowers();
    keepWindowStill();
    // It reports the speed that it shows from the start, not only once it has moved.
    setSpeedTapeIAS(y());
    child<Clip>("green_speeds").onFrame([this](int) { showDecision(); });
}

void PfdSpeedTapeGauge::setPosition(const XmlData& row) {
    const double knots = row.parameter.number();
    if (std::isnan(knots))
        return;
    const double markY = speedScale::markY(knots);
    if (row.name == name()) {
        Tweens::killTweensOf(*this);
        TweenOptions motion = motionOf(row.parameter);
        motion.onUpdate = motion.onComplete = [this] { readBack(); };
        Tweens::to(*this, Tweens::Y, speedScale::tapeY(speedScale::onScale(knots)), motion);
    } else if (row.name == "speed_bug") {
        child(row.name).setY(markY);
        targetGiven_ = true;
        showTarget();
    } else if (row.name == "vls" || row.name == "alpha_prot" || row.name == "alpha_max") {
        moveMark(row.name, markY, row.parameter);
    } else if (row.name == barbersPole) {
        moveMark(row.name, markY - speedScale::poleFoot, row.parameter);
    }
}

void PfdSpeedTapeGauge::goToFrame(const QString& frame) {
    child<Clip>("speed_bug").gotoAndStop(frame);
    showTarget();
}

void PfdSpeedTapeGauge::writeDecisionAheadIn(TextField& above) {
    decisionAbove_ = &above;
    showDecision();
}

void PfdSpeedTapeGauge::writeTargetBeyondIn(TextField& above, TextField& below) {
    targetAbove_ = &above;
    targetBelow_ = &below;
    showTarget();
}

void PfdSpeedTapeGauge::setSpeedTapeIAS(double y) {
    speedTapeIASValue_ = roundHalfUp(speedScale::knotsAt(y) * 100) / 100;
}

void PfdSpeedTapeGauge::moveMark(const QString& name, double y, const ParameterRecord& parameter) {
    TweenOptions motion = motionOf(parameter);
    motion.onUpdate = [this] { alignFollowers(); };
    Tweens::to(child(name), Tweens::Y, y, motion);
}

// No command moves these two: each belongs to the limit that it stands beside.
void PfdSpeedTapeGauge::alignFollowers() {
    child("high_speed_barbers_pole_line").setY(child(barbersPole).y());
    child("low_speed_prot").setY(child("alpha_max").y());
}

// The marks are found by name no deeper than in a child of the PFD, so the tape cannot stand in a
// masked parent. It carries its window itself, and moves it against its own movement.
void PfdSpeedTapeGauge::keepWindowStill() {
    const QRectF window = transform().inverted().mapRect(pfd::speedWindow);
    setMask(window);
    numbers_->paintOnly(numbers_->transform().inverted().mapRect(grown(window, pfd::numberReach)));
    child("buss").setY(window.center().y());
}

// A bug that would be cut by the window's edge shows as its number instead, and so does any target
// while the still scale of low speeds stands in for the tape. Where the bug rests, before any drill
// gave a target, it is no target.
void PfdSpeedTapeGauge::showTarget() {
    if (!targetAbove_)
        return;
    auto& bug = child<Clip>("speed_bug");
    const double knots = speedScale::knotsAtMark(bug.y());
    const double offset = y() + bug.y() * scaleY() - pfd::referenceY;
    const bool cut = std::abs(offset) > pfd::tapeHeight / 2 - pfd::speedBugReach;
    const int frame = bug.currentFrame();
    const bool hasColour = frame >= 1 && frame <= int(std::size(pfd::speedTargetColours));
    const bool beyond = targetGiven_ && bug.visible() && hasColour && (cut || !visible());
    const bool above = visible() ? offset < 0 : knots > speedScale::knotsAt(lowestShownY);
    TextField* written = !beyond ? nullptr : above ? targetAbove_ : targetBelow_;
    for (TextField* field : {targetAbove_, targetBelow_})
        field->setVisible(field == written);
    if (written) {
        written->setText(QString::number(toInt(knots)));
        written->setColour(pfd::speedTargetColours[frame - 1]);
    }
    if (beyond != bugHidden_) {
        bugHidden_ = beyond;
        // Nothing of the bug can show inside so small an area far from it.
        if (beyond)
            bug.setMask(QRectF(-1e6, -1e6, 1, 1));
        else
            bug.setMask(QPainterPath());
    }
}

void PfdSpeedTapeGauge::showDecision() {
    if (!decisionAbove_)
        return;
    const auto& speeds = child<Clip>("green_speeds");
    const double offset = y() + speedScale::markY(pfd::decisionSpeed) * scaleY() - pfd::referenceY;
    // The still scale of low speeds lies far below it.
    decisionAbove_->setVisible(speeds.visible() && speeds.currentLabel() == "TAKE_OFF" &&
                               (!visible() || offset < -pfd::tapeHeight / 2));
}

void PfdSpeedTapeGauge::readBack() {
    // Nor does an ease that swings past the target take the tape beyond its scale.
    if (const double knots = speedScale::knotsAt(y()); knots != speedScale::onScale(knots))
        setY(speedScale::tapeY(speedScale::onScale(knots)));
    keepWindowStill();
    setVisible(y() > lowestShownY);
    setSpeedTapeIAS(y());
    showTarget();
    showDecision();
    if (Sprite* page = parent()) {
        page->child("speed_tp").setVisible(!visible());
        page->dispatch(EventDispatch(EventDispatch::IAS_POSITION_UPDATE_EVENT, speedTapeIASValue_));
    }
}

} // namespace a320
