// The linkage output routines: table values in their pictures, angle folding,
// plot maxima, the vector frame and stage choices, the animation options and the
// animation screen, the step-plot frame of a result column and the result curve.
#include <gtest/gtest.h>

#include "common/error_trap.h"
#include "common/plot_frame.h"
#include "common/shared.h"
#include "support/scripted_pc.h"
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
        {12345.678f, 0, "         12346"}, {12345.678f, 1, "       12345.7"},
        {12345.678f, 3, "     12345.680"},  // a single holds 7 digits
        {12345.678f, 4, "      1.23E+04"}, {-0.00123f, 9, "     -1.23E-03"},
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

// --- plots ----------------------------------------------------------------------

class ResultPlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        mech::session() = mech::SharedSession{};
        mech::colours() = mech::ColourScheme{};
        mech::colours().tic_colour = 3;
        mech::colours().text_colour = 11;
        mech::install_graph_error_trap();
        mech::install_error_trap();
    }
    platform::Graphics& gfx() { return pc.machine().gfx; }
    int at(int x, int y) { return gfx().pixel(x, y); }
    // Mode "V" with world coordinates that are the screen's pixels (y upward).
    void open_pixel_world() {
        gfx().screen('V');
        gfx().window(0, 0, 639, 479);
    }
    ScriptedPc pc;
};

// The step frame draws its labels only when there is a curve to draw.
TEST_F(ResultPlotTest, StepFrameStopsAfterTheOnePointMessages) {
    auto shows = [&](const std::string& text) {
        for (int r = 1; r <= 30; ++r)
            if (pc.row(r).find(text) != std::string::npos) return true;
        return false;
    };
    // column 1 of rows 0..10 has its largest magnitude, 2.5, in row 0
    platform::Table2<float> table(10, 1);
    table(0, 1) = -2.5f;
    table(4, 1) = 1;
    mech::set_graphics_screen("V", 0);
    float maximum = 0;
    pc.type("x");
    EXPECT_FALSE(mech::draw_step_plot_frame(table, 1, 0, "17", "333", "V", maximum));
    EXPECT_FALSE(pc.keys_left());
    EXPECT_FALSE(shows("333"));

    mech::set_graphics_screen("V", 0);
    EXPECT_TRUE(mech::draw_step_plot_frame(table, 1, 10, "17", "333", "V", maximum));
    EXPECT_FLOAT_EQ(maximum, 2.5f);
    EXPECT_TRUE(shows("17"));
    EXPECT_TRUE(shows("333"));
    EXPECT_TRUE(shows("2.5"));
}

// Step i at (100 + 40 i, 240), steps 0 to 10.
void row_of_points(float i, float& x, float& y) {
    x = 100 + 40 * i;
    y = 240;
}

// Each style in its colours, and the point set at the origin first.
TEST_F(ResultPlotTest, CurveStylesDrawVectorsEnvelopeOrTips) {
    const struct {
        float style;
        int origin_colour;
        int on_vector, between_tips, at_tip, at_origin;  // (150, 360) lies on vector 1
    } cases[] = {
        {1, -1, 9, 0, 9, 9},
        {2, -1, 0, 2, 2, 0},
        {3, 7, 0, 0, 2, 7},
        {4, 7, 0, 0, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        open_pixel_world();
        mech::ResultCurve curve;
        curve.style = c.style;
        curve.vector_colour = 9;
        curve.curve_colour = 2;
        curve.origin_colour = c.origin_colour;
        mech::draw_result_curve(10, curve, row_of_points);
        EXPECT_EQ(at(70, 359), c.on_vector);  // (70, 120) on the vector to (140, 240)
        EXPECT_EQ(at(120, 239), c.between_tips);
        EXPECT_EQ(at(500, 239), c.at_tip);
        EXPECT_EQ(at(0, 479), c.at_origin);
    }
}

// The start disc with its dot, a filled mark at step 5 and a ring at step 10, the
// radii in units of mark_scale; the pause shows each step's crank angle.
TEST_F(ResultPlotTest, VectorMarksAndThePauseAtEveryPoint) {
    platform::Table2<float> angles(10, 3);
    for (int i = 0; i <= 10; ++i) angles(i, 0) = 10.4f * static_cast<float>(i);
    open_pixel_world();
    mech::ResultCurve curve;
    curve.style = 3;
    curve.curve_colour = 2;
    curve.vector_marks = true;
    curve.mark_scale = 400;  // marks of radius 10, the start disc 16 with a dot of 6
    curve.pause = true;
    curve.link_angles = &angles;
    pc.type("abcdefghijk");
    mech::draw_result_curve(10, curve, row_of_points);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(pc.row(6).substr(62), "Theta2 =  104");  // a number prints with its sign place
    EXPECT_EQ(at(100, 239), 11);  // the dot in the text colour
    EXPECT_EQ(at(112, 239), 3);  // inside the disc, outside the dot
    EXPECT_EQ(at(300, 239), 3);  // step 5: filled
    EXPECT_EQ(at(305, 239), 3);
    EXPECT_EQ(at(500, 239), 2);  // step 10: a ring round the tip
    EXPECT_EQ(at(505, 239), 0);
    EXPECT_EQ(at(420, 239), 2);  // steps between are plain tips
    EXPECT_EQ(at(425, 239), 0);

    // without the marks nothing waits
    open_pixel_world();
    curve.vector_marks = false;
    pc.type("a");
    mech::draw_result_curve(10, curve, row_of_points);
    EXPECT_TRUE(pc.keys_left());
}

}  // namespace
