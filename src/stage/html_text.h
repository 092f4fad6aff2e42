#pragma once

#include "stage/text_format.h"

namespace a320 {

/// Reads simple markup (b, i, u, font, br, p, li) into runs that start from `base`.
///
/// Spaces are kept as written. Pictures and links come to nothing: no file or address is loaded.
TextRuns runsFromHtml(const QString& html, const TextFormat& base);

} // namespace a320
