/*
 * Builds the fixed messages of the scratchpad through four small builders, which settle a line's
 * colour, its type and how it behaves under typing. Lines are equal only if all their fields are,
 * so the same words from two different builders make two different messages.
 */
#include "mcdu/scratch_pad_line.h"

#include "mcdu/mcdu_display_manager.h"

namespace a320 {
namespace {

using Line = ScratchPadLine;
using Display = McduDisplayManager;

/// Typing covers it, and it shows again when the typed text has gone.
Line lasting(const char* text, Colour colour = Display::COLOUR_WHITE) {
    // The field left out, clearedByOvertyping, keeps its default of false, which is what sets a
    // white lasting line apart from a passing one.
    return {text, colour, true, Line::TYPE_SYSTEM_MESSAGE};
}

/// Typing removes it.
Line passing(const char* text) {
    return {text, Display::COLOUR_WHITE, true, Line::TYPE_SYSTEM_MESSAGE, true};
}

/// Nothing can be typed until it is cleared.
Line blocking(const char* text) {
    return {text, Display::COLOUR_WHITE, false, Line::TYPE_SYSTEM_MESSAGE};
}

// Like a lasting line it has canOvertype set, but its type is the one that ScratchPad keeps on
// top.
Line fault(const char* text) {
    return {text, Display::COLOUR_RED, true, Line::TYPE_APPLICATION_ERROR};
}

} // namespace

// The five leading spaces are part of the text, so they count in comparisons and in its length.
const Line Line::CLR = lasting("     CLR");
const Line Line::FORMAT_ERROR = lasting("FORMAT ERROR");
const Line Line::NOT_ALLOWED = passing("NOT ALLOWED");
const Line Line::GPS_PRIMARY = passing("GPS PRIMARY");
const Line Line::CHECK_IRS2_POSITION = lasting("CHECK IRS2 POSITION", Display::COLOUR_AMBER);
const Line Line::NOT_IN_DATA_BASE = passing("NOT IN DATA BASE");
const Line Line::ENTRY_OUT_OF_RANGE = passing("ENTRY OUT OF RANGE");
const Line Line::AC_POSITION_INVALID = lasting("A/C POSITION INVALID", Display::COLOUR_AMBER);
const Line Line::RWY_ILS_MISMATCH = lasting("RWY/ILS MISMATCH", Display::COLOUR_AMBER);
const Line Line::AWY_WPT_MISMATCH = lasting("AWY/WPT MISMATCH");
const Line Line::USING_COST_INDEX_000 = passing("USING COST INDEX 000");
const Line Line::ONLY_SPD_ENTRY_ALLOWED = passing("ONLY SPD ENTRY ALLOWED");
const Line Line::SUBSYSTEM_NOT_AVAILABLE = blocking("SUBSYSTEM NOT AVAILABLE");
const Line Line::PAGE_UPDATE_IN_PROCESS = passing("PAGE UPDATE IN PROCESS");
const Line Line::FPLN_ELEMENT_RETAINED = passing("F-PLN ELEMENT RETAINED");
const Line Line::NETWORK_DATA_TIMEOUT = fault("NETWORK DATA TIMEOUT");
const Line Line::BAD_NETWORK_CONNECTION = fault("BAD NETWORK CONNECTION");
const Line Line::SECURITY_ERROR = fault("SECURITY ERROR");

} // namespace a320
