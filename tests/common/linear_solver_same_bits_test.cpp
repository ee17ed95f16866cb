// The linear-equation solver against its earlier form, kept here as it was when
// it eliminated in the checked tables themselves: over random systems of 1 to
// 25 unknowns and none (sparse, dense, singular, with zero columns) the flag, the
// solution and the reduced entries left in A are the same to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>

#include "common/numeric.h"
#include "support/same_bits.h"

using test::same_bits;

namespace {

namespace earlier {

using platform::Table1;
using platform::Table2;

int pivot_row(int n, int k, const Table2<double>& a) {
    double big = 0;
    int p = 0;
    for (int i = k; i <= n; ++i) {
        if (std::fabs(a(i, k)) > big) {
            big = std::fabs(a(i, k));
            p = i;
        }
    }
    return p;
}

void exchange_rows(int n, int k, int p, Table2<double>& a, Table1<double>& b) {
    if (p == k) return;
    for (int j = k; j <= n; ++j) std::swap(a(k, j), a(p, j));
    std::swap(b(k), b(p));
}

void eliminate_below(int n, int k, Table2<double>& a, Table1<double>& b) {
    for (int i = k + 1; i <= n; ++i) {
        for (int j = k + 1; j <= n; ++j) a(i, j) = a(k, j) * a(i, k) / a(k, k) - a(i, j);
        b(i) = b(k) * a(i, k) / a(k, k) - b(i);
    }
}

void solve_linear_system(int n, Table2<double>& a, Table1<double>& b, float& flag) {
    flag = 1;
    for (int k = 1; k <= n - 1; ++k) {
        int p = pivot_row(n, k, a);
        if (p == 0) {
            flag = static_cast<float>(k);
            return;
        }
        exchange_rows(n, k, p, a, b);
        eliminate_below(n, k, a, b);
    }
    if (a(n, n) == 0) {
        flag = static_cast<float>(n);
        return;
    }
    b(n) = b(n) / a(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double s = b(i);
        for (int j = i + 1; j <= n; ++j) s -= a(i, j) * b(j);
        b(i) = s / a(i, i);
    }
    flag = 0;
}

}  // namespace earlier


}  // namespace

TEST(LinearSolver, EveryResultIsTheEarlierSolversToTheLastBit) {
    std::mt19937_64 random(2029);
    std::uniform_real_distribution<double> entry(-100, 100);
    std::uniform_int_distribution<int> unknowns(1, 12), pick(0, 9);
    long values = 0;
    int singular = 0;
    for (int system = 0; system < 12000; ++system) {
        // The programs' sizes (3, 4, 9, up to 18), now and then a larger one or none.
        const int n = system % 50 == 0    ? 25
                      : system % 7 == 0   ? 18
                      : system % 997 == 1 ? 0
                                          : unknowns(random);
        const int size = n + 1;
        platform::Table2<double> a(size, size), a_earlier(size, size);
        platform::Table1<double> b(0, size), b_earlier(0, size);
        const int zeros = pick(random);  // in tenths: from full to mostly empty
        for (int i = 0; i <= size; ++i) {
            for (int j = 0; j <= size; ++j) {
                double v = pick(random) < zeros ? 0.0 : entry(random);
                if (pick(random) == 0) v = -v * 0.0;  // zeros of either sign
                a(i, j) = a_earlier(i, j) = v;
            }
            b(i) = b_earlier(i) = entry(random);
        }
        if (n > 1 && pick(random) == 0) {  // two equal rows: singular
            for (int j = 1; j <= n; ++j) a(2, j) = a_earlier(2, j) = a(1, j);
        }
        float flag = -1, flag_earlier = -1;
        mech::solve_linear_system(n, a, b, flag);
        earlier::solve_linear_system(n, a_earlier, b_earlier, flag_earlier);
        ASSERT_EQ(flag, flag_earlier) << "system " << system;
        if (flag != 0) ++singular;
        for (int i = 0; i <= size; ++i) {
            ASSERT_TRUE(same_bits(b(i), b_earlier(i))) << "system " << system << " b " << i;
            for (int j = 0; j <= size; ++j)
                ASSERT_TRUE(same_bits(a(i, j), a_earlier(i, j)))
                    << "system " << system << " a " << i << "," << j;
            values += size + 2;
        }
    }
    EXPECT_GT(values, 300000);
    EXPECT_GT(singular, 100);
}
