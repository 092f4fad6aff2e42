#pragma once

#include "stage/event.h"

#include <any>

namespace a320 {

/// An event with a free payload. It does not bubble.
class EventDispatch : public Event {
public:
    /// On a PFD; `params` is the altitude in whole feet, as a double.
    static constexpr EventType ALT_POSITION_UPDATE_EVENT = "AltPositionUpdateEvent";
    /// On a PFD; `params` is the airspeed in knots, as a double.
    static constexpr EventType IAS_POSITION_UPDATE_EVENT = "IASPositionUpdateEvent";
    /// Handed to the callback of a memo's condition; `params` is the condition.
    static constexpr EventType EVENT_ECAM_CALLBACK = "EVENT_ECAM_CALLBACK";

    EventDispatch(EventType type, std::any params) : Event(type), params(std::move(params)) {}

    std::any params;
};

} // namespace a320
