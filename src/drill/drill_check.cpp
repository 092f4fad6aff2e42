/*
 * Reads parsed drills and reports, as text, what in them would do nothing, never count or keep a
 * step from ending. begin has to come first, since mainDrill adds to the step numbers and list
 * keys already gathered. Both kinds of drill check their own numbering and pass each step to
 * checkStep, which asks checkKey for every key other than PLAY whether it can count and concludes
 * from that whether the step can end. Keys and panel commands share controlProblem for names and
 * PanelCheck for values. A finding does not stop the run, so one pass can show many.
 */
#include "drill/drill_check.h"

#include "displays/screen_commands.h"
#include "drill/drill_check_panels.h"
#include "drill/drill_format_check.h"
#include "drill/drill_names.h"
#include "mapping/kvo_trainer_controller.h"
#include "mapping/tables/panel_table.h"

namespace a320 {

DrillCheck::DrillCheck(const DrillContext& context)
    : context_(context), panels_(std::make_unique<PanelCheck>(context)) {}

// Defined where PanelCheck is a complete type, which std::unique_ptr needs in order to delete it.
DrillCheck::~DrillCheck() = default;

// parallelFiles_ is not among these, because mainDrill empties it itself before filling it.
void DrillCheck::begin() {
    findings_.clear();
    panels_->clear();
    mainSteps_ = 0;
    mainStepIds_.clear();
    recallGraphics_ = false;
    animationIds_.clear();
    listKeys_.clear();
}

// A finding reads as file, place and text, parted by colons; one about the whole file has an empty
// place, which is left out. It is stored before the callback hears of it.
void DrillCheck::report(const Place& place, const QString& text) {
    QString finding = place.file + ": ";
    if (!place.where.isEmpty())
        finding += place.where + ": ";
    finding += text;
    findings_ << finding;
    onFinding(finding);
}

void DrillCheck::mainDrill(const QString& file, const XmlMainDrill& drill) {
    for (const QString& finding : formatFindings(drill.xmlData, DrillFileKind::Main))
        report({file, {}}, finding);
    // Holds the numbers of the parallel drills that have a file, for the check of the parallel
    // flags in the steps below.
    parallelFiles_.clear();
    if (!drill.getParallelDrill1Url().isEmpty())
        parallelFiles_ << 1;
    if (!drill.getParallelDrill2Url().isEmpty())
        parallelFiles_ << 2;
    const auto& steps = drill.drillSteps;
    mainSteps_ = static_cast<int>(steps.size());
    if (steps.empty())
        report({file, {}}, "the drill has no step: <steps> holds no <drill>");
    for (int index = 0; index < mainSteps_; ++index) {
        const XmlDrillSteps& step = steps[index];
        mainStepIds_ << step.getStepID();
        const Place place{file, DrillNames::stepPlace(step, index)};
        // Compared as text after trimming: at place 1, " 1 " passes and "01" is reported, though
        // both are the same number.
        if (step.getStepID().trimmed() != QString::number(index))
            report(place, QString("its step=\"%1\" is not its place, %2: the step applies the "
                                  "graphics of place %3, and the RCL key follows the numbers")
                              .arg(step.getStepID(), QString::number(index),
                                   QString::number(step.stepNumber())));
        for (int number : {1, 2}) {
            const bool starts = number == 1 ? step.getParallel1Status() : step.getParallel2Status();
            if (starts && !parallelFiles_.contains(number))
                report(place, QString("parallel%1=\"true\" starts parallel drill %1, and "
                                      "<files> names no parallel_drill%1: nothing starts")
                                  .arg(number));
        }
        if (index == 0) {
            if (step.getParallel1Status() || step.getParallel2Status())
                report(place, "step 0 runs before the parallel drill's file has arrived, so it "
                              "cannot start it: start it from step 1 on");
        }
        checkStep(place, step, true, index == mainSteps_ - 1);
    }
    // Has to follow the loop, as it looks at the number of the last step gathered there.
    checkRecall(file, drill);
}

void DrillCheck::checkRecall(const QString& file, const XmlMainDrill& drill) {
    const Place place{file, "recall"};
    // The outer element is a mere container. One that carries a step itself, or holds no inner
    // recall, is an entry written one level too high.
    for (const XmlElement& misplaced : drill.xmlData.children("recall"))
        if (misplaced.findAttribute("step") || misplaced.children("recall").empty())
            report(place, QString("line %1: a recall entry goes inside <recall>, as "
                                  "<recall><recall step=\"N\"/></recall>: this one is passed over")
                              .arg(misplaced.line()));
    const auto& entries = drill.getRecallSteps();
    if (entries.empty())
        return;
    if (entries.size() > 1)
        report(place, "only the first <recall> entry is used; the others are passed over");
    const XmlDrillRecallSteps& entry = entries.front();
    const double step = toNumber(entry.getStep());
    const QString steps = "the drill's steps are 0 to " + QString::number(mainSteps_ - 1);
    // Text, fractions and negative numbers are caught here, so the next test can take the step as
    // a whole number. In a drill of 5 steps, "2.5" and "-1" fail here, "5" fails below, and "4"
    // passes.
    if (std::isnan(step) || step != std::floor(step) || step < 0)
        report(place, "step=\"" + entry.getStep() + "\" is no step number: " + steps +
                          ", so RCL leads nowhere");
    else if (step >= mainSteps_)
        report(place, "step=\"" + entry.getStep() + "\" is past the end: " + steps +
                          ", so RCL leads nowhere");
    const QString graphics = entry.getGraphicControlStep();
    // Kept in a member as well, so that it outlasts this check; the word counts in any letter
    // case.
    recallGraphics_ = graphics.toUpper() == u"RECALL";
    if (!graphics.isEmpty() && !recallGraphics_)
        report(place, "graphic_control_step=\"" + graphics +
                          "\" does nothing: only RECALL applies the graphics marked RECALL");
    // With 5 steps, the last one has to be numbered 4. The test of mainSteps_ guards the call of
    // back(), which needs at least one step.
    if (mainSteps_ > 0 && mainStepIds_.back().trimmed() != QString::number(mainSteps_ - 1))
        report(place, QString("the RCL key is armed on the step numbered %1, and the last step "
                              "is numbered \"%2\": RCL is never armed")
                          .arg(QString::number(mainSteps_ - 1), mainStepIds_.back()));
}

void DrillCheck::parallelDrill(const QString& file, const XmlParallelDrill& drill, int number) {
    for (const QString& finding : formatFindings(drill.xmlData, DrillFileKind::Parallel))
        report({file, {}}, finding);
    const auto& steps = drill.drillSteps;
    for (int index = 0; index < std::ssize(steps); ++index) {
        const XmlDrillSteps& step = steps[index];
        const Place place{file, DrillNames::stepPlace(step, index, 1)};
        // Numbers run from 1 here while the index runs from 0, so the step at index 0 has to be 1.
        // In a drill of 3 steps, "4" names no step, while "3" at index 0 names one but is out of
        // place. Unlike in the main drill, the comparison is between numbers, not texts.
        const double id = toNumber(step.getStepID());
        if (std::isnan(id) || id < 1 || id > std::ssize(steps))
            report(place, QString("step=\"%1\" names no step: parallel drill %2 numbers its "
                                  "steps from 1 to %3")
                              .arg(step.getStepID(), QString::number(number),
                                   QString::number(steps.size())));
        else if (id != index + 1)
            report(place, QString("its step=\"%1\" is not its place, %2: after its first step "
                                  "a parallel drill runs the step that the number names, so it "
                                  "skips or repeats steps")
                              .arg(step.getStepID(), QString::number(index + 1)));
        if (!step.getInfoBox().empty())
            report(place, "a parallel drill shows no <info_box>");
        // The mere presence of the flag is reported, whatever its value.
        for (const char* flag : {"parallel1", "parallel2"})
            if (step.xmlData.findAttribute(flag))
                report(place,
                       QString("a parallel drill starts no other: %1 is passed over").arg(flag));
        if (!step.getVideoStatus().isEmpty())
            report(place, "a parallel drill plays no video: video=\"" + step.getVideoStatus() +
                              "\" does nothing");
        checkStep(place, step, false, index == std::ssize(steps) - 1);
    }
}

// Reports on one step of either kind of drill. The main flag turns on what only the main drill
// has, such as the Play button and the help box's text, and last excuses the final step from
// needing a way to end.
void DrillCheck::checkStep(const Place& place, const XmlDrillSteps& step, bool main, bool last) {
    const XmlElement& element = step.xmlData;
    if (!element.attributes().empty() && element.attributes().front().name != u"step")
        report(place, "its first attribute is " + element.attributes().front().name +
                          ", which is then no parameter: write step first");

    double delay = 0;
    if (const auto text = step.parameter("delay"))
        delay = DrillNames::seconds(*text);
    // Written as a negated comparison so that not-a-number is caught along with negative values.
    // Such a delay also fails the later test for being above 0, so it does not count as a way to
    // end the step.
    if (const auto text = step.parameter("delay"); text && !(delay >= 0))
        report(place, "delay=\"" + *text + "\" " + DrillNames::secondsProblem(*text) +
                          ": the step has no delay");
    const QString videoDelay = step.getVideoDelayStatus();
    if (!videoDelay.isEmpty() && !(DrillNames::seconds(videoDelay) >= 0))
        report(place,
               "videoDelay=\"" + videoDelay + "\" " + DrillNames::secondsProblem(videoDelay));
    checkFlags(place, step);
    for (const XmlDrillElement& command : step.getElements())
        checkPanelCommand({place.file, place.where}, command, false);

    // Has to be set before the keys are checked, because checkMcduKey files list keys under this
    // number. The -1 of a parallel drill keeps its keys out of that list.
    stepGraphics_ = main ? step.stepNumber() : -1;
    // Starts as true if there is a key at all, and a single key that cannot count turns it false
    // for good. stuck keeps the first such key, to be named in the report.
    bool canEnd = !step.getKeys().empty();
    bool playEnds = false;
    std::optional<QString> stuck;
    bool afterPlay = false;
    for (const XmlDrillKey& key : step.getKeys()) {
        const QString action = key.xmlData.attribute("action");
        const Place keyPlace{place.file, place.where + ": key \"" + action + '"'};
        if (afterPlay) {
            report(keyPlace, "keys after PLAY in a step are never armed, and the Play click ends "
                             "the step: give it a step of its own");
            continue;
        }
        // PLAY names no control of a panel, so it is dealt with here and does not go through
        // checkKey.
        if (key.getPanel().toUpper() == u"PLAY") {
            afterPlay = true;
            if (!main) {
                report(keyPlace, "a parallel drill has no Play button: nothing counts this key");
                canEnd = false;
                stuck = stuck.value_or(action);
            } else {
                // Play shows for whichever step of the main drill waits for it.
                playEnds = true;
            }
            continue;
        }
        // Reachability is asked only about a key that could count otherwise, which spares the
        // reader a second finding about the same key.
        if (!checkKey(keyPlace, key) || (main && !reachable(keyPlace, step, key))) {
            canEnd = false;
            stuck = stuck.value_or(action);
        }
    }
    // Any one of these is enough: a step whose key cannot count but which has a delay of 5 still
    // ends, while a delay of 0 does not help. The last step has nothing to go on to.
    const bool ends = playEnds || canEnd || delay > 0 || last;
    // Step 0 is known by its number, not by its place, and gets a message of its own. The remark
    // about waiting is added only if neither keys, delay nor being last would end it.
    if (main && step.getStepID().trimmed() == u"0" && !playEnds) {
        report(place, QString("step 0 has no <key action=\"PLAY\"/>: the Play button then starts "
                              "nothing") +
                          (ends ? "" : ", and the drill waits at step 0 for ever"));
    } else if (!ends) {
        // stuck is empty here only if the step has no keys, since whatever else makes canEnd false
        // also fills it.
        report(place, !stuck ? QString("the step can never end: it has no key and no delay")
                             : "the step can never end: key \"" + *stuck +
                                   "\" can never count, and the step has no delay");
    }

    if (main && step.getHelpBox().empty())
        report(place, "the step has no <help_box>: the help box keeps the text of the step "
                      "before");
    if (step.getHelpBox().size() > 1)
        report(place, "only the first <help_box> of a step shows");
    for (const XmlDrillInfo& info : step.getInfoBox()) {
        if (info.getInfoType() != u"1" && info.getInfoType() != u"2")
            report(place,
                   "<info_box type=\"" + info.getInfoType() + "\"> fills no box: type is 1 or 2");
        const QString speaker = info.getInfoFrame();
        const double number = toNumber(speaker);
        // An absent speaker is accepted. Text becomes not-a-number and fails the range, and 2.5
        // passes the range but fails the comparison with its floor.
        if (!speaker.isEmpty() && !(number >= 1 && number <= 6 && number == std::floor(number)))
            report(place, "<info_box gotoFrame=\"" + speaker +
                              "\"> names no speaker: 1 INFO, 2 PF, 3 PM, 4 ATC, 5 CABIN, "
                              "6 CAUTION");
    }
}

namespace {

/// A flag of a step and the one word, in its letter case, that sets it.
struct Flag {
    const char* name;
    const char* word;
    /// What any other text does.
    const char* otherwise;
};

// The words are compared letter for letter, and their case differs from flag to flag: "true" sets
// parallel1 but does not set inop-ecam-switching.
constexpr Flag stepFlags[] = {
    {"forced-delay", "true", "counts as false"},
    {"parallel1", "true", "counts as false"},
    {"parallel2", "true", "counts as false"},
    {"inop-ecam-switching", "TRUE", "counts as false"},
    {"flightdeck", "disable", "leaves the flight deck enabled"},
};

constexpr Flag completeFlag{"complete", "true", "does not show the drill as complete"};

} // namespace

void DrillCheck::checkFlags(const Place& place, const XmlDrillSteps& step) {
    // An absent or empty flag passes without a finding. The wording about letter case is taken
    // from the word itself: one that equals its own upper case is described as being in capitals.
    const auto check = [&](const Flag& flag, const std::optional<QString>& value) {
        const QString word = QLatin1String(flag.word);
        if (value && !value->isEmpty() && *value != word)
            report(place, QString("%1=\"%2\" %3: only %4, %5, counts")
                              .arg(flag.name, *value, flag.otherwise, word,
                                   word == word.toUpper() ? "in capitals" : "in lower case"));
    };
    for (const Flag& flag : stepFlags)
        check(flag, step.xmlData.findAttribute(flag.name));
    for (const XmlDrillHelp& help : step.getHelpBox())
        check(completeFlag, help.xmlData.findAttribute("complete"));
}

// Matters only where a step disables the flight deck. FMGC and conditional keys are exempt; for
// the others the step itself has to show the panel, and one shown by an earlier step is not taken
// into account.
bool DrillCheck::reachable(const Place& place, const XmlDrillSteps& step, const XmlDrillKey& key) {
    const QString panelId = key.getPanel().toUpper();
    if (step.getFlightDeckEnable() || panelId == u"FMGC" ||
        key.getConditionalType().toUpper() == u"CONDITIONAL")
        return true;
    // A command that names a panel and no control is about the panel as a whole. Its first
    // parameter is judged by its value alone, which has to be "visible" in lower case.
    const bool shown = std::ranges::any_of(step.getElements(), [&](const XmlDrillElement& command) {
        const NamedTexts parameters = command.getParameters();
        return command.getName().isEmpty() && command.getPanel().toUpper() == panelId &&
               !parameters.empty() && parameters.front().second == u"visible";
    });
    if (!shown)
        report(place, "flightdeck=\"disable\" keeps the overview from opening " + panelId +
                          ", and the step does not show it: the trainee cannot reach the key");
    return shown;
}

// Gives whether the key can ever count. What merely has no effect, such as a scratchpad on another
// panel, is reported without changing that answer.
bool DrillCheck::checkKey(const Place& place, const XmlDrillKey& key) {
    const QString panelId = key.getPanel().toUpper();
    if (key.xmlData.attribute("action").isEmpty()) {
        report(place, "the key has no action: it names no control, and nothing counts it");
        return false;
    }
    const QString type = key.getConditionalType().toUpper();
    if (!type.isEmpty() && type != u"CONDITIONAL" && type != u"OPTIONAL") {
        report(place, "c_type=\"" + key.getConditionalType() +
                          "\" is neither CONDITIONAL nor OPTIONAL: the key is never armed");
        return false;
    }
    if (key.getScratchPad() && panelId != u"FMGC")
        report(place, "scratchpad is read only on FMGC keys");
    bool countable = true;
    // The result is held back instead of returned, so that a conditional key still goes through
    // the checks of its control below.
    if (type == u"CONDITIONAL")
        countable = checkConditionalKey(place, key);
    // MCDU keys may name a line of a list, which the panel table does not hold as a name, so they
    // have their own check. It stands before the && so that it runs and reports even if the
    // condition has failed.
    if (panelId == u"FMGC")
        return checkMcduKey(place, key) && countable;
    if (const auto problem = controlProblem(panelId, key.getElement())) {
        report(place, problem->text + ": nothing counts the key" + problem->hint);
        return false;
    }
    const std::vector<MappingRow> rows = panels_->rowsNamed(panelId, key.getElement());
    // A name can have several rows, and one with an object on this variant is enough.
    const bool anyBound = std::ranges::any_of(rows, &MappingRow::bound);
    if (!anyBound) {
        report(place, QString("%1.%2 is not on the %3 of this variant (%4): nothing counts the key")
                          .arg(panelId, key.getElement(), DrillNames::panelWord(panelId),
                               context_.controller.doreveType()));
        return false;
    }
    const auto variant = variantNamed(context_.controller.doreveType());
    // A variant name that variantNamed does not know skips this test and does not condemn the key.
    if (variant && !actionCanCount(panelId, key.getElement(), *variant)) {
        report(place, "it is a light that takes no press: no action counts on it");
        return false;
    }
    for (const MappingRow& row : rows) {
        if (!row.bound())
            continue;
        // A counted key applies its system response as a panel command's system-set.
        if (const QString response = key.getSystemResponse(); !response.isEmpty())
            if (const auto problem =
                    PanelCheck::parameterProblem(*row.object(), "SYSTEM-RESPONSE", response))
                report(place, *problem);
        // The position matters only for rows that report a state achieved; on other rows it is not
        // looked at.
        if (!row.xmlData.property.contains(ControllablePanelObjectMapping::STATE_ACHIEVED))
            continue;
        if (const auto problem =
                PanelCheck::positionProblem(*row.object(), key.getPosition().toUpper())) {
            // Two grades of problem: one is worth a finding but leaves the key countable, the
            // other rules out that the position is ever met and ends the check.
            if (!problem->never) {
                report(place, "position " + problem->text);
                continue;
            }
            report(place, "position " + problem->text + ", so the key never counts");
            return false;
        }
    }
    return countable;
}

bool DrillCheck::checkMcduKey(const Place& place, const XmlDrillKey& key) {
    const QString name = key.getElement();
    const MappingEntry* keys = context_.tables.PANEL_OBJECT_MAPPING.find("FMGC");
    QStringList names;
    // Without an FMGC entry the loop runs over an empty list, and only keys beside a list line can
    // then pass.
    for (const MappingRow& row : keys ? keys->elements : std::vector<MappingRow>{})
        names << row.xmlData.name;
    const bool listKey = (name == u"lskL" || name == u"lskR") && key.getLine();
    // An absent scratchpad attribute differs from an empty one: scratchpad="" passes and asks for
    // an empty scratchpad.
    if (listKey && !key.getScratchPad()) {
        report(place, "a key beside a line or a row of a list counts only with a scratchpad "
                      "attribute: nothing counts the key; write scratchpad=\"\" for an empty "
                      "scratchpad");
        return false;
    }
    // Filed for a main drill only. For lskL the side is its last letter, "L", kept with the line,
    // whether the scratchpad is to be empty, and the number of the step.
    if (listKey && stepGraphics_ >= 0)
        listKeys_.push_back(
            {place, name.right(1), *key.getLine(), key.getScratchPad()->isEmpty(), stepGraphics_});
    if (names.contains(name) || listKey)
        return true;
    QString text = "the MCDU has no key \"" + name + "\": nothing counts the key";
    if ((name == u"lskL" || name == u"lskR"))
        text += "; lskL and lskR name a line of a list, as FMGC." + name + ".wpt1";
    else
        text += DrillNames::offer(name, names, false);
    report(place, text);
    return false;
}

// Follows the way AltitudeWatches::watch takes to the tape, by screen, then element, then value,
// and stops at the first link that is missing.
bool DrillCheck::checkConditionalKey(const Place& place, const XmlDrillKey& key) {
    const QString screen = key.getConditionalScreen();
    MappingEntry* entry = context_.tables.SCREEN_OBJECT_MAPPING.find(screen);
    if (!entry) {
        report(place, "screen=\"" + screen + "\" is no screen: the key is never armed");
        return false;
    }
    if (!findRow(entry->elements, key.getConditionalElement())) {
        report(place, screen + " has no element=\"" + key.getConditionalElement() +
                          "\": the key is never armed");
        return false;
    }
    const double feet = toNumber(key.getConditionalValue());
    // The sign of the value says from which side the altitude is approached, so 0 gives no
    // direction and is never reached.
    if (std::isnan(feet) || feet == 0) {
        report(place, "value=\"" + key.getConditionalValue() +
                          "\" is no height in feet other than 0: the key is never armed");
        return false;
    }
    const auto* scale = dynamic_cast<const ICurrentPosition*>(
        panels_->screenObject(screen, key.getConditionalElement()));
    // If the object gives no range, the value cannot be judged and the key is accepted.
    if (!scale)
        return true;
    // With a range of 0 to 40000, a value of 45000 is refused, because the tape never gets there.
    // The value -45000 passes, because the tape is at or below that height from the start.
    const auto [lowest, highest] = scale->positionRange();
    // A positive value arms at or above it, a negative one at or below its size.
    if ((feet > 0 && feet > highest) || (feet < 0 && -feet < lowest)) {
        report(place, QString("value=\"%1\" is beyond the %2, which shows %3 to %4 ft: the key is "
                              "never armed")
                          .arg(key.getConditionalValue(), key.getConditionalElement(),
                               QString::number(lowest), QString::number(highest)));
        return false;
    }
    return true;
}

// Looks a name up in the panel table and gives nothing if it is there. Whether the control exists
// on this variant is left to the caller. Text and hint are kept apart so that the caller can put
// the consequence between them, as in: there is no panel X, nothing counts the key, and then the
// suggestion.
std::optional<DrillCheck::Problem> DrillCheck::controlProblem(const QString& panelId,
                                                              const QString& name) {
    auto& table = context_.tables.PANEL_OBJECT_MAPPING;
    const MappingEntry* entry = table.find(panelId.toUpper());
    if (!entry) {
        QStringList ids;
        for (const auto& [id, unused] : table.entries())
            ids << id;
        return Problem{"there is no panel " + panelId, DrillNames::offer(panelId, ids, false)};
    }
    if (name.isEmpty())
        return Problem{panelId.toUpper() + " alone names a panel, not a control", {}};
    if (entry->elements.empty())
        return Problem{panelId.toUpper() + " has no control that a drill can name", {}};
    QStringList names;
    // A name that has several rows is listed once, so that it is not offered twice.
    for (const MappingRow& row : entry->elements)
        if (!names.contains(row.xmlData.name))
            names << row.xmlData.name;
    if (names.contains(name))
        return std::nullopt;
    return Problem{panelId.toUpper() + " has no control \"" + name + '"',
                   DrillNames::offer(name, names, false)};
}

void DrillCheck::checkPanelCommand(const Place& at, const XmlDrillElement& command,
                                   bool inGraphics) {
    const QString element = command.xmlData.attribute("element");
    // A command that comes without a place in a step is labelled by its element alone.
    const Place place{at.file, at.where.isEmpty() ? "panel \"" + element + '"'
                                                  : at.where + ": panel \"" + element + '"'};
    const auto& attributes = command.xmlData.attributes();
    if (!attributes.empty() && attributes.front().name != u"element")
        report(place, "its first attribute is " + attributes.front().name +
                          ", which is then no parameter: write element first");
    const NamedTexts parameters = command.getParameters();
    if (command.getName().isEmpty()) {
        // The lookup has failed when controlProblem is called here, so it returns at its first
        // test and its result always holds a value; the "x" merely fills the argument and is not
        // looked up.
        if (!context_.tables.PANEL_OBJECT_MAPPING.find(command.getPanel().toUpper()))
            report(place, controlProblem(command.getPanel(), "x")->text +
                              ": the command does nothing" +
                              controlProblem(command.getPanel(), "x")->hint);
        else if (parameters.empty())
            report(place, "a panel alone takes one parameter, such as state=\"visible\"");
        (void)inGraphics;
        return;
    }
    if (const auto problem = controlProblem(command.getPanel(), command.getName())) {
        report(place, problem->text + ": the command sets nothing" + problem->hint);
        return;
    }
    const QString panelId = command.getPanel().toUpper();
    const std::vector<MappingRow> rows = panels_->rowsNamed(panelId, command.getName());
    // Does not return, so the names of the parameters and of a sound are still checked for a
    // control that this variant lacks.
    if (std::ranges::none_of(rows, &MappingRow::bound))
        report(place, QString("%1.%2 is not on the %3 of this variant (%4): the command sets "
                              "nothing")
                          .arg(panelId, command.getName(), DrillNames::panelWord(panelId),
                               context_.controller.doreveType()));
    for (const auto& [name, value] : parameters) {
        const QString upper = name.toUpper();
        // The first row with an object stands for all rows of the name. Without one there is
        // nothing to test a value against, and end() has to be ruled out before it is used.
        const auto bound = std::ranges::find_if(rows, &MappingRow::bound);
        if (bound != rows.end() && !value.isEmpty() &&
            DrillNames::panelParameters().contains(upper))
            if (const auto problem = PanelCheck::parameterProblem(*bound->object(), upper, value))
                report(place, *problem);
        // Names are compared in upper case, so "System-Set" is known. An unknown name is reported
        // even if its value is empty, while an empty sound passes.
        if (!DrillNames::panelParameters().contains(upper)) {
            report(place, "it has no parameter " + name + ", which is passed over" +
                              DrillNames::offer(
                                  name, {"system-set", "system-response", "user-set", "sound"}));
        } else if (upper == u"SOUND" && !value.isEmpty() &&
                   !DrillNames::soundNames().contains(value.toUpper())) {
            report(place, "sound=\"" + value + "\" is no sound: the sounds are " +
                              DrillNames::soundNames().join(", "));
        }
    }
}

} // namespace a320
