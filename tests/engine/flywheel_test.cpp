// FLYWHEEL: the pulse areas against the pulse rule applied on its own (each
// interval's trapezoid goes to the run of equal signs it belongs to, the sign of
// its right end; the runs of each sign numbered in order), for the single
// cylinder, an assembled engine and a torque with as many pulses as a run can
// have; the table of the first 10 with the line for the others, the phase-angle
// line of a twelve-cylinder engine; the coefficient dialog and the smoothed torque.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/assemble.h"
#include "engine/calculate.h"
#include "engine/flywheel.h"
#include "engine/input.h"
#include "engine/result_choice.h"
#include "fresh_engine.h"
#include "platform/numfmt.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;

// One pulse: an unbroken stretch of intervals whose right ends lie on the same side of the mean.
// The area keeps its own sign, which can differ from the flag where the torque crosses the mean
// within an interval.
struct PulseRun {
    bool positive;
    double area;
};

// Starts at 2, so the first interval runs from step 1 to step 2 and the value at step 0 is never
// used. With mean 0, width 1 and torques 3, 1, -1, -3 at steps 1 to 4, the trapezoids are 2, 0 and
// -2; the middle one ends below the mean, so the runs are positive 2 and negative -2.
std::vector<PulseRun> pulse_runs(const std::vector<double>& torque, double mean, double width) {
    std::vector<PulseRun> runs;
    for (size_t i = 2; i < torque.size(); ++i) {
        const double left = torque[i - 1] - mean, right = torque[i] - mean;
        // A right end exactly on the mean counts as positive.
        const bool positive = right >= 0;
        const double area = width * (left + right) / 2;
        if (runs.empty() || runs.back().positive != positive) runs.push_back({positive, 0});
        runs.back().area += area;
    }
    return runs;
}

// Reads the curve as the last run left it, so call it only after the torque has been computed.
std::vector<PulseRun> total_torque_runs() {
    const engine::EngineModule& m = em();
    std::vector<double> torque;
    double sum = 0;
    for (int i = 0; i <= 240; ++i) torque.push_back(m.curves.total_torque(i));
    // The mean is taken over the 240 values of steps 1 to 240; step 0 is left out, which keeps the
    // divisor equal to the number of intervals.
    for (int i = 1; i <= 240; ++i) sum += torque[size_t(i)];
    // Rounded to single precision before use, since the curves and the tables hold floats.
    const double mean = float(sum / 240);
    // The width is one 3 degree step in radians, about 0.0524, so an area is torque times angle.
    return pulse_runs(torque, mean, 3 * 3.14159265358979 / 180);
}

// Every pulse of the runs in the tables, every later entry 0, the counts.
void expect_tables_hold(const std::vector<PulseRun>& runs, const engine::TorquePulseAreas& p) {
    int pos = 0, neg = 0;
    double scale = 0;
    // The tolerance is relative to the largest run: a small pulse is a difference of nearly equal
    // torques, and its rounding error can be large beside its own size.
    for (const PulseRun& r : runs) scale = std::max(scale, std::fabs(r.area));
    for (const PulseRun& r : runs) {
        // Each sign has its own numbering from 1, so the third run overall is the second of its
        // sign.
        const int k = r.positive ? ++pos : ++neg;
        const float got = r.positive ? p.positive(k) : p.negative(k);
        EXPECT_NEAR(got, r.area, 1e-4 * scale) << (r.positive ? "positive " : "negative ") << k;
    }
    // Entries past the last pulse must be exactly 0, so that nothing from an earlier use shows
    // through.
    for (int k = pos + 1; k <= engine::max_torque_pulses; ++k) EXPECT_EQ(p.positive(k), 0) << k;
    for (int k = neg + 1; k <= engine::max_torque_pulses; ++k) EXPECT_EQ(p.negative(k), 0) << k;
    EXPECT_EQ(p.positive_count, pos);
    EXPECT_EQ(p.negative_count, neg);
}

void expect_areas_follow_the_rule() { expect_tables_hold(total_torque_runs(), em().pulse_areas); }

class Flywheel : public ::testing::Test {
protected:
    void SetUp() override {
        test::fresh_engine_program();
        test::calculate_cylinder(2);
    }
    // Built before SetUp runs, which needs a running machine.
    ScriptedPc pc;
};

TEST_F(Flywheel, SingleCylinderPulsesFollowTheRule) {
    pc.type(".2\nx");
    engine::engine_flywheel();
    expect_areas_follow_the_rule();
    EXPECT_EQ(em().flags.flywheel_done, 1);
    EXPECT_FLOAT_EQ(em().coefficient_of_fluctuation, 0.2f);
}

TEST_F(Flywheel, AssembledEnginePulsesFollowTheRule) {
    test::balance_and_assemble(pc);
    pc.type("\nx");
    engine::engine_flywheel();
    expect_areas_follow_the_rule();
    EXPECT_NE(pc.transcript().find("For Crankshaft Phase Angles:"), std::string::npos);
}

