#pragma once

#include "platform/xml.h"

#include <QStringList>

namespace a320 {

/// The kinds of drill file, each with its own elements.
enum class DrillFileKind { Main, Parallel, Graphics, ParallelGraphics, DefaultPhase };

/// The elements and attributes of a file that the format does not have, which the readers pass
/// over without a word: each finding names the element's line and what the format has instead.
QStringList formatFindings(const XmlElement& root, DrillFileKind kind);

} // namespace a320
