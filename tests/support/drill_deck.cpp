/*
 * Writes a drill from text to a temporary folder and opens the trainer on it. DrillFolder makes a
 * file for each role and a main file that names them, opening() points the options at that main
 * file, and awaitDrill() gives the trainer time to load it.
 */
#include "support/drill_deck.h"

#include "app/main_document.h"
#include "support/files.h"

namespace a320 {

DrillFolder::DrillFolder(const DrillText& drill) {
    std::map<QString, QString> files = drill.files;
    // emplace() leaves an existing role alone, so a test's own file for that role wins over the
    // wrapped text.
    files.emplace("main_graphic_control", "<control>" + drill.graphics + "</control>");
    files.emplace("default_flight_phase", "<phase>" + drill.defaultPhase + "</phase>");
    QString roles;
    for (const auto& [role, text] : files) {
        writeFile(path(role + ".xml"), text.toUtf8());
        roles += QString(R"(<%1 filename="%1.xml"/>)").arg(role);
    }
    // One arg() call with three texts fills them in a single pass, so a %1 inside a step stays as
    // written.
    const QString main = QString("<main><files>%1</files><steps>%2</steps>%3</main>")
                             .arg(roles, drill.steps, drill.extra);
    writeFile(path(), main.toUtf8());
}

TrainerOptions DrillFolder::opening(TrainerOptions options) const {
    options.runtime.mainXML = path();
    return options;
}

QString steps(const QStringList& bodies) {
    QString text;
    // The start tag stays open, so the body has to supply its closing bracket.
    for (int i = 0; i < bodies.size(); ++i)
        text += QString(R"(<drill step="%1" )").arg(i) + bodies[i] + "</drill>";
    return text;
}

QString climbingFoTape(double seconds, double feet) {
    return QString(R"(<graphics><screen name="FO_PFD">
        <element name="altimeter_tape" property="altiPosition" value="0"/>
        <element name="altimeter_tape" property="complex-animation" value="climb"/>
      </screen></graphics>
      <animations id="climb">
        <animation property="altiPosition" delay="0.1" time="%1" value="%2"/>
      </animations>)")
        .arg(seconds)
        .arg(feet);
}

void awaitDrill(Deck& deck) {
    const LoadingOverlay& overlay = deck.trainer().document().mainDrillLdr();
    // Gives up after 100 waits of 0.01 s without reporting it, so a test must notice by its own
    // expectations.
    for (int tries = 0; tries < 100 && overlay.visible() && !overlay.failed(); ++tries)
        deck.wait(0.01);
    deck.wait(0.05);
}

// DrillFolder is the first base, so its files exist before Deck opens them and outlast it.
DrillDeck::DrillDeck(const DrillText& drill, const TrainerOptions& options, double scale)
    : DrillFolder(drill), Deck(opening(options), scale) {
    awaitDrill(*this);
}

} // namespace a320
