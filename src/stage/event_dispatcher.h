#pragma once

#include "stage/event.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace a320 {

/// Something that can be listened to.
///
/// A listener is an owner with a handler: a member function of the owner, or a lambda. The handler
/// takes the event (as Event or as the subclass that its type implies) or nothing. Listeners run
/// in the order of registration and end with their owner. Registering the same member function, or
/// the same lambda expression, twice for one owner keeps the first.
class EventDispatcher : public QObject {
public:
    /// Capture listeners run on the way down to a descendant, before that one's own.
    enum Phase { Bubble, Capture };

    template <typename Owner, typename Handler>
    void on(EventType type, Owner* owner, Handler handler, Phase phase = Bubble) {
        const Identity identity = identify(handler);
        if constexpr (std::is_member_function_pointer_v<Handler>)
            addListener({type, owner, identity, phase, adapt(std::bind_front(handler, owner))});
        else
            addListener({type, owner, identity, phase, adapt(std::move(handler))});
    }

    /// Removes one member function.
    template <typename Method>
    void off(EventType type, const QObject* owner, Method method) {
        const Identity identity = identify(method);
        removeListeners(type, owner, &identity);
    }

    /// Removes all that this owner registered for the type.
    void off(EventType type, const QObject* owner) { removeListeners(type, owner, nullptr); }
    /// Removes all that this owner registered.
    void off(const QObject* owner) { removeListeners({}, owner, nullptr); }

    bool hasListener(EventType type) const;
    std::size_t listenerCount() const;

    /// Calls the listeners that exist now. An error ends only the handler that raised it.
    void dispatch(Event& event);
    void dispatch(Event&& event) { dispatch(event); }
    void dispatch(EventType type) { dispatch(Event(type)); }

protected:
    /// The next object on an event's way up.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Identity {
        std::type_index kind;
        std::array<char, 2 * sizeof(void*)> method{};
        bool operator==(const Identity&) const = default;
    };

    struct Listener {
        EventType type;
        QPointer<const QObject> owner;
        Identity identity;
        Phase phase;
        std::function<void(Event&)> call;
    };

    struct Delivery {
        QPointer<EventDispatcher> at;
        std::shared_ptr<const Listener> listener;
    };

    template <typename Handler>
    static Identity identify(const Handler& handler) {
        Identity identity{typeid(Handler)};
        if constexpr (std::is_member_function_pointer_v<Handler>)
            std::memcpy(identity.method.data(), &handler, sizeof handler);
        return identity;
    }

    /// Stands in for the event, and becomes whichever event class the handler asks for.
    struct AnyEvent {
        Event& event;
        template <std::derived_from<Event> Wanted>
        operator Wanted&() const {
            return dynamic_cast<Wanted&>(event);
        }
    };

    template <typename Handler>
    static std::function<void(Event&)> adapt(Handler handler) {
        return [handler = std::move(handler)]([[maybe_unused]] Event& event) {
            if constexpr (std::is_invocable_v<const Handler&>)
                handler();
            else if constexpr (std::is_invocable_v<const Handler&, Event&>)
                handler(event);
            else
                handler(AnyEvent{event});
        };
    }

    void addListener(Listener listener);
    void removeListeners(EventType type, const QObject* owner, const Identity* identity);
    void collect(EventType type, Phase phase, std::vector<Delivery>& deliveries);

    std::vector<std::shared_ptr<const Listener>> listeners_;
};

} // namespace a320
