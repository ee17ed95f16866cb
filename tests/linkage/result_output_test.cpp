// The linkage output routines: table values in their pictures, angle folding,
// plot maxima, the vector frame and stage choices, the animation options and the
// animation screen.
#include <gtest/gtest.h>

#include "linkage/animation_dialogs.h"
#include "linkage/linkage_trap.h"
#include "linkage/result_output.h"
#include "support/scripted_pc.h"

namespace {

class ResultOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        mech::install_linkage_error_trap();
        pc.machine().channels.open(1, "SCRN:", platform::OpenMode::Output);
        pc.machine().text.cls();
    }
    void TearDown() override { pc.machine().channels.close_all(); }
    ScriptedPc pc;
};

TEST_F(ResultOutputTest, TableValuesInTheirPictures) {
    const struct {
        float value, code, indent;
        const char* text;
    } cases[] = {
        {12.3456f, 5, 0, "    12.3"},
        {12.3456f, 10, 0, "          12.35"},
        {12.3456f, 20, 0, "           12.346"},
        {12.3456f, 7, 3, "       12.3"},
        {-0.05f, 16, 0, "           -0.050"},
        {12.3456f, 7.5f, 2, "  Something wrong, not printing"},
        {12.3456f, 0, 0, "Something wrong, not printing"},
    };
    for (const auto& c : cases) {
        pc.machine().text.cls();
        mech::print_table_value(c.value, c.code, c.indent);
        EXPECT_EQ(pc.row(1), c.text) << c.value << " code " << c.code;
    }
}

TEST_F(ResultOutputTest, FixedValuesAndTheExponentForm) {
    const struct {
        float value, decimals;
        const char* text;
    } cases[] = {
        {12345.678f, 0, "         12346"},
        {12345.678f, 1, "       12345.7"},
        {12345.678f, 3, "     12345.680"},  // a single holds 7 digits
        {12345.678f, 4, "      1.23E+04"},
        {-0.00123f, 9, "     -1.23E-03"},
    };
    for (const auto& c : cases) {
        pc.machine().text.cls();
        mech::print_table_value_fixed(c.value, c.decimals, 0);
        EXPECT_EQ(pc.row(1), c.text) << c.value << " decimals " << c.decimals;
    }
}

TEST(FoldAngleRange, OneCorrectionByRange) {
    const struct {
        const char* range;
        float in, out;
    } cases[] = {{"360", -90, 270}, {"360", 270, 270}, {"180", 270, -90}, {"180", -90, -90},
                 {"abs", -45, 315}, {"abs", 400, 400}, {"180", 600, 240}, {"xyz", -45, -45}};
    for (const auto& c : cases) {
        float angle = c.in;
        mech::fold_angle_range(c.range, angle);
        EXPECT_EQ(angle, c.out) << c.range << " " << c.in;
    }
}

TEST(PlotMaxima, ColumnsSlicesAndVectors) {
    // rows 0..3, points 0 and 1 as (x, y) pairs
    platform::Table2<float> t(3, 3);
    const float rows[4][4] = {{0, -2, 1, 1}, {0, 5, -3, 4}, {0, -7, 6, 0}, {0, 1, 0, -9}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 4; ++c) t(i, c) = rows[i][c];
    float m = -1;
    mech::slice_max_abs(t, 0, 3, m);  // x all 0: the largest |y|
    EXPECT_EQ(m, 7);
    mech::slice_max_abs(t, 1, 2, m);  // the last row is left out
    EXPECT_EQ(m, 6);
    mech::column_max_abs(t, 3, 3, m);
    EXPECT_EQ(m, 9);
    mech::column_max_abs(t, 0, 3, m);
    EXPECT_EQ(m, 0);
    float magnitude = 0, angle = 0;
    mech::vector_max_magnitude(t, 3, 1, magnitude, angle);
    EXPECT_FLOAT_EQ(magnitude, 9);
    EXPECT_FLOAT_EQ(angle, -90);  // directions run from -90 to 270
}

TEST_F(ResultOutputTest, VectorFrameAndStageChoices) {
    const struct {
        const char* keys;
        float frame;
    } frames[] = {{"\n", 0}, {"1\n", 0}, {"2\n", 2}, {"3\nk2\n", 2}};
    for (const auto& c : frames) {
        pc.type(c.keys);
        float frame = -1;
        mech::choose_vector_frame(frame);
        EXPECT_EQ(frame, c.frame) << c.keys;
        EXPECT_FALSE(pc.keys_left()) << c.keys;
    }
    EXPECT_NE(pc.transcript().find("Improper Response"), std::string::npos);

    const struct {
        const char* keys;
        float stage;
    } stages[] = {{"\n", 0}, {"2\n", 1}, {"5\n2\n", 1}};
    for (const auto& c : stages) {
        pc.type(c.keys);
        float stage = -1;
        mech::choose_stage(stage);
        EXPECT_EQ(stage, c.stage) << c.keys;
        EXPECT_FALSE(pc.keys_left()) << c.keys;
    }
}

TEST_F(ResultOutputTest, AnimationOptionsAreUpperCasedAndTheTitleKept) {
    std::string trace = "N", pause = "N", suppress = "N";
    pc.type("y\n\nyes\n");
    mech::ask_animation_options(trace, pause, suppress);
    EXPECT_EQ(pause, "Y");
    EXPECT_EQ(trace, "N");
    EXPECT_EQ(suppress, "YES");

    std::string plot_pause = "N";
    pc.type("y\n");
    mech::ask_pause_between_plots(plot_pause);
    EXPECT_EQ(plot_pause, "y");  // kept as typed

    std::string title = "A Grashof Crank Rocker Linkage";
    pc.type("\n");
    mech::enter_animation_title(title);
    EXPECT_EQ(title, "A Grashof Crank Rocker Linkage");
    pc.type("My linkage\n");
    mech::enter_animation_title(title);
    EXPECT_EQ(title, "My linkage");
}

TEST_F(ResultOutputTest, AnimationScreenByMode) {
    platform::Graphics& g = pc.machine().gfx;
    mech::open_animation_screen("X", 3);
    EXPECT_FALSE(g.shown());
    mech::open_animation_screen("V", 3);
    EXPECT_EQ(g.mode(), 'V');
    EXPECT_EQ(g.pixel(150, 0), 3);
    EXPECT_EQ(g.pixel(639, 478), 3);
    EXPECT_EQ(g.pixel(149, 100), 0);
    g.pset(0, 0, 5);  // relative to the second viewport
    EXPECT_EQ(g.pixel(150, 30), 5);
    mech::open_animation_screen("E", 3);
    EXPECT_EQ(g.pixel(150, 30), 0);  // not filled
    g.pset(0, 0, 5);
    EXPECT_EQ(g.pixel(150, 30), 5);
    mech::open_animation_screen("C", 3);
    g.pset(0, 0, 5);
    EXPECT_EQ(g.pixel(150, 20), 1);
}

}  // namespace
