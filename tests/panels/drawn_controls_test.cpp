#include "driver/deck.h"
#include "support/printers.h"
#include "trainer/incorrect_tooltip.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

long markers(const Panel& panel) {
    return std::ranges::count_if(panel.children(), [](const DisplayObject* child) {
        return dynamic_cast<const IncorrectTooltip*>(child) != nullptr;
    });
}

// A key or knob that no drill works still answers a press, as every control that the step does
// not expect does: with the marker.
TEST(DrawnControls, WithoutADrillsUseShowTheMarkerWhenPressed) {
    const struct {
        const char* panel;
        const char* part;
    } cases[] = {{"ECAM_SWITCHING", "to_config"},
                 {"ECAM_SWITCHING", "emer_canc"},
                 {"ACP_RMP_1", "vhf2"},
                 {"ACP_RMP_1", "vhf1_receive"},
                 {"ACP_RMP_3", "text=NAV"},
                 {"ACP_RMP_3", "text=VOICE"},
                 {"ACP_RMP_2", "pa"},
                 {"ADIRS", "text=ENT"},
                 {"ADIRS", "text=N 2"}};
    Deck deck;
    deck.wait(0.1);
    for (const auto& [id, part] : cases) {
        SCOPED_TRACE(std::string(id) + " " + part);
        const Panel& panel = deck.trainer().panelManager.openPanel(id);
        deck.click(QString("panel:") + id + '/' + part);
        EXPECT_EQ(markers(panel), 1);
        EXPECT_EQ(deck.openPanel(), id);
        deck.wait(1.1);
    }
}

} // namespace
} // namespace a320
