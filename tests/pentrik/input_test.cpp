// The keyboard dialog's note on the ungeared chain: a Grashof double crank when
// L1 + L2 + L5 is less than L3 + L4, the special case when they are equal, and the
// warning otherwise; and the values it leaves in the design.
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_pc.h"
#include "pentrik/design.h"
#include "pentrik/menu_items.h"
#include "fresh_five_bar.h"

using pentrik::gm;

namespace {

TEST(FiveBarKeyboardDialog, TheNoteSaysWhetherTheUngearedChainIsGrashof) {
    struct Case {
        const char* ground;
        const char* line;  // the note's first line
    };
    const Case cases[] = {
        {"6.4", "Your current Geared Pentrik chain IS a GRASHOF double crank"},
        {"8", "Your current Geared Pentrik chain IS a Special Case GRASHOF double crank"},
        {"8.5", "Your current (ungeared) Pentrik chain is NOT Grashof"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        test::fresh_five_bar_program(false);
        ScriptedPc pc;
        // L2, L3, L4, L5 as they are (1, 5, 5, 1), the ground; coupler point 3 at
        // 30 degrees; gear ratio -2, phase as it is; then the note's key
        pc.type(std::string("\n\n\n\n") + c.ground + "\n3\n30\n-2\n\nk");
        pentrik::five_bar_enter_design_data();
        EXPECT_NE(pc.transcript().find(c.line), std::string::npos) << pc.transcript();
        EXPECT_FALSE(pc.keys_left());
    }
}

TEST(FiveBarKeyboardDialog, TheAnswersAreTakenAndTheTextsAreAsTyped) {
    test::fresh_five_bar_program(false);
    ScriptedPc pc;
    pc.type("2\n4\n3.5\n1.5\n7\n2.50\n30\n-2\n45\nk");
    pentrik::five_bar_enter_design_data();
    const auto& d = gm().design;
    EXPECT_EQ(d.l2, 2);
    EXPECT_EQ(d.l3, 4);
    EXPECT_EQ(d.l4, 3.5f);
    EXPECT_EQ(d.l5, 1.5f);
    EXPECT_EQ(d.l1, 7);
    EXPECT_EQ(d.coupler_distance, 2.5f);
    EXPECT_EQ(d.coupler_distance_text, "2.50");
    EXPECT_EQ(d.coupler_angle_text, "30");
    EXPECT_FLOAT_EQ(d.coupler_angle, static_cast<float>(30 / 57.29578));
    EXPECT_EQ(d.gear_ratio, -2);
    EXPECT_FLOAT_EQ(d.phase, static_cast<float>(45 / 57.29578));
    EXPECT_EQ(gm().five_bar_link_lengths(0), 2.5f);
    EXPECT_EQ(gm().five_bar_link_lengths(1), 7);
    EXPECT_EQ(gm().five_bar_link_lengths(5), 1.5f);
    EXPECT_FALSE(pc.keys_left());
}

}  // namespace
