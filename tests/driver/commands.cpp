/*
 * Turns a line such as ["click", "desk/helpBtn"] into a call on the deck and its outcome into a
 * JSON object. The first value names the command and the rest are read only by the command that
 * needs them. Queries answer with data, actions with an empty object, and failures with an "error"
 * text.
 */
#include "driver/commands.h"

#include "driver/inspection.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace a320 {
namespace {

/// A command's values, counted from 1.
class Arguments {
public:
    explicit Arguments(QJsonArray values) : values_(std::move(values)) {}

    // An index past the end yields an undefined value, which is no string, so a missing text fails
    // with the same message as one of the wrong type.
    QString text(int index) const {
        if (!values_.at(index).isString())
            throw Error(QString("value %1 must be a text").arg(index));
        return values_.at(index).toString();
    }

    // The fallback stands in only for a value left off the end. One that is present but no number,
    // such as null, still throws.
    double number(int index, std::optional<double> fallback = std::nullopt) const {
        if (index >= values_.size() && fallback)
            return *fallback;
        if (!values_.at(index).isDouble())
            throw Error(QString("value %1 must be a number").arg(index));
        return values_.at(index).toDouble();
    }

    QPointF point() const { return {number(1), number(2)}; }

private:
    QJsonArray values_;
};

// Here "painted" counts only the frames that painted, so it can be lower than "frames"; the times
// and the share describe those frames alone.
QJsonObject measure(Deck& deck, double seconds) {
    const auto result = deck.measure(seconds);
    return {
        {"frames", result.frames},          {"painted", static_cast<int>(result.paintedMs.size())},
        {"medianMs", result.quantile(0.5)}, {"p99Ms", result.quantile(0.99)},
        {"maxMs", result.quantile(1)},      {"medianShare", result.paintedShare(0.5)}};
}

QJsonObject state(const Deck& deck) {
    const auto panel = deck.openPanel();
    return {{"step", deck.step()},
            {"panel", panel ? QJsonValue(*panel) : QJsonValue()},
            {"sounds", QJsonArray::fromStringList(deck.sounds())},
            {"browser", QJsonArray::fromStringList(deck.browser())},
            {"ended", deck.ended()}};
}

QJsonObject run(Deck& deck, const Arguments& in) {
    const QString name = in.text(0);
    if (name == "get")
        return describe(deck.find(in.text(1)));
    if (name == "state")
        return state(deck);
    if (name == "measure")
        return measure(deck, in.number(1));

    // Building the map runs nothing: values are read when the chosen entry is called, so only that
    // command's values are checked. A click with just a path uses 0.5 and 0.5, the middle of the
    // object.
    const std::map<QString, std::function<void()>> actions{
        {"wait", [&] { deck.wait(in.number(1)); }},
        {"move", [&] { deck.move(in.text(1), in.number(2, 0.5), in.number(3, 0.5)); }},
        {"moveTo", [&] { deck.moveTo(in.point()); }},
        {"moveBy", [&] { deck.moveBy(in.point()); }},
        {"down", [&] { deck.down(); }},
        {"up", [&] { deck.up(); }},
        {"click", [&] { deck.click(in.text(1), in.number(2, 0.5), in.number(3, 0.5)); }},
        {"wheel", [&] { deck.wheel(in.number(1)); }},
        {"open", [&] { deck.open(in.text(1)); }},
        {"type", [&] { deck.type(in.text(1)); }},
        {"key", [&] { deck.key(in.text(1)); }},
        {"shot", [&] { deck.shot(in.text(1)); }},
    };
    const auto action = actions.find(name);
    if (action == actions.end())
        throw Error("there is no command '" + name + "'");
    action->second();
    return {};
}

} // namespace

QJsonObject runCommand(Deck& deck, const QByteArray& line) {
    try {
        // Malformed JSON gives a null document, which is no array and so gets the same message as
        // valid JSON of another kind.
        const auto document = QJsonDocument::fromJson(line);
        if (!document.isArray())
            throw Error("a command is one JSON array on one line");
        return run(deck, Arguments(document.array()));
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

} // namespace a320
