#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace a320 {

/// The service's id of a drill: a whole number of 64 bits, or nothing when its text is none.
using DrillId = std::optional<qint64>;

/// Reads an id whole: decimal digits with an optional sign, or a number text such as "7.0" whose
/// value is whole and exact. Surrounding white space is ignored; an empty text is 0.
DrillId readDrillId(const QString& text);
/// The digits of the id, or "NaN" for none.
QString writeDrillId(const DrillId& id);

/// What the catalogue shows of a drill, online or offline.
struct ListedDrill {
    /// The place in its list, from 0.
    int index = 0;
    /// Whether the drill is downloaded.
    bool isSelected = false;
    DrillId id = 0;
    /// The refinement code, "0" to "3", or empty.
    QString refID;
    QString name;
    QString system;
    QString f_phase;
};

/// A drill that the service offers; `index` is its catalogue index.
struct DrillRecord : ListedDrill {
    QString cat;
    QString url;

    QJsonObject toJson() const;
    static DrillRecord fromJson(const QJsonObject& json);
};

/// A drill in application storage; `index` is its place among those.
struct DownloadedDrillRecord : ListedDrill {
    /// Its catalogue index.
    int selectedDrill = 0;
    /// The path of its main file.
    QString xml_url;

    QJsonObject toJson() const;
    static DownloadedDrillRecord fromJson(const QJsonObject& json);
};

} // namespace a320
