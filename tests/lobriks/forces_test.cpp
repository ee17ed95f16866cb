// Follower force, camshaft torque, pulse areas and smoothed torque of every example
// against the equations evaluated here from the stored motion; the pulses against
// the integral of the torque about its mean between its crossings; the natural
// frequencies against their closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "fresh_cam.h"
#include "lobriks/forces.h"

namespace {

using lobriks::cam;
using lobriks::result;

void (*const examples[])() = {
    lobriks::cam_load_example_single_dwell, lobriks::cam_load_example_double_dwell,
    lobriks::cam_load_example_four_dwell, lobriks::cam_load_example_second_four_dwell};

// Item 8 over the entire cam with every default; k = 0.25 for the flywheel.
void run_item_8(test::FreshCam& fresh) {
    fresh.pc.type("E\n\n\n\n\nk\n\n\nk0.25\n");
    lobriks::compute_follower_forces();
    ASSERT_FALSE(fresh.pc.keys_left());
}

// The pulses of a sampled curve: its integral between the crossings of zero, with
// the crossings placed by linear interpolation.
std::vector<double> pulses_between_crossings(const std::vector<double>& d, double h) {
    std::vector<double> areas;
    double area = 0;
    for (size_t i = 1; i < d.size(); ++i) {
        const double a = d[i - 1], b = d[i];
        if ((a < 0) == (b < 0)) {
            area += h * (a + b) / 2;
            continue;
        }
        const double t = a / (a - b);  // where the line crosses zero
        area += h * t * a / 2;
        areas.push_back(area);
        area = h * (1 - t) * b / 2;
    }
    areas.push_back(area);
    return areas;
}

TEST(CamForces, ForceTorqueAndFlywheelOfEveryExampleFollowTheirEquations) {
    for (int k = 0; k < 4; ++k) {
        test::FreshCam fresh;
        lobriks::reset_for_new_input();
        examples[k]();
        run_item_8(fresh);
        const lobriks::CamModule& m = cam();
        const lobriks::CamDesign& d = m.design;
        const double c = 2 * d.zeta * std::sqrt(double(d.spring_k) * d.mass);
        EXPECT_NEAR(d.damping_c, c, 1e-6 * c);
        for (int i = 0; i <= 360; ++i) {
            SCOPED_TRACE("example " + std::to_string(k + 3) + " at " + std::to_string(i));
            const double s = result(lobriks::kind_s, i), v = result(lobriks::kind_v, i),
                         a = result(lobriks::kind_a, i);
            const double force = d.spring_k * s + d.preload + c * v + d.mass * a;
            EXPECT_NEAR(result(lobriks::kind_force, i), force, 1e-5 * std::fabs(force) + 1e-4);
            // the shaft gives the follower its power F v; friction at the bearing
            // journal and at the joint, whose arm is s
            const double friction = force * d.mu_b * d.journal_radius + force * d.mu_f * s;
            const double torque = force * v / d.omega + friction;
            EXPECT_NEAR(result(lobriks::kind_torque, i), torque, 1e-5 * std::fabs(torque) + 1e-4);
            if (i >= 1) {
                EXPECT_NEAR(m.flywheel_torque(i), 0.25 * torque + 0.75 * friction,
                            1e-5 * std::fabs(torque) + 1e-4);
            }
            // rows 0 and 360 are the same cam angle
            if (i == 0) {
                EXPECT_EQ(m.flywheel_torque(0), m.flywheel_torque(360));
            }
        }
        // the pulses about the mean of rows 1..361
        double mean = 0;
        for (int i = 1; i <= 361; ++i) mean += result(lobriks::kind_torque, i);
        mean /= 361;
        std::vector<double> dev;
        double largest = 0;
        for (int i = 1; i <= 361; ++i) {
            dev.push_back(result(lobriks::kind_torque, i) - mean);
            largest = std::max(largest, std::fabs(dev.back()));
        }
        const double h = M_PI / 180;
        const std::vector<double> ref = pulses_between_crossings(dev, h);
        std::vector<double> neg, pos;
        for (double area : ref) (area < 0 ? neg : pos).push_back(area);
        double program_total = 0;
        for (size_t j = 0; j < 10; ++j) {
            // a trapezoid across a crossing goes whole to one pulse: at most one
            // step's worth either side
            const double tol = 2 * h * largest;
            if (j < neg.size()) {
                EXPECT_NEAR(m.negative_pulses(int(j) + 1), neg[j], tol) << j;
            }
            if (j < pos.size()) {
                EXPECT_NEAR(m.positive_pulses(int(j) + 1), pos[j], tol) << j;
            }
            program_total += m.negative_pulses(int(j) + 1) + m.positive_pulses(int(j) + 1);
        }
        // the trapezoids of all the pulses add up to the integral of a curve whose
        // samples sum to 0
        EXPECT_NEAR(program_total, -h * (dev.front() + dev.back()) / 2, 1e-4 * largest);
        EXPECT_EQ(m.flags.flywheel_done, 1);
        EXPECT_EQ(m.flags.forces_computed, 1);
    }
}

TEST(CamForces, NaturalFrequenciesFollowTheirClosedForms) {
    struct Case {
        float mass, spring, zeta;
    };
    for (const Case& q : {Case{0.073804f, 132, 0.15f}, Case{2, 500, 0.6f}, Case{1, 100, 1.5f}}) {
        test::FreshCam fresh;
        lobriks::reset_for_new_input();
        lobriks::cam_load_example_single_dwell();
        const std::string keys = "E\n" + std::to_string(q.mass) + "\n" + std::to_string(q.spring) +
                                 "\n\n" + std::to_string(q.zeta) + "\nk\n\n\nk\n";
        fresh.pc.type(keys);
        lobriks::compute_follower_forces();
        const double wn = std::sqrt(q.spring / q.mass);
        const double wd = q.zeta < 1 ? wn * std::sqrt(1 - q.zeta * q.zeta) : 0;
        EXPECT_NEAR(cam().wn, wn, 1e-5 * wn);
        EXPECT_NEAR(cam().wd, wd, 1e-4 * wn);
    }
}

TEST(CamForces, WithASpringAZeroMassIsAskedAgainAndWithoutOneTheDampingIsAsked) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_single_dwell();
    fresh.pc.type(
        "E\n0\n\n\nk"
        "0.5\n\n\n\nk\n\n\nk\n");
    lobriks::compute_follower_forces();
    EXPECT_FALSE(fresh.pc.keys_left());
    EXPECT_EQ(cam().design.mass, 0.5f);
    EXPECT_NEAR(cam().wn, std::sqrt(132 / 0.5), 1e-4);

