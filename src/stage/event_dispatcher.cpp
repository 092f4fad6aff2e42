/*
 * Delivers an event to listeners along a chain of parents. dispatch first collects matching
 * listeners into a fixed list, then calls them one by one, setting currentTarget for each. The
 * list shares ownership of the listeners, so one removed by an earlier handler still gets the
 * event while its owner lives.
 */
#include "stage/event_dispatcher.h"

#include "platform/log.h"

#include <algorithm>

namespace a320 {

void EventDispatcher::addListener(Listener listener) {
    // Listeners of destroyed owners are dropped here; until then they stay in the list and are
    // passed over.
    std::erase_if(listeners_, [](const auto& known) { return known->owner.isNull(); });
    const bool registered = std::ranges::any_of(listeners_, [&](const auto& known) {
        return known->type == listener.type && known->owner == listener.owner &&
               known->identity == listener.identity && known->phase == listener.phase;
    });
    if (!registered)
        listeners_.push_back(std::make_shared<const Listener>(std::move(listener)));
}

void EventDispatcher::removeListeners(EventType type, const QObject* owner,
                                      const Identity* identity) {
    std::erase_if(listeners_, [&](const auto& known) {
        // An empty type matches every type, and a null identity matches every handler of the
        // owner.
        return known->owner == owner && (type.empty() || known->type == type) &&
               (!identity || known->identity == *identity);
    });
}

bool EventDispatcher::hasListener(EventType type) const {
    return std::ranges::any_of(
        listeners_, [&](const auto& known) { return known->type == type && known->owner; });
}

std::size_t EventDispatcher::listenerCount() const {
    return std::ranges::count_if(listeners_, [](const auto& known) { return !!known->owner; });
}

void EventDispatcher::collect(EventType type, Phase phase, std::vector<Delivery>& deliveries) {
    for (const auto& listener : listeners_)
        if (listener->phase == phase && listener->type == type)
            deliveries.push_back({this, listener});
}

void EventDispatcher::dispatch(Event& event) {
    std::vector<EventDispatcher*> ancestors;
    for (auto* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent())
        ancestors.push_back(ancestor);

    // The whole route is fixed first, so handlers may add, remove and destroy as they like.
    std::vector<Delivery> deliveries;
    // Ancestors were gathered from the nearest up, so the reverse order starts at the root. For a
    // button in a panel on a stage, capture runs stage, panel; then come the button's own
    // listeners, and for a bubbling event panel, stage.
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor)
        (*ancestor)->collect(event.type, Capture, deliveries);
    collect(event.type, Bubble, deliveries);
    if (event.bubbles)
        for (auto* ancestor : ancestors)
            ancestor->collect(event.type, Bubble, deliveries);
    if (deliveries.empty())
        return;

    event.target = this;
    for (const Delivery& delivery : deliveries) {
        // Checked just before each call, since an earlier handler may have destroyed the
        // dispatcher or the owner.
        if (!delivery.at || !delivery.listener->owner)
            continue;
        event.currentTarget = delivery.at.data();
        runHandler([&] { delivery.listener->call(event); });
    }
}

} // namespace a320
