// The six-bar plots and animation on a scripted machine: every PLOT item in the
// three screen modes draws its curve; the animation draws the fixed pivots and
// both coupler curves; its window holds I2,1, I4,1 and I6,1 with both
// coordinates for every example.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/error_trap.h"
#include "common/shared.h"
#include "hexrik/animate.h"
#include "hexrik/calculate.h"
#include "hexrik/design.h"
#include "hexrik/error_trap.h"
#include "hexrik/examples.h"
#include "hexrik/menu_items.h"
#include "hexrik/plot.h"
#include "hexrik/print.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "support/scripted_pc.h"

namespace {

using hexrik::hx;

constexpr int curve = 1, text = 9, sidebar = 14, tic = 13, pivot = 12, menu = 4, label = 15;

class SixBarPictures : public ::testing::Test {
protected:
    void SetUp() override {
        hx() = hexrik::SixBarModule{};
        mech::session() = mech::SharedSession{};
        mech::session().program_name = "HEXRIK";
        mech::colours() = mech::ColourScheme{};
        mech::ColourScheme& c = mech::colours();
        c.text_colour = text, c.sidebar_colour = sidebar, c.tic_colour = tic;
        c.pivot_colour = pivot, c.menu_colour = menu, c.label_colour = label;
        c.link_colour = 10, c.title_colour = label, c.coupler_colour = label;
        c.background_colour = 0;
        mech::install_error_trap();
        mech::install_graph_error_trap();
        mech::install_linkage_error_trap();
        hexrik::install_six_bar_error_trap();
        mech::shared_point_limit = 120;
        pc.presenter().before_key = [this] {
            if (pc.machine().gfx.shown()) picture = pc.machine().gfx.pixels();
        };
    }
    void calculate(void (*example)()) {
        example();
        pc.type("\n\n\n\n");
        hexrik::six_bar_calculate_crank_angles();
        ASSERT_EQ(hx().results_valid_flag, 1);
    }
    long count(int colour) const { return std::count(picture.begin(), picture.end(), colour); }
    ScriptedPc pc;
    std::vector<uint8_t> picture;
};

TEST_F(SixBarPictures, EveryPlotItemDrawsItsCurveInEveryScreenMode) {
    struct Item {
        int item;
        float link_or_point, stage;
        const char* title;
    };
    const Item items[] = {
        {1, 0, 0, "Angle  for Link  2"},        {1, 6, 0, "Trans Angle Stage 2"},
        {2, 3, 0, "Omega  for Link  5"},        {3, 4, 0, "Alpha  for Link  6"},
        {4, 5, 0, "Velocity of Cplr Pt Link5"}, {5, 2, 0, "Acceleration of Cplr Pt Link3"},
        {6, 5, 1, "Position of Cplr Pt Link5"}, {7, 0, 1, "Velocity Ratio Stage 2"},
        {8, 0, 0, "Mech. Adv. Stage 1"}};
    for (const char* mode : {"C", "E", "V"}) {
        SetUp();
        hx().config.screen_mode = mode;
        calculate(hexrik::six_bar_load_example_watt_two_coupler_curves);
        for (const Item& it : items) {
            SCOPED_TRACE(testing::Message() << mode << " " << it.title);
            hexrik::SixBarOutputChoice& c = hexrik::six_bar_output_choice();
            c.result_item = static_cast<float>(it.item);
            c.stage = it.stage;
            c.current_title = it.title;
            hx().design.link_or_point_choice = it.link_or_point;
            hx().design.plot_style = 2;
            picture.clear();
            pc.type("k");
            hexrik::six_bar_plot_results();
            ASSERT_FALSE(picture.empty());
            // The curve through 37 points (the coupler point of link 5 moves little).
            EXPECT_GT(count(curve), 50);
        }
    }
}

TEST_F(SixBarPictures, TheAnimationDrawsThePivotsAndBothCouplerCurves) {
    hx().config.screen_mode = "V";
    calculate(hexrik::six_bar_load_example_watt_two_coupler_curves);
    picture.clear();
    pc.type("\n\n\n\n");  // pause, trace, suppress links, title
    pc.type("k");  // the last picture
    hexrik::six_bar_animate();
    ASSERT_FALSE(picture.empty());
    EXPECT_GT(count(pivot), 3 * 20);  // three fixed pivots
    EXPECT_GT(count(text), 37 * 4);  // the small circles of the two curves
    EXPECT_GT(count(sidebar), 37 * 4);
    EXPECT_GT(count(10), 100);  // the links of the last picture
}

TEST_F(SixBarPictures, TheWindowHoldsTheThreeFixedPivots) {
    void (*const examples[])() = {hexrik::six_bar_load_example_watt_two_coupler_curves,
                                  hexrik::six_bar_load_example_single_dwell,
                                  hexrik::six_bar_load_example_stephenson_double_dwell,
                                  hexrik::six_bar_load_example_watt_roberts_stage,
                                  hexrik::six_bar_load_example_watt_watts_stage};
    for (auto example : examples) {
        SetUp();
        calculate(example);
        hexrik::TwoStageDesign& d = hx().design;
        // Move I6,1 above everything: its y, not its x, must widen the window.
        d.y6 = 1000;
        d.suppress_links_option = "N";
        hexrik::six_bar_autoscale_animation();
        SCOPED_TRACE(d.title);
        const float low = d.animation_window_min, high = d.animation_window_max;
        for (float v : {0.0f, d.l1, d.x6, d.y6}) {
            EXPECT_LE(low, v);
            EXPECT_GE(high, v);
        }
        // With the links suppressed only the coupler curves count.
        d.suppress_links_option = "Y";
        hexrik::six_bar_autoscale_animation();
        EXPECT_LT(d.animation_window_max, 1000);
    }
}

}  // namespace
