/*
 * Maps command words to ObjectControl operations through one constant table and runs them on a
 * row. Typed values are first given their keys in a Record and then take the same path as a
 * command that already has one. `initialise` must run before `doreveType` gives a variant; the
 * command functions are static and need no such step.
 */
#include "mapping/kvo_trainer_controller.h"

#include "core/doreve_type.h"
#include "mapping/object_control.h"

namespace a320 {
namespace {

using namespace ObjectControl;

struct Command {
    QStringView word;
    Operation* operation;
    /// How many of `listedNames` it takes from a list of values.
    int listed = 0;
};

// This is the order in which values are typed. A command's `listed` counts from the front, so 1
// takes only `value` and 3 takes all of them.
constexpr const char* listedNames[] = {"value", "time", "ease"};

constexpr Command commands[] = {
    {u"PULSING", setPulsing},
    {u"GOTOFRAME", setGotoFrame, 1},
    {u"VISIBLE", setVisible, 1},
    {u"POINTERPOSITION", setPointerPosition, 3},
    {u"POSITION", setPosition},
    {u"IASPOSITION", setIasPosition},
    {u"UPDATE_CAUTION_EGT_POINTER", setUpdateCautionEGTPointer},
    {u"UPDATE_MAX_EGT_POINTER", setUpdateMaxEGTPointer},
    {u"MOVEARROW", setMoveArrow},
    {u"PLAY", setPlay, 1},
    {u"GOTOANDPLAY", setGotoAndPlay, 1},
    {u"MARKERPOSITION", setMarkerPosition},
    {u"SETAMBERLINEPOSITION", setAmberLinePosition},
    {u"TEXT", setText, 1},
    {u"COLOUR", setColour, 1},
    {u"ADDCOLOURTEXT", setAddColourText},
    {u"ALTIPOSITION", setAltiPosition},
    {u"AMBERPOSITION", setAmberPosition},
    {u"REDPOSITION", setRedPosition},
};

// Only the incoming word is put in capitals, so a table word must be in capitals to be found. The
// result points into the constant table and stays valid after `upper` is gone.
const Command* commandNamed(const QString& word) {
    const QString upper = word.toUpper();
    const auto found = std::ranges::find(commands, QStringView(upper), &Command::word);
    return found == std::end(commands) ? nullptr : found;
}

} // namespace

void KvoTrainerController::initialise(Sprite& flightDesk) {
    doreveType_ = flightDesk.child<DoreveType>("doreve").type();
    flightDesk.child("mcDebugBuild").setVisible(debugMode());
}

bool KvoTrainerController::knowsCommand(const QString& word) {
    return commandNamed(word) != nullptr;
}

void KvoTrainerController::initialiseScreenElementData(MappingRow& row, const QString& word,
                                                       const Record& parameters) {
    if (const Command* command = commandNamed(word); command && !row.isPage())
        command->operation(parameters, row);
}

void KvoTrainerController::initialiseScreenElementData(MappingRow& row, const QString& word,
                                                       const QStringList& values) {
    const Command* command = commandNamed(word);
    Record parameters;
    // Surplus values are dropped and absent ones leave their keys out. VISIBLE with "true", "2"
    // gives only value=true; POSITION takes none, but still runs with an empty record.
    for (int i = 0; command && i < command->listed && i < values.size(); ++i)
        parameters.insert(listedNames[i], values[i]);
    initialiseScreenElementData(row, word, parameters);
}

} // namespace a320
