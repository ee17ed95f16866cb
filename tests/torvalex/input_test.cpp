// The input menu and keyboard dialog: every default taken, a link's loads
// answered "n", the friction force carried from one example into the next, and
// the design number after an example.
#include <gtest/gtest.h>

#include <cmath>

#include "common/output.h"
#include "support/scripted_pc.h"
#include "torvalex/design.h"
#include "torvalex/examples.h"
#include "torvalex/input.h"
#include "fresh_dynamics.h"

using torvalex::tv;

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override { test::fresh_dynamics_program(); }
    ScriptedPc pc;
};

TEST_F(Input, EveryDefaultKeepsTheDesignButTheAngleTextAndTheForceComponents) {
    auto& d = tv().design;
    d.load3 = {5, 30, 0.7f, 40, 1.5f, 0, 0};
    d.coupler_friction_force = 2;
    d.coupler_angle_text = "46.0";
    const auto before = d.load3;
    const float angle = d.coupler_angle, mass = d.link_masses(3), cg = d.link_cg_vectors(3, 1);
    pc.type(std::string(60, '\n'));
    torvalex::dynamics_enter_design_data();
    EXPECT_EQ(d.coupler_angle, angle);
    EXPECT_EQ(d.coupler_angle_text, " 46");
    EXPECT_EQ(d.link_masses(3), mass);
    EXPECT_EQ(d.link_cg_vectors(3, 1), cg) << "an angle shown rounded is kept when not typed";
    EXPECT_EQ(d.coupler_friction_force, 2);
    EXPECT_EQ(d.load3.force, before.force);
    EXPECT_EQ(d.load3.arm, before.arm);
    EXPECT_NEAR(d.load3.fx, 5 * std::cos(30 * 3.14159265358979 / 180), 1e-6);
    EXPECT_NEAR(d.load3.fy, 2.5, 1e-6);
    EXPECT_EQ(d.load_force_by_link(3), 5);
    EXPECT_EQ(d.load_angle_by_link(3), 30);
    EXPECT_EQ(d.load4.torque, 20);
}

TEST_F(Input, NoLoadsOnALinkZeroesItsForceAngleAndTorqueButKeepsTheArm) {
    auto& d = tv().design;
    d.load4 = {3, -60, 0.4f, 100, 20, 1, 1};
    // 18 values, no friction, no loads on link 3, none on link 4
    pc.type(std::string(18, '\n') + "n\nn\nn\n");
    torvalex::dynamics_enter_design_data();
    EXPECT_EQ(d.coupler_friction_force, 0);
    EXPECT_EQ(d.load4.force, 0);
    EXPECT_EQ(d.load4.force_angle, 0);
    EXPECT_EQ(d.load4.torque, 0);
    EXPECT_EQ(d.load4.fx, 0);
    EXPECT_EQ(d.load4.arm, 0.4f);
    EXPECT_EQ(d.load4.arm_angle, 100);
    EXPECT_FALSE(pc.keys_left());
}

TEST_F(Input, TypedValuesAreStoredInRadiansAndTheirUnits) {
    auto& d = tv().design;
    pc.type("4\n\n\n\n\n90\n1.5\n30\n");  // crank 4, angle 90, CG of link 2 at 1.5 and 30
    pc.type(std::string(30, '\n'));
    torvalex::dynamics_enter_design_data();
    EXPECT_EQ(d.l2, 4);
    EXPECT_EQ(d.dynamics_link_lengths(2), 4);
    EXPECT_EQ(d.coupler_angle_text, "90");
    EXPECT_NEAR(d.coupler_angle, 3.14159265 / 2, 1e-6);
    EXPECT_EQ(d.link_cg_vectors(2, 0), 1.5f);
    EXPECT_NEAR(d.link_cg_vectors(2, 1), 3.14159265 / 6, 1e-6);
}

TEST_F(Input, AnExampleCarriesTheFrictionOnAndRaisesTheDesignNumber) {
    tv().identity.design_number = 6;
    mech::print_to_screen(tv().output_destination);
    // item 4 (Hoeckens) and its run with every default, the Grashof report, the listing
    pc.type("4\n" + std::string(7, '\n'));
    torvalex::dynamics_input_menu();
    EXPECT_EQ(tv().design.coupler_friction_force, 12);
    EXPECT_EQ(tv().identity.design_number, 7);
    EXPECT_EQ(tv().results_valid_flag, 1);
    pc.type("3\n" + std::string(7, '\n'));
    torvalex::dynamics_input_menu();
    EXPECT_EQ(tv().file_name, "Testlink");
    EXPECT_EQ(tv().design.coupler_friction_force, 12);
    EXPECT_EQ(tv().identity.design_number, 8);
    EXPECT_FALSE(pc.keys_left());
}

}  // namespace
