// BALANCE and FLYWHEEL: the counterweights against the condition they meet (the
// total centre of mass of the moving links and counterweights stays still over
// the run), a complete balance that leaves no shaking force, a partial balance
// typed with the complete mass, an aborted balance; the pulse areas against the
// pulse rule applied here on its own, and the smoothed torque.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "common/output.h"
#include "platform/numfmt.h"
#include "support/scripted_pc.h"
#include "torvalex/balance.h"
#include "torvalex/calculate.h"
#include "torvalex/design.h"
#include "torvalex/examples.h"
#include "torvalex/flywheel.h"
#include "fresh_dynamics.h"

using torvalex::tv;

namespace {

using C = std::complex<double>;
constexpr double degree = 3.14159265358979323846 / 180;

struct Example {
    const char* name;
    void (*load)();
    float assembly_code;
};

const Example examples[] = {
    {"Testlink", torvalex::dynamics_load_example_testlink, 1},
    {"Hoeckens", torvalex::dynamics_load_example_hoeckens, 1},
    {"Roberts", torvalex::dynamics_load_example_roberts, 1},
    {"Watts", torvalex::dynamics_load_example_watts, 1},
    {"Chebychv", torvalex::dynamics_load_example_chebyshev, 2},
};

class Balance : public ::testing::Test {
protected:
    void SetUp() override {
        test::fresh_dynamics_program();
        mech::print_to_screen(tv().output_destination);
    }
    // The example over its default range, with no friction.
    void calculate(const Example& e) {
        e.load();
        tv().design.coupler_friction_force = 0;
        tv().design.calculation_mode = 3;
        pc.type(e.assembly_code == 2 ? "2\n\n\n\n\n" : "\n\n\n\n\n");
        torvalex::dynamics_rerun_calculation();
        ASSERT_EQ(tv().results_valid_flag, 1);
    }
    // BALANCE with the radii and answers given: "C" or "P" and a mass.
    void balance(const std::string& answers) {
        pc.type(answers);
        torvalex::dynamics_balance();
    }
    ScriptedPc pc;
};

// The sum of mass times CG position of the moving links and the counterweights at
// row i, from the stored link angles.
C mass_moment(int i) {
    const auto& d = tv().design;
    const auto& w = tv().counterweights;
    const auto& a = tv().results.dynamics_link_angles;
    const double th2 = a(i, 0) * degree, th3 = a(i, 1) * degree, th4 = a(i, 2) * degree;
    const auto& cg = d.link_cg_vectors;
    const C pin_a = std::polar(double(d.l2), th2), o4(d.l1, 0);
    const C g2 = std::polar(double(cg(2, 0)), th2 + cg(2, 1));
    const C g3 = pin_a + std::polar(double(cg(3, 0)), th3 + cg(3, 1));
    const C g4 = o4 + std::polar(double(cg(4, 0)), th4 + cg(4, 1));
    const C w2 = std::polar(double(w.counterweight_radius(2)), th2 + w.berkof_angles(2));
    const C w4 = o4 + std::polar(double(w.counterweight_radius(4)), th4 + w.berkof_angles(4));
    return double(d.link_masses(2)) * g2 + double(d.link_masses(3)) * g3 +
           double(d.link_masses(4)) * g4 + double(w.counterweight_masses(2)) * w2 +
           double(w.counterweight_masses(4)) * w4;
}

TEST_F(Balance, TheCounterweightsKeepTheTotalCentreOfMassStill) {
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        SetUp();
        calculate(e);
        balance("1.5\nC\n0.7\nC\n");
        ASSERT_EQ(tv().balanced_results_flag, 1);
        const C start = mass_moment(0);
        double scale = 0;
        for (int k = 2; k <= 4; ++k)
            scale += tv().design.link_masses(k) * tv().design.dynamics_link_lengths(k);
        for (int i = 1; i <= tv().design.step_count; ++i)
            EXPECT_NEAR(std::abs(mass_moment(i) - start), 0, 1e-5 * scale) << "row " << i;
    }
}

