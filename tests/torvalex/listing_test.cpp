// The DISPLAY/SAVE listing on the screen: a link's force line only when its force
// is not 0 (whatever its arm), the friction line only when there is friction, and
// the start time of a time-steps run as the range dialog kept it.
#include <gtest/gtest.h>

#include "common/output.h"
#include "support/scripted_pc.h"
#include "torvalex/design.h"
#include "torvalex/menu_items.h"
#include "fresh_dynamics.h"

using torvalex::tv;

namespace {

class Listing : public ::testing::Test {
protected:
    void SetUp() override {
        test::fresh_dynamics_program();
        mech::print_to_screen(tv().output_destination);
    }
    std::string listing() {
        pc.type("k");
        torvalex::dynamics_show_design_data();
        return pc.transcript();
    }
    ScriptedPc pc;
};

TEST_F(Listing, ForceAndFrictionLinesOnlyForForcesThatAreThere) {
    auto& d = tv().design;
    d.load3 = {0, 30, 0.5f, 40, 1};
    d.load4 = {3, -60, 0.4f, 100, 20};
    d.coupler_friction_force = 0;
    std::string text = listing();
    EXPECT_EQ(text.find("Ext. Force 3 acts at"), std::string::npos);
    EXPECT_NE(text.find("Ext. Force 4 acts at  .4   U6 and  100  U1 versus CG of Link 4"),
              std::string::npos);
    EXPECT_EQ(text.find("Friction Force"), std::string::npos);
    d.coupler_friction_force = 2.5f;
    text = listing();
    EXPECT_NE(text.find("A Friction Force of  2.5  U10 acts at coupler point"), std::string::npos);
}

TEST_F(Listing, ATimeRunShowsTheStartOfItsTimeRange) {
    auto& d = tv().design;
    d.calculation_mode = 2;
    d.motion.range_start_text = " .5";
    d.motion.range_final_text = " 2";
    d.motion.range_step_text = " .1";
    const std::string text = listing();
    EXPECT_NE(text.find("Start Time   =   .5"), std::string::npos);
    EXPECT_NE(text.find("Final Time   =   2"), std::string::npos);
    EXPECT_EQ(text.find("Final Theta2"), std::string::npos);
}

}  // namespace
