/*
 * Applies a default phase: first its screens in file order, then its panel commands. FMGC screens
 * go to the MCDU and are skipped when there is none; the others go to the graphics runner.
 */
#include "drill/xml_default_phase_bridge.h"

#include "drill/mcdu_link.h"

namespace a320 {

void XmlDefaultPhaseBridge::defaultPhaseData(const XmlDefaultPhase& file) {
    for (const XmlDrillGraphicScreen& screen : file.getDefaultPhaseScreens())
        mainDrillScreenHandler(screen);
    commands_.initialiseDrillElements(file.getScreenPanels());
}

void XmlDefaultPhaseBridge::mainDrillScreenHandler(const XmlDrillGraphicScreen& screen) {
    const QString name = screen.getName();
    // Case is ignored here, but the graphics runner receives the name as written.
    if (name.toUpper() != u"FMGC")
        graphics_.mainDrillElementHandler(name, screen.getElements(), screen.getScreenFrame());
    else if (context_.mcdu)
        context_.mcdu->fmgcDrillElementHandler(screen.getScreen(), screen.getElements(), nullptr,
                                               graphics_.fmgcScreenType());
}

} // namespace a320
