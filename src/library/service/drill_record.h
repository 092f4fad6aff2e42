#pragma once

#include <QJsonObject>
#include <QString>

namespace a320 {

/// What the catalogue shows of a drill, online or offline.
struct ListedDrill {
    /// The place in its list, from 0.
    int index = 0;
    /// Whether the drill is downloaded.
    bool isSelected = false;
    double id = 0;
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
