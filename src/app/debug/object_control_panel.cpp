/*
 * Lets a developer pick a screen, an object and a method from three dependent lists, and hands the
 * choice with a typed value to a callback. Each choice raises Input::Changed, whose handler
 * refills the lists after it. The setters raise the same event through pick, so they must be
 * called in the order screen, object, method. The callback does the actual work; this window only
 * reads the mapping table.
 */
#include "app/debug/object_control_panel.h"

#include "app/debug/drawings/debug.h"
#include "stage/combo_box.h"
#include "stage/input_field.h"
#include "stage/stage.h"

namespace a320 {
namespace {

void pick(ComboBox& list, const QString& label) {
    // An unknown label has index -1, which becomes 0, so the first item is selected instead.
    list.select(std::max(0, static_cast<int>(list.items().indexOf(label))));
    list.dispatch(Input::Changed);
}

} // namespace

ObjectControlPanel::ObjectControlPanel(MappingTable& screens, QString variant, Execute execute)
    : screens_(screens), variant_(std::move(variant)), execute_(std::move(execute)) {
    setName("objectControlPanel");
    // Must come before initialise, which looks up by name the children drawn here.
    drawObjectControlPanel(*this);
    initialise();
}

void ObjectControlPanel::initialise() {
    listScreens();
    screenList().setPrompt("Please select a Screen...");
    objectList().setPrompt("Please select a Object...");
    methodList().setPrompt("Please select a Method...");
    screenList().on(Input::Changed, this, &ObjectControlPanel::onScreenChosen);
    objectList().on(Input::Changed, this, &ObjectControlPanel::onObjectChosen);

    DisplayObject& handle = child("cPanelHitArea");
    handle.on(Pointer::Down, this, [this] { startDrag(dragLimits()); });
    // A release outside the handle must end the drag too, or the window would go on following the
    // pointer.
    for (const EventType release : {Pointer::Up, Pointer::ReleaseOutside})
        handle.on(release, this, [this] { stopDrag(); });

    child("executeButton").on(Pointer::Click, this, [this] {
        execute_(selectedTypeStr(), selectedControllableObjectStr(), method(), val());
    });
    child("closeBtn").on(Pointer::Click, this, [this] {
        hide();
        // The value field may still hold the keyboard focus when the window is hidden.
        stage()->clearFocus();
    });
}

void ObjectControlPanel::listScreens() {
    // These are pointers into the table, so its entries must stay in place while the window
    // exists.
    for (const auto& [key, entry] : screens_.entries())
        entries_.push_back(&entry);
    // Sorting comes before the labels are made, so that an index in the screen list is also an
    // index in entries_.
    std::ranges::stable_sort(entries_, std::less(), &MappingEntry::type);
    QStringList labels;
    for (const MappingEntry* entry : entries_)
        labels << entry->type;
    screenList().setItems(labels);
}

void ObjectControlPanel::onScreenChosen() {
    QStringList names;
    // Going by index keeps two screens of the same type apart. With no selection, the object list
    // is emptied.
    if (const auto index = screenList().selectedIndex())
        for (const MappingRow& row : entries_[*index]->elements)
            if (!row.isPage() && row.appliesTo(variant_))
                names << row.xmlData.name;
    objectList().setItems(names);
    // The old methods belonged to an object of the previous screen.
    methodList().setItems({});
}

void ObjectControlPanel::onObjectChosen() {
    // These two are offered for any object; the rows that bear its name, in whatever case, add
    // their own properties.
    QStringList methods{"visible", "gotoFrame"};
    const QString name = selectedControllableObjectStr();
    if (const MappingEntry* entry = screens_.find(selectedTypeStr()))
        for (const MappingRow& row : entry->elements)
            if (row.xmlData.name.compare(name, Qt::CaseInsensitive) == 0)
                methods << row.xmlData.property;
    // Blank properties would otherwise appear as empty items.
    methods.removeAll(QString());
    methodList().setItems(methods);
}

QRectF ObjectControlPanel::dragLimits() const {
    // Not the flight desk's bounds, which reach as far out as its closed side pages.
    return Stage::area.adjusted(0, 0, -width(), -height());
}

void ObjectControlPanel::placeNear(QPointF point) {
    const QRectF limits = dragLimits();
    // std::clamp needs a lower limit no greater than the upper one, so the window must not be
    // larger than the stage.
    setPos(std::clamp(point.x(), limits.left(), limits.right()),
           std::clamp(point.y(), limits.top(), limits.bottom()));
}

ComboBox& ObjectControlPanel::screenList() const {
    return child<ComboBox>("typeNameCombo");
}

ComboBox& ObjectControlPanel::objectList() const {
    return child<ComboBox>("objectNameCombo");
}

ComboBox& ObjectControlPanel::methodList() const {
    return child<ComboBox>("funNameCombo");
}

QString ObjectControlPanel::selectedTypeStr() const {
    return screenList().selectedLabel();
}

QString ObjectControlPanel::selectedControllableObjectStr() const {
    return objectList().selectedLabel();
}

QString ObjectControlPanel::method() const {
    return methodList().selectedLabel();
}

QString ObjectControlPanel::val() const {
    return child<InputField>("value").text();
}

void ObjectControlPanel::setSelectedTypeStr(const QString& label) {
    pick(screenList(), label);
}

void ObjectControlPanel::setSelectedControllableObjectStr(const QString& label) {
    pick(objectList(), label);
}

void ObjectControlPanel::setMethod(const QString& label) {
    pick(methodList(), label);
}

void ObjectControlPanel::setVal(const QString& text) {
    child<InputField>("value").setText(text);
}

} // namespace a320