    // no spring: the damping coefficient is asked, the frequencies stay
    const float wn = cam().wn;
    fresh.pc.type("E\n\n0\n\n2\nk\n\n\n1\nk\n");
    lobriks::compute_follower_forces();
    EXPECT_FALSE(fresh.pc.keys_left());
    EXPECT_EQ(cam().design.damping_c, 2);
    EXPECT_EQ(cam().wn, wn);
}

TEST(CamForces, AddModeAddsTheNewTorqueOverThePresentSegmentOnly) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_single_dwell();
    run_item_8(fresh);
    std::vector<float> first;
    for (int i = 0; i <= 361; ++i) first.push_back(result(lobriks::kind_torque, i));
    fresh.pc.type("P\n\n\n\n\nk\n\n\n2\n");  // segment 3 (180..360), add
    lobriks::compute_follower_forces();
    EXPECT_FALSE(fresh.pc.keys_left());
    EXPECT_EQ(cam().torque_mode, 2);
    EXPECT_EQ(result(lobriks::kind_torque, 90), first[90]);
    EXPECT_FLOAT_EQ(result(lobriks::kind_torque, 270), 2 * first[270]);
}

// A torque with 14 positive and 13 negative pulses: each pulse in its own slot, the
// first ten of each sign listed, and one line for the rest.
TEST(CamForces, EveryPulseHasItsOwnSlotAndTheLineUnderTheTableTellsOfThoseNotListed) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_single_dwell();
    lobriks::CamModule& m = cam();
    // 13.25 periods over the turn, the amplitude growing, so that the later pulses
    // are the larger ones
    for (int i = 0; i <= 361; ++i)
        result(lobriks::kind_torque, i) =
            static_cast<float>(40 + (100 + 2 * i) * std::sin(2 * M_PI * 13.25 * (i + 3) / 360.0));
    double mean = 0;
    for (int i = 1; i <= 361; ++i) mean += result(lobriks::kind_torque, i);
    mean /= 361;
    std::vector<double> dev;
    double largest = 0;
    for (int i = 1; i <= 361; ++i) {
        dev.push_back(result(lobriks::kind_torque, i) - mean);
        largest = std::max(largest, std::fabs(dev.back()));
    }
    const double h = M_PI / 180;
    std::vector<double> neg, pos;
    for (double area : pulses_between_crossings(dev, h)) (area < 0 ? neg : pos).push_back(area);
    ASSERT_EQ(pos.size(), 14u);
    ASSERT_EQ(neg.size(), 13u);

    std::vector<std::string> table;
    fresh.pc.presenter().before_key = [&] {
        if (table.empty()) table = fresh.pc.rows();
    };
    fresh.pc.type("k\n");
    lobriks::cam_flywheel();
    fresh.pc.presenter().before_key = nullptr;
    EXPECT_FALSE(fresh.pc.keys_left());

    const double tol = 2 * h * largest;
    for (size_t j = 0; j < 14; ++j) {
        EXPECT_NEAR(m.positive_pulses(int(j) + 1), pos[j], tol) << j;
        if (j < 13) {
            EXPECT_NEAR(m.negative_pulses(int(j) + 1), neg[j], tol) << j;
        }
    }
    EXPECT_EQ(m.negative_pulses(14), 0);
    EXPECT_EQ(m.positive_pulses(15), 0);

    // rows 10 to 19 list the first ten; then one line for pulses 11 to 13 and 11 to 14
    ASSERT_GE(table.size(), 20u);
    for (int j = 1; j <= 10; ++j) {
        std::istringstream row(table[size_t(9 + j - 1)]);
        double order = 0, n = 0, p = 0;
        row >> order >> n >> p;
        EXPECT_EQ(order, j);
        EXPECT_NEAR(n, neg[size_t(j - 1)], tol) << j;
        EXPECT_NEAR(p, pos[size_t(j - 1)], tol) << j;
    }
    const std::string line = table[19];
    const std::string head = "Further pulses: 3 Neg, largest ";
    ASSERT_EQ(line.find(head), 13u) << line;
    double largest_neg = 0, largest_pos = 0;
    std::string pos_word;
    int pos_count = 0;
    std::istringstream rest(line.substr(13 + head.size()));
    rest >> largest_neg >> pos_count >> pos_word;
    EXPECT_EQ(pos_count, 4);
    EXPECT_EQ(pos_word, "Pos,");
    ASSERT_NE(line.find("largest", line.find("Pos")), std::string::npos);
    std::istringstream(line.substr(line.find("largest", line.find("Pos")) + 7)) >> largest_pos;
    EXPECT_NEAR(largest_neg, *std::min_element(neg.begin() + 10, neg.end()), tol);
    EXPECT_NEAR(largest_pos, *std::max_element(pos.begin() + 10, pos.end()), tol);
}

// A torque that changes sign at every row has the most pulses a turn can have:
// every one gets its slot.
TEST(CamForces, TheTablesHoldEveryPulseOfATurn) {
    test::FreshCam fresh;
    platform::Table2<float> table(8, 361);
    for (int i = 1; i <= 361; ++i) table(8, i) = i % 2 == 0 ? 2.0f : -1.0f;
    lobriks::CamModule& m = cam();
    float count = static_cast<float>(m.positive_pulses.hi());
    lobriks::compute_cam_pulse_areas(table, 8, 361, 1, 0, m.negative_pulses, m.positive_pulses,
                                     count);
    // rows 2..361 alternate: 180 pulses of each sign, each one trapezoid of
    // (2 - 1) / 2, added whole to the pulse of its second row's sign
    EXPECT_EQ(count, 181);  // the positive index has moved past its last pulse
    for (int k = 1; k <= 180; ++k) {
        EXPECT_EQ(m.positive_pulses(k), 0.5f) << k;
        EXPECT_EQ(m.negative_pulses(k), 0.5f) << k;
    }
}

}  // namespace
