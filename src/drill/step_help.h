#pragma once

#include "drill/files/drill_steps.h"
#include "trainer/help_box.h"

namespace a320 {

/// What an empty text does to its field of the help box.
enum class EmptyHelp { Hide, KeepFormer };

inline void writeHelp(HelpBox& box, const XmlDrillHelp& help, EmptyHelp empty) {
    const bool hideIfEmpty = empty == EmptyHelp::Hide;
    box.initHelpSource(help.getHelpSource(), hideIfEmpty);
    box.initHelpText(help.getHelpText(), hideIfEmpty);
    box.initHelpNote(help.getHelpNote(), hideIfEmpty);
    box.timeout_warn().hide();
}

} // namespace a320
