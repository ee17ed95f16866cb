// The five-bar animation's gears and window: the pitch circles of both examples
// and of a zero ratio, and the autoscaled window with and without the links.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/scripted_pc.h"
#include "pentrik/animate.h"
#include "pentrik/calculate.h"
#include "pentrik/design.h"
#include "pentrik/examples.h"
#include "fresh_five_bar.h"

using pentrik::gm;

namespace {

TEST(FiveBarGears, PitchCirclesTouchAndTheIdlerFillsTheGap) {
    struct Case {
        float l1, ratio;
        double driver, driven, idler;
    };
    const Case cases[] = {
        {2.5f, -1, 1.25, 1.25, 0},
        {6.4f, 3, 3.2, 1.0667, 1.0667},
        {4, 0, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const pentrik::GearCircles g = pentrik::five_bar_gear_circles(c.l1, c.ratio);
        EXPECT_NEAR(g.driver, c.driver, 1e-4);
        EXPECT_NEAR(g.driven, c.driven, 1e-4);
        EXPECT_NEAR(g.idler, c.idler, 1e-4);
        // The gears mesh: each pitch circle touches the next along O2 O5.
        EXPECT_NEAR(g.driver + 2 * g.idler + g.driven, c.l1, 1e-5);
        if (c.ratio != 0) {
            EXPECT_NEAR(g.driver / g.driven, std::fabs(c.ratio), 1e-5);
        }
    }
}

class FiveBarAnimation : public ::testing::Test {
protected:
    void SetUp() override { test::fresh_five_bar_program(false); }
    ScriptedPc pc;
};

TEST_F(FiveBarAnimation, TheWindowHoldsWhatIsDrawn) {
    pc.type("\n\n\n\n");
    pentrik::five_bar_calculate_crank_angles();  // example #4
    ASSERT_EQ(gm().results_valid_flag, 1);
    const auto& t = gm().results.point_positions;
    const auto& d = gm().design;
    const double margin = 0.25 * (d.l1 + d.l2 + d.l3 + d.l4) / 4;
    for (const char* suppress : {"N", "Y"}) {
        SCOPED_TRACE(suppress);
        gm().suppress_option = suppress;
        pentrik::five_bar_autoscale_animation();
        // The extremes of every counted coordinate: I 3,4 at step 0, then every
        // point (the coupler point only with the links suppressed), and the pivots.
        double low = std::min(t(0, 4), t(0, 5)), high = std::max(t(0, 4), t(0, 5));
        for (int p = suppress[0] == 'Y' ? 3 : 0; p <= 3; ++p)
            for (int i = 0; i <= 72; ++i)
                for (int xy = 0; xy < 2; ++xy) {
                    low = std::min<double>(low, t(i, 2 * p + xy));
                    high = std::max<double>(high, t(i, 2 * p + xy));
                }
        if (suppress[0] == 'N') low = std::min(low, 0.0), high = std::max<double>(high, d.l1);
        EXPECT_NEAR(gm().animation_window_min, low - margin, 1e-4);
        EXPECT_NEAR(gm().animation_window_max, high + margin, 1e-4);
    }
}

}  // namespace
