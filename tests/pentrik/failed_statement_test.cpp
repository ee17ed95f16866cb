// A guarded statement of the geared five-bar analyser that fails and is answered
// "go on with the next statement" stores nothing: a step whose velocity ratio lies
// beyond single precision leaves its row of the result tables and the results flag
// as they were, and the design file written afterwards is the one written before.
#include <gtest/gtest.h>

#include "support/scripted_pc.h"
#include "pentrik/design.h"
#include "pentrik/design_file.h"
#include "pentrik/solver.h"
#include "support/scratch_folder.h"
#include "fresh_five_bar.h"

namespace {

using pentrik::gm;

class FailedStatement : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_five_bar_program();
        gm().identity.user_name = "Ann";
        gm().identity.date = "01-02-2027";
        gm().identity.time = "10:20:30";
    }
    std::string save(const std::string& name) {
        gm().file_path = "C:" + name + ".IP5";
        pc.machine().channels.open(1, gm().file_path, platform::OpenMode::Output,
                                   {.replace_safely = true});
        EXPECT_TRUE(pentrik::five_bar_save_design_file());
        pc.machine().channels.close_all();
        return read_file(name + ".IP5");
    }
    ScriptedPc pc;
};

TEST_F(FailedStatement, AStepThatOverflowsKeepsItsRowAndTheDesignFile) {
    pentrik::FiveBarResults& t = gm().results;
    t.link_angles(4, 1) = 77;
    t.velocity_ratio(4, 0) = 1.5f;
    t.point_velocities(4, 0) = -2;
    gm().results_valid_flag = 0;
    const std::string before = save("BEFORE");
    pentrik::StepState& s = gm().step;
    s.omega2 = 0.001f;
    s.omega4 = 3e38f;  // the velocity ratio omega4 / omega2: beyond a single
    gm().step_index = 4;
    pc.type("3\n");  // the recovery menu: go on
    pentrik::five_bar_store_step();
    EXPECT_NE(pc.transcript().find("Error #  6   Overflow"), std::string::npos);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(t.link_angles(4, 1), 77);
    EXPECT_EQ(t.velocity_ratio(4, 0), 1.5f);
    EXPECT_EQ(t.point_velocities(4, 0), -2);
    EXPECT_EQ(gm().results_valid_flag, 0);
    EXPECT_EQ(save("AFTER"), before);
}

}  // namespace