TEST_F(Flywheel, CoefficientOutsideItsRangeIsAskedAgainAndOneKeepsTheTorque) {
    // 0 and 1.5 are refused, and the empty third answer then leaves the coefficient at 1.
    pc.type("0\n1.5\n\nx");
    engine::engine_flywheel();
    const std::string t = pc.transcript();
    size_t count = 0;
    // Searching on from one character past each hit counts every occurrence; two refusals need at
    // least two.
    for (size_t at = t.find("Coefficient must be between"); at != std::string::npos;
         at = t.find("Coefficient must be between", at + 1))
        ++count;
    EXPECT_GE(count, 2u);
    EXPECT_EQ(em().coefficient_of_fluctuation, 1);
    // At a coefficient of 1 smoothing must change nothing. The fixed 1e-3 in the tolerance covers
    // steps where the torque is close to zero and a relative bound would vanish.
    for (int i = 0; i <= 240; i += 10)
        EXPECT_NEAR(em().curves.smoothed_torque(i), em().curves.total_torque(i),
                    1e-3 * std::fabs(em().curves.total_torque(i)) + 1e-3);
}

// The pulse tables of one use, with the torque of the run.
struct Pulses {
    platform::Table1<float> torque{0, 240};
    engine::TorquePulseAreas areas;
    void compute() {
        // The negative table and count go before the positive ones; both pairs have the same
        // types, so a swap would compile and only the tests would show it.
        engine::compute_engine_pulse_areas(torque, 240, 1, 0, areas.negative, areas.positive,
                                           engine::max_torque_pulses, areas.negative_count,
                                           areas.positive_count);
    }
    std::vector<PulseRun> runs() const {
        std::vector<double> t;
        for (int i = 0; i <= 240; ++i) t.push_back(torque(i));
        // Mean 0 and width 1 match the constants given in compute(), so the torque values
        // themselves decide the signs.
        return pulse_runs(t, 0, 1);
    }
};

TEST(PulseAreas, TorqueAboveItsMeanFromStepOneIsOnePositivePulse) {
    Pulses p;
    // Only step 0 is below the mean. A run opened on its sign would appear as a negative pulse,
    // which the zero count below rules out.
    for (int i = 0; i <= 240; ++i) p.torque(i) = i == 0 ? -50.0f : 10.0f + float(i % 7);
    p.compute();
    EXPECT_GT(p.areas.positive(1), 0);
    EXPECT_EQ(p.areas.positive(2), 0);
    EXPECT_EQ(p.areas.negative(1), 0);
    EXPECT_EQ(p.areas.positive_count, 1);
    EXPECT_EQ(p.areas.negative_count, 0);
}

// A sign change at every step, or every fourth: every pulse is kept.
TEST(PulseAreas, AsManyPulsesAsARunCanHaveAreKept) {
    for (int width : {1, 4}) {
        SCOPED_TRACE(width);
        Pulses p;
        // With width 1 the 239 intervals from step 2 on alternate, giving 120 negative runs and
        // 119 positive. The i % 3 term varies the heights, so an area stored under the wrong
        // number is noticed.
        for (int i = 0; i <= 240; ++i) p.torque(i) = (i / width) % 2 ? 1.0f + float(i % 3) : -1.0f;
        p.compute();
        expect_tables_hold(p.runs(), p.areas);
        if (width == 1) {
            EXPECT_EQ(std::max(p.areas.positive_count, p.areas.negative_count),
                      engine::max_torque_pulses);
        }
    }
}

TEST(PulseAreas, EveryEntryIsClearedAtEachUse) {
    Pulses p;
    for (int i = 0; i <= 240; ++i) p.torque(i) = i % 2 ? 2.0f : -1.0f;
    p.compute();
    // The first use filled 120 negative and 119 positive entries; this torque has one run of each
    // sign, 354 and -360, so every other entry must have been cleared.
    for (int i = 0; i <= 240; ++i) p.torque(i) = i < 120 ? 3.0f : -3.0f;
    p.compute();
    expect_tables_hold(p.runs(), p.areas);
}

