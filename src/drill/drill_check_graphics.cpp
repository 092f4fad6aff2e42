// The drill check's reading of the graphic controls and the default phase.

#include "core/colours.h"
#include "core/fonts.h"
#include "core/tween_reference.h"
#include "displays/display_manager.h"
#include "displays/drawings/ecam_columns.h"
#include "drill/drill_check.h"
#include "drill/drill_check_panels.h"
#include "drill/drill_format_check.h"
#include "drill/drill_names.h"
#include "mapping/kvo_trainer_controller.h"
#include "mcdu/drawings/pages.h"

namespace a320 {
namespace {

// These names are matched in exact letter case, and for graphics steps only: a default phase names
// its screens by the keys of the screen table instead.
const QStringList graphicsScreens{"EWD", "SD", "FMGC", "CAPT_PFD", "CAPT_ND", "FO_PFD", "FO_ND"};
const QStringList ndScreens{"CAPT_ND", "FO_ND"};
// checkScreen puts the drill's layer name in capitals before it looks here, so the entries must
// stay in capitals: selectedScreen is found as SELECTEDSCREEN.
const QStringList sdLayers{"SELECTEDSCREEN", "USERSELECTED", "UPDATESCREEN", "DEFAULTSCREEN"};
const QStringList inopScreens{"", "EWD", "SD", "BOTH", "NONE"};

/// The ECAM columns, each with the names that write it and the lines that its screen shows.
struct EcamColumn {
    // A key as entryKeyOf() gives it, so a page of the SD stands here under its own name, such as
    // STATUS, and never as SD.
    QString screen;
    // These names fill the same column, so their lines are counted together. The first one names
    // the column in a finding.
    QStringList names;
    int lines;
};

// Each row is counted alone. The three memo names share one row because they add up to one column,
// while the main and inop columns of a status page each have the full number of lines to
// themselves.
const EcamColumn ecamColumns[] = {
    {"EWD", {"ECAM_text"}, warningAreaLines},
    {"EWD", {"ECAM_memo", "ECAM_memo_abnormal", "ECAM_memo_normal"}, warningAreaLines},
    {"STATUS", {"STATUS_main"}, statusPageLines},
    {"STATUS", {"STATUS_inop"}, statusPageLines},
    {"STATUS2", {"STATUS_main"}, statusPageLines},
    {"STATUS2", {"STATUS_inop"}, statusPageLines},
};

/// The screen-table key of a graphics step's screen; empty for one that has none.
QString entryKeyOf(const XmlDrillGraphicScreen& screen) {
    // An SD screen is known by its page, the value of its first parameter: selectedScreen="FUEL"
    // gives FUEL. FMGC gives an empty key because its elements are looked up under a page and go
    // through checkMcduScreen. Any other name is its own key.
    const QString name = screen.getName();
    if (name == u"SD") {
        const NamedTexts parameters = screen.getParameters();
        return parameters.empty() ? QString() : parameters.front().second;
    }
    return name == u"FMGC" ? QString() : name;
}

/// The cells of a row of the page's list; none for a page without a list.
QStringList listCellsOf(const QString& pageClip) {
    // The argument is the clip's name, not the name that a drill writes for the page, so callers
    // pass the sceneData.name of the page's row.
    QStringList cells;
    for (const mcduScreen::Page& page : mcduScreen::pages())
        if (pageClip == QLatin1String(page.clipName) && page.list)
            for (const mcduScreen::Item& cell : page.list->cells)
                cells << cell.name;
    return cells;
}

/// The commands whose value is a number; the list of values of pointerPosition starts with it.
const QStringList numberCommands{"pointerPosition", "position", "amberPosition", "redPosition",
                                 "altiPosition"};

/// The names that write ECAM lines, whose texts take markers.
QStringList ecamNames() {
    // The status names come twice, once for each status page. That does no harm as long as the
    // result is only searched.
    QStringList names;
    for (const EcamColumn& column : ecamColumns)
        names << column.names;
    return names;
}

// Only a single space counts as blank. A text of two spaces is a line like any other.
bool isBlank(const QString& text) {
    return text.isEmpty() || text == u" ";
}

// Several rows may carry the same drill name. It is kept once, at its first place, so an offer
// does not repeat it.
QStringList namesOf(const std::vector<MappingRow>& rows) {
    QStringList names;
    for (const MappingRow& row : rows)
        if (!names.contains(row.xmlData.name))
            names << row.xmlData.name;
    return names;
}

/// The drill names of the other rows that share the row's object, such as ECAM_text for the
/// object ecamText: the object's own row then names it whole, and writes none of their lines.
QStringList sharersOf(const std::vector<MappingRow>& rows, const MappingRow& row) {
    // The row's drill name is compared with the object names of the others. For the row ecamText
    // this finds ECAM_text, whose object is ecamText. Asked about the row ECAM_text it finds
    // nothing unless some object is itself called ECAM_text, so names meant for drills pass.
    QStringList names;
    for (const MappingRow& other : rows)
        if (other.sceneData.name == row.xmlData.name && other.xmlData.name != row.xmlData.name)
            names << other.xmlData.name;
    return names;
}

/// The names to offer for a misspelt one: not the inner name of an object that drills write
/// through other names.
QStringList offeredNamesOf(const std::vector<MappingRow>& rows) {
    QStringList names;
    for (const MappingRow& row : rows)
        if (!names.contains(row.xmlData.name) && sharersOf(rows, row).isEmpty())
            names << row.xmlData.name;
    return names;
}

} // namespace

// The main drill must have been read first: its step count, step ids, recall and list keys are
// what the last two checks compare this file with. While those are empty, the two checks find
// nothing.
void DrillCheck::graphicControl(const QString& file, const XmlGraphicControl& graphics) {
    for (const QString& finding : formatFindings(graphics.xmlData, DrillFileKind::Graphics))
        report({file, {}}, finding);
    // The ids must be complete before the first step is checked, because checkScreenElement looks
    // up each complex-animation among them. They stay after this call, and the default phase and
    // the parallel graphics are checked against the same list.
    animationIds_.clear();
    for (const auto& group : graphics.getComplexAnimations())
        animationIds_ << group.getID();
    const auto& steps = graphics.graphicDrillSteps;
    for (int index = 0; index < std::ssize(steps); ++index)
        checkGraphicsStep({file, "graphics " + QString::number(index)}, steps[index], true);
    for (const auto& group : graphics.getComplexAnimations())
        for (const auto& animation : group.getAnimations()) {
            // An animation has its command name and its values checked, but the object that it
            // moves is not looked up.
            const Place place{file, "animations \"" + group.getID() + '"'};
            if (!KvoTrainerController::knowsCommand(animation.getProperty()))
                report(place, "property=\"" + animation.getProperty() + "\" is no command");
            checkCommandValues(place, animation);
        }
    checkMainGraphicsPlaces(file, graphics);
    checkListKeys(graphics);
}

// The drill's page name leads to its row, and the row's clip name leads to the list. A missing
// FMGC entry, an unknown name and a row that is no page all count as having no list.
bool DrillCheck::pageHasList(const QString& page) {
    MappingEntry* entry = context_.tables.SCREEN_OBJECT_MAPPING.find("FMGC");
    MappingRow* row = entry ? findRow(entry->elements, page) : nullptr;
    return row && row->isPage() && !listCellsOf(row->sceneData.name).isEmpty();
}

// The MCDU keeps a page until a graphics step picks another, and a key beside a row counts only
// on a page with a list, whose rows are those that the graphics write.
void DrillCheck::checkListKeys(const XmlGraphicControl& graphics) {
    // First the page showing at each graphics place is worked out, then the keys are judged by it.
    // If place 0 picks page A, place 1 has only an EWD screen and place 2 picks page B, pageAt
    // holds A, A, B.
    const auto& steps = graphics.graphicDrillSteps;
    std::vector<QString> pageAt;
    std::map<QString, QStringList> rowsOf;
    QString page;
    for (const XmlDrillGraphicStep& step : steps) {
        for (const XmlDrillGraphicScreen& screen : step.getScreens()) {
            const NamedTexts parameters = screen.getParameters();
            // An FMGC screen without a page leaves the current page standing, so it neither
            // changes `page` nor adds rows.
            if (screen.getName() != u"FMGC" || parameters.empty())
                continue;
            page = parameters.front().second;
            // A name such as "2.cell" writes a cell of row "2". Rows are gathered by page over the
            // whole file, so a row counts for a key even if another step than the key's own writes
            // it.
            for (const XmlDrillScreenElement& element : screen.getElements())
                if (element.getName().contains('.'))
                    rowsOf[page] << element.getName().section('.', 0, 0);
        }
        pageAt.push_back(page);
    }
    // The keys are taken out as they are judged, so reading a further graphics file does not
    // report them again.
    for (const ListKey& key : std::exchange(listKeys_, {})) {
        // A place past the last graphics gives an empty page, and the key is then judged as one
        // away from a list.
        const QString shown = key.graphics < std::ssize(pageAt) ? pageAt[key.graphics] : QString();
        // Only the last character picks the line, so "L3" and "13" both mean 3. An empty line
        // sorts before "1" and a letter sorts after "6", so the range test below reports them too.
        const QString line = key.line.right(1);
        // A page whose rows nobody wrote gets an empty list here, so every key on it is reported.
        // Each cell adds its row's name, so a row with three cells stands three times until the
        // duplicates go.
        QStringList& rows = rowsOf[shown];
        rows.removeDuplicates();
        if (!shown.isEmpty() && pageHasList(shown)) {
            if (!rows.contains(key.line))
                report(key.place, "the page " + shown +
                                      " has a list, and no graphics step writes "
                                      "its row \"" +
                                      key.line + "\": nothing counts the key" +
                                      DrillNames::offer(key.line, rows));
        } else if (line < u"1" || line > u"6") {
            report(key.place, "away from a list the key picks a line by the last character of \"" +
                                  key.line + "\", and there is no line " + line +
                                  ": nothing counts the key; the lines are 1 to 6");
        } else if (!key.emptyScratchPad) {
            report(key.place, "away from a list a key beside a line counts only with "
                              "scratchpad=\"\": nothing counts the key");
        }
    }
}

void DrillCheck::checkMainGraphicsPlaces(const QString& file, const XmlGraphicControl& graphics) {
    const auto& steps = graphics.graphicDrillSteps;
    // The highest place that a main step asks for by number. It stays 0 when none does, so RECALL
    // graphics at place 0 are reported even then.
    int lastNumbered = 0;
    // mainStepIds_ must hold at least mainSteps_ entries, one for each step by its index.
    for (int index = 0; index < mainSteps_; ++index) {
        const double wanted = toNumber(mainStepIds_[index]);
        // An id that is no number, or is below 1, asks for no graphics by place and is left alone.
        if (std::isnan(wanted) || wanted < 1)
            continue;
        lastNumbered = std::max(lastNumbered, toInt(wanted));
        // Places count from 0: with four <graphics> the last is 3, so an id of 3 passes and 4 is
        // reported.
        if (wanted >= std::ssize(steps))
            report({file, {}}, QString("step %1 applies the graphics of place %2, which the file "
                                       "does not have: it has %3 <graphics>, counted from 0")
                                   .arg(QString::number(index), QString::number(toInt(wanted)),
                                        QString::number(steps.size())));
    }
    bool anyRecall = false;
    for (int index = 0; index < std::ssize(steps); ++index) {
        if (steps[index].getStepID().toUpper() != u"RECALL")
            continue;
        // Set before the place is judged, so RECALL graphics in the wrong place bring that one
        // finding and not also the one that says there are none.
        anyRecall = true;
        // If the highest numbered step asks for place 5, RECALL graphics at 5 or before are
        // reported and at 6 they pass.
        if (index <= lastNumbered)
            report({file, "graphics " + QString::number(index)},
                   QString("it is marked RECALL but stands at place %1, so step %1 applies it as "
                           "its own: put the RECALL graphics after the last numbered one")
                       .arg(index));
    }
    if (recallGraphics_ && !anyRecall)
        report({file, {}}, "the recall asks for graphic_control_step=\"RECALL\", and no "
                           "<graphics step=\"RECALL\"> is there");
}

// The steps go through the same check as the main ones, but with `main` false: panel commands are
// not examined one by one, since the step gets a single finding that they are passed over. Complex
// animations are looked up among the main graphics' ids, so that file has to be read before this
// one.
void DrillCheck::parallelGraphicControl(const QString& file,
                                        const XmlParallelGraphicControl& graphics, int number) {
    for (const QString& finding : formatFindings(graphics.xmlData, DrillFileKind::ParallelGraphics))
        report({file, {}}, finding);
    const auto& steps = graphics.graphicDrillSteps;
    for (int index = 0; index < std::ssize(steps); ++index) {
        const Place place{file, "graphics " + QString::number(index)};
        checkGraphicsStep(place, steps[index], false);
        if (!steps[index].getScreenPanels().empty())
            report(place, QString("parallel drill %1 applies only screens: its <panel> commands "
                                  "are passed over")
                              .arg(number));
        if (!steps[index].getInopScreen().isEmpty())
            report(place, "a parallel drill's graphics fail no screen: inop-screen is passed over");
    }
}

// The screens are checked with `defaultPhase` true, which changes how a screen's name and its MCDU
// page are found. Panel commands have no step to be placed in, so their findings name just the
// file.
void DrillCheck::defaultPhase(const QString& file, const XmlDefaultPhase& phase) {
    for (const QString& finding : formatFindings(phase.xmlData, DrillFileKind::DefaultPhase))
        report({file, {}}, finding);
    for (const XmlDrillGraphicScreen& screen : phase.getDefaultPhaseScreens())
        checkScreen({file, "screen \"" + screen.getName() + '"'}, screen, true);
    for (const XmlDrillElement& command : phase.getScreenPanels())
        checkPanelCommand({file, {}}, command, true);
}

void DrillCheck::checkGraphicsStep(const Place& place, const XmlDrillGraphicStep& step, bool main) {
    const QString inop = step.getInopScreen();
    if (!inopScreens.contains(inop.toUpper()))
        report(place, "inop-screen=\"" + inop + "\" is none of EWD, SD, BOTH and NONE");
    // Each level adds to the place, so a finding reads "graphics 2: screen "EWD": element "..."".
    for (const XmlDrillGraphicScreen& screen : step.getScreens())
        checkScreen({place.file, place.where + ": screen \"" + screen.getName() + '"'}, screen,
                    false);
    if (main)
        for (const XmlDrillElement& command : step.getScreenPanels())
            checkPanelCommand(place, command, true);
    // Lines are counted over the whole step, because several of its screens may write to the same
    // column.
    checkEcamLines(place, step);
}

void DrillCheck::checkScreen(const Place& place, const XmlDrillGraphicScreen& screen,
                             bool defaultPhase) {
    const QString name = screen.getName();
    auto& table = context_.tables.SCREEN_OBJECT_MAPPING;
    QString key = name;
    if (defaultPhase) {
        // The default phase takes FMGC in any letter case and has its page from getScreen(). A
        // graphics step needs the exact name and has the page in its first parameter.
        if (name.toUpper() == u"FMGC") {
            checkMcduScreen(place, screen.getScreen(), screen.getElements());
            return;
        }
        if (!table.find(name)) {
            QStringList keys;
            for (const auto& [known, unused] : table.entries())
                keys << known;
            report(place, "it names no screen: its elements are passed over" +
                              DrillNames::offer(name, keys));
            return;
        }
    } else {
        if (!graphicsScreens.contains(name)) {
            report(place, "a graphics step's screen is one of " + graphicsScreens.join(", ") +
                              ": its elements are passed over" +
                              DrillNames::offer(name, graphicsScreens, false));
            return;
        }
        const NamedTexts parameters = screen.getParameters();
        if (name == u"FMGC") {
            checkMcduScreen(place, parameters.empty() ? QString() : parameters.front().second,
                            screen.getElements());
            return;
        }
        if (name == u"SD") {
            if (parameters.empty()) {
                report(place, "an SD screen names its page, as selectedScreen=\"FUEL\": its "
                              "elements are passed over");
                return;
            }
            // Only the first parameter is read, its name as the layer and its value as the page.
            // An unknown layer is reported, yet the page and its elements are still checked.
            const auto& [layer, page] = parameters.front();
            if (!sdLayers.contains(layer.toUpper()))
                report(place, layer + " is no SD layer: they are selectedScreen, userSelected, "
                                      "updateScreen and defaultScreen");
            // With no page there is nothing to look the elements up in, so they are left without a
            // finding.
            if (page.isEmpty() || page.toUpper() == u"NONE")
                return;
            if (!table.find(page)) {
                report(place, "there is no SD page \"" + page + "\": its elements are passed over");
                return;
            }
        }
        key = entryKeyOf(screen);
    }
    const QString frame = screen.xmlData.attribute("gotoFrame");
    if (ndScreens.contains(name.toUpper()) && !frame.isEmpty()) {
        const Clip* nd = context_.displays.find<Clip>(name.toUpper());
        const double number = toNumber(frame);
        // When the ND is not found its number of modes is unknown, and only a value that is no
        // number is reported.
        if (std::isnan(number) || (nd && (number < 1 || number > nd->totalFrames())))
            report(place, "gotoFrame=\"" + frame +
                              "\" is no mode of the ND: 1 ARC, 2 ROSE NAV, 3 ROSE VOR, "
                              "4 ROSE ILS, 5 PLAN");
    }
    for (const XmlDrillScreenElement& element : screen.getElements())
        checkScreenElement(place, key, element);
}

void DrillCheck::checkScreenElement(const Place& at, const QString& entryKey,
                                    const XmlDrillScreenElement& element) {
    const Place place{at.file, at.where + ": element \"" + element.getName() + '"'};
    const auto& attributes = element.xmlData.attributes();
    if (!attributes.empty() && attributes.front().name != u"name")
        report(place, "its first attribute is " + attributes.front().name +
                          ", which is then no parameter: write name first");
    // An SD page or default phase screen that is not in the table was reported by checkScreen and
    // does not get this far.
    MappingEntry* entry = context_.tables.SCREEN_OBJECT_MAPPING.find(entryKey);
    if (!entry)
        return;
    const MappingRow* row = findRow(entry->elements, element.getName());
    if (!row) {
        report(place,
               entryKey + " has no object \"" + element.getName() + "\": the command does nothing" +
                   DrillNames::offer(element.getName(), offeredNamesOf(entry->elements), false));
        // Stopping here leaves a misspelt name with one finding, plus perhaps the one on attribute
        // order.
        return;
    }
    const QString property = element.getProperty();
    // Only addColourText is stopped for an inner name. Other commands to the whole object go on to
    // the checks below.
    if (const QStringList sharers = sharersOf(entry->elements, *row);
        !sharers.isEmpty() && property.compare(u"addColourText", Qt::CaseInsensitive) == 0) {
        report(place, element.getName() + " is the inner name of " + sharers.join(", ") +
                          ", through which its lines are written: this one writes none");
        return;
    }
    // A row of another variant is no mistake: one drill serves every variant, and sends the
    // commands of each.
    if (property == u"complex-animation") {
        // This value is compared in exact letter case, as is the property name itself. Any other
        // casing of the property falls to the next branch, ahead of the test for unknown commands,
        // so the finding speaks of the casing.
        const QString id = element.parameter("value").value_or(QString());
        if (!animationIds_.contains(id))
            report(place, "there is no <animations id=\"" + id + "\">");
    } else if (property.compare(u"complex-animation", Qt::CaseInsensitive) == 0) {
        report(place, "complex-animation counts only in lower case");
    } else if (!KvoTrainerController::knowsCommand(property)) {
        report(place, "property=\"" + property + "\" is no command: it does nothing");
    } else if (const DisplayObject* object = panels_->screenObject(entryKey, element.getName())) {
        // When the panels have no such object, what it takes is unknown and nothing is said.
        const QStringList takes = PanelCheck::commandsOf(*object);
        if (!takes.contains(property, Qt::CaseInsensitive))
            report(place, element.getName() + " takes no " + property +
                              ", which may undo what it shows: it takes " + takes.join(", "));
    }
    // The values are checked even when the command itself was reported, so one reading shows the
    // author both.
    checkCommandValues(place, element);
    const QString value = element.parameter("value").value_or(QString());
    if (numberCommands.contains(property, Qt::CaseInsensitive) && std::isnan(toNumber(value)))
        report(place, property + " value=\"" + value + "\" is no number: write one such as 85.2");
    // Only the ECAM names are checked for markers. Elsewhere lower-case text is left alone.
    if (property.compare(u"addColourText", Qt::CaseInsensitive) == 0 &&
        ecamNames().contains(element.getName()))
        checkEcamText(place, value);
    const QString event = element.parameter("eventName").value_or(QString());
    // The part before the first dot is the panel and the part after it the control. Without a dot
    // the control name is empty, and anything after a second dot is ignored.
    if (!event.isEmpty())
        if (const auto problem = controlProblem(event.section('.', 0, 0), event.section('.', 1, 1)))
            report(place, "eventName=\"" + event + "\": " + problem->text +
                              ", so the memo lines wait for ever" + problem->hint);
}

// Elements of a screen and steps of an animation both come here. An attribute that is absent or
// empty is passed by, since only a written value can be wrong.
void DrillCheck::checkCommandValues(const Place& place, const XmlRecord& command) {
    for (const char* name : {"color", "updatedColour"}) {
        const QString value = command.parameter(name).value_or(QString());
        if (!value.isEmpty() && !Colours::named(value))
            report(place, QString("%1=\"%2\" is none of our colours, which draws the text black: "
                                  "write AMBER, CYAN, WHITE, GREEN, YELLOW, MAGENTA, RED, BLUE "
                                  "or BLACK, in capitals")
                              .arg(name, value));
    }
    const QString font = command.parameter("font").value_or(QString());
    if (!font.isEmpty() && !Fonts::named(font))
        report(place, "font=\"" + font + "\" is no font: write SMALL or LARGE");
    for (const char* name : {"time", "delay", "wait"}) {
        const auto value = command.parameter(name);
        // Written as "not at least 0" so that NaN is caught along with negative numbers: every
        // comparison with NaN is false, and a test for "below 0" would let a word through.
        if (value && !value->isEmpty() && !(toNumber(*value) >= 0))
            report(place,
                   QString("%1=\"%2\" %3").arg(name, *value, DrillNames::secondsProblem(*value)));
    }
    const QString ease = command.parameter("ease").value_or(QString());
    // An unknown name comes back as Linear, so Linear is believed only when the name asks for it.
    // "Linear.easeNone" passes, while a bare "Linear" without the dot is reported.
    if (!ease.isEmpty() && TweenReference::getEaseType(ease) == Ease::Linear &&
        !ease.startsWith("Linear.", Qt::CaseInsensitive))
        report(place, "ease=\"" + ease +
                          "\" is no ease, and moves it linearly: write one such "
                          "as Quadratic.easeOut");
}

// Lower-case u, m, s and b are markers, and other lower-case letters show as they are.
void DrillCheck::checkEcamText(const Place& place, const QString& text) {
    // Only the count of u is tested: uELECu has two and passes, uELEC has one and is reported.
    if (text.count('u') % 2 != 0)
        report(place, "value=\"" + text +
                          "\" has a u without its partner, which underlines to the end of the "
                          "line: markers come in pairs, as in uELECu");
    // Looks for a letter from a to z that is no marker. "Fuel" is caught by its e and l. "bus"
    // consists of markers alone and passes here, but its single u is reported above.
    const bool otherLowerCase = std::ranges::any_of(text, [](QChar letter) {
        return letter >= u'a' && letter <= u'z' && !QStringView(u"umsb").contains(letter);
    });
    if (otherLowerCase)
        report(place, "value=\"" + text +
                          "\" has lower-case letters, and a u, m, s or b among them is taken for "
                          "a marker: write the text in capitals");
}

void DrillCheck::checkMcduScreen(const Place& place, const QString& page,
                                 const ScreenElements& elements) {
    MappingEntry* entry = context_.tables.SCREEN_OBJECT_MAPPING.find("FMGC");
    if (!entry)
        return;
    QStringList pages;
    for (const MappingRow& row : entry->elements)
        if (row.isPage())
            pages << row.xmlData.name;
    if (page.isEmpty()) {
        // Elements after the first bring this one finding and are not looked up. The first is
        // still checked below.
        if (elements.size() > 1)
            report(place, "a screen without a page writes only its first element");
        if (!elements.empty()) {
            const MappingRow* row = findRow(entry->elements, elements.front().getName());
            if (!row || row->isPage())
                report(place, "\"" + elements.front().getName() +
                                  "\" is nothing the MCDU writes without a page");
        }
        return;
    }
    MappingRow* pageRow = findRow(entry->elements, page);
    // A row that is not a page, though the MCDU has it, is refused as a page name too.
    if (!pageRow || !pageRow->isPage()) {
        report(place, "the MCDU has no page \"" + page + '"' + DrillNames::offer(page, pages));
        return;
    }
    const QStringList fields = namesOf(pageRow->elements);
    const QStringList cells = listCellsOf(pageRow->sceneData.name);
    for (const XmlDrillScreenElement& element : elements) {
        const QString name = element.getName();
        // Fields are tried first, so a field with a dot in its own name is not mistaken for a row
        // and cell.
        if (fields.contains(name))
            continue;
        // Without a dot the name can only be a field. With one, the part after the dot must be a
        // cell of the page's list. The row before the dot is not judged here, but checkListKeys
        // uses it.
        if (!name.contains('.'))
            report(place, "the page " + page + " has no field \"" + name + '"' +
                              DrillNames::offer(name, fields, false));
        else if (cells.isEmpty())
            report(place, "the page " + page + " has no list, so \"" + name + "\" writes nothing");
        else if (!cells.contains(name.section('.', 1, 1)))
            report(place, "a row of the list of " + page + " has no cell \"" +
                              name.section('.', 1, 1) + "\": the cells are " + cells.join(", "));
    }
}

void DrillCheck::checkEcamLines(const Place& place, const XmlDrillGraphicStep& step) {
    for (const EcamColumn& column : ecamColumns) {
        // The column shows a text once, however often it is sent.
        QStringList texts;
        // Texts are gathered from every screen of the step that has this column's key. The same
        // text under two of the column's names counts once, and blank texts do not count.
        for (const XmlDrillGraphicScreen& screen : step.getScreens()) {
            if (entryKeyOf(screen) != column.screen)
                continue;
            for (const XmlDrillScreenElement& element : screen.getElements()) {
                const QString text = element.parameter("value").value_or(QString());
                if (column.names.contains(element.getName()) &&
                    element.getProperty().toUpper() == u"ADDCOLOURTEXT" && !isBlank(text) &&
                    !texts.contains(text))
                    texts << text;
            }
        }
        const auto lines = texts.size();
        // Exactly as many lines as the screen shows is still fine. The finding begins with one
        // more.
        if (lines > column.lines)
            report(place, QString("%1 lines for %2, and the %3 shows %4: the others are cut off")
                              .arg(QString::number(lines), column.names.front(), column.screen,
                                   QString::number(column.lines)));
    }
}

} // namespace a320