TEST_F(Balance, ACompleteBalanceLeavesNoShakingForce) {
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        SetUp();
        calculate(e);
        balance("2\n\n1\n\n");
        const auto& t = tv().results;
        double largest = 0;
        for (int i = 0; i <= tv().design.step_count; ++i)
            largest = std::max(largest, (double)std::hypot(t.dynamics_pin_forces(i, 14),
                                                           t.dynamics_pin_forces(i, 15)));
        ASSERT_GT(largest, 0);
        for (int i = 0; i <= tv().design.step_count; ++i) {
            // printed to two decimals the balanced shaking force is zero
            EXPECT_LT(std::fabs(t.balanced_pin_forces(i, 14)), 0.005) << i;
            EXPECT_LT(std::fabs(t.balanced_pin_forces(i, 15)), 0.005) << i;
            EXPECT_LT(std::hypot(t.balanced_pin_forces(i, 14), t.balanced_pin_forces(i, 15)),
                      1e-4 * largest)
                << i;
        }
        EXPECT_EQ(tv().link_or_point_choice, 4);
    }
}

// The counterweight pass solves the calculation's own crank angles: for the two
// crank-rockers the balanced shaking force of a complete balance is rounding
// alone, far below a millionth of the unbalanced one (a pass one unit in the
// last place of the angle away leaves about ten times as much).
TEST_F(Balance, ACompleteBalanceCancelsAtTheCalculationsOwnCrankAngles) {
    for (const Example& e : {examples[0], examples[1]}) {
        SCOPED_TRACE(e.name);
        SetUp();
        calculate(e);
        balance("2\n\n1\n\n");
        const auto& t = tv().results;
        double largest = 0, left = 0;
        for (int i = 0; i <= tv().design.step_count; ++i) {
            largest = std::max(largest, double(std::hypot(t.dynamics_pin_forces(i, 14),
                                                          t.dynamics_pin_forces(i, 15))));
            left = std::max(left, double(std::hypot(t.balanced_pin_forces(i, 14),
                                                    t.balanced_pin_forces(i, 15))));
        }
        EXPECT_LT(left, 1e-6 * largest);
    }
}

// The counterweight pass repeats the crank motion of every mode: with a crank
// that accelerates (time steps) or a single position the balance is complete too.
TEST_F(Balance, ACompleteBalanceHoldsInTimeStepAndOnePositionRuns) {
    struct Run {
        const char* name;
        const char* keys;  // CALCULATE's answers
        float steps;
    };
    const Run runs[] = {
        {"time steps", "2\n\n0\n1.2\n.05\n30\n4\n-6\n", 24},
        {"one position", "1\n\n75\n8\n12\n", 0},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        SetUp();
        pc.type(r.keys);
        torvalex::dynamics_calculate();
        ASSERT_EQ(tv().results_valid_flag, 1);
        ASSERT_EQ(tv().design.step_count, r.steps);
        balance("1.5\nC\n0.7\nC\n");
        ASSERT_EQ(tv().balanced_results_flag, 1);
        EXPECT_FALSE(pc.keys_left());
        const auto& t = tv().results;
        for (int i = 0; i <= tv().design.step_count; ++i) {
            const double unbalanced =
                std::hypot(t.dynamics_pin_forces(i, 14), t.dynamics_pin_forces(i, 15));
            ASSERT_GT(unbalanced, 0.1) << i;
            EXPECT_LT(std::hypot(t.balanced_pin_forces(i, 14), t.balanced_pin_forces(i, 15)),
                      1e-4 * unbalanced)
                << "row " << i;
        }
    }
}

TEST_F(Balance, ACouplerWithoutMassMovesEachLinksCentreOntoItsPivot) {
    calculate(examples[0]);
    auto& d = tv().design;
    d.link_masses(3) = 0;
    balance("1\nC\n1\nC\n");
    const auto& w = tv().counterweights;
    for (int k : {2, 4}) {
        EXPECT_NEAR(w.berkof_mass_radius(k), d.link_masses(k) * d.link_cg_vectors(k, 0), 1e-7);
        EXPECT_NEAR(
            std::remainder(w.berkof_angles(k) - (d.link_cg_vectors(k, 1) + 3.14159265358979),
                           2 * 3.14159265358979),
            0, 1e-6);
    }
}

