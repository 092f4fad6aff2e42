#pragma once

#include "core/colours.h"

namespace a320 {

/// What the scratchpad can show: typed text, or one of the messages below.
struct ScratchPadLine {
    enum Type { TYPE_USER_TEXT, TYPE_SYSTEM_MESSAGE, TYPE_APPLICATION_ERROR };

    QString text;
    Colour colour = Colours::WHITE;
    bool canOvertype = false;
    Type type = TYPE_USER_TEXT;
    bool clearedByOvertyping = false;

    bool operator==(const ScratchPadLine&) const = default;
    bool equals(const ScratchPadLine& other) const { return *this == other; }

    static const ScratchPadLine CLR, FORMAT_ERROR, NOT_ALLOWED, GPS_PRIMARY, CHECK_IRS2_POSITION,
        NOT_IN_DATA_BASE, ENTRY_OUT_OF_RANGE, AC_POSITION_INVALID, RWY_ILS_MISMATCH,
        AWY_WPT_MISMATCH, USING_COST_INDEX_000, ONLY_SPD_ENTRY_ALLOWED, SUBSYSTEM_NOT_AVAILABLE,
        PAGE_UPDATE_IN_PROCESS, FPLN_ELEMENT_RETAINED;
    /// Faults of the trainer itself.
    static const ScratchPadLine NETWORK_DATA_TIMEOUT, BAD_NETWORK_CONNECTION, SECURITY_ERROR;
};

} // namespace a320
