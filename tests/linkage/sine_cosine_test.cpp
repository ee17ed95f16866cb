// The sine and cosine worked out together give the bits of the C library's sin
// and cos of the same angle: small and large angles, single-precision ones (the
// programs' stored angles) and the edges (zeros, a half turn, the largest finite
// values, infinities and NaN).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "linkage/sine_cosine.h"
#include "support/same_bits.h"

using test::same_bits;

namespace {


// Called through pointers, so that the compiler cannot turn the pair of calls
// into one of sincos.
double (*volatile library_sin)(double) = std::sin;
double (*volatile library_cos)(double) = std::cos;

void expect_library_bits(double x) {
    const mech::SineCosine e = mech::sine_cosine(x);
    ASSERT_TRUE(same_bits(e.sin, library_sin(x))) << x;
    ASSERT_TRUE(same_bits(e.cos, library_cos(x))) << x;
}

}  // namespace

TEST(SineCosine, IsTheLibrarysSineAndCosineToTheLastBit) {
    const double inf = std::numeric_limits<double>::infinity();
    const double edges[] = {0.0,
                            -0.0,
                            3.14159265358979323846,
                            -1.5707963267948966,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            1e22,
                            inf,
                            -inf,
                            std::numeric_limits<double>::quiet_NaN()};
    for (double x : edges) expect_library_bits(x);
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> near(-7, 7), far(-1e6, 1e6);
    for (int n = 0; n < 1000000; ++n) {
        const double x = n % 3 == 0   ? far(random)
                         : n % 3 == 1 ? static_cast<float>(near(random))
                                      : near(random);
        expect_library_bits(x);
    }
}