TEST_F(Balance, PartialWithTheCompleteMassIsTheCompleteBalance) {
    calculate(examples[1]);
    balance("2\nC\n1.5\nC\n");
    const auto complete = tv().results.balanced_link_torques;
    const float m2 = tv().counterweights.counterweight_masses(2);
    const float m4 = tv().counterweights.counterweight_masses(4);
    balance("2\nP\n" + platform::format_free_number(m2) + "\n1.5\np\n" +
            platform::format_free_number(m4) + "\n");
    for (int i = 0; i <= tv().design.step_count; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(tv().results.balanced_link_torques(i, k), complete(i, k),
                        1e-5 * std::max(1.0f, std::fabs(complete(i, k))));
    // the statistics of states 2 and 3 are those of their tables
    const auto& t = tv().results;
    double sum2 = 0, sum3 = 0;
    for (int i = 0; i <= tv().design.step_count; ++i) {
        sum2 += t.counterweight_link_torques(i, 0);
        sum3 += t.balanced_link_torques(i, 0);
    }
    const double rows = tv().design.step_count + 1;
    EXPECT_NEAR(t.torque_average(2, 0), sum2 / rows, 1e-5 * std::fabs(sum2 / rows) + 1e-6);
    EXPECT_NEAR(t.torque_average(3, 0), sum3 / rows, 1e-5 * std::fabs(sum3 / rows) + 1e-6);
}

TEST_F(Balance, AnEmptyOrOutOfRangeRadiusIsAskedAgain) {
    calculate(examples[0]);
    balance("\n0\n2000\n1\nC\n1\nC\n");
    EXPECT_EQ(tv().counterweights.counterweight_radius(2), 1);
    EXPECT_EQ(tv().balanced_results_flag, 1);
    EXPECT_NE(pc.transcript().find("Invalid response"), std::string::npos);
    EXPECT_FALSE(pc.keys_left());
}

TEST_F(Balance, AnAbortedBalanceLeavesNoBalancedResults) {
    torvalex::dynamics_load_example_roberts();
    pc.type("3\n\n70\n90\n2\n\n" + std::string(8, '\n'));  // continue at the eight failures
    torvalex::dynamics_calculate();
    ASSERT_EQ(tv().results_valid_flag, 1);
    balance("1\nC\n1\nC\n" + std::string(8, '\n'));
    ASSERT_EQ(tv().balanced_results_flag, 1);
    tv().balance_state = 3;
    balance("1\nC\n1\nC\n1\n");  // abort at the first failed step
    EXPECT_EQ(tv().balanced_results_flag, 0);
    EXPECT_EQ(tv().balance_state, 1);
    EXPECT_EQ(tv().calculation_abort_flag, 0);
    EXPECT_EQ(tv().results_valid_flag, 1) << "the design's own results stay";
}

// The pulses of column 0 about the mean by the rule on its own: the interval of
// rows i-1 and i (from i = 2) belongs to the sign of row i; runs of one sign are
// one pulse.
struct Pulses {
    std::vector<double> positive, negative;
    int changes = 0;
};

Pulses reference_pulses(const platform::Table2<float>& t, int last, double step, double mean) {
    Pulses p;
    int sign = 0;
    for (int i = 2; i <= last; ++i) {
        const double right = t(i, 0) - mean, left = t(i - 1, 0) - mean;
        const double area = step * (left + right) / 2;
        const int s = right >= 0 ? 1 : -1;
        if (s != sign) {
            if (sign != 0) ++p.changes;
            (s > 0 ? p.positive : p.negative).push_back(0);
            sign = s;
        }
        (s > 0 ? p.positive : p.negative).back() += area;
    }
    return p;
}

TEST_F(Balance, PulseAreasFollowTheSignOfEachIntervalsRightEnd) {
    calculate(examples[0]);
    pc.type("k\n");
    torvalex::dynamics_flywheel();
    const auto& t = tv().results;
    const double mean = tv().flywheel.input_torque_average;
    const Pulses want =
        reference_pulses(t.dynamics_link_torques, 36, tv().design.motion.range_step, mean);
    ASSERT_GE(want.positive.size() + want.negative.size(), 2u);
    for (size_t r = 0; r < want.positive.size(); ++r)
        EXPECT_NEAR(t.positive_pulse_areas(int(r) + 1), want.positive[r],
                    1e-4 * std::fabs(want.positive[r]) + 1e-5);
    for (size_t r = 0; r < want.negative.size(); ++r)
        EXPECT_NEAR(t.negative_pulse_areas(int(r) + 1), want.negative[r],
                    1e-4 * std::fabs(want.negative[r]) + 1e-5);
    EXPECT_EQ(t.pulse_row_count, 2 + want.changes);
    EXPECT_EQ(tv().flywheel_done_flag, 1);
}

TEST_F(Balance, PulseRowCountsOfAConstantAndAHalfAndHalfTorque) {
    platform::Table2<float> torque{180, 3};
    platform::Table1<float> negative{0, 180}, positive{0, 180};
    float count = 0;
    for (int i = 0; i <= 10; ++i) torque(i, 0) = 5;
    torvalex::compute_dynamics_pulse_areas(torque, 10, 0.1f, 5, negative, positive, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(positive(1), 0);
    for (int i = 0; i <= 10; ++i) torque(i, 0) = i <= 5 ? 1.0f : -1.0f;
    negative.fill(0);
    positive.fill(0);
    torvalex::compute_dynamics_pulse_areas(torque, 10, 0.5f, 0, negative, positive, count);
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(positive(1), 4 * 0.5f);  // intervals 1-2 .. 4-5
    EXPECT_FLOAT_EQ(negative(1), -4 * 0.5f);  // intervals 6-7 .. 9-10, and 5-6 (0 area)
}

TEST_F(Balance, AlternatingSignsFillAsManyPulsesAsRowsWithoutLeavingTheTables) {
    platform::Table2<float> torque{180, 3};
    platform::Table1<float> negative{0, torvalex::torque_pulse_limit},
        positive{0, torvalex::torque_pulse_limit};
    float count = 0;
    for (int i = 0; i <= 180; ++i) torque(i, 0) = i % 2 ? 1.0f : -1.0f;
    torvalex::compute_dynamics_pulse_areas(torque, 180, 1, 0, negative, positive, count);
    EXPECT_EQ(count, 180);
    EXPECT_LE(count, torvalex::torque_pulse_limit);
}

TEST_F(Balance, TheSmoothedTorqueUsesThisRunsCoefficientAndTheNextIsAsked) {
    calculate(examples[0]);
    pc.type("k0\n1.5\n.2\n");  // the table's key, then two refused coefficients
    torvalex::dynamics_flywheel();
    const auto& f = tv().flywheel;
    EXPECT_EQ(f.smoothed_coefficient, 0.05f);
    EXPECT_NEAR(f.smoothed_torque_average, 1.05 * f.input_torque_average,
                1e-5 * std::fabs(f.input_torque_average));
    EXPECT_EQ(tv().coefficient_of_fluctuation, 0.2f);
    EXPECT_NE(pc.transcript().find("Coefficient must be between Zero and One - Try .05"),
              std::string::npos);
    EXPECT_FALSE(pc.keys_left());
}

// The rows (from 1) of a screen's text.
std::vector<std::string> rows_of(const std::string& screen) {
    std::vector<std::string> rows;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    return rows;
}

// A time-steps run of 181 rows gives a pulse table longer than a screen: it is
// paged, each page under the table's heading, a key between pages, and together
// the pages list rows 1 to n + p in order with the areas of the tables.
TEST_F(Balance, ALongPulseTableIsPagedUnderItsHeading) {
    pc.type("2\n\n0\n18\n.1\n0\n10\n0\n");  // mode 2, 0 to 18 s by .1 s, from 0 at 10 rad/s
    torvalex::dynamics_calculate();
    ASSERT_EQ(tv().design.step_count, 180);
    // keys enough for the pages; the ones left over make an answer to the
    // coefficient that is refused, and Enter then takes the .05 offered
    pc.type(std::string(20, 'k') + "\n\n");
    const size_t screens_before = pc.presenter().screens.size();
    torvalex::dynamics_flywheel();
    const auto& t = tv().results;
    const int count = platform::index_of(t.pulse_row_count);
    ASSERT_GT(count, 24);  // more than two screens' worth

    std::vector<std::vector<std::string>> pages;
    std::vector<std::string> page_texts;
    const auto& screens = pc.presenter().screens;
    for (size_t i = screens_before; i < screens.size(); ++i) {
        if (screens[i].find("Torque Pulses in Order") == std::string::npos) continue;
        pages.push_back(rows_of(screens[i]));
        page_texts.push_back(screens[i]);
    }
    ASSERT_EQ(int(pages.size()), (count + 11) / 12);
    int next = 1;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<std::string>& rows = pages[p];
        ASSERT_GE(rows.size(), 25u);
        EXPECT_EQ(rows[4], "           Areas of Link 2 Torque Pulses in Order during One cycle");
        EXPECT_EQ(rows[8], "              Order         Neg Area      Pos Area");
        int listed = 0;
        for (int row = 10; row <= 25; ++row) {
            std::istringstream cells(rows[size_t(row - 1)]);
            float order = 0, negative = 0, positive = 0;
            if (!(cells >> order >> negative >> positive)) continue;
            ++listed;
            EXPECT_EQ(order, next);
            EXPECT_FLOAT_EQ(negative, mech::round2(t.negative_pulse_areas(next)));
            EXPECT_FLOAT_EQ(positive, mech::round2(t.positive_pulse_areas(next)));
            ++next;
        }
        EXPECT_EQ(listed, p + 1 < pages.size() ? 12 : count - 12 * int(p));
        const std::string& page = page_texts[p];
        const bool last = p + 1 == pages.size();
        EXPECT_EQ(page.find("Hit <RETURN> to Continue") != std::string::npos, !last);
        EXPECT_EQ(page.find("Table #____  Title") != std::string::npos, last);
    }
    EXPECT_EQ(next, count + 1);
    EXPECT_EQ(tv().flywheel_done_flag, 1);
}

// A coefficient asked again after a refused one shows the value offered, with
// nothing left of the value or the answer before ("-1", then "2", once showed
// "? 21").
TEST_F(Balance, ACoefficientAskedAgainLeavesNothingOfTheAnswerBefore) {
    calculate(examples[0]);
    tv().coefficient_of_fluctuation = 0.123456f;
    pc.type("k-1\n2\n1\n");
    const size_t screens_before = pc.presenter().screens.size();
    torvalex::dynamics_flywheel();
    ASSERT_FALSE(pc.keys_left());
    EXPECT_EQ(tv().coefficient_of_fluctuation, 1);
    const std::string prompt = "Choose Coefficient of Fluctuation for Flywheel <.01 - 1.0> ?";
    const std::string offered = "           <Return> Accepts Value of  ";
    // the screens waited on for the three answers
    std::vector<std::string> answers, values;
    const auto& screens = pc.presenter().screens;
    for (size_t i = screens_before; i < screens.size(); ++i) {
        const std::vector<std::string> rows = rows_of(screens[i]);
        if (rows.size() < 12 || rows[11].rfind(prompt, 0) != 0) continue;
        answers.push_back(rows[11].substr(prompt.size()));
        values.push_back(rows[9].substr(std::min(offered.size(), rows[9].size())));
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(values, (std::vector<std::string>{" .123456", " .05", " .05"}));
    EXPECT_EQ(pc.row(12), prompt + " 1");
}

}  // namespace
