/*
 * Holds conditional keys until their display reports a fitting altitude, then hands each key to
 * the callback. Watching a key first binds its screen row if needed, and a tape that already
 * stands right answers at once without a watch being stored.
 */
#include "drill/altitude_watches.h"

#include "core/event_dispatch.h"
#include "displays/screen_commands.h"
#include "drill/screen_rows.h"

namespace a320 {

// The sign gives the direction: 10000 is reached at 10000 or above, -3000 at 3000 or below. Zero
// and not-a-number are never reached.
bool AltitudeWatches::Watch::reached(double altitude) const {
    return (value < 0 && altitude <= -value) || (value > 0 && altitude >= value);
}

void AltitudeWatches::watch(const XmlDrillKey& key) {
    MappingEntry* entry = displayEntry(context_, key.getConditionalScreen());
    const MappingRow* row = entry ? findRow(entry->elements, key.getConditionalElement()) : nullptr;
    if (!row)
        return;
    if (!row->bound())
        initialiseScreenObjectData(context_, *entry);
    if (!row->bound())
        return;
    const Watch watch{row->object()->parent(), toNumber(key.getConditionalValue())};
    // The tape reports only when it moves, so one that stands at the altitude already never would.
    if (const auto* tape = dynamic_cast<const ICurrentPosition*>(row->object());
        tape && watch.reached(tape->getCurrentPosition())) {
        onReached_(key);
        return;
    }
    watches_[&key] = watch;
    watch.display->on(EventDispatch::ALT_POSITION_UPDATE_EVENT, this, &AltitudeWatches::onAltitude);
}

void AltitudeWatches::clear() {
    for (const auto& [key, watch] : std::exchange(watches_, {}))
        if (watch.display)
            watch.display->off(this);
}

void AltitudeWatches::onAltitude(const EventDispatch& report) {
    const double altitude = std::any_cast<double>(report.params);
    Sprite* display = report.currentTargetAs<Sprite>();
    // Keys are collected first, because erasing them or calling back inside the loop could change
    // the map while it is being walked.
    std::vector<const XmlDrillKey*> reached;
    bool stillWatching = false;
    for (const auto& [key, watch] : watches_) {
        if (watch.display == display && watch.reached(altitude))
            reached.push_back(key);
        else if (watch.display == display)
            stillWatching = true;
    }
    if (!stillWatching)
        display->off(this);
    for (const XmlDrillKey* key : reached) {
        watches_.erase(key);
        onReached_(*key);
    }
}

} // namespace a320
