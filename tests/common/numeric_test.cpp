// The numeric routines every module relies on: angles, rounding, inverse functions
// and their failures, column statistics, range and divisor checks, the solver.
#include <gtest/gtest.h>

#include <cmath>

#include "common/numeric.h"
#include "platform/failure.h"
#include "support/scripted_pc.h"

using namespace mech;

namespace {

// Runs f and turns the code of a platform::Failure into a plain return value, so a test can
// compare it. 0 means f returned normally; an exception of another type passes through and fails
// the test.
int failure_code(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::Failure& e) {
        return e.code;
    }
    return 0;
}

}  // namespace

// Angles lie in [-90, 270), with the cut on the negative y axis: x = 0, y = -1 would give -90, but
// x = -1e-6 is just past it in the third quadrant and gives 180 + 89.99994 = 269.99994.
TEST(VectorAngle, QuadrantsAxesAndZeroVector) {
    struct Case {
        float x, y, degrees;
    } cases[] = {{1, 0, 0},     {-1, 0, 180}, {0, 2, 90}, {0, -2, -90}, {0, 0, 0},
                 {-1, -1, 225}, {1, -1, -45}, {1, 1, 45}, {-1, 1, 135}, {-1e-6f, -1, 269.99994f}};
    for (const Case& c : cases) {
        // 999 lies outside the permitted range, so a call that left angle unwritten would fail the
        // checks below.
        float angle = 999;
        vector_angle_deg(c.x, c.y, angle);
        EXPECT_NEAR(angle, c.degrees, 1e-4) << c.x << "," << c.y;
        EXPECT_GE(angle, -90);
        EXPECT_LT(angle, 270);
    }
    float magnitude = 0, angle = 0;
    rect_to_polar(-3, -4, magnitude, angle);
    EXPECT_FLOAT_EQ(magnitude, 5);
    EXPECT_NEAR(angle, 233.1301f, 1e-3);
}

