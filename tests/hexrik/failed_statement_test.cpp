// A guarded statement of the six-bar analyser that fails and is answered "go on
// with the next statement" stores nothing: a step whose second stage fails (a link
// 5 of length 0 divides by zero) after the first stage was solved leaves its row of
// the result tables and the results flag as they were, and the design file written
// afterwards is the one written before; so does a step that overflows, also when
// its report of a first stage that cannot connect had zeroed the row.
#include <gtest/gtest.h>

#include "common/error_trap.h"
#include "common/shared.h"
#include "hexrik/design.h"
#include "hexrik/design_file.h"
#include "hexrik/error_trap.h"
#include "hexrik/examples.h"
#include "hexrik/solver.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "support/fresh_program.h"
#include "support/scratch_folder.h"
#include "support/scripted_pc.h"

namespace {

using hexrik::hx;

class FailedStatement : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_program(hx(), "HEXRIK", mech::install_error_trap,
                            mech::install_linkage_error_trap, hexrik::install_six_bar_error_trap,
                            [] { mech::shared_point_limit = 120; });
        hx().identity.user_name = "Bob";
        hx().identity.date = "01-02-2027";
        hx().identity.time = "10:20:30";
        hexrik::six_bar_load_example_single_dwell();
    }
    std::string save(const std::string& name) {
        hx().file_path = "C:" + name + ".IP6";
        pc.machine().channels.open(1, hx().file_path, platform::OpenMode::Output,
                                   {.replace_safely = true});
        EXPECT_TRUE(hexrik::six_bar_write_design_file());
        pc.machine().channels.close_all();
        return read_file(name + ".IP6");
    }
    ScriptedPc pc;
};

TEST_F(FailedStatement, AStepWhoseSecondStageFailsKeepsItsRowAndTheDesignFile) {
    hexrik::SixBarResults& t = hx().results;
    for (int k = 0; k <= 6; ++k) t.link_angles(4, k) = 77;
    t.point_positions(4, 0) = -2;
    t.velocity_ratios(4, 0) = 1.5f;
    hx().results_valid_flag = 0;
    hx().design.l5 = 0;
    const std::string before = save("BEFORE");
    hexrik::TwoStageDesign& d = hx().design;
    d.theta2_current = 0.5f;
    d.omega2_current = 10;
    d.motion.alpha2 = 0;
    hx().six_bar_step_index = 4;
    pc.type("3\n");  // the recovery menu: go on
    hexrik::six_bar_solve_step();
    EXPECT_NE(pc.transcript().find("Error #  11   Division by Zero"), std::string::npos);
    EXPECT_FALSE(pc.keys_left());
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(t.link_angles(4, k), 77) << k;
    EXPECT_EQ(t.point_positions(4, 0), -2);
    EXPECT_EQ(t.velocity_ratios(4, 0), 1.5f);
    EXPECT_EQ(hx().results_valid_flag, 0);
    EXPECT_EQ(save("AFTER"), before);
}

TEST_F(FailedStatement, AStepThatOverflowsKeepsItsRow) {
    struct Case {
        const char* what;
        float l1, omega2;
        const char* keys;  // the report's key and the continue question (when asked), then go on
        const char* failure;
    };
    // A crank speed of 3E38 gives infinite speeds and then no number for their
    // squares' differences; a ground link of 1E20 overflows a link ratio and then
    // cannot close the loop.
    const Case cases[] = {
        {"speeds beyond single precision, then their squares", 50, 3e38f, "3\n",
         "Error #  5   Illegal Function Call"},
        {"reported as not connecting after an overflow", 1e20f, 10, "\n\n3\n",
         "Error #  6   Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        hexrik::SixBarResults& t = hx().results;
        for (int k = 0; k <= 6; ++k) t.link_angles(4, k) = 77;
        for (int k = 0; k <= 11; ++k) t.point_velocities(4, k) = -2;
        t.velocity_ratios(4, 0) = 1.5f;
        hx().results_valid_flag = 0;
        hexrik::TwoStageDesign& d = hx().design;
        d.l1 = c.l1;
        d.theta2_current = 0.5f;
        d.omega2_current = c.omega2;
        d.motion.alpha2 = 0;
        hx().six_bar_step_index = 4;
        const size_t seen = pc.transcript().size();
        pc.type(c.keys);
        hexrik::six_bar_solve_step();
        EXPECT_NE(pc.transcript().find(c.failure, seen), std::string::npos);
        EXPECT_FALSE(pc.keys_left());
        for (int k = 0; k <= 6; ++k) EXPECT_EQ(t.link_angles(4, k), 77) << k;
        for (int k = 0; k <= 11; ++k) EXPECT_EQ(t.point_velocities(4, k), -2) << k;
        EXPECT_EQ(t.velocity_ratios(4, 0), 1.5f);
        EXPECT_EQ(hx().results_valid_flag, 0);
    }
}

}  // namespace
