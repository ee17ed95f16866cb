// A guarded statement of the four-bar analyser that fails and is answered "go on
// with the next statement" stores nothing: the linkage made of two synthesised
// dyads whose fixed pivot lies beyond single precision keeps the design as it was,
// and so the design file written afterwards is the one written before; a
// calculation step that overflows keeps its row of the result tables, also when
// its report of a position that cannot connect had zeroed it.
#include <gtest/gtest.h>

#include "support/scripted_pc.h"
#include "support/scratch_folder.h"
#include "quadrik/design.h"
#include "quadrik/design_file.h"
#include "quadrik/examples.h"
#include "quadrik/menu_items.h"
#include "quadrik/solver.h"
#include "quadrik/synthesis.h"
#include "fresh_four_bar.h"

namespace {

using quadrik::fb;

class FailedStatement : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_four_bar_program();
        quadrik::install_synthesis_error_trap();
        fb().identity.user_name = "Bob";
        fb().identity.date = "01-02-2027";
        fb().identity.time = "10:20:30";
        quadrik::four_bar_load_example_testlink();
    }
    // The design file NAME.IP4 as the listing writes it.
    std::string save(const std::string& name) {
        fb().file_path = "C:" + name + ".IP4";
        pc.machine().channels.open(1, fb().file_path, platform::OpenMode::Output,
                                   {.replace_safely = true});
        EXPECT_TRUE(quadrik::four_bar_write_design_file());
        pc.machine().channels.close_all();
        return read_file(name + ".IP4");
    }
    ScriptedPc pc;
};

TEST_F(FailedStatement, ADyadConversionThatOverflowsLeavesTheDesignAndItsFile) {
    const std::string before = save("BEFORE");
    const quadrik::LinkageDesign old = fb().design;
    quadrik::SynthesisDyads& v = quadrik::synth().dyads;
    v = {3e38f, 1, 3e38f, 1, 2, 1, 1, 2};  // the crank pivot at -(wx + zx): 6e38
    pc.type("3\n");  // the recovery menu: go on
    EXPECT_FALSE(quadrik::dyads_to_four_bar(1));
    EXPECT_NE(pc.transcript().find("Error #  6   Overflow"), std::string::npos);
    EXPECT_FALSE(pc.keys_left());
    const quadrik::LinkageDesign& d = fb().design;
    EXPECT_EQ(d.l1, old.l1);
    EXPECT_EQ(d.l2, old.l2);
    EXPECT_EQ(d.l3, old.l3);
    EXPECT_EQ(d.l4, old.l4);
    EXPECT_EQ(d.coupler_distance, old.coupler_distance);
    EXPECT_EQ(d.synthesis.o2x, old.synthesis.o2x);
    EXPECT_EQ(save("AFTER"), before);
}

TEST_F(FailedStatement, AStepThatOverflowsKeepsItsRow) {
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
        quadrik::FourBarResults& t = fb().results;
        for (int k = 0; k <= 3; ++k) t.link_angles(4, k) = 77;
        for (int k = 0; k <= 7; ++k) t.point_velocities(4, k) = -2;
        t.velocity_ratio(4, 0) = 1.5f;
        t.moving_centrode(4, 0) = 3;
        fb().results_valid_flag = 0;
        quadrik::LinkageDesign& d = fb().design;
        d.l1 = c.l1;
        d.theta2_current = 0.5f;
        d.omega2_current = c.omega2;
        d.motion.alpha2 = 0;
        fb().four_bar_step_index = 4;
        const size_t seen = pc.transcript().size();
        pc.type(c.keys);
        quadrik::four_bar_solve_step();
        EXPECT_NE(pc.transcript().find(c.failure, seen), std::string::npos);
        EXPECT_FALSE(pc.keys_left());
        for (int k = 0; k <= 3; ++k) EXPECT_EQ(t.link_angles(4, k), 77) << k;
        for (int k = 0; k <= 7; ++k) EXPECT_EQ(t.point_velocities(4, k), -2) << k;
        EXPECT_EQ(t.velocity_ratio(4, 0), 1.5f);
        EXPECT_EQ(t.moving_centrode(4, 0), 3);
        EXPECT_FALSE(fb().reference_pose.taken);
        EXPECT_EQ(fb().results_valid_flag, 0);
    }
}

}  // namespace
