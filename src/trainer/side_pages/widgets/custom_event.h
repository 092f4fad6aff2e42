#pragma once

#include "core/core_helper.h"

// The account screens have an event class of the same name.
namespace a320::side_pages {

/// A widget's report, with whatever it has to tell.
class CustomEvent : public Event {
public:
    static constexpr EventType ON_UPDATE = "onUpdate";
    static constexpr auto DEFAULT_NAME = "CustomEvent";

    CustomEvent(EventType type, Record params, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles ? Bubbles : TargetOnly), params(std::move(params)),
          cancelable(cancelable) {}

    QString toString() const {
        QStringList pairs;
        for (const auto& [name, value] : params.asKeyValueRange())
            pairs << name + ": " + value;
        pairs.sort();
        return QString("[%1 params={%2} type=%3 bubbles=%4 cancelable=%5]")
            .arg(DEFAULT_NAME, pairs.join(", "), QLatin1String(type.data(), std::ssize(type)),
                 bubbles ? "true" : "false", cancelable ? "true" : "false");
    }

    Record params;
    bool cancelable;
};

} // namespace a320::side_pages
