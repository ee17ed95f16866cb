// The checked tables of three and four indices: every index is checked against
// its own bounds (failure 9 outside), real indices round to nearest, and each
// index set reaches its own element; a run of cells of a two-index table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/failure.h"
#include "platform/table.h"

using platform::Trap;
using platform::TrapAction;

namespace {

// The failure number a table access raises (0 when none).
int failure_of(const std::function<void()>& access) {
    int got = 0;
    Trap trap([&](int code) {
        got = code;
        return TrapAction::Next;
    });
    trap.run(access);
    return got;
}

TEST(Table3And4, IndexOutOfRangeIsFailure9) {
    // The cam's segment end values: segment 0..8, end 0..2, quantity 0..3.
    platform::Table3<float> ends(8, 2, 3);
    // The engine's shaking table: step 0..240, bank 0..3, axis 0..2, harmonic 0..3,
    // and a table with lower bounds of its own.
    platform::Table4<float> shaking(240, 3, 2, 3);
    platform::Table4<float> from_one(2, 2, 2, 2, 1, 1, 1, 1);
    struct Case {
        const char* what;
        std::function<void()> access;
        int code;
    } cases[] = {
        {"3: corners", [&] { ends(0, 0, 0) = ends(8, 2, 3) = 1; }, 0},
        {"3: first index past", [&] { ends(9, 0, 0) = 1; }, 9},
        {"3: second index past", [&] { ends(0, 3, 0) = 1; }, 9},
        {"3: third index past", [&] { ends(0, 0, 4) = 1; }, 9},
        {"3: negative", [&] { ends(0, -1, 0) = 1; }, 9},
        {"3: a second index past its end does not reach the next row", [&] { ends(1, 0, 4) = 1; }, 9},
        {"3: real rounds into range", [&] { ends(7.6f, 1.4, 2) = 1; }, 0},
        {"3: real rounds out of range", [&] { ends(8.6, 0, 0) = 1; }, 9},
        {"3: not a number", [&] { ends(std::nan(""), 0, 0) = 1; }, 6},
        {"3: unsigned index too large for an int", [&] { ends(size_t(1) << 32, 0u, 0u) = 1; }, 9},
        {"4: corners", [&] { shaking(0, 0, 0, 0) = shaking(240, 3, 2, 3) = 1; }, 0},
        {"4: step past", [&] { shaking(241, 0, 0, 0) = 1; }, 9},
        {"4: bank past", [&] { shaking(0, 4, 0, 0) = 1; }, 9},
        {"4: axis past", [&] { shaking(0, 0, 3, 0) = 1; }, 9},
        {"4: harmonic past", [&] { shaking(0, 0, 0, 4) = 1; }, 9},
        {"4: harmonic negative", [&] { shaking(10, 1, 1, -1) = 1; }, 9},
        {"4: lower bounds 1: inside", [&] { from_one(1, 2, 1, 2) = 1; }, 0},
        {"4: lower bounds 1: index 0", [&] { from_one(1, 1, 0, 1) = 1; }, 9},
        {"4: lower bounds 1: index 3", [&] { from_one(3, 1, 1, 1) = 1; }, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(failure_of(c.access), c.code) << c.what;
}

// Every index set reaches an element of its own: writing each element its own
// number and reading them all back finds each number once.
TEST(Table3And4, EachIndexSetHasItsOwnElement) {
    platform::Table3<int> t3(2, 3, 4, 1, 0, -1);
    platform::Table4<int> t4(2, 1, 3, 2);
    int n = 0;
    for (int a = 1; a <= 2; ++a)
        for (int b = 0; b <= 3; ++b)
            for (int c = -1; c <= 4; ++c) t3(a, b, c) = ++n;
    n = 0;
    for (int a = 1; a <= 2; ++a)
        for (int b = 0; b <= 3; ++b)
            for (int c = -1; c <= 4; ++c) EXPECT_EQ(t3(a, b, c), ++n);
    n = 0;
    for (int a = 0; a <= 2; ++a)
        for (int b = 0; b <= 1; ++b)
            for (int c = 0; c <= 3; ++c)
                for (int d = 0; d <= 2; ++d) t4(a, b, c, d) = ++n;
    n = 0;
    for (int a = 0; a <= 2; ++a)
        for (int b = 0; b <= 1; ++b)
            for (int c = 0; c <= 3; ++c)
                for (int d = 0; d <= 2; ++d) EXPECT_EQ(t4(a, b, c, d), ++n);
    t4.fill(5);
    EXPECT_EQ(t4(2, 1, 3, 2), 5);
    const auto& read_only = t3;
    EXPECT_EQ(read_only(2.0f, 3, 4.0), 2 * 4 * 6);
}

// A run of cells stored or read at once is its own row's columns; a run that
// leaves the row, or a row outside the table, is failure 9 before any cell
// changes.
TEST(Table2, ARunOfCellsIsStoredWholeOrNotAtAll) {
    platform::Table2<float> t(3, 5, 1, 1);  // rows 1..3, columns 1..5
    const float run[] = {1, 2, 3};
    t.set_cells(2, 2, run);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(t(2, c), c >= 2 && c <= 4 ? c - 1 : 0) << c;
    EXPECT_EQ(t(1, 2), 0);
    EXPECT_EQ(t(3, 2), 0);
    float read[4] = {-1, -1, -1, -1};
    t.get_cells(2, 1, read);
    EXPECT_EQ(read[0], 0);
    EXPECT_EQ(read[1], 1);
    EXPECT_EQ(read[3], 3);
    EXPECT_EQ(failure_of([&] { t.get_cells(2, 3, read); }), 9);  // columns 3..6
    struct Case {
        const char* what;
        int row, column;
        int code;
    };
    const Case cases[] = {
        {"to the last column", 3, 3, 0},
        {"past the last column", 3, 4, 9},
        {"before the first column", 3, 0, 9},
        {"below the last row", 4, 1, 9},
        {"above the first row", 0, 1, 9},
    };
    const float others[] = {7, 8, 9};
    for (const Case& c : cases) {
        platform::Table2<float> before = t;
        EXPECT_EQ(failure_of([&] { t.set_cells(c.row, c.column, others); }), c.code) << c.what;
        if (c.code != 0) {
            for (int r = 1; r <= 3; ++r)
                for (int col = 1; col <= 5; ++col) EXPECT_EQ(t(r, col), before(r, col)) << c.what;
        } else {
            EXPECT_EQ(t(3, 5), 9) << c.what;
        }
    }
}

}  // namespace
