#pragma once

#include "drill/files/drill_steps.h"

/// The words in which the drill check speaks, and the names that the format has.
namespace a320::DrillNames {

/// "step 3", with the step's own number when it differs from its place. `first` is the number of
/// the first place: 0 in a main drill, 1 in a parallel one.
QString stepPlace(const XmlDrillSteps& step, int index, int first = 0);

/// Seconds as the runners read them; not a number for a text that the check rejects.
double seconds(const QString& text);
/// Why a text is no number of seconds.
QString secondsProblem(const QString& text);

/// "; did you mean gen1?" for a name written in another case or with a letter or two amiss, else
/// the names there are, when `list`.
QString offer(const QString& name, const QStringList& known, bool list = true);
/// How many letters must change to turn one text into the other.
int editDistance(const QString& a, const QString& b);

/// "panel", or "MCDU" for FMGC.
QString panelWord(const QString& panelId);
/// The parameters of a panel command, in upper case.
const QStringList& panelParameters();
/// The attention getters' sounds.
const QStringList& soundNames();

} // namespace a320::DrillNames
