#pragma once

#include "stage/event.h"

namespace a320 {

/// How the loading of a drill has ended.
class XmlDrillEvent : public Event {
public:
    static constexpr EventType EVENT_LOAD_DRILL_COMPLETE = "EVENT_LOAD_DRILL_COMPLETE";
    static constexpr EventType EVENT_LOAD_DRILL_ERROR = "EVENT_LOAD_DRILL_ERROR";

    using Event::Event;

    /// Names the file and what is wrong with it.
    const QString& getErrorText() const { return errorText_; }
    void setErrorText(const QString& text) { errorText_ = text; }
    QString toString() const { return errorText_; }

private:
    QString errorText_;
};

} // namespace a320