// An evenly firing inline twelve two-stroke: 24 pulses of each sign; the screen
// lists the first 10 of each and says how many more there are and the largest.
TEST(EngineFlywheelScreen, PulsesBeyondTheTenListedAreCountedWithTheirLargest) {
    ScriptedPc pc;
    test::fresh_engine_program();
    engine::EngineModule& m = em();
    m.design.cylinders = 12;
    m.design.stroke_cycle = 2;
    for (int c = 1; c <= 12; ++c) {
        // Cranks 30 degrees apart firing once a turn give 24 firings in the 720 degrees of the
        // curve.
        m.cylinder.phase_angle(c) = m.cylinder.power_angle(c) = 30.0f * float(c - 1);
        m.cylinder.firing_order(c) = float(c);
    }
    // Must follow the changes to the design and come before the calculation, which uses the
    // derived data.
    engine::engine_derive_design_data();
    test::calculate_cylinder(2);
    test::balance_and_assemble(pc);
    // Balancing and assembling may already have recorded screens, so this index picks the first
    // one that the flywheel step adds.
    const size_t before = pc.presenter().screens.size();
    pc.type("\nx");
    engine::engine_flywheel();
    ASSERT_EQ(m.flags.flywheel_done, 1);
    const std::vector<PulseRun> runs = total_torque_runs();
    expect_areas_follow_the_rule();
    ASSERT_EQ(m.pulse_areas.positive_count, 24);
    int pos = 0, neg = 0;
    double largest_pos = 0, largest_neg = 0;
    for (const PulseRun& r : runs) {
        const int k = r.positive ? ++pos : ++neg;
        double& largest = r.positive ? largest_pos : largest_neg;
        // Compares by magnitude but keeps the signed area, as the screen prints it; pulses 1 to 10
        // are in the table and do not take part.
        if (k > 10 && std::fabs(r.area) > std::fabs(largest)) largest = r.area;
    }
    const std::string& screen = pc.presenter().screens.at(before);
    const size_t at = screen.find("\n   Not listed:");
    ASSERT_NE(at, std::string::npos) << screen;
    int shown_neg = 0, shown_pos = 0;
    float largest_shown_neg = 0, largest_shown_pos = 0;
    // A blank in the format matches any amount of space, so column widths do not matter; all four
    // values must be read.
    ASSERT_EQ(
        std::sscanf(screen.c_str() + at, " Not listed: %d Neg, largest %f ; %d Pos, largest %f",
                    &shown_neg, &largest_shown_neg, &shown_pos, &largest_shown_pos),
        4)
        << screen;
    EXPECT_EQ(shown_neg, neg - 10);
    EXPECT_EQ(shown_pos, pos - 10);
    EXPECT_NEAR(largest_shown_neg, largest_neg, 1e-4 * std::fabs(largest_neg));
    EXPECT_NEAR(largest_shown_pos, largest_pos, 1e-4 * std::fabs(largest_pos));
    EXPECT_NE(screen.find("\n              10 "), std::string::npos);
    EXPECT_EQ(screen.find("\n              11 "), std::string::npos);
}

// The W12's twelve phase angles take two rows, the second from the first angle's
// column, each angle whole.
TEST(EngineFlywheelScreen, PhaseAnglesWrapAtACylinder) {
    ScriptedPc pc;
    test::fresh_engine_program();
    engine::engine_load_example(9);
    engine::engine_derive_design_data();
    test::calculate_cylinder(2);
    test::balance_and_assemble(pc);
    // Makes the flywheel's first screen number 0.
    pc.presenter().screens.clear();
    pc.type("\nx");
    engine::engine_flywheel();
    std::vector<std::string> rows;
    std::istringstream in(pc.presenter().screens.at(0));
    for (std::string r; std::getline(in, r);) rows.push_back(r);
    const std::string caption = "    For Crankshaft Phase Angles: ";
    size_t k = 0;
    while (k < rows.size() && rows[k].rfind(caption, 0) != 0) ++k;
    // Also catches a missing caption, where k ends at rows.size(), and makes the two rows read
    // below exist.
    ASSERT_LT(k + 2, rows.size()) << pc.presenter().screens.at(0);
    EXPECT_LE(rows[k].size(), 80u);
    ASSERT_EQ(rows[k + 1].substr(0, caption.size()), std::string(caption.size(), ' '));
    // The added blank keeps the last angle of the first row apart from the second row. An angle
    // broken across the rows would read as two numbers and fail the comparison.
    std::istringstream angles(rows[k].substr(caption.size()) + " " + rows[k + 1]);
    std::vector<float> shown;
    for (float a; angles >> a;) shown.push_back(a);
    std::vector<float> phases;
    for (int c = 1; c <= 12; ++c) phases.push_back(em().cylinder.phase_angle(c));
    EXPECT_EQ(shown, phases);
    // The speed line comes directly after, so the angles take exactly two rows.
    EXPECT_EQ(rows[k + 2], "             Crankshaft Omega is  3400  RPM");
}

TEST(ResultMenu, ShowsAssemblyAndFlywheelResultsOnlyWhenTheyAreCurrent) {
    // These results depend on the assembly flag alone, the second argument; 19 depends on the
    // flywheel flag, the third.
    for (int n : {11, 12, 13, 17}) {
        EXPECT_FALSE(engine::result_line_shown(n, 0, 1)) << n;
        EXPECT_TRUE(engine::result_line_shown(n, 1, 0)) << n;
    }
    EXPECT_FALSE(engine::result_line_shown(19, 1, 0));
    EXPECT_TRUE(engine::result_line_shown(19, 0, 1));
    // Numbers outside the menu are not shown even with both flags set.
    for (int n : {0, 21, -1}) EXPECT_FALSE(engine::result_line_shown(n, 1, 1));
}

}  // namespace
