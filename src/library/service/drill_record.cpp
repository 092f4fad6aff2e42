/*
 * Converts drill records to JSON objects and back, and drill ids to text and back. The two record
 * types share one pair of helpers for their common fields and add their own around it. A key must
 * be spelled alike in both directions, since a missing or mistyped one reads as empty text, 0 or
 * false and raises nothing.
 */
#include "library/service/drill_record.h"

#include "core/number.h"

namespace a320 {
namespace {

/// Beyond this a double no longer holds every whole number.
constexpr double largestExactWhole = 9007199254740992.0;

QJsonObject write(const ListedDrill& drill) {
    // JSON has no number for an id that is not one.
    return {{"index", drill.index},         {"isSelected", drill.isSelected},
            {"id", writeDrillId(drill.id)}, {"refID", drill.refID},
            {"name", drill.name},           {"system", drill.system},
            {"f_phase", drill.f_phase}};
}

ListedDrill read(const QJsonObject& json) {
    return {.index = json["index"].toInt(),
            .isSelected = json["isSelected"].toBool(),
            .id = readDrillId(json["id"].toString()),
            .refID = json["refID"].toString(),
            .name = json["name"].toString(),
            .system = json["system"].toString(),
            .f_phase = json["f_phase"].toString()};
}

} // namespace

DrillId readDrillId(const QString& text) {
    const QStringView trimmed = QStringView(text).trimmed();
    bool whole = false;
    // Whole digits are tried first because a double would round large ids: "9007199254740993"
    // comes back exact here.
    if (const qint64 value = trimmed.toLongLong(&whole); whole)
        return value;
    const double value = toNumber(text);
    // "7.0" passes as 7, 7.5 stops at the truncation, and an infinity only at the bound, which
    // also keeps the cast below within 64 bits.
    if (std::isnan(value) || std::trunc(value) != value || std::abs(value) > largestExactWhole)
        return std::nullopt;
    return static_cast<qint64>(value);
}

QString writeDrillId(const DrillId& id) {
    return id ? QString::number(*id) : QStringLiteral("NaN");
}

QJsonObject DrillRecord::toJson() const {
    QJsonObject json = write(*this);
    json["cat"] = cat;
    json["url"] = url;
    return json;
}

DrillRecord DrillRecord::fromJson(const QJsonObject& json) {
    return {read(json), json["cat"].toString(), json["url"].toString()};
}

QJsonObject DownloadedDrillRecord::toJson() const {
    QJsonObject json = write(*this);
    json["selectedDrill"] = selectedDrill;
    json["xml_url"] = xml_url;
    return json;
}

DownloadedDrillRecord DownloadedDrillRecord::fromJson(const QJsonObject& json) {
    return {read(json), json["selectedDrill"].toInt(), json["xml_url"].toString()};
}

} // namespace a320
