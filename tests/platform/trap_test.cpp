// Failures and traps: retry, go on after, return to the main menu from deep in
// the calls, the arithmetic checks, checked table indices and the failure texts.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/failure.h"
#include "platform/table.h"

namespace {

using platform::Failure;
using platform::Trap;
using platform::TrapAction;

volatile double zero = 0.0, minus_one = -1.0, two = 2.0, huge = 1e308, tiny = 1e-308;

TEST(Trap, RetryRunsTheStatementAgain) {
    int attempts = 0, handled = 0;
    Trap trap([&](int code) {
        EXPECT_EQ(code, 53);
        ++handled;
        return TrapAction::Retry;
    });
    trap.run([&] {
        if (++attempts < 3) platform::raise_failure(53);
    });
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(handled, 2);
}

TEST(Trap, NextLeavesAnAssignedVariableAsItWas) {
    std::vector<int> codes;
    Trap trap([&](int code) {
        codes.push_back(code);
        return TrapAction::Next;
    });
    float x = 5;
    trap.assign(x, [] { return 1.0 / zero; });
    EXPECT_EQ(x, 5);
    trap.assign(x, [] { return std::sqrt(minus_one); });
    EXPECT_EQ(x, 5);
    trap.assign(x, [] { return 2.5; });
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(codes, (std::vector<int>{11, 5}));
}

// A value that is not finite is never stored, even when no flag says so (a
// result made from an infinity already there): it is the statement's failure 6.
TEST(Trap, AResultThatIsNotFiniteIsAFailureAndIsNotStored) {
    volatile float infinite = std::numeric_limits<float>::infinity();
    std::vector<int> codes;
    Trap trap([&](int code) {
        codes.push_back(code);
        return TrapAction::Next;
    });
    float x = 5;
    trap.assign(x, [&] { return infinite + 1.0f; });
    EXPECT_EQ(x, 5);
    float a = 1, b = 2;
    trap.run([&] {
        const float first = 3, second = infinite - 1.0f;
        platform::check_results(first, second);
        a = first;
        b = second;
    });
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    trap.run([&] { platform::check_results(1.0, -2.5f, 0.0); });
    EXPECT_EQ(codes, (std::vector<int>{6, 6}));
}

// A statement that writes its targets as it goes: a failure puts them back before
// the handler, so "go on" finds them as they were and a retry starts from them;
// a statement that succeeds keeps what it wrote.
TEST(Trap, RunKeepingPutsTheTargetsBackWhenTheStatementFails) {
    platform::Table1<float> row(0, 2);
    row(1) = 7;
    float total = 10;
    int attempts = 0;
    std::vector<float> seen_by_handler;
    TrapAction answer = TrapAction::Next;
    Trap trap([&](int code) {
        EXPECT_EQ(code, 6);
        seen_by_handler.push_back(total);
        return answer;
    });
    auto step = [&] {
        ++attempts;
        total += 1;
        row(1) = static_cast<float>(row(1) * huge);  // too large for a single: 6 at the end
    };
    trap.run_keeping(step, row, total);
    EXPECT_EQ(row(1), 7);
    EXPECT_EQ(total, 10);
    EXPECT_EQ(seen_by_handler, (std::vector<float>{10}));

    attempts = 0;
    answer = TrapAction::Retry;
    trap.run_keeping(
        [&] {
            ++attempts;
            total += 1;
            if (attempts == 1) row(1) = static_cast<float>(row(1) * huge);
            else row(1) = 8;
        },
        row, total);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(total, 11) << "the retry starts from the value before the statement";
    EXPECT_EQ(row(1), 8);

    Trap to_menu([](int) -> TrapAction { throw platform::ReturnToMainMenu{}; });
    EXPECT_THROW(to_menu.run_keeping(step, row, total), platform::ReturnToMainMenu);
    EXPECT_EQ(row(1), 8);
    EXPECT_EQ(total, 11);
}

TEST(Trap, ReturnToMainMenuUnwindsFromThreeCallsDeep) {
    Trap trap([](int) -> TrapAction { throw platform::ReturnToMainMenu{}; });
    std::vector<std::string> done;
    auto level3 = [&] {
        trap.run([] { platform::raise_failure(62); });
        done.push_back("after level 3 statement");
    };
    auto level2 = [&] {
        level3();
        done.push_back("after level 3");
    };
    auto level1 = [&] {
        level2();
        done.push_back("after level 2");
    };
    int passes = 0;
    for (bool again = true; again && passes < 5;) {  // the program's main loop
        ++passes;
        try {
            if (passes == 1) level1();
            again = false;
        } catch (const platform::ReturnToMainMenu&) {
            done.push_back("main menu");
        }
    }
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(done, (std::vector<std::string>{"main menu"}));
}

TEST(Trap, ArithmeticFailuresAreCaught) {
    struct Case {
        const char* what;
        double (*compute)();
        int code;
    } cases[] = {
        {"division by zero", [] { return 1.0 / zero; }, 11},
        {"square root of a negative", [] { return std::sqrt(minus_one); }, 5},
        {"arc cosine out of range", [] { return std::acos(two); }, 5},
        {"overflow", [] { return huge * 10.0; }, 6},
        {"overflow on storing as single", [] { return double(float(huge)); }, 6},
    };
    for (const Case& c : cases) {
        int got = 0;
        Trap trap([&](int code) {
            got = code;
            return TrapAction::Next;
        });
        double r = 0;
        trap.run([&] { r = c.compute(); });
        EXPECT_EQ(got, c.code) << c.what;
    }
}

TEST(Trap, InexactAndUnderflowAreNoFailures) {
    int handled = 0;
    Trap trap([&](int) {
        ++handled;
        return TrapAction::Next;
    });
    double r = 0;
    trap.run([&] { r = 1.0 / 3.0 + tiny / 1e10; });
    EXPECT_EQ(handled, 0);
    EXPECT_GT(r, 0.33);
}

// A flag left set before a guarded statement is not the statement's failure; the
// same flag raised again inside it is.
TEST(Trap, FlagsLeftBeforeTheStatementDoNotCount) {
    struct Case {
        const char* what;
        double (*before)();
        double (*inside)();
        int code;  // 0: no failure
    } cases[] = {
        {"division by zero before", [] { return 1.0 / zero; }, [] { return 2.0; }, 0},
        {"invalid before", [] { return std::sqrt(minus_one); }, [] { return 2.0; }, 0},
        {"overflow before", [] { return huge * 10.0; }, [] { return 2.0; }, 0},
        {"inexact and underflow before", [] { return tiny / 1e10 + 1.0 / 3.0; }, [] { return 2.0; },
         0},
        {"division by zero before and inside", [] { return 1.0 / zero; }, [] { return 1.0 / zero; },
         11},
        {"invalid before and inside", [] { return std::acos(two); },
         [] { return std::sqrt(minus_one); }, 5},
        {"overflow before and inside", [] { return huge * 10.0; }, [] { return huge * 10.0; }, 6},
        {"invalid before, division inside", [] { return std::sqrt(minus_one); },
         [] { return 1.0 / zero; }, 11},
        {"nothing before, overflow inside", [] { return 2.0; }, [] { return huge * 10.0; }, 6},
    };
    for (const Case& c : cases) {
        std::vector<int> codes;
        Trap trap([&](int code) {
            codes.push_back(code);
            return TrapAction::Next;
        });
        volatile double junk = c.before();  // outside any guard
        (void)junk;
        trap.run([&] { junk = c.inside(); });
        trap.run([] {});  // what the statement raised is no part of the next one
        EXPECT_EQ(codes, c.code ? std::vector<int>{c.code} : std::vector<int>{}) << c.what;
    }
}

TEST(Trap, WithoutAHandlerTheFailurePropagates) {
    Trap trap;
    try {
        trap.run([] { platform::raise_failure(57); });
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code, 57);
    }
    EXPECT_THROW(trap.run([] {
        volatile double r = 1.0 / zero;
        (void)r;
    }),
                 Failure);
}

