// A guarded statement of the dynamics analyser that fails and is answered "go on
// with the next statement" stores nothing: the balance masses of a rocker whose
// mass moment lies beyond single precision keep the values of the last balance,
// and the design file written afterwards is the one written before; a
// calculation step that overflows keeps its rows of the result and force
// tables, also when its report of a position that cannot connect had zeroed them.
#include <gtest/gtest.h>

#include "support/scripted_pc.h"
#include "support/scratch_folder.h"
#include "torvalex/balance.h"
#include "torvalex/design.h"
#include "torvalex/design_file.h"
#include "torvalex/examples.h"
#include "torvalex/solver.h"
#include "fresh_dynamics.h"

namespace {

using torvalex::tv;

class FailedStatement : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_dynamics_program();
        tv().identity.user_name = "Bob";
        tv().identity.date = "01-02-2027";
        tv().identity.time = "10:20:30";
        torvalex::dynamics_load_example_testlink();
    }
    void berkof() {
        const torvalex::DynamicsDesign& d = tv().design;
        torvalex::CounterweightSet& w = tv().counterweights;
        torvalex::compute_berkof_balance(d.dynamics_link_lengths, d.link_masses, d.link_cg_vectors,
                                         w.berkof_mass_radius, w.berkof_angles);
    }
    std::string save(const std::string& name) {
        tv().file_path = "C:" + name + ".IP4";
        pc.machine().channels.open(1, tv().file_path, platform::OpenMode::Output,
                                   {.replace_safely = true});
        EXPECT_TRUE(torvalex::dynamics_write_design_file());
        pc.machine().channels.close_all();
        return read_file(name + ".IP4");
    }
    ScriptedPc pc;
};

TEST_F(FailedStatement, ABalanceThatOverflowsKeepsTheLastBalanceAndTheDesignFile) {
    berkof();
    const torvalex::CounterweightSet last = tv().counterweights;
    ASSERT_NE(last.berkof_mass_radius(4), 0);
    tv().design.link_masses(4) = 3e38f;  // the rocker's mass moment: beyond a single
    const std::string before = save("BEFORE");
    pc.type("3\n");  // the recovery menu: go on
    berkof();
    EXPECT_NE(pc.transcript().find("Error #  6   Overflow"), std::string::npos);
    EXPECT_FALSE(pc.keys_left());
    for (int k : {2, 4}) {
        EXPECT_EQ(tv().counterweights.berkof_mass_radius(k), last.berkof_mass_radius(k)) << k;
        EXPECT_EQ(tv().counterweights.berkof_angles(k), last.berkof_angles(k)) << k;
    }
    EXPECT_EQ(save("AFTER"), before);
}

TEST_F(FailedStatement, AStepThatOverflowsKeepsItsRows) {
    struct Case {
        const char* what;
        float l1, omega2;
        const char* keys;  // the continue question (when asked), then the recovery menu: go on
        const char* failure;
    };
    // A crank speed of 3E38 gives infinite speeds and then no number for their
    // squares' differences; a ground link of 1E20 overflows a link ratio and then
    // cannot close the loop.
    const Case cases[] = {
        {"speeds beyond single precision, then their squares", 9.375f, 3e38f, "3\n",
         "Error #  5   Illegal Function Call"},
        {"reported as not connecting after an overflow", 1e20f, 10, "\n3\n",
         "Error #  6   Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        torvalex::DynamicsResults& t = tv().results;
        for (int k = 0; k <= 3; ++k) t.dynamics_link_angles(4, k) = 77;
        for (int k = 0; k <= 11; ++k) t.dynamics_point_velocities(4, k) = -2;
        for (int k = 0; k <= 15; ++k) t.dynamics_pin_forces(4, k) = 5;
        t.dynamics_link_torques(4, 0) = 1.5f;
        tv().design.l1 = c.l1;
        const size_t seen = pc.transcript().size();
        pc.type(c.keys);
        torvalex::solve_design_step(4, 0.5f, c.omega2, 0);
        EXPECT_NE(pc.transcript().find(c.failure, seen), std::string::npos);
        EXPECT_FALSE(pc.keys_left());
        for (int k = 0; k <= 3; ++k) EXPECT_EQ(t.dynamics_link_angles(4, k), 77) << k;
        for (int k = 0; k <= 11; ++k) EXPECT_EQ(t.dynamics_point_velocities(4, k), -2) << k;
        for (int k = 0; k <= 15; ++k) EXPECT_EQ(t.dynamics_pin_forces(4, k), 5) << k;
        EXPECT_EQ(t.dynamics_link_torques(4, 0), 1.5f);
    }
}

}  // namespace
