#include "drill/altitude_watches.h"

#include "core/event_dispatch.h"
#include "drill/screen_rows.h"

namespace a320 {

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
    if (!row->bound() || std::ranges::find(watches_, &key, &Watch::key) != watches_.end())
        return;
    Sprite* display = row->object()->parent();
    watches_.push_back({&key, display, toNumber(key.getConditionalValue())});
    display->on(EventDispatch::ALT_POSITION_UPDATE_EVENT, this, &AltitudeWatches::onAltitude);
}

void AltitudeWatches::clear() {
    stopListening(std::exchange(watches_, {}));
}

void AltitudeWatches::onAltitude(const EventDispatch& report) {
    const double altitude = std::any_cast<double>(report.params);
    const Sprite* display = report.currentTargetAs<Sprite>();
    const auto due = std::ranges::stable_partition(watches_, [&](const Watch& watch) {
        return watch.display != display || !watch.reached(altitude);
    });
    const std::vector<Watch> ended(due.begin(), due.end());
    watches_.erase(due.begin(), due.end());
    stopListening(ended);
    for (const Watch& watch : ended)
        onReached_(*watch.key);
}

void AltitudeWatches::stopListening(const std::vector<Watch>& ended) {
    for (const Watch& watch : ended) {
        const auto sameDisplay = [&](const Watch& other) { return other.display == watch.display; };
        if (watch.display && std::ranges::none_of(watches_, sameDisplay))
            watch.display->off(this);
    }
}

} // namespace a320
