#include "support/drill_deck.h"

#include "app/main_document.h"
#include "support/files.h"

namespace a320 {

DrillFolder::DrillFolder(const DrillText& drill) {
    std::map<QString, QString> files = drill.files;
    files.emplace("main_graphic_control", "<control>" + drill.graphics + "</control>");
    files.emplace("default_flight_phase", "<phase>" + drill.defaultPhase + "</phase>");
    QString roles;
    for (const auto& [role, text] : files) {
        writeFile(path(role + ".xml"), text.toUtf8());
        roles += QString(R"(<%1 filename="%1.xml"/>)").arg(role);
    }
    const QString main = QString("<main><files>%1</files><steps>%2</steps>%3</main>")
                             .arg(roles, drill.steps, drill.extra);
    writeFile(path(), main.toUtf8());
}

TrainerOptions DrillFolder::opening(TrainerOptions options) const {
    options.runtime.mainXML = path();
    return options;
}

void awaitDrill(Deck& deck) {
    const LoadingOverlay& overlay = deck.trainer().document().mainDrillLdr();
    for (int tries = 0; tries < 100 && overlay.visible() && !overlay.failed(); ++tries)
        deck.wait(0.01);
    deck.wait(0.05);
}

DrillDeck::DrillDeck(const DrillText& drill, const TrainerOptions& options, double scale)
    : DrillFolder(drill), Deck(opening(options), scale) {
    awaitDrill(*this);
}

} // namespace a320