// Adding a half and taking the floor sends ties upward: 2.5 becomes floor(3.0) = 3, where ties to
// even would give 2, and -0.25 to one decimal becomes floor(-2.5 + 0.5) / 10 = -0.2.
TEST(Rounding, FloorAfterAddingHalfNotTiesToEven) {
    struct Case {
        float (*fn)(float);
        float x, expected;
    } cases[] = {{round0, 2.5f, 3},       {round0, -2.5f, -2},         {round0, 3.5f, 4},
                 {round1, 0.04f, 0},      {round1, 0.05f, 0.1f},       {round1, -0.25f, -0.2f},
                 {round2, 1.234f, 1.23f}, {round3, -1.2344f, -1.234f}, {round4, 1.23456f, 1.2346f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.fn(c.x), c.expected) << c.x;
}

TEST(InverseFunctions, ValuesInsideTheOpenInterval) {
    EXPECT_NEAR(arc_cos(0), M_PI / 2, 1e-6);
    EXPECT_NEAR(arc_cos(0.5), M_PI / 3, 1e-6);
    EXPECT_NEAR(arc_cos(-0.5), 2 * M_PI / 3, 1e-6);
    EXPECT_NEAR(arc_sin(0.5), M_PI / 6, 1e-6);
    EXPECT_NEAR(arc_sin(-0.999999), -1.5694, 1e-3);
}

// The ends of the interval and the values beyond it fail with different codes: 11 exactly at 1 and
// -1, 5 outside. NaN must count as outside although it compares neither below -1 nor above 1.
TEST(InverseFunctions, FailDivisionAtOneAndIllegalBeyond) {
    struct Case {
        double x;
        int code;
    } cases[] = {{1, 11}, {-1, 11}, {1.0001, 5}, {-2, 5}, {NAN, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(failure_code([&] { arc_cos(c.x); }), c.code) << c.x;
        EXPECT_EQ(failure_code([&] { arc_sin(c.x); }), c.code) << c.x;
    }
}

TEST(InverseFunctions, FailureReachesTheCallersTrapAndLeavesTheTarget) {
    int seen = 0;
    platform::Trap trap([&](int code) {
        seen = code;
        return platform::TrapAction::Next;
    });
    // The preset 7 shows that nothing is stored when the callable fails: the handler receives code
    // 11 and angle keeps its old value.
    float angle = 7;
    trap.assign(angle, [] { return arc_cos(1.0f); });
    EXPECT_EQ(seen, 11);
    EXPECT_EQ(angle, 7);
}

// The expected numbers fit a line of slope -5 and intercept 10 taken at 2: -5 * 2 + 10 = 0. Its
// integral from the starting value 1 is -5 * 4 / 2 + 10 * 2 + 1 = 11.
TEST(CrankMotion, ConstantAcceleration) {
    EXPECT_FLOAT_EQ(line_value(2, -5, 10), 0);
    EXPECT_FLOAT_EQ(line_integral(2, -5, 10, 1), 11);
}

// Table bounds are inclusive, so rows run from 0 to 10 and columns from 0 to 2. Column 1 holds its
// own row number, which makes means easy to work out; in column 2 only rows 0 and 5 are set, and
// tests should read no others there.
class ColumnStatistics : public ::testing::Test {
protected:
    platform::Table2<float> table{10, 2};
    void SetUp() override {
        for (int i = 0; i <= 10; ++i) table(i, 1) = static_cast<float>(i);
        table(0, 2) = -3;
        table(5, 2) = 4;
    }
};

TEST_F(ColumnStatistics, MeanOverRows) {
    float mean = 0;
    column_mean(0, 0, table, 2, mean);
    EXPECT_FLOAT_EQ(mean, -3);
    // First and last row both count: (1 + 2 + 3 + 4) / 4 = 2.5.
    column_mean(1, 4, table, 1, mean);
    EXPECT_FLOAT_EQ(mean, 2.5f);
    // mean still holds 2.5 from the call above, so the 0 proves that an empty row range writes its
    // result and does not divide by a count of zero.
    column_mean(4, 3, table, 1, mean);  // the loop does not run
    EXPECT_FLOAT_EQ(mean, 0);
}

TEST_F(ColumnStatistics, RmsIsTheRootOfTheMeanSquareOverTheMeansRows) {
    float rms = 0;
    column_rms(0, 0, table, 2, rms);  // one row: the value itself, with its sign
    EXPECT_FLOAT_EQ(rms, -3);
    column_rms(5, 5, table, 2, rms);  // a single row further down: its magnitude
    EXPECT_FLOAT_EQ(rms, 4);

    // A torque column of 37 rows: constant, alternating, and a swinging one with an
    // offset; each against the mean square summed here in long double.
    platform::Table2<float> torques{36, 2};
    for (int i = 0; i <= 36; ++i) {
        torques(i, 0) = -19.87f;
        // Rows 0 to 36 give nineteen values of -5 and eighteen of 5, so the mean is only about
        // -0.135 while the root mean square stays 5.
        torques(i, 1) = i % 2 ? 5.0f : -5.0f;
        torques(i, 2) = static_cast<float>(19.87 + 3.0 * std::sin(i * 10 * M_PI / 180) + 0.1 * i);
    }
    for (int k = 0; k <= 2; ++k) {
        long double squares = 0;
        for (int i = 0; i <= 36; ++i) squares += (long double)torques(i, k) * torques(i, k);
        const double expected = std::sqrt(static_cast<double>(squares / 37));
        float mean = 0;
        column_mean(0, 36, torques, static_cast<float>(k), mean);
        column_rms(0, 36, torques, static_cast<float>(k), rms);
        EXPECT_NEAR(rms, expected, 1e-5 * expected) << "column " << k;
        // A root mean square cannot be less than the magnitude of the mean. The constant column is
        // the tight case: the two are equal there, so rounding must not push rms below.
        EXPECT_GE(rms, std::fabs(mean)) << "column " << k;
    }
    column_rms(0, 36, torques, 0, rms);  // a constant column gives its magnitude
    EXPECT_FLOAT_EQ(rms, 19.87f);
    column_rms(0, 36, torques, 1, rms);
    EXPECT_FLOAT_EQ(rms, 5);
}

TEST_F(ColumnStatistics, RowsOutsideTheTableAreSubscriptFailures) {
    float mean = 0;
    // Row 11 is one past the last row and, in the next check, column 3 is one past the last
    // column; both must end in failure code 9.
    EXPECT_EQ(failure_code([&] { column_mean(9, 11, table, 1, mean); }), 9);
    EXPECT_EQ(failure_code([&] { column_rms(0, 3, table, 3, mean); }), 9);
}

// Both limits belong to the range. The reset values fit half the width, high - low, with halves
// rounded up and low not added: 1..4 gives 1.5 and so 2, while 1..3 gives 1. NaN is reset like a
// value outside.
TEST(CheckRange, InsideKeepsOutsideResets) {
    struct Case {
        float value, low, high, expected_value, expected_flag;
    } cases[] = {{5, 1, 4, 2, 1},       {4, 1, 4, 4, 0},  {1, 1, 4, 1, 0},   {0, 1, 2, 1, 1},
                 {9, 0, 2, 1, 1},       {0, 1, 3, 1, 1},  {16, 0, 15, 8, 1}, {-1, 0, 63, 32, 1},
                 {2.5f, 1, 3, 2.5f, 0}, {NAN, 1, 4, 2, 1}};
    for (const Case& c : cases) {
        // Starting flag at 7 shows that it is written in both outcomes, as 0 for a kept value and
        // 1 for a reset one.
        float value = c.value, flag = 7;
        check_range(value, c.low, c.high, flag);
        EXPECT_EQ(value, c.expected_value) << c.value << " in " << c.low << ".." << c.high;
        EXPECT_EQ(flag, c.expected_flag) << c.value;
    }
}

TEST(CheckDivisor, ReportsZeroOnly) {
    ScriptedPc pc;
    // The one queued key tells the two calls apart: a nonzero divisor must leave it in the queue,
    // and a zero one must show the message and consume it.
    pc.type("x");
    float flag = 7;
    check_divisor(0.001f, "L2", flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(pc.keys_left());
    check_divisor(0, "L2", flag);
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_NE(pc.screen().find("Divisor L2 is Zero"), std::string::npos);
}

TEST(DegreeFunctions, UseTheTenDigitPiConstant) {
    // cos 90 and sin 180 are not 0 but what the constant 3.141592654 gives.
    struct Case {
        void (*fn)(float, float&);
        float degrees, expected;
    } cases[] = {{cos_deg, 90, -2.0510343e-10f},
                 {sin_deg, 180, -4.1020687e-10f},
                 {cos_deg, 60, 0.5f},
                 {sin_deg, 30, 0.5f},
                 {cos_deg, 0, 1},
                 {sin_deg, -90, -1}};
    for (const Case& c : cases) {
        float result = 99;
        c.fn(c.degrees, result);
        // The tolerance is relative to the expected value, so the results near 1e-10 are really
        // compared; an absolute tolerance such as 1e-6 would accept a plain 0.
        EXPECT_FLOAT_EQ(result, c.expected) << c.degrees;
    }
}

TEST(Triangles, LawOfCosines) {
    float c = -1;
    law_of_cosines(3, 4, static_cast<float>(M_PI / 2), c);
    EXPECT_FLOAT_EQ(c, 5);
    law_of_cosines(1, 1, 0, c);
    EXPECT_FLOAT_EQ(c, 0);
    // A small angle between long sides: the cosine must not be rounded to single
    // precision before the difference is taken (that would give about 0.977).
    law_of_cosines(1000, 1000, 0.001f, c);
    EXPECT_NEAR(c, 1.0, 1e-5);
}

TEST(Triangles, BadDataShowsMessageAndKeepsResult) {
    ScriptedPc pc;
    pc.type("xxx");
    float c = 42;
    // A NaN angle makes the squared side NaN, which must take the same message path as a negative
    // one and leave c at 42. How many of the queued keys are used is not checked.
    law_of_cosines(1, 1, NAN, c);
    EXPECT_EQ(c, 42);
    EXPECT_NE(pc.screen().find("Cannot do Law of cosines - bad data - negative SQR argument"),
              std::string::npos);
}

namespace {

// Copies the given rows into subscripts from 1 up, as the solver expects; row and column 0 are not
// filled. The tables end at 4, so a system may have at most four unknowns.
struct System {
    platform::Table2<double> a{4, 4};
    platform::Table1<double> b{0, 4};
    System(std::initializer_list<std::initializer_list<double>> rows,
           std::initializer_list<double> rhs) {
        int i = 1;
        for (auto& row : rows) {
            int j = 1;
            for (double v : row) a(i, j++) = v;
            ++i;
        }
        i = 1;
        for (double v : rhs) b(i++) = v;
    }
};

}  // namespace

TEST(LinearSolver, SolvesWithRowExchange) {
    // The first diagonal entry is 0, so elimination cannot start without swapping the rows. The
    // solution replaces the right-hand side in b.
    System s({{0, 1}, {1, 0}}, {2, 3});
    float flag = 9;
    solve_linear_system(2, s.a, s.b, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_DOUBLE_EQ(s.b(1), 3);
    EXPECT_DOUBLE_EQ(s.b(2), 2);
}

TEST(LinearSolver, ThreeUnknownsAndOne) {
    System s({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}, {8, -11, -3});
    float flag = 9;
    solve_linear_system(3, s.a, s.b, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_NEAR(s.b(1), 2, 1e-12);
    EXPECT_NEAR(s.b(2), 3, 1e-12);
    EXPECT_NEAR(s.b(3), -1, 1e-12);

    // With a single unknown there is nothing to eliminate, only the final division 2 / 4 = 0.5.
    System one({{4}}, {2});
    solve_linear_system(1, one.a, one.b, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_DOUBLE_EQ(one.b(1), 0.5);
}

// A nonzero flag is the number of the column where no pivot was found. For the rows (1, 2) and (2,
// 4), column 1 has a pivot, but eliminating leaves 0 in the second diagonal place, so the flag is
// 2.
TEST(LinearSolver, ReportsTheColumnWithoutPivot) {
    struct Case {
        std::initializer_list<std::initializer_list<double>> a;
        float flag;
    };
    System zero_column({{0, 0}, {0, 1}}, {1, 1});
    System singular({{1, 2}, {2, 4}}, {1, 2});
    System last_zero({{4}}, {0});
    // Clears the only coefficient, so the failure comes from the check of the last diagonal entry
    // and the flag equals the number of unknowns, 1.
    last_zero.a(1, 1) = 0;
    float flag = 9;
    solve_linear_system(2, zero_column.a, zero_column.b, flag);
    EXPECT_EQ(flag, 1);
    solve_linear_system(2, singular.a, singular.b, flag);
    EXPECT_EQ(flag, 2);
    solve_linear_system(1, last_zero.a, last_zero.b, flag);
    EXPECT_EQ(flag, 1);
}
