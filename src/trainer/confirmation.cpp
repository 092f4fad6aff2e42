#include "trainer/confirmation.h"

#include "core/lifecycle.h"
#include "stage/stage.h"
#include "trainer/drawings/feedback.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace a320 {
namespace {

constexpr double resultSeconds = 2;
/// How long the badge follows a handle that has come to rest: a lever snaps after its release.
constexpr int followFrames = 30;

/// The room kept between the badge and a legend.
constexpr double clearance = 1;
/// Keeps the badge off the edge of a panel, where its shadow and screws are.
constexpr double margin = 8;
/// A place off the panel counts as this much farther: near its control it still wins.
constexpr double offHolderCost = 40;
/// How far the badge may lie over its control's rim, away from where the control is pressed.
constexpr double rim = 3;
/// The badge is looked for up to 120 units from its usual place, on a grid of 2.
constexpr double searchStep = 2;
constexpr int searchSteps = 60;

/// Shifts of the badge on the stage, the smallest first.
const std::vector<QPointF>& shiftsNearestFirst() {
    static const std::vector<QPointF> shifts = [] {
        std::vector<QPointF> all;
        for (int across = -searchSteps; across <= searchSteps; ++across)
            for (int down = -searchSteps; down <= searchSteps; ++down)
                all.emplace_back(across * searchStep, down * searchStep);
        std::ranges::stable_sort(all, {},
                                 [](QPointF shift) { return QPointF::dotProduct(shift, shift); });
        return all;
    }();
    return shifts;
}

/// The panel, or whatever else holds the control and its neighbours.
const Sprite* holderOf(const DisplayObject& control) {
    for (const Sprite* ancestor = control.parent(); ancestor; ancestor = ancestor->parent())
        if (dynamic_cast<const ManagedSprite*>(ancestor))
            return ancestor;
    return nullptr;
}

/// The texts that the holder shows, and those of lights that are off, on the stage.
void collectLegends(const DisplayObject& object, const DisplayObject& tooltip,
                    std::vector<QRectF>& legends) {
    if (&object == &tooltip)
        return;
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        if (!field->text().trimmed().isEmpty())
            legends.push_back(
                field->stageBounds().adjusted(-clearance, -clearance, clearance, clearance));
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object);
               sprite && sprite->drawn()) {
        for (const DisplayObject* child : sprite->children())
            collectLegends(*child, tooltip, legends);
    }
}

} // namespace

ConfirmationTooltip::ConfirmationTooltip()
    : hideTimer_(resultSeconds, Timer::Once, [this] { hide(); }),
      follower_([this] { followControl(); }) {
    drawConfirmation(*this);
    onFrame([this](int frame) {
        if (frame == 1)
            stop();
        else if (currentLabel() == END_OF_ANIMATION)
            finish();
    });
}

ConfirmationTooltip& ConfirmationTooltip::createTooltip(Sprite& control, QPointF pos) {
    auto& tooltip = control.addAt<ConfirmationTooltip>(pos, "confirmationTooltip");
    tooltip.anchor_ = pos;
    keepDrawnSize(tooltip);
    tooltip.hide();
    control.setChildrenTakePointer(false);
    control.show();
    control.on(Pointer::Over, &tooltip, &ConfirmationTooltip::onControlOver);
    control.on(Pointer::Out, &tooltip, &ConfirmationTooltip::onControlOut);
    control.on(Pointer::ReleaseOutside, &tooltip, &ConfirmationTooltip::hide);
    for (const EventType moving : {Pointer::Down, Pointer::Move, Pointer::Up})
        control.on(moving, &tooltip, &ConfirmationTooltip::wakeFollower);
    return tooltip;
}

void ConfirmationTooltip::startConfirmation() {
    hideTimer_.stop();
    placeTag();
    show();
    wakeFollower();
    gotoAndPlay(2);
}

void ConfirmationTooltip::stopConfirmation() {
    hide();
    stop();
}

// The badge hangs under its control unless that would hide a legend, as under a fire handle. It
// then takes the nearest place that hides none and leaves the control itself free to be pressed,
// on its panel rather than beside it.
void ConfirmationTooltip::placeTag() {
    setPos(anchor_);
    anchorOnStage_ = parent()->toStage(anchor_);
    DisplayObject& tip = child(confirmationTip);
    tip.show();
    const Sprite& control = *parent();
    const Sprite* holder = holderOf(control);
    if (!holder)
        return;
    std::vector<QRectF> keepClear;
    collectLegends(*holder, *this, keepClear);
    keepClear.push_back(control.stageBounds().adjusted(rim, rim, -rim, -rim));

    QRectF badge;
    for (const DisplayObject* part : children())
        if (part != &tip)
            badge |= part->bounds();
    const QRectF usual = stageTransform().mapRect(badge);
    const QRectF onHolder = holder->stageBounds().adjusted(margin, margin, -margin, -margin);
    std::optional<QPointF> best;
    double bestCost = 0;
    for (const QPointF shift : shiftsNearestFirst()) {
        const double distance = std::hypot(shift.x(), shift.y());
        if (best && distance >= bestCost)
            break;
        const QRectF tag = usual.translated(shift);
        if (!Stage::area.contains(tag) || std::ranges::any_of(keepClear, [&](const QRectF& clear) {
                return clear.intersects(tag);
            }))
            continue;
        const double cost = distance + (onHolder.contains(tag) ? 0 : offHolderCost);
        if (!best || cost < bestCost) {
            best = shift;
            bestCost = cost;
        }
    }
    if (!best)
        return;
    setPos(control.fromStage(control.toStage(anchor_) + *best));
    tip.setVisible(best->isNull());
}

void ConfirmationTooltip::wakeFollower() {
    if (!visible())
        return;
    stillFrames_ = 0;
    follower_.start();
}

void ConfirmationTooltip::followControl() {
    if (parent()->toStage(anchor_) != anchorOnStage_) {
        placeTag();
        stillFrames_ = 0;
    }
    if (!visible() || ++stillFrames_ > followFrames)
        follower_.stop();
}

void ConfirmationTooltip::onControlOver() {
    if (parent()->visible() && !confirmed_ && result_ != STATUS_DISABLED)
        startConfirmation();
}

void ConfirmationTooltip::onControlOut() {
    hideTimer_.stop();
    // A guard loses the pointer by opening, and that must not take its confirmation away.
    if (confirmed_ && parent()->name().contains("guard"))
        return;
    stopConfirmation();
    confirmed_ = false;
}

void ConfirmationTooltip::finish() {
    if (result_ == STATUS_CONFIRMED)
        confirmed_ = true;
    if (!gotoAndStop(result_))
        stopConfirmation();
    dispatch(EVENT_FINISHED);
    hideTimer_.restart();
}

void ConfirmationProxy::setConfirmationResult(const QString& result) {
    result_ = result;
    tooltip_.setConfirmationResult(result);
}

void ConfirmationProxy::confirmationReset() {
    tooltip_.setConfirmed(false);
    tooltip_.stopConfirmation();
}

} // namespace a320
