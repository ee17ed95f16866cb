// The point and link prompts of PRINT and PLOT: after a refused answer the link
// prompt offers 3 again and the point prompt the value the range check leaves
// (2); the titles and indices they hand on.
#include <gtest/gtest.h>

#include "support/scripted_pc.h"
#include "pentrik/design.h"
#include "pentrik/print.h"
#include "fresh_five_bar.h"

using pentrik::gm;

namespace {

class FiveBarPrompts : public ::testing::Test {
protected:
    void SetUp() override { test::fresh_five_bar_program(false); }
    // The default offered by the prompt shown now.
    std::string offered() const {
        const std::string s = pc.screen();
        const size_t at = s.find("Accepts Value of");
        return at == std::string::npos ? "" : s.substr(at + 16, 4);
    }
    ScriptedPc pc;
};

TEST_F(FiveBarPrompts, TheLinkPromptOffersThreeAgainAfterARefusal) {
    auto& c = gm().output;
    c.result_item = 2;
    c.current_title = "Omega";
    pc.type("6\nk4\n");  // link 6 is only for angles
    pentrik::five_bar_choose_link();
    EXPECT_EQ(offered(), "   3");
    EXPECT_EQ(c.current_title, "Omega  for Link   4   ");
    EXPECT_EQ(c.link_axis_label, "Omega  4");
    EXPECT_EQ(c.column_index, 2);

    c.result_item = 1;
    c.current_title = "Angle";
    pc.type("6\n");
    pentrik::five_bar_choose_link();
    EXPECT_EQ(c.current_title, "Transmission Angle");
    EXPECT_EQ(c.column_index, 4);
}

TEST_F(FiveBarPrompts, ThePointPromptOffersWhatTheRangeCheckLeaves) {
    auto& c = gm().output;
    c.result_item = 4;
    pc.type("7\nk\n");
    pentrik::five_bar_choose_point(false);
    EXPECT_EQ(offered(), "   2");
    EXPECT_EQ(c.point_choice, 2);
    EXPECT_EQ(c.point_index, 1);
    EXPECT_FALSE(pc.keys_left());
}

}  // namespace
