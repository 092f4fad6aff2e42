#pragma once

#include <QStringList>
#include <vector>

namespace a320 {

/// What a drill supplies for the decision-making page. Labels are markup unless they say otherwise.
struct DecisionFile {
    static constexpr int mostToggles = 5;
    static constexpr int mostTimes = 6;
    static constexpr int mostTasks = 5;

    struct Entry {
        QString label;
        /// A toggle's `value` or a time's `time`. The page shows neither.
        QString value;
    };

    struct Assignment {
        QString label;
        bool selected = false;
    };

    struct Task {
        Assignment captain;
        Assignment firstOfficer;
    };

    /// Raises an Error when the file is malformed or holds what the page has no place for.
    static DecisionFile parse(const QByteArray& file);

    std::vector<Entry> toggles;
    std::vector<Entry> times;
    QStringList divertItems;
    /// Plain texts.
    QString continues;
    QString goBack;
    std::vector<Task> tasks;
};

} // namespace a320
