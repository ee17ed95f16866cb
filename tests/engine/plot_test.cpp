// The plots hold their drawing: in each screen mode every curve and polar result
// of an assembled engine leaves the curve colour inside the plot area when the
// plot waits for its key, and each of the three power charts shows its bars.
#include <gtest/gtest.h>

#include "engine/assemble.h"
#include "engine/calculate.h"
#include "engine/input.h"
#include "engine/plot.h"
#include "engine/power_charts.h"
#include "engine/result_choice.h"
#include "fresh_engine.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;

class EnginePlots : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        test::fresh_engine_program();
        mech::ColourScheme& c = mech::colours();
        c.text_colour = 15, c.background_colour = 7, c.link_colour = 11, c.tic_colour = 14;
        c.sidebar_colour = 15, c.title_colour = 12, c.label_colour = 15;
        engine::EngineModule& m = em();
        m.config.screen_mode = GetParam();
        mech::session().shared_screen_mode = GetParam();
        test::calculate_cylinder(2);
        test::balance_and_assemble(pc);
        pc.presenter().before_key = [this] { count_colours(); };
    }
    // Pixels of each colour right of the legend column, at every key wait.
    void count_colours() {
        const platform::Graphics& g = pc.machine().gfx;
        std::array<int, 16> counts{};
        if (g.shown())
            for (int y = 0; y < g.height(); ++y)
                for (int x = 220; x < 640; ++x) ++counts[g.pixel(x, y)];
        waits.push_back(counts);
    }
    // Selects result n with the given answers to its sub-menus, and plots it.
    void plot(int n, const std::string& answers) {
        waits.clear();
        pc.type(std::to_string(n) + "\n" + answers);
        engine::engine_select_result();
        pc.type("x");
        engine::engine_plot_results();
    }
    // Pixels drawn in the colour (in mode "C" every colour but 0 is drawn as 1).
    int drawn(const std::array<int, 16>& counts, int colour) const {
        if (std::string(GetParam()) != "C") return counts[size_t(colour)];
        int all = 0;
        for (size_t c = 1; c < 16; ++c) all += counts[c];
        return all;
    }
    std::vector<std::array<int, 16>> waits;
    ScriptedPc pc;
};

TEST_P(EnginePlots, EveryCurveAndPolarResultIsDrawn) {
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18}) {
        SCOPED_TRACE(n);
        const std::string answers =
            (n == 9 || n == 10 || n == 17 || (n >= 13 && n <= 16)) ? "\n" : "";
        plot(n, answers);
        ASSERT_FALSE(waits.empty());
        // A result that cancels in this engine is a line along its axis.
        EXPECT_GT(drawn(waits.back(), 1), 150) << "curve colour pixels";
    }
}

TEST_P(EnginePlots, PowerChartsShowTheirBars) {
    waits.clear();
    em().selection.choice = 11;
    pc.type("xxxx");
    engine::show_power_charts();
    ASSERT_EQ(waits.size(), 4u);  // the arrangement table, then three charts
    for (size_t k = 1; k < 4; ++k) {
        EXPECT_GT(drawn(waits[k], 4), 1000) << "chart " << k;
    }
}

// The inline six's shaking force cancels exactly: its polar plot still shows its
// axes (the window's least radius is the axes' length too).
TEST_P(EnginePlots, PolarPlotOfAZeroResultShowsItsAxes) {
    test::fresh_engine_program();
    em().config.screen_mode = GetParam();
    engine::engine_load_example(7);
    engine::engine_derive_design_data();
    test::calculate_cylinder(2);
    test::balance_and_assemble(pc);
    plot(9, "\n");
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(em().selection.max_all, 0.01f);
    EXPECT_GT(drawn(waits.back(), 5), 150) << "axis colour pixels";
}

INSTANTIATE_TEST_SUITE_P(Modes, EnginePlots, ::testing::Values("C", "E", "V"));

}  // namespace
