// PLOT: every item drawn in the three graphics modes holds its curve (each row's
// point is on the screen where the plot's world window puts it, checked by drawing
// the expected points over the picture: a point that lands on background was not
// drawn); the link question's bounds per item; item 11 only after FLYWHEEL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/output.h"
#include "support/scripted_pc.h"
#include "common/shared.h"
#include "torvalex/balance.h"
#include "torvalex/calculate.h"
#include "torvalex/design.h"
#include "torvalex/flywheel.h"
#include "torvalex/plot.h"
#include "torvalex/print.h"
#include "torvalex/results.h"
#include "fresh_dynamics.h"

using torvalex::tv;

namespace {

class Plot : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        test::fresh_dynamics_program();
        tv().config.screen_mode = GetParam();
        tv().config.monitor_type = "C";
        mech::print_to_screen(tv().output_destination);
        pc.type("3\n\n\n\n\n\n");
        torvalex::dynamics_calculate();
        pc.type("k\n");
        torvalex::dynamics_flywheel();
        ASSERT_EQ(tv().results_valid_flag, 1);
    }

    // The rows' points of the chosen item in world coordinates.
    std::vector<std::pair<float, float>> expected_points(int item) const {
        std::vector<std::pair<float, float>> points;
        for (float i = 0; i <= tv().design.step_count; ++i) {
            float x = i, y = 0;
            if (item == 4 || item == 5 || item == 6 || item == 10)
                torvalex::vector_of_row(item, i, x, y);
            else
                y = torvalex::scalar_table(item)(
                    i, item == 7 || item == 8 ? 0.0f : tv().link_or_point_choice);
            points.push_back({x, y});
        }
        return points;
    }

    // Plots the item; the share of its points that land on background, and the same
    // for the points moved up by a fifth of the plot (which must mostly miss).
    void plot(int item, double& missed, double& missed_when_moved) {
        platform::Graphics& g = pc.machine().gfx;
        const auto points = expected_points(item);
        float top = 0;
        for (const auto& [x, y] : points) top = std::max({top, std::fabs(x), std::fabs(y)});
        auto share_on_background = [&](double lift) {
            const std::vector<uint8_t> before = g.pixels();
            for (const auto& [x, y] : points) g.pset(x, y + lift * top, 13);
            const std::vector<uint8_t>& after = g.pixels();
            // a point drawn now where the picture had background
            int on_background = 0;
            for (size_t p = 0; p < before.size(); ++p)
                if (before[p] == 0 && after[p] != 0) ++on_background;
            return double(on_background) / double(points.size());
        };
        pc.presenter().before_key = [&] {
            if (!g.shown()) return;
            missed_when_moved = share_on_background(0.2);
            missed = share_on_background(0);
            pc.presenter().before_key = nullptr;
        };
        pc.type("k");
        torvalex::dynamics_plot_results();
    }
    ScriptedPc pc;
};

struct Item {
    int item;
    float link_or_point, offset, style;
};

TEST_P(Plot, EveryItemHoldsItsCurve) {
    const Item items[] = {{1, 0, 0, 1}, {1, 3, 0, 1}, {2, 1, 0, 1},  {3, 2, 0, 1},
                          {4, 2, 3, 2}, {5, 1, 0, 3}, {6, 2, 0, 2},  {7, 0, 0, 1},
                          {8, 0, 0, 1}, {9, 3, 0, 1}, {10, 7, 0, 2}, {11, 0, 0, 1}};
    for (const Item& it : items) {
        SCOPED_TRACE("item " + std::to_string(it.item));
        tv().output.result_item = static_cast<float>(it.item);
        tv().output.current_title = "Test";
        tv().link_or_point_choice = it.link_or_point;
        tv().output.trace_point_offset = it.offset;
        tv().plot_style = it.style;
        double missed = 1, moved = 0;
        plot(it.item, missed, moved);
        EXPECT_LT(missed, 0.1) << "the plotted points are on the screen";
        if (it.item != 7 && it.item != 8 && it.item != 11) {
            EXPECT_GT(moved, 0.3) << "points off the curve land on background";
        }
    }
}

