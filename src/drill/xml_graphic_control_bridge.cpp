/*
 * Applies the screens and elements of a graphics step to the cockpit displays. Each screen is
 * routed by its name to a PFD, an ND, the EWD, an SD page or the MCDU, and elements for a display
 * are matched by name to the rows of its mapping entry before being dispatched. On that path ECAM
 * areas lose their old lines once per step, and normal memo lines are held back until the abnormal
 * memo is blanked. currentStepID_ decides what counts as a new step, and run_ bounds the life of
 * delayed work.
 */
#include "drill/xml_graphic_control_bridge.h"

#include "displays/display_manager.h"
#include "displays/gauges/ecam_text.h"
#include "displays/sd_screen_display_manager.h"
#include "drill/control_access.h"
#include "drill/mcdu_link.h"
#include "drill/screen_rows.h"
#include "mapping/kvo_trainer_controller.h"
#include "mapping/object_control.h"
#include "panels/panel_manager.h"

namespace a320 {
namespace {

constexpr QStringView normalMemo = u"ECAM_memo_normal";
constexpr QStringView abnormalMemo = u"ECAM_memo_abnormal";
constexpr QStringView warningNames[] = {u"ECAM_text", u"STATUS_main"};
constexpr QStringView memoNames[] = {u"ECAM_memo", abnormalMemo, normalMemo, u"STATUS_inop"};
constexpr QStringView pfdKeys[] = {u"CAPT_PFD", u"FO_PFD"};
constexpr QStringView ndKeys[] = {u"CAPT_ND", u"FO_ND"};

using CoreHelper::findInArray;

template <typename Command>
void dispatch(MappingRow& row, const Command& command) {
    KvoTrainerController::initialiseScreenElementData(row, command.getProperty(),
                                                      command.parameterRecord());
}

QString valueOf(const XmlRecord& record, QAnyStringView parameter) {
    return record.parameter(parameter).value_or(QString());
}

// A single space counts as blank, and so does a missing value, which valueOf turns into an empty
// string; two spaces do not.
bool isBlank(const QString& text) {
    return text.isEmpty() || text == u" ";
}

} // namespace

void XmlGraphicControlBridge::mainDrillGraphicControl(
    std::shared_ptr<const XmlGraphicControl> file) {
    file_ = std::move(file);
    recallStatus = false;
    mainDrillGraphicControlData(0);
}

void XmlGraphicControlBridge::mainDrillGraphicControlData(int stepId) {
    currentStepID_ = stepId;
    // The flag is taken and cleared before the file check, so a recall request serves one call
    // even when no file is loaded.
    const bool recall = std::exchange(recallStatus, false);
    if (!file_)
        return;
    // A recall does not use stepId as an index: with stepId 5, the steps whose ID reads RECALL in
    // any letter case are applied, and step 5 only if it is one of them.
    if (recall) {
        for (const XmlDrillGraphicStep& step : file_->graphicDrillSteps)
            if (step.getStepID().toUpper() == u"RECALL")
                executeMainDrillGraphicControlData(step);
    } else if (const XmlDrillGraphicStep* step = recordAt(file_->graphicDrillSteps, stepId)) {
        executeMainDrillGraphicControlData(*step);
    }
}

void XmlGraphicControlBridge::resetDrill() {
    file_.reset();
    currentStepID_ = 0;
    recallStatus = false;
    memoConditionMet_ = false;
    ecamMemoNormalDrillElements_.clear();
    run_ = std::make_unique<QObject>();
}

void XmlGraphicControlBridge::executeMainDrillGraphicControlData(const XmlDrillGraphicStep& step) {
    context_.sdScreens.isChangedCurrentScreen = true;
    context_.displays.createDisplay(DisplayManager::EWD);
    context_.displays.configureInopScreen(step.getInopScreen());
    context_.displays.configureInopWhiteLine(step.getInopScreen(), step.getInopWhiteLine());
    mainDrillScreenHandler(step);
    commands_.initialiseDrillElements(step.getScreenPanels());
}

void XmlGraphicControlBridge::mainDrillScreenHandler(const XmlDrillGraphicStep& step) {
    for (const XmlDrillGraphicScreen& screen : step.getScreens())
        applyScreen(screen);
}

void XmlGraphicControlBridge::applyScreen(const XmlDrillGraphicScreen& screen) {
    const QString name = screen.getName();
    if (name == DisplayManager::EWD || findInArray(pfdKeys, name) || findInArray(ndKeys, name)) {
        mainDrillElementHandler(name, screen.getElements(), valueOf(screen, "gotoFrame"));
    } else if (name == PanelManager::FMGC) {
        applyMcduScreen(screen);
    } else if (const NamedTexts given = screen.getParameters(); name == u"SD" && !given.empty()) {
        // The first parameter's name is the layer and its value the page. The elements go to the
        // entry of that page; an SD screen without parameters is skipped.
        const auto& [layer, page] = given.front();
        context_.sdScreens.initSDScreen(page, layer);
        mainDrillElementHandler(page, screen.getElements());
    }
}

void XmlGraphicControlBridge::applyMcduScreen(const XmlDrillGraphicScreen& screen) {
    if (!context_.mcdu)
        return;
    Panel& panel = context_.panels.openPanel(PanelManager::FMGC, false);
    context_.deskChild<DisplayObject>("guideSet").hide();
    const NamedTexts parameters = screen.getParameters();
    fmgcScreenType_ = !parameters.empty();
    if (fmgcScreenType_)
        context_.mcdu->hidePages(panel);
    const QString page = fmgcScreenType_ ? parameters.front().second : QString();
    context_.mcdu->fmgcDrillElementHandler(page, screen.getElements(), &panel, fmgcScreenType_);
}

void XmlGraphicControlBridge::showNdFrame(const QString& key, const QString& frame) {
    const double number = toNumber(frame);
    if (findInArray(ndKeys, key) && !frame.isEmpty() && !std::isnan(number))
        context_.displays.showDisplay(key).gotoAndStop(toInt(number));
}

void XmlGraphicControlBridge::mainDrillElementHandler(const QString& key,
                                                      const ScreenElements& elements,
                                                      const QString& frame) {
    MappingEntry* entry = displayEntry(context_, key);
    if (!entry)
        return;
    showNdFrame(key, frame);
    EcamText* renewed = nullptr;
    for (const XmlDrillScreenElement& element : elements) {
        MappingRow* row = findRow(entry->elements, element.getName());
        if (!row)
            continue;
        if (!std::exchange(entry->filedData, true))
            initialiseScreenObjectData(context_, *entry);
        if (auto* managed = dynamic_cast<IManagedDisplayComponent*>(row->object()))
            managed->onCreate();
        if (EcamText* area = renewEcamText(*row))
            renewed = area;
        applyElement(key, *row, element);
    }
    if (renewed)
        renewed->ecamAllLineReset();
}

EcamText* XmlGraphicControlBridge::renewEcamText(const MappingRow& row) const {
    auto* area = dynamic_cast<EcamText*>(row.object());
    if (!area)
        return nullptr;
    // Stores the current step and tells whether it differs from the one stored before. With 3
    // stored and step 4 running, the first line gives true and stores 4; the next line finds 4, so
    // what the first one wrote is kept.
    const auto isNewStep = [this](int& stepOfLastRenewal) {
        return std::exchange(stepOfLastRenewal, currentStepID_) != currentStepID_;
    };
    if (findInArray(warningNames, row.xmlData.name) && isNewStep(area->hasDataStepEcamText)) {
        area->resetEcamTxtContent();
        return area;
    }
    // Memo areas are emptied on a counter of their own and not returned, so the caller runs no
    // ecamAllLineReset for them.
    if (findInArray(memoNames, row.xmlData.name) && isNewStep(area->hasDataStepEcamMemo))
        area->resetEcamMemoContent();
    return nullptr;
}

void XmlGraphicControlBridge::applyElement(const QString& key, MappingRow& row,
                                           const XmlDrillScreenElement& element) {
    // The order of these tests matters. Normal memo lines are stored instead of shown until
    // memoConditionMet_ is set, and from then on they fall through to dispatch. A blank abnormal
    // memo brings up the stored lines and is not dispatched itself.
    if (element.getProperty() == u"complex-animation")
        initialiseComplexAnimation(row, valueOf(element, "value"));
    else if (row.xmlData.name == normalMemo && !memoConditionMet_)
        ecamMemoNormalDrillElements_.push_back(element);
    else if (row.xmlData.name == abnormalMemo && isBlank(valueOf(element, "value")))
        showNormalMemo(key, dynamic_cast<EcamText*>(row.object()));
    else
        dispatch(row, element);
}

void XmlGraphicControlBridge::showNormalMemo(const QString& key, EcamText* area) {
    MappingRow* row = findRow(displayEntry(context_, key)->elements, normalMemo.toString());
    if (!area || !row)
        return;
    area->resetEcamMemoContent();
    for (const XmlDrillScreenElement& line : ecamMemoNormalDrillElements_) {
        // With lines A, B and C, where B has an eventName, A is shown, B sets up the wait and C is
        // left out. Once the condition is met, all three are shown from the stored list.
        if (!memoConditionMet_ && line.parameter("eventName")) {
            ecamScreenKeyHandeler(key, area, line.parameterRecord());
            return;
        }
        dispatch(*row, line);
    }
}

void XmlGraphicControlBridge::ecamScreenKeyHandeler(const QString& key, EcamText* area,
                                                    const Record& line) {
    const QString eventName = line.value("eventName");
    // The guarded pointer turns null when resetDrill replaces run_, so a control that reaches its
    // state later no longer touches the memo.
    const auto onMet = [this, key, area, run = QPointer(run_.get())] {
        if (run)
            ecamScreenCallbackFunction(key, area);
    };
    for (DisplayObject* control : commands_.controlsNamed(eventName.section('.', 0, 0).toUpper(),
                                                          eventName.section('.', 1, 1)))
        ControlAccess::awaitState(*control, line, onMet);
}

void XmlGraphicControlBridge::ecamScreenCallbackFunction(const QString& key, EcamText* area) {
    area->resetEcamMemoContent();
    // Must be set before the replay: otherwise applyElement would append each line to the very
    // list being walked. It stays set until resetDrill, so later normal memo lines are shown at
    // once.
    memoConditionMet_ = true;
    mainDrillElementHandler(key, ecamMemoNormalDrillElements_);
}

void XmlGraphicControlBridge::initialiseComplexAnimation(MappingRow& row, const QString& id) {
    const XmlDrillComplexAnimationControl* group = file_ ? file_->animationsWithId(id) : nullptr;
    if (!group)
        return;
    // Delays and times add up, so the animations follow one another. With delay 1 and time 2, then
    // delay 0.5 and time 1, the first starts at 1 s and the second at 1 + 2 + 0.5 = 3.5 s.
    double start = 0;
    for (const XmlDrillComplexAnimation& animation : group->getAnimations()) {
        start += ObjectControl::toSeconds(valueOf(animation, "delay"));
        // The animation is copied, as its file may be gone when the delay ends. The row is held by
        // reference and has to outlive the wait.
        CoreHelper::setDelay(start, *run_, [&row, animation] { dispatch(row, animation); });
        start += ObjectControl::toSeconds(valueOf(animation, "time"));
    }
}

} // namespace a320
