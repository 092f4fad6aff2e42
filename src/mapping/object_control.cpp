/*
 * Carries out display commands in two steps: a helper copies the command's texts into the row's
 * parameter record, then the row's object is cast to the kind that the command needs. Through
 * `afterWait` an action given here runs once the delay is over; through `handOver` the object gets
 * the row's whole XmlData at once. The record belongs to the row and serves the next command too,
 * so what a command does not write stays from the one before.
 */
#include "mapping/object_control.h"

#include "core/colours.h"
#include "core/fonts.h"
#include "stage/clip.h"

namespace a320::ObjectControl {
namespace {

const QString valueKey = QStringLiteral("value");
const QString timeKey = QStringLiteral("time");
const QString easeKey = QStringLiteral("ease");
const QString delayKey = QStringLiteral("delay");
const QString waitKey = QStringLiteral("wait");

// Keeps an absent key apart from an empty value: setText leaves the field alone for the first and
// empties it for the second.
std::optional<QString> given(const Record& command, const QString& key) {
    const auto found = command.find(key);
    return found == command.end() ? std::nullopt : std::optional(*found);
}

// Overwrites the value, even with nothing, and the wait, but leaves time and ease as they were.
ParameterRecord& fillValue(const Record& command, MappingRow& row) {
    ParameterRecord& record = row.xmlData.parameter;
    record.value = given(command, valueKey);
    record.wait = toSeconds(command.value(delayKey));
    return record;
}

void fillPointer(const Record& command, MappingRow& row) {
    ParameterRecord& record = fillValue(command, row);
    record.time = toSeconds(command.value(timeKey));
    // Only an absent ease gets the default; one given as an empty text stays empty.
    record.ease = command.value(easeKey, QStringLiteral("Linear.easeIn"));
}

/// Without an ease of its own the command keeps the one that the row has.
void fillPosition(const Record& command, MappingRow& row, const QString& waitFrom) {
    ParameterRecord& record = fillValue(command, row);
    record.time = toSeconds(command.value(timeKey));
    // Replaces the wait that fillValue took from `delay`. For the amber and red positions the key
    // is `wait`, so delay=2 with wait=5 records 5.
    record.wait = toSeconds(command.value(waitFrom));
    if (const QString ease = command.value(easeKey); !ease.isEmpty())
        record.ease = ease;
}

template <typename Kind>
void handOver(MappingRow& row, void (Kind::*operation)(const XmlData&)) {
    // A cast of null gives null, so an unbound row is dropped here just like an object of the
    // wrong kind. The record has been filled by then.
    if (auto* object = dynamic_cast<Kind*>(row.object()))
        runHandler([&] { (object->*operation)(row.xmlData); });
}

/// Says whether the row has an object of that kind.
template <typename Kind, typename Action>
bool afterWait(const MappingRow& row, Action action) {
    // The kind is tested now, not when the wait ends, so the caller learns at once whether to try
    // another. Whatever the action captures by reference must outlive the wait.
    auto* object = dynamic_cast<Kind*>(row.object());
    if (object)
        CoreHelper::setDelay(row.xmlData.parameter.wait, *row.object(),
                             [object, action] { action(*object); });
    return object != nullptr;
}

// Goes on after a match, so several direct children with the same name all change together.
void showParts(const Sprite& object, const QString& name, bool visible) {
    for (DisplayObject* part : object.children())
        if (part->name() == name)
            part->setVisible(visible);
}

} // namespace

double toSeconds(const QString& text) {
    const double seconds = toNumber(text);
    // NaN fails this comparison and so becomes 0 too.
    return seconds > 0 ? seconds : 0;
}

void setGotoFrame(const Record& command, MappingRow& row) {
    const QString frame = fillValue(command, row).value.value_or(QString());
    // An object that is both an IGoToFrame and a Clip uses its own goToFrame. The frame is
    // captured by copy, so a later command does not alter one that is waiting.
    if (!afterWait<IGoToFrame>(row, [frame](IGoToFrame& object) { object.goToFrame(frame); }))
        afterWait<Clip>(row, [frame](Clip& clip) { clip.gotoAndStop(frame); });
}

void setGotoAndPlay(const Record& command, MappingRow& row) {
    const QString frame = fillValue(command, row).value.value_or(QString());
    afterWait<Clip>(row, [frame](Clip& clip) { clip.gotoAndPlay(frame); });
}

void setPlay(const Record& command, MappingRow& row) {
    fillValue(command, row);
    afterWait<Clip>(row, [](Clip& clip) { clip.play(); });
}

void setText(const Record& command, MappingRow& row) {
    if (const auto text = fillValue(command, row).value)
        afterWait<TextField>(row, [text](TextField& field) { field.setText(*text); });
}

void setAltiPosition(const Record& command, MappingRow& row) {
    ParameterRecord& record = fillValue(command, row);
    record.time = toSeconds(command.value(timeKey));
    record.ease = command.value(easeKey);
    // The record is read when the wait ends, so a second command in the meantime changes what both
    // hand to the tape. This relies on rows never moving within their table.
    afterWait<IAltiPosition>(row, [&record](IAltiPosition& tape) { tape.setAltiPosition(record); });
}

void setVisible(const Record& command, MappingRow& row) {
    // Only the exact text `true` shows the object; `TRUE`, `1` or no value hides it.
    const bool visible = fillValue(command, row).value == u"true";
    const QString& name = row.xmlData.name;
    // For `vls` on `speed_tape` the names differ, so only the tape's children called `vls` change
    // and the tape itself does not. A dotted row also has two names, but its object is already the
    // part meant.
    if (name == row.sceneData.name || row.dotted())
        afterWait<DisplayObject>(row, [=](DisplayObject& object) { object.setVisible(visible); });
    else
        afterWait<Sprite>(row, [=](Sprite& shared) { showParts(shared, name, visible); });
}

void setColour(const Record& command, MappingRow& row) {
    const ParameterRecord& record = fillValue(command, row);
    afterWait<DisplayObject>(row, [&record](DisplayObject& object) {
        // A name that is not a known colour leaves the tint as it is.
        if (const auto colour = Colours::named(record.value.value_or(QString())))
            CoreHelper::tintDisplayObject(object, *colour);
    });
}

void setPulsing(const Record& command, MappingRow& row) {
    fillPointer(command, row);
    handOver(row, &IPulsing::setPulsing);
}

void setPointerPosition(const Record& command, MappingRow& row) {
    fillPointer(command, row);
    handOver(row, &IPointerPosition::setPointerPosition);
}

void setPosition(const Record& command, MappingRow& row) {
    fillPosition(command, row, delayKey);
    handOver(row, &IPosition::setPosition);
}

void setAmberPosition(const Record& command, MappingRow& row) {
    fillPosition(command, row, waitKey);
    handOver(row, &ILimitMarks::setAmberPosition);
}

void setRedPosition(const Record& command, MappingRow& row) {
    fillPosition(command, row, waitKey);
    handOver(row, &ILimitMarks::setRedPosition);
}

void setAddColourText(const Record& command, MappingRow& row) {
    // Stores all the attributes, which an IColourText object receives with the row. For a text
    // field, setText below fills in the value again.
    recordOnly(command, row);
    auto* field = dynamic_cast<TextField*>(row.object());
    if (!field) {
        handOver(row, &IColourText::setAddColourText);
        return;
    }
    setText(command, row);
    // Starting from the field's present format keeps its face or colour when the command names
    // none, or an unknown one.
    TextFormat format = field->defaultFormat();
    if (const auto font = Fonts::named(command.value("font")))
        format.face = font->face;
    format.colour = Colours::named(command.value("color")).value_or(format.colour);
    field->setDefaultFormat(format);
}

void recordOnly(const Record& command, MappingRow& row) {
    // Otherwise a value left by an earlier command would stand beside the new attributes.
    row.xmlData.parameter.value.reset();
    row.xmlData.parameter.attributes = command;
}

} // namespace a320::ObjectControl
