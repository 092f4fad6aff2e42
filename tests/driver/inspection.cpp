/*
 * Turns a path into a display object and a display object into JSON, so that a caller can address
 * and read the stage by instance name. resolvePath finds the starting object and walks down from
 * it one segment at a time, raising an Error when the walk ends nowhere. describe collects what
 * every object has, then lets two helpers add the keys that only some kinds of object have. Kinds
 * are told apart by dynamic_cast, and nothing is kept between calls: each one reads the live tree.
 */
#include "driver/inspection.h"

#include "app/flight_desk.h"
#include "app/main_document.h"
#include "controls/panel_control.h"

#include <QJsonArray>

namespace a320 {
namespace {

// Null means an unknown start, or a panel or display that its manager does not find; resolvePath
// turns both into its Error.
DisplayObject* pathStart(Trainer& trainer, const QString& start) {
    if (start == "root")
        return &trainer.document();
    if (start == "desk")
        return trainer.document().flightDeskPanel();
    // Everything after the first colon is the ID, so "panel:FIRE" asks the manager for "FIRE".
    if (start.startsWith("panel:"))
        return trainer.panelManager.find(start.section(':', 1));
    if (start.startsWith("display:"))
        return trainer.displayManager.find(start.section(':', 1));
    return nullptr;
}

DisplayObject* fieldShowing(const Sprite& sprite, const QString& words) {
    return sprite.nearest(
        [&](const DisplayObject& object) { return object.shownText() == words && object.shown(); });
}

// Walks depth first, a parent before its children. A child that is not drawn cuts off its whole
// branch, but the object handed in is not tested here; visibleTexts decides about that one.
void collectTexts(const DisplayObject& object, QStringList& texts) {
    if (const auto text = object.shownText(); text && !text->isEmpty())
        texts.append(*text);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const DisplayObject* child : sprite->children())
            if (child->drawn())
                collectTexts(*child, texts);
}

// Lists direct children only, hidden ones included, so that a caller can learn names to continue a
// path with.
QJsonArray childNames(const DisplayObject& object) {
    QJsonArray names;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const DisplayObject* child : sprite->children())
            names.append(child->name());
    return names;
}

void describeLook(const DisplayObject& object, QJsonObject& answer) {
    if (const auto text = object.shownText())
        answer["text"] = *text;
    // A tint wins over a text field's own colour; an object with neither gets no "colour" key at
    // all.
    auto colour = object.tintInForce();
    if (const auto* field = dynamic_cast<const TextField*>(&object); field && !colour)
        colour = field->colour();
    if (colour)
        answer["colour"] = toQColor(*colour).name().toUpper();
    if (const auto* clip = dynamic_cast<const Clip*>(&object)) {
        answer["frame"] = clip->currentFrame();
        answer["frames"] = clip->totalFrames();
        answer["label"] = clip->currentLabel();
        answer["labels"] = QJsonArray::fromStringList(clip->labels());
    }
}

void describeControl(const DisplayObject& object, QJsonObject& answer) {
    if (const auto* control = dynamic_cast<const PanelControl*>(&object))
        answer["accessible"] = control->accessible();
    if (const auto* lever = dynamic_cast<const ITextPosition*>(&object))
        answer["position"] = lever->position();
    // Shares its key with the text position above, so an object that had both would report the
    // numeric one.
    if (const auto* selector = dynamic_cast<const INumericPosition*>(&object))
        answer["position"] = selector->position();
}

} // namespace

DisplayObject& resolvePath(Trainer& trainer, const QString& path) {
    QStringList segments = path.split('/');
    DisplayObject* object = pathStart(trainer, segments.takeFirst());
    while (object && !segments.isEmpty()) {
        const auto* sprite = dynamic_cast<const Sprite*>(object);
        // Joined before the segment is taken off, so it still starts with the current one: for
        // "text=ON/OFF" the part after the first equals sign is "ON/OFF".
        const QString rest = segments.join('/');
        const QString segment = segments.takeFirst();
        if (!sprite) {
            object = nullptr;
        } else if (segment.startsWith("text=")) {
            // A field has no descendants, so the words run to the end and may hold a slash.
            object = fieldShowing(*sprite, rest.section('=', 1));
            // Ends the loop, since the words have used up what was left of the path.
            segments.clear();
        } else {
            object = sprite->findDescendant(segment);
        }
    }
    if (!object)
        throw Error("nothing at '" + path + "'");
    return *object;
}

QStringList visibleTexts(const DisplayObject& object) {
    QStringList texts;
    // A text field that is not drawn yields nothing, while a container without text of its own is
    // searched even when it is not drawn itself.
    if (object.drawn() || !object.shownText())
        collectTexts(object, texts);
    return texts;
}

QJsonObject describe(const DisplayObject& object) {
    const QRectF bounds = object.stageBounds();
    QJsonObject answer{
        {"name", object.name()},
        {"visible", object.visible()},
        {"shown", object.shown()},
        {"x", object.x()},
        {"y", object.y()},
        {"rotation", object.rotation()},
        {"alpha", object.alpha()},
        {"bounds", QJsonArray{bounds.x(), bounds.y(), bounds.width(), bounds.height()}},
        {"children", childNames(object)},
        {"texts", QJsonArray::fromStringList(visibleTexts(object))},
    };
    describeLook(object, answer);
    describeControl(object, answer);
    return answer;
}

} // namespace a320
