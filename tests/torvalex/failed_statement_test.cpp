// A guarded statement of the dynamics analyser that fails and is answered "go on
// with the next statement" stores nothing: the balance masses of a rocker whose
// mass moment lies beyond single precision keep the values of the last balance,
// and the design file written afterwards is the one written before.
#include <gtest/gtest.h>

#include "support/scripted_pc.h"
#include "support/scratch_folder.h"
#include "torvalex/balance.h"
#include "torvalex/design.h"
#include "torvalex/design_file.h"
#include "torvalex/examples.h"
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

}  // namespace
