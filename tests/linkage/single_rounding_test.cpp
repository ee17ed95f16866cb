// Rounding to single precision from a value known to within an error: a yes
// must be right for every value in the interval (checked at its ends against
// the conversion itself), and a value whose interval holds a rounding boundary,
// or that is no normal single, answers no without raising a flag.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <random>

#include "linkage/single_rounding.h"
#include "support/same_bits.h"

using mech::rounds_to_single;

namespace {

// The singles the ends of x's interval round to.
bool ends_round_alike(double x, double relative_error) {
    const double reach = std::fabs(x) * relative_error;
    return static_cast<float>(x - reach) == static_cast<float>(x + reach);
}

}  // namespace

TEST(RoundsToSingle, AnswersByWhereTheRoundingBoundariesLie) {
    const double next = 1.5 + 0x1p-23;  // the single after 1.5
    struct Case {
        const char* what;
        double x, error;
        bool yes;
        float rounded;  // when yes
    } cases[] = {
        {"a single, exactly", 1.5, 0, true, 1.5f},
        {"a single, with room around it", 1.5, 0x1p-30, true, 1.5f},
        {"between two singles, nearer the lower", 1.5 + 0x1p-25, 0x1p-30, true, 1.5f},
        {"between two singles, nearer the upper", 1.5 + 3 * 0x1p-25, 0x1p-30, true,
         static_cast<float>(next)},
        {"its error reaches the midpoint", 1.5 + 0x1p-25, 0x1p-25, false, 0},
        {"on the midpoint itself", 1.5 + 0x1p-24, 0, false, 0},
        {"above a power of two, held to the narrower spacing", 1 + 0x1p-25, 0x1p-30, false, 0},
        {"below a power of two, where the spacing halves", 2 - 0x1p-26, 0, true, 2.0f},
        {"below a power of two, reaching its nearer midpoint", 2 - 0x1p-26, 0x1p-25, false, 0},
        {"negative", -(1.5 + 0x1p-25), 0x1p-30, true, -1.5f},
        {"zero", 0.0, 0x1p-10, true, 0.0f},
        {"large, within the singles", 3e38, 0x1p-40, true, 3e38f},
        {"beyond the largest single", 3.5e38, 0x1p-40, false, 0},
        {"below the normal singles", 1e-39, 0x1p-40, false, 0},
        {"not a number", std::nan(""), 0, false, 0},
        {"infinite", HUGE_VAL, 0, false, 0},
    };
    for (const Case& c : cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        float rounded = -7;
        EXPECT_EQ(rounds_to_single(c.x, c.error, rounded), c.yes) << c.what;
        EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID), 0) << c.what;
        if (c.yes) {
            EXPECT_TRUE(test::same_bits(rounded, c.rounded)) << c.what;
        }
    }
    float rounded;
    ASSERT_TRUE(rounds_to_single(-0.0, 0, rounded));
    EXPECT_TRUE(std::signbit(rounded));
}

TEST(RoundsToSingle, AYesHoldsAcrossTheWholeIntervalAndANoHasABoundaryNearby) {
    std::mt19937_64 random(61);
    std::uniform_real_distribution<double> mantissa(1, 2), exponent(-120, 120);
    std::uniform_int_distribution<int> error_exponent(-40, -20);
    int yes = 0, no = 0;
    for (int n = 0; n < 1000000; ++n) {
        double x = std::ldexp(mantissa(random), static_cast<int>(exponent(random)));
        if (n % 2) x = -x;
        if (n % 7 == 0) x = static_cast<float>(x) * (1 + 0x1p-24);  // near a midpoint
        const double error = std::ldexp(1.0, error_exponent(random));
        float rounded;
        if (rounds_to_single(x, error, rounded)) {
            ++yes;
            ASSERT_TRUE(ends_round_alike(x, error)) << n;
            ASSERT_EQ(rounded, static_cast<float>(x)) << n;
        } else {
            ++no;
            // A no is cautious, but no more than four times over (beside a
            // power of two it takes the narrower spacing on both sides).
            int e;
            if (std::frexp(static_cast<float>(x), &e) == 0.5f) continue;
            ASSERT_FALSE(ends_round_alike(x, 4 * error)) << n;
        }
    }
    EXPECT_GT(yes, 100000);
    EXPECT_GT(no, 10000);
}
