#pragma once

#include "drill/drill_context.h"
#include "drill/files/drill_steps.h"

namespace a320 {

class EventDispatch;

/// Holds conditional keys back until a PFD reports their altitude. A watch lasts until it is
/// cleared, which its runner does when the step ends.
class AltitudeWatches : public QObject {
public:
    using Callback = std::function<void(const XmlDrillKey&)>;

    AltitudeWatches(DrillContext& context, Callback onReached)
        : context_(context), onReached_(std::move(onReached)) {}

    /// The key has to live until it is reached or cleared. One whose tape already stands at its
    /// altitude is armed at once.
    void watch(const XmlDrillKey& key);
    void clear();

private:
    struct Watch {
        QPointer<Sprite> display;
        double value;

        bool reached(double altitude) const;
    };

    void onAltitude(const EventDispatch& report);

    DrillContext& context_;
    Callback onReached_;
    std::map<const XmlDrillKey*, Watch> watches_;
};

} // namespace a320
