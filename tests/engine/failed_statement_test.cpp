// A guarded statement of the engine analyser that fails and is answered "go on
// with the next statement" stores nothing: with a rod a hair shorter than the
// crank radius the steps where the crank stands square to the cylinder (90 and 270
// degrees of each turn) take the root of a negative; those steps keep their rows of
// the curves and pin forces as they were, the others are computed, and the design
// file written afterwards is the one written before.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/design_file.h"
#include "fresh_engine.h"
#include "support/scratch_folder.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;

class FailedStatement : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_engine_program();
        em().user_name = "Bob";
        em().current_date = "01-02-2027";
        em().current_time = "10:20:30";
    }
    std::string save(const std::string& name) {
        em().file_path = "C:" + name + ".INP";
        pc.machine().channels.close_all();
        pc.machine().channels.open(1, em().file_path, platform::OpenMode::Output,
                                   {.replace_safely = true});
        EXPECT_TRUE(engine::engine_write_design_file());
        pc.machine().channels.close_all();
        return read_file(name + ".INP");
    }
    ScriptedPc pc;
};

TEST_F(FailedStatement, StepsThatFailKeepTheirRowsAndTheDesignFile) {
    engine::EngineModule& m = em();
    const std::string before = save("BEFORE");
    platform::Machine& pcm = pc.machine();
    pcm.channels.open(1, "SCRN:", platform::OpenMode::Output);
    m.design.rod_length = m.design.crank_radius * 0.9999999f;  // r / l: just above 1
    const int square[] = {30, 90, 150, 210};  // 90, 270, 450 and 630 degrees
    for (int i : square) {
        m.curves.piston_position(i) = 77;
        m.curves.friction_torque(i) = -7;
        m.engine_pin_forces.x(i, 1) = 5;
    }
    m.flags.data_entered = 1;
    m.omega = m.design.engine_omega_table(1);
    m.omega_squared = m.omega * m.omega;
    pc.type("3\n3\n3\n3\n");  // the recovery menu at each of the four steps: go on
    engine::compute_cylinder_forces();
    EXPECT_FALSE(pc.keys_left());
    EXPECT_NE(pc.transcript().find("Error #  5   Illegal Function Call"), std::string::npos);
    // The step after a failure writes its crank-angle line whole over the error screen.
    EXPECT_EQ(pc.row(12), "          32768  2048  Crank Angle =  720");
    for (int i : square) {
        EXPECT_EQ(m.curves.piston_position(i), 77) << i;
        EXPECT_EQ(m.curves.friction_torque(i), -7) << i;
        EXPECT_EQ(m.engine_pin_forces.x(i, 1), 5) << i;
    }
    for (int i = 0; i <= 240; ++i) {
        EXPECT_TRUE(std::isfinite(m.curves.piston_position(i))) << i;
        EXPECT_TRUE(std::isfinite(m.curves.total_torque(i))) << i;
    }
    EXPECT_NEAR(
        m.curves.piston_position(29),
        m.design.crank_radius * std::cos(87 * M_PI / 180) +
            m.design.rod_length * std::sqrt(1 - std::pow(std::sin(87 * M_PI / 180) / 0.9999999, 2)),
        1e-4 * m.design.crank_radius);
    EXPECT_EQ(save("AFTER"), before);
}

}  // namespace
