/*
 * Runs one drill on the desk, from the network probe through loading, Play and Restart to Close.
 * The probe leads to start, which points the managers at this desk, arms the buttons and asks for
 * the drill; the desk comes into view when that has loaded. A failure hides it again and goes to
 * the document, which picks the message. Restart and Close share resetCockpit, as the managers
 * outlive the desk.
 */
#include "app/flight_desk.h"

#include "app/debug/debug_tools.h"
#include "app/drawings/desk.h"
#include "app/main_document.h"
#include "app/trainer.h"
#include "panels/overview/flight_deck_panel_set.h"
#include "stage/tweens.h"
#include "trainer/help_box.h"
#include "trainer/side_pages/gray_page.h"
#include "trainer/side_pages/widgets/slider.h"
#include "trainer/trainer_buttons.h"

namespace a320 {

// The monitor's callback ignores whether the network was reached, since a drill may also lie on
// the device.
FlightDesk::FlightDesk(Trainer& trainer, MainDocument& document, QString mainDrillUrl)
    : trainer_(trainer), document_(document), mainDrillUrl_(std::move(mainDrillUrl)),
      monitor_(trainer.platform.http, trainer.platform.settings.probeAddress,
               [this](bool) { start(); }) {
    // The children have to exist before the lookups below. The hotspot test given to givingWay_
    // looks up the overview only when it is called, so it could be set up earlier.
    drawFlightDesk(*this, trainer);
    givingWay_.add(child<Sprite>("infoBox1"));
    givingWay_.add(child<Sprite>("infoBox2"));
    auto& helpBox = child<HelpBox>("helpBox");
    givingWay_.add(helpBox, &helpBox.helpPin());
}

bool FlightDesk::hotspotAt(QPointF point) {
    return child<FlightDeckPanelSet>("mcFlightDeckPanelSet").hotspotAt(point);
}

void FlightDesk::checkInternetConnection() {
    try {
        monitor_.start();
    } catch (const Error&) {
        // A probe that cannot even begin must not keep the drill from opening.
        start();
    }
}

// The monitor stops first, so that a further answer does not arm the buttons a second time. The
// managers need this desk before a display group is opened or a drill loaded.
void FlightDesk::start() {
    monitor_.stop();
    trainer_.initialiseManagers(*this);
    armButtons();
    auto& overview = child<FlightDeckPanelSet>("mcFlightDeckPanelSet");
    overview.openDisplayGroup(DisplayGroupManager::EWD_SD);
    overview.setEnabled(false);
    onLoadXmlDrill(mainDrillUrl_);
}

void FlightDesk::armButtons() {
    child<PlayButton>("btnPlay").initialise();
    child<RestartButton>("btnRestart").disable();
    child("btnPlay").on(Pointer::Click, this, &FlightDesk::onPlay);
    child("btnRestart").on(Pointer::Click, this, &FlightDesk::onRestart);
    child("btnClose").on(Pointer::Down, this, &FlightDesk::onClose);
    if (trainer_.library.stores.isAppleUserLogin())
        child("btnInfo").hide();
    else
        child("btnInfo").on(Pointer::Down, this, [this] { trainer_.library.openMoreInfo(); });
}

void FlightDesk::onLoadXmlDrill(const QString& url) {
    // The extension may stand before a query, so "drill.xml?v=2" passes. The message leaves the
    // query out: "drill.php?id=7" is reported as "drill.php".
    if (!url.contains(".xml", Qt::CaseInsensitive)) {
        showFailure('"' + url.section('?', 0, 0) + "\": the address names no .xml file");
        return;
    }
    trainer_.xmlDrillManager.loadDrill(
        url, [this](const XmlDrillEvent&) { onCompleteLoadDrillUrl(); },
        [this](const XmlDrillEvent& event) { showFailure(event.getErrorText()); });
}

void FlightDesk::showFailure(const QString& reason) {
    developerLog("The drill could not be loaded: " + reason);
    // After Restart the desk is in view, and would cover the message.
    hide();
    // Unseen, Play's glow would go on waking the trainer. A drill that loads offers it again.
    child<PlayButton>("btnPlay").withhold();
    // The document decides the wording, because it knows whether the drill came from a stored
    // copy.
    document_.showLoadFailure(reason);
}

void FlightDesk::onCompleteLoadDrillUrl() {
    document_.mainDrillLdr().dismiss();
    show();
    if (trainer_.debugTools)
        trainer_.debugTools->showDrillFindings(trainer_.xmlDrillManager.findings());
    // Play is offered again only while Restart is out of sight, as it is after resetCockpit.
    if (!child("btnRestart").visible())
        child<PlayButton>("btnPlay").initialise();
}

void FlightDesk::onPlay() {
    child<RestartButton>("btnRestart").initialise();
}

// The cockpit is reset before the same address is loaded again, so that the new run does not begin
// with what the last one left on the panels and displays.
void FlightDesk::onRestart() {
    resetCockpit();
    onLoadXmlDrill(mainDrillUrl_);
}

// Also called by the document when a failed drill is tapped away. onCloseEvent lets go of this
// desk but destroys it later, so the lines after it may still use the members. On a mobile device
// the program goes on with the account screens.
void FlightDesk::onClose() {
    hide();
    resetCockpit();
    document_.onCloseEvent();
    if (!trainer_.platform.runtime.isMobile())
        trainer_.quit();
}

// Must leave the desk fit for another run, and the shared managers fit for another desk.
void FlightDesk::resetCockpit() {
    auto& decisionMaking = child<GrayPage>("decisionMaking");
    decisionMaking.slider().sliderReset();
    decisionMaking.showXML();
    Tweens::killTweensOf(*this);
    trainer_.xmlDrillManager.resetDrills();
    trainer_.panelManager.resetAllPanels();
    trainer_.displayManager.resetAllDisplays();
    child("btnRestart").hide();
    // Play comes back once the drill has loaded again: the desk stays in view meanwhile, and a
    // press before the first step is armed would leave the drill waiting at its start.
    child<PlayButton>("btnPlay").withhold();
}

} // namespace a320
