#include "controls/push_button.h"
#include "driver/deck.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace a320 {
namespace {

// A group's lights and its current key must agree after every set-up: the next press on the lit
// key is to put it out, not to leave it lit.
TEST(KeyGroups, ASetUpLeavesTheFirstKeyAloneLitAndCurrent) {
    const struct {
        const char* panel;
        const char* chosen;
        const char* first;
        bool setUpAtShow;
    } groups[] = {{"CAPT_EFIS", "wpt", "cstr", false},
                  {"FO_EFIS", "arpt", "cstr", false},
                  {"ACP_RMP_1", "vhf2_tx", "vhf1_tx", true},
                  {"ACP_RMP_3", "cab_tx", "vhf1_tx", true}};
    Deck deck;
    deck.wait(0.1);
    for (const auto& [id, chosen, first, setUpAtShow] : groups) {
        SCOPED_TRACE(id);
        const QString path = QString("panel:") + id + '/';
        const auto lit = [&](const char* key) {
            return deck.get<PushButton>(path + key).selectedOn();
        };
        Panel& panel = deck.trainer().panelManager.openPanel(id);
        deck.get<PanelControl>(path + chosen).setAccessible(true);
        deck.get<PanelControl>(path + first).setAccessible(true);
        deck.click(path + chosen);
        ASSERT_TRUE(lit(chosen));
        // The flight desk's reset, or for an audio panel its next opening.
        if (setUpAtShow)
            deck.trainer().panelManager.openPanel(id);
        else
            panel.onCreate();
        EXPECT_FALSE(lit(chosen));
        EXPECT_TRUE(lit(first));
        deck.wait(1.1);
        deck.click(path + first);
        EXPECT_FALSE(lit(first));
        EXPECT_FALSE(lit(chosen));
    }
}

} // namespace
} // namespace a320
