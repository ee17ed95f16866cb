// The checked tables of three and four indices: every index is checked against
// its own bounds (failure 9 outside), real indices round to nearest, and each
// index set reaches its own element; a run of cells of a two-index table.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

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
        {"3: a second index past its end does not reach the next row", [&] { ends(1, 0, 4) = 1; },
         9},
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

// Rows of tables kept around steps that write their own row: a step that fails
// stores nothing, whichever way it fails, and run_each does what one trap entry per
// step does. Each case runs the same steps both ways, from the same tables, with a
// handler that answers by a script, and compares the tables, the handler's calls
// and the arithmetic flags left for the statement after the steps.
TEST(KeptRows, StepsRunTogetherDoWhatOneTrapEntryEachDoes) {
    struct Tables {
        platform::Table1<float> curve{0, 9};
        platform::Table1<double> tangent{0, 9};
        platform::Table2<float> pins{9, 4};
        platform::Table4<float> shaking{9, 3, 2, 3};
    };
    // Step r stores r into each table's row r, then fails as the case says: by a
    // flag (division by zero, invalid, overflow), by a thrown failure, or by a row
    // outside the tables (step 10).
    enum How { fine, zero_division, invalid, overflow, thrown };
    struct Case {
        const char* what;
        std::vector<How> how;  // by step 0..9 (steps past the list: fine)
        std::vector<TrapAction> answers;  // the handler's, in order
        int last = 9;
    } cases[] = {
        {"all succeed", {}, {}},
        {"each way of failing, go on",
         {fine, zero_division, fine, invalid, overflow, thrown},
         {TrapAction::Next, TrapAction::Next, TrapAction::Next, TrapAction::Next}},
        {"the first and the last fail",
         {thrown, fine, fine, fine, fine, fine, fine, fine, fine, invalid},
         {TrapAction::Next, TrapAction::Next}},
        {"a retry that fails again",
         {fine, fine, overflow},
         {TrapAction::Retry, TrapAction::Retry, TrapAction::Next}},
        {"two failing steps side by side",
         {fine, invalid, invalid},
         {TrapAction::Next, TrapAction::Retry, TrapAction::Next}},
        {"a row outside the tables", {}, {TrapAction::Next}, 10},
    };
    volatile double zero = 0, big = 1e308;
    auto fill = [](Tables& t) {
        for (int r = 0; r <= 9; ++r) {
            t.curve(r) = -1.5f * r;
            t.tangent(r) = 0.25 * r;
            for (int j = 0; j <= 4; ++j) t.pins(r, j) = 100.0f + r;
            for (int b = 0; b <= 3; ++b)
                for (int a = 0; a <= 2; ++a)
                    for (int h = 0; h <= 3; ++h)
                        t.shaking(r, b, a, h) = float(b * 100 + a * 10 + h);
        }
    };
    for (const Case& c : cases) {
        struct Run {
            Tables t;
            std::vector<std::string> calls;
            int flags_after = 0;
        } one_each, together;
        for (Run* run : {&one_each, &together}) {
            fill(run->t);
            size_t answer = 0;
            Trap trap([&](int code) {
                run->calls.push_back("failure " + std::to_string(code));
                volatile double left = 1 / zero;  // a flag the handler leaves behind
                (void)left;
                return answer < c.answers.size() ? c.answers[answer++] : TrapAction::Next;
            });
            auto step = [&](int r) {
                Tables& t = run->t;
                run->calls.push_back("step " + std::to_string(r));
                t.curve(r) = float(r);
                t.tangent(r) = r;
                t.pins(r, 2) = float(r);
                t.shaking(r, 1, 2, 3) = float(r);
                const How how = r < int(c.how.size()) ? c.how[r] : fine;
                if (how == zero_division) t.curve(r) = float(1 / zero);
                if (how == invalid) t.tangent(r) = std::sqrt(-1 - zero);
                if (how == overflow) t.pins(r, 1) = float(big * 10);
                if (how == thrown) platform::raise_failure(53);
            };
            platform::KeptRows rows(run->t.curve, run->t.tangent, run->t.pins, run->t.shaking);
            if (run == &one_each)
                for (int r = 0; r <= c.last; ++r) trap.run([&] { rows.run(r, [&] { step(r); }); });
            else rows.run_each(trap, 0, c.last, step);
            run->flags_after = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
            std::feclearexcept(FE_ALL_EXCEPT);
        }
        // run_each runs a failing step once more, before its trap entry: the
        // handler's calls are the same, and the steps the same but for that one
        auto only = [](const std::vector<std::string>& calls, const char* kind) {
            std::vector<std::string> f;
            for (const std::string& s : calls)
                if (s.rfind(kind, 0) == 0) f.push_back(s);
            return f;
        };
        EXPECT_EQ(only(together.calls, "failure"), only(one_each.calls, "failure")) << c.what;
        int failing_steps = 0;  // a row outside the tables fails before its step runs
        for (How how : c.how) failing_steps += how != fine;
        EXPECT_EQ(only(together.calls, "step").size(),
                  only(one_each.calls, "step").size() + failing_steps)
            << c.what;
        EXPECT_EQ(together.flags_after, one_each.flags_after) << c.what;
        for (int r = 0; r <= 9; ++r) {
            EXPECT_EQ(together.t.curve(r), one_each.t.curve(r)) << c.what << " row " << r;
            EXPECT_EQ(together.t.tangent(r), one_each.t.tangent(r)) << c.what << " row " << r;
            for (int j = 0; j <= 4; ++j)
                EXPECT_EQ(together.t.pins(r, j), one_each.t.pins(r, j)) << c.what << " row " << r;
            for (int b = 0; b <= 3; ++b)
                for (int a = 0; a <= 2; ++a)
                    for (int h = 0; h <= 3; ++h)
                        EXPECT_EQ(together.t.shaking(r, b, a, h), one_each.t.shaking(r, b, a, h))
                            << c.what << " row " << r;
        }
        // a failed step's row is as it was before the steps; a good one holds its number
        for (int r = 0; r <= 9; ++r) {
            const How how = r < int(c.how.size()) ? c.how[r] : fine;
            EXPECT_EQ(one_each.t.curve(r), how == fine ? float(r) : -1.5f * r)
                << c.what << " row " << r;
        }
    }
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
        {"to the last column", 3, 3, 0},      {"past the last column", 3, 4, 9},
        {"before the first column", 3, 0, 9}, {"below the last row", 4, 1, 9},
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
