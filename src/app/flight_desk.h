#pragma once

#include "platform/reachability_monitor.h"
#include "stage/sprite.h"
#include "trainer/giving_way.h"

namespace a320 {

class MainDocument;
class Trainer;

/// The trainer's screen for one drill. The managers reach its children by their instance names.
class FlightDesk : public Sprite {
public:
    FlightDesk(Trainer& trainer, MainDocument& document, QString mainDrillUrl);

    /// Probes the network and starts the desk at the first answer, whatever that is.
    void checkInternetConnection();

    void onLoadXmlDrill(const QString& url);
    /// Resets the cockpit and hands control back to the document.
    void onClose();

private:
    void start();
    void armButtons();
    void onCompleteLoadDrillUrl();
    void showFailure(const QString& reason);
    void onPlay();
    void onRestart();
    void resetCockpit();
    /// Whether a hotspot of the overview that would take a press lies at that point of the stage.
    bool hotspotAt(QPointF point);

    Trainer& trainer_;
    MainDocument& document_;
    QString mainDrillUrl_;
    ReachabilityMonitor monitor_;
    GivingWay givingWay_{*this, [this](QPointF point) { return hotspotAt(point); }};
};

} // namespace a320