// The pixels of the curve's inks (text and tic colours) outside the text cells that
// hold a character, on the graphics screen shown.
int ink_outside_text(const platform::Machine& m) {
    const platform::Graphics& g = m.gfx;
    const mech::ColourScheme& c = mech::colours();
    const int inks[] = {platform::index_of(c.text_colour), platform::index_of(c.tic_colour)};
    const int h = g.cell_height();
    int count = 0;
    for (int y = 0; y < g.height(); ++y) {
        const std::string row = m.text.row_text(y / h + 1);
        for (int x = 0; x < g.width(); ++x) {
            if (row[size_t(x / 8)] != ' ') continue;
            const int p = g.pixel(x, y);
            if (p == inks[0] || p == inks[1]) ++count;
        }
    }
    return count;
}

// After a complete balance the balanced shaking force is rounding noise, below
// what the tables print: its polar plot has the axes with their 0 labels and no
// curve, while the unbalanced shaking force has its curve.
TEST_P(Plot, AShakingForceBelowWhatTheTablesPrintIsDrawnAsNoCurve) {
    if (GetParam() == std::string("C")) GTEST_SKIP() << "one colour for the axes and the curve";
    pc.type("1.5\nC\n1\nC\n");
    torvalex::dynamics_balance();
    ASSERT_EQ(tv().balanced_results_flag, 1);
    tv().output.result_item = 10;
    tv().output.current_title = "Force on Ground Plane";
    tv().link_or_point_choice = 7;  // the shaking force
    tv().plot_style = 1;  // complete polar vectors
    struct Case {
        float state;
        bool curve;
    };
    for (const Case& c : {Case{1, true}, Case{3, false}}) {
        SCOPED_TRACE(c.state);
        tv().balance_state = c.state;
        float largest = 0;
        for (const auto& [x, y] : expected_points(10))
            largest = std::max(largest, std::hypot(x, y));
        if (!c.curve) {
            ASSERT_LT(largest, 0.005f);
        }
        int ink = -1;
        std::vector<std::string> rows;
        pc.presenter().before_key = [&] {
            if (!pc.machine().gfx.shown()) return;
            ink = ink_outside_text(pc.machine());
            for (int r = 1; r <= pc.machine().text.rows(); ++r) rows.push_back(pc.row(r));
            pc.presenter().before_key = nullptr;
        };
        pc.type("k");
        torvalex::dynamics_plot_results();
        if (c.curve) {
            EXPECT_GT(ink, 100);
            continue;
        }
        EXPECT_EQ(ink, 0);
        // the labels of the two ends of the x axis, on the row of the axis
        const std::string& axis = rows.at(GetParam() == std::string("V") ? 15 : 13);
        EXPECT_EQ(axis.substr(18, 3), "- 0") << axis;
        EXPECT_EQ(axis.substr(axis.size() - 2), " 0") << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Plot, ::testing::Values("C", "E", "V"));

class LinkQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        test::fresh_dynamics_program();
        tv().link_or_point_choice = 4;  // as the statistics of a run leave it
    }
    ScriptedPc pc;
};

TEST_F(LinkQuestion, OnlyItemsOneAndNineOfferAFifthColumn) {
    struct Case {
        int item;
        const char* answers;
        float column;
        const char* title;
    } cases[] = {
        {2, "5\nk\n", 0, "Omega  for Link   2   "},  // refused, then the default link 2
        {3, "6\nk4\n", 2, "Alpha  for Link   4   "},
        {1, "5\n", 3, "Transmission Angle"},
        {9, "5\n", 3, "Torque on Ground Plane"},
        {9, "\n", 0, "Torque  for Link   2   "},  // the default lies inside the bounds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        tv().link_or_point_choice = 4;
        tv().output.result_item = static_cast<float>(c.item);
        tv().output.current_title = tv().dynamics_result_titles(c.item);
        pc.type(c.answers);
        torvalex::dynamics_choose_link();
        EXPECT_EQ(tv().link_or_point_choice, c.column);
        EXPECT_EQ(tv().output.current_title, c.title);
        EXPECT_FALSE(pc.keys_left());
    }
    EXPECT_NE(pc.transcript().find("Improper Response"), std::string::npos);
    EXPECT_NE(pc.transcript().find("Accepts Value of   2"), std::string::npos);
}

TEST_F(LinkQuestion, TheSmoothedTorqueIsRefusedBeforeFlywheel) {
    pc.type("11\nk");
    EXPECT_EQ(torvalex::choose_output_item(), 0);
    tv().flywheel_done_flag = 1;
    pc.type("11\n");
    EXPECT_EQ(torvalex::choose_output_item(), 11);
    pc.type("\n");
    EXPECT_EQ(torvalex::choose_output_item(), -1);
}

}  // namespace
