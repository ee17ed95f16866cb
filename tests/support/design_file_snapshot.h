// For tests of design files written and read back: every item a file keeps, as
// texts and as numbers, and the check that two such snapshots agree. Used by the
// linkage programs' design-file tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace test {

struct Snapshot {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, float>> numbers;
};

// Same texts; numbers equal to the 7 digits the file keeps.
inline void expect_same(const Snapshot& a, const Snapshot& b) {
    ASSERT_EQ(a.texts.size(), b.texts.size());
    for (size_t i = 0; i < a.texts.size(); ++i) EXPECT_EQ(a.texts[i], b.texts[i]);
    for (size_t i = 0; i < a.numbers.size(); ++i)
        EXPECT_NEAR(a.numbers[i].second, b.numbers[i].second,
                    1e-6 * std::max(1.0f, std::abs(a.numbers[i].second)))
            << a.numbers[i].first << " " << i;
}

}  // namespace test
