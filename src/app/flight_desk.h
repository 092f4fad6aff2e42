#pragma once

#include "platform/reachability_monitor.h"
#include "stage/sprite.h"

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

    Trainer& trainer_;
    MainDocument& document_;
    QString mainDrillUrl_;
    ReachabilityMonitor monitor_;
};

} // namespace a320
