/*
 * Builds the wording of the drill check's messages: where a step is, why a text is no usable
 * number of seconds, and which known name a mistyped one was probably meant to be. The offer tries
 * a match that ignores case first, then the edit distance, and last the plain list of names. The
 * functions keep no state between calls, apart from name lists that are built once on first use.
 */
#include "drill/drill_names.h"

#include "controls/master_button.h"

#include <numeric>

namespace a320::DrillNames {

QString stepPlace(const XmlDrillSteps& step, int index, int first) {
    const QString id = step.getStepID();
    const QString number = QString::number(index + first);
    QString place = "step " + number;
    // The comparison is of texts, so " 2 " counts as 2 but "02" does not; index 2 with first 0 and
    // the id "3" gives: step 2 (step="3").
    if (id.trimmed() != number)
        place += " (step=\"" + id + "\")";
    return place;
}

double seconds(const QString& text) {
    return toNumber(text);
}

QString secondsProblem(const QString& text) {
    const double number = toNumber(text);
    if (std::isnan(number)) {
        if (text.contains(','))
            return "is no number of seconds: write a decimal point, as in 3.5";
        return "is no number of seconds: write the number alone, as in 4";
    }
    // Any number ends up here, even a good one, so ask only about a text that has already been
    // rejected.
    return "is negative";
}

int editDistance(const QString& a, const QString& b) {
    // One row of the distance table is enough: after round i, row[j] is the distance between the
    // first i letters of a and the first j of b. It starts with the cost of inserting j letters
    // into an empty text.
    std::vector<qsizetype> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, since the next column needs the previous round's
            // value as its diagonal.
            const qsizetype above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return static_cast<int>(row[b.size()]);
}

QString offer(const QString& name, const QStringList& known, bool list) {
    for (const QString& candidate : known)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return "; did you mean " + candidate + '?';
    // The nearest, and of those the first.
    const QString* nearest = nullptr;
    // Only a distance below this is accepted, so "gem1" finds "gen1" at distance 1, while a name
    // three letters off finds nothing.
    int least = 3;
    for (const QString& candidate : known)
        if (const int distance = editDistance(candidate.toLower(), name.toLower());
            distance < least) {
            least = distance;
            nearest = &candidate;
        }
    if (nearest)
        return "; did you mean " + *nearest + '?';
    if (!list)
        return {};
    return known.isEmpty() ? QString() : "; there are " + known.join(", ");
}

QString panelWord(const QString& panelId) {
    return panelId == u"FMGC" ? QString("MCDU") : QString("panel");
}

const QStringList& panelParameters() {
    static const QStringList names{"SYSTEM-SET", "SYSTEM-RESPONSE", "USER-SET", "SOUND"};
    return names;
}

const QStringList& soundNames() {
    static const QStringList names{MasterCautionWarningButton::SINGLE_CHIME,
                                   MasterCautionWarningButton::CONTINUOUS_CHIME,
                                   MasterCautionWarningButton::CAVALRY_CHARGE};
    return names;
}

} // namespace a320::DrillNames