// A statement tried once without a handler: a failure it raises is kept from
// everyone and makes the answer false, whatever it stored before failing stays
// as it is (the caller runs the work again under its trap); leaving for the main
// menu is no failure and goes on up. The statement runs under a guarded-statement
// number of its own, so a file write after it is no part of it.
TEST(Attempt, AFailureIsNotReportedAndTheAnswerIsFalse) {
    struct Case {
        const char* what;
        void (*statement)(int& stored);
        bool done;
        int stored;
    } cases[] = {
        {"a statement that succeeds", [](int& s) { s = 1; }, true, 1},
        {"a failure raised after a store",
         [](int& s) {
             s = 2;
             platform::raise_failure(53);
         },
         false, 2},
        {"a row outside its table",
         [](int& s) {
             platform::Table1<float> t(0, 3);
             t(4) = 1;
             s = 3;
         },
         false, 0},
        {"flags it does not test are left to the caller",
         [](int& s) {
             volatile double r = 1.0 / zero;
             (void)r;
             s = 4;
         },
         true, 4},
    };
    for (const Case& c : cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        int stored = 0;
        const unsigned long before = platform::guarded_statement();
        unsigned long during = 0;
        const bool done = platform::attempt([&] {
            during = platform::guarded_statement();
            c.statement(stored);
        });
        EXPECT_EQ(done, c.done) << c.what;
        EXPECT_EQ(stored, c.stored) << c.what;
        EXPECT_NE(during, before) << c.what;
        EXPECT_NE(platform::guarded_statement(), during) << c.what;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_THROW(platform::attempt([] { throw platform::ReturnToMainMenu{}; }),
                 platform::ReturnToMainMenu);
}

TEST(Trap, IndexOutOfRangeIsFailure9) {
    platform::Table1<float> t1(0, 180);
    platform::Table2<float> t2(2, 3, 1, 1);  // rows 1..2, columns 1..3
    struct Case {
        const char* what;
        std::function<void()> access;
        int code;  // 0: no failure
    } cases[] = {
        {"first row", [&] { t1(0) = 1; }, 0},
        {"last row", [&] { t1(180) = 1; }, 0},
        {"past the end", [&] { t1(181) = 1; }, 9},
        {"negative", [&] { t1(-1) = 1; }, 9},
        {"real index rounds down into range", [&] { t1(180.4) = 1; }, 0},
        {"real index rounds up out of range", [&] { t1(180.6) = 1; }, 9},
        {"not a number is an overflow", [&] { t1(std::nan("")) = 1; }, 6},
        {"2-d inside", [&] { t2(2, 3) = 1; }, 0},
        {"2-d row below", [&] { t2(0, 1) = 1; }, 9},
        {"2-d column past", [&] { t2(1, 4) = 1; }, 9},
    };
    for (const Case& c : cases) {
        int got = 0;
        Trap trap([&](int code) {
            got = code;
            return TrapAction::Next;
        });
        trap.run(c.access);
        EXPECT_EQ(got, c.code) << c.what;
    }
}

TEST(FailureText, KnownUnknownAndOwnTexts) {
    EXPECT_EQ(platform::failure_text(11), "Division by Zero");
    EXPECT_EQ(platform::failure_text(5), "Illegal Function Call");
    EXPECT_EQ(platform::failure_text(62), "Input past end of file");
    EXPECT_EQ(platform::failure_text(76), "Path not found");
    for (int code : {3, 4, 19, 20, 39, 50, 56}) {
        EXPECT_NE(platform::failure_text(code), "Unknown error") << code;
        EXPECT_FALSE(platform::failure_text(code).empty()) << code;
    }
    for (int code : {0, 1, 8, 38, 77, 255, -1})
        EXPECT_EQ(platform::failure_text(code), "Unknown error") << code;
}

}  // namespace
