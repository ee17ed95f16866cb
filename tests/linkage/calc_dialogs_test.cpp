// The shared calculation dialogs: defaults kept on empty answers, the range step
// counts against the point limit, the time-step check, the assembly and mode
// menus, and the zeroing of a step whose links cannot connect.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "platform/failure.h"
#include "support/scripted_pc.h"

namespace {

// The expected radians are divided in double by this value and then narrowed to float. The tests
// compare them with EXPECT_EQ, so a constant with more digits could round to a different float and
// fail.
constexpr double degrees_per_radian = 57.29577951;

// Clears the shared linkage trap before each test, because a handler left by an earlier one would
// answer this test's failures. GoogleTest builds a new fixture per test, so the scripted machine
// also starts fresh.
class CalcDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        mech::linkage_trap().remove();
        // The same 180 is passed to the range dialogs below and spelled out in too_many, so the
        // three have to change together.
        mech::shared_point_limit = 180;
    }
    // Counts how often the text occurs in the transcript, 0 if it is absent. The search resumes
    // one character after each hit, so overlapping matches would count too.
    int count(const std::string& text) const {
        const std::string all = pc.transcript();
        int n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    }
    ScriptedPc pc;
};

// Matched as a whole, including the two blanks on either side of the number.
const char* const too_many =
    "Your Angle steps are too small - Have >  180  Points - Increase Delta Theta";
const char* const no_angle_step =
    "No step of this range lies between the initial and the final angle";
const char* const no_time_step =
    "No step of this range lies between the initial and the final time";

}  // namespace

// The typed lines answer start, final and step in that order, and an empty line keeps the default.
// A refusal takes one key, the x, and then all three prompts come again with the refused answers
// as defaults. So in the second case 360 / 1 = 360 steps is refused, two empty lines keep 0 and
// 360, and the new step 3 gives 120.
TEST_F(CalcDialogs, CrankAngleRangeStepCounts) {
    struct Case {
        const char* keys;
        const char *start, *final_angle, *step;
        // Steps, not positions: 0 to 360 by 2 gives 180, and a range of 0 steps is still accepted
        // as a single position.
        float step_count;
        int refusals, no_step_refusals;
    };
    // The sign of (final - start) / step decides between the last cases: 90 to 86 by 10 is -0.4
    // and rounds to 0, which passes, while 25 to 9.5 by 10 is -1.55 and is refused. Changing only
    // the final angle to 45 then gives 20 / 10 = 2.
    const Case cases[] = {
        {"0\n360\n2\n", "0", "360", "2", 180, 0, 0},  // the limit itself is allowed
        {"0\n360\n1\nx\n\n3\n", "0", "360", "3", 120, 1, 0},  // 360 steps: refused, asked again
        {"\n\n\n", "29", "75", "2", 23, 0, 0},  // kept texts, radians recomputed
        {"90\n0\n-10\n", "90", "0", "-10", 9, 0, 0},  // a falling range by a falling step
        {"90\n86\n10\n", "90", "86", "10", 0, 0, 0},  // under half a step back: one step
        // no step between the initial and the final angle: refused, asked again
        {"90\n0\n10\nx\n\n-10\n", "90", "0", "-10", 9, 0, 1},
        {"0\n360\n-5\nx\n\n5\n", "0", "360", "5", 72, 0, 1},
        {"25\n9.5\n10\nx\n45\n\n", "25", "45", "10", 2, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The cases share one machine, so the screens of the previous case are dropped to keep the
        // refusal counts separate.
        pc.presenter().screens.clear();
        std::string start = "29", final_angle = "75", step = "2";
        float rs = 0, rf = 0, rd = 0, n = 0;
        pc.type(c.keys);
        mech::enter_crank_angle_range(180, rs, start, rf, final_angle, rd, step, n);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(final_angle, c.final_angle);
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(n, c.step_count);
        EXPECT_EQ(rs, static_cast<float>(std::atof(c.start) / degrees_per_radian));
        EXPECT_EQ(rd, static_cast<float>(std::atof(c.step) / degrees_per_radian));
        EXPECT_EQ(count(too_many), c.refusals);
        EXPECT_EQ(count(no_angle_step), c.no_step_refusals);
        // No key may remain: a prompt or key wait that was skipped would leave some of the script
        // unread.
        EXPECT_FALSE(pc.keys_left());
    }
}

// A range with no step is refused on a line of its own, with a key to go on,
// before the caller's step count is touched; the dialog then starts again.
TEST_F(CalcDialogs, ARangeWithNoStepIsRefusedOnItsOwnLine) {
    // 0 to 360 by -5 comes to -72 steps. The three empty lines keep these defaults and leave no
    // key for the refusal, so the dialog stops there with its message still on the screen. The 7
    // in n is a marker that must survive.
    std::string start = "0", final_angle = "360", step = "-5";
    float rs = 0, rf = 0, rd = 0, n = 7;
    pc.type("\n\n\n");
    EXPECT_THROW(mech::enter_crank_angle_range(180, rs, start, rf, final_angle, rd, step, n),
                 platform::InputEnded);  // the keys end at the refusal's key
    EXPECT_EQ(n, 7);
    EXPECT_EQ(pc.row(20), "                   Delta Theta Step Size (Degrees) ?");
    EXPECT_EQ(pc.row(21), "");
    EXPECT_EQ(pc.row(22), no_angle_step);
    EXPECT_EQ(pc.row(24), "                    Press Any Key to Continue");

    // The same check for time: 1 to 0 by .1 comes to -10 steps.
    float start_time = 1, finish = 0, time_step = 0.1f;
    std::string a = "a", b = "b", c = "c";
    pc.type("\n\n\n");
    EXPECT_THROW(mech::enter_time_range(180, start_time, finish, time_step, a, b, c, n),
                 platform::InputEnded);
    EXPECT_EQ(n, 7);
    // The value texts are still the caller's own when the range is refused.
    EXPECT_EQ(a, "a");
    // The newlines on both sides require the message to fill a line by itself.
    EXPECT_NE(pc.screen().find(std::string("\n") + no_time_step + "\n"), std::string::npos);
}

// With no trap installed, the failed division reaches the caller as a platform::Failure, and the
// step count keeps its old value.
TEST_F(CalcDialogs, CrankAngleStepOfZeroDividesByZero) {
    std::string start = "0", final_angle = "360", step = "0";
    float rs = 0, rf = 0, rd = 0, n = 7;
    pc.type("\n\n\n");
    try {
        mech::enter_crank_angle_range(180, rs, start, rf, final_angle, rd, step, n);
        ADD_FAILURE() << "no failure";
    } catch (const platform::Failure& f) {
        EXPECT_EQ(f.code, 11);
    }
    EXPECT_EQ(n, 7);
}

// The step count is the caller's count of stored results: a range left through the
// trap, or one whose count failed to compute, never changes it.
TEST_F(CalcDialogs, CrankAngleStepCountKeptWhenTheRangeFails) {
    // The first row fails at once, since 1e39 is beyond the largest float, about 3.4e38, and Next
    // lets the dialog return normally. The second is first refused for 360 steps, then fails on a
    // step of 0, where the handler throws before its answer is used.
    struct Case {
        const char* keys;
        platform::TrapAction answer;  // or nothing: back to the main menu
        bool to_main_menu;
    };
    const Case cases[] = {
        {"0\n1e39\n1\n", platform::TrapAction::Next, false},  // the count overflows
        {"0\n360\n1\nx\n\n0\n", platform::TrapAction::Next, true},  // refused, then 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The handler refers to this test's cases while the trap is shared, so it is removed after
        // the loop. If an unexpected exception skips that removal, the next SetUp does it.
        mech::linkage_trap().install([&](int) -> platform::TrapAction {
            if (c.to_main_menu) throw platform::ReturnToMainMenu{};
            return c.answer;
        });
        std::string start = "0", final_angle = "360", step = "10";
        float rs = 0, rf = 0, rd = 0, n = 7;
        pc.type(c.keys);
        try {
            mech::enter_crank_angle_range(180, rs, start, rf, final_angle, rd, step, n);
            EXPECT_FALSE(c.to_main_menu);
        } catch (const platform::ReturnToMainMenu&) {
            EXPECT_TRUE(c.to_main_menu);
        }
        EXPECT_EQ(n, 7);
        EXPECT_FALSE(pc.keys_left());
    }
    mech::linkage_trap().remove();
}

// Here the numbers are the defaults and the texts are results: they start empty and come back with
// a leading blank for the sign and no zero before the decimal point.
TEST_F(CalcDialogs, TimeRange) {
    std::string a, b, c;
    float start = 0, finish = 1, step = 0.1f, n = 0;
    pc.type("\n\n\n");
    mech::enter_time_range(180, start, finish, step, a, b, c, n);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(a, " 0");
    EXPECT_EQ(b, " 1");
    EXPECT_EQ(c, " .1");
}

TEST_F(CalcDialogs, TimeStepOutOfRangeIsAskedAgain) {
    for (const char* bad : {"0", "-0.1", "1001"}) {
        SCOPED_TRACE(bad);
        pc.presenter().screens.clear();
        std::string a, b, c;
        // The script has no key press and no new start or finish after the bad value: unlike a
        // refused range, only the time step is asked again. Then 5 / .5 gives 10 steps.
        float start = 0, finish = 5, step = 0.05f, n = 0;
        // After the refusal the step is reset to 500, which the next prompt shows.
        pc.type(std::string("\n\n") + bad + "\n.5\n");
        mech::enter_time_range(180, start, finish, step, a, b, c, n);
        EXPECT_NE(pc.transcript().find(" Delta Time cannot be zero! Enter again."),
                  std::string::npos);
        EXPECT_NE(pc.transcript().find("<Return> Accepts Value of   500"), std::string::npos);
        EXPECT_EQ(step, 0.5f);
        EXPECT_EQ(n, 10);
    }
}

TEST_F(CalcDialogs, TimeRangeWithNoStepIsAskedAgain) {
    std::string a, b, c;
    float start = 1, finish = 0, step = 0.1f, n = 0;
    pc.type("\n\n\nx0\n1\n\n");  // 1 to 0 by .1: refused; then 0 to 1
    mech::enter_time_range(180, start, finish, step, a, b, c, n);
    EXPECT_EQ(count(no_time_step), 1);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(a, " 0");
    EXPECT_FALSE(pc.keys_left());
}

// 5 / .01 is 500 steps, over the limit. After the key, start and finish are kept and .05 brings
// the count down to 100.
TEST_F(CalcDialogs, TimeRangeWithTooManyPoints) {
    std::string a, b, c;
    float start = 0, finish = 5, step = 0.01f, n = 0;
    pc.type("\n\n\nx\n\n.05\n");
    mech::enter_time_range(180, start, finish, step, a, b, c, n);
    EXPECT_GE(count(too_many), 1);
    EXPECT_EQ(n, 100);
    EXPECT_FALSE(pc.keys_left());
}

TEST_F(CalcDialogs, AssemblyMode) {
    struct Case {
        float code;
        const char* keys;
        float new_code, sign;
        const char* text;
    };
    // The sign is -1 for code 1 and +1 for the other accepted codes. A typed 1.5 lies in the
    // range, so it is kept unrounded and counts as CROSSED.
    const Case cases[] =
        {
            {0, "\n", 1, -1, "OPEN"},  // an unknown code becomes OPEN
            {2, "\n", 2, 1, "CROSSED"},     {1, "2\n", 2, 1, "CROSSED"},
            {2, "1\n", 1, -1, "OPEN"},      {1, "1.5\n", 1.5f, 1, "CROSSED"},
            {1, "3\n2\n", 2, 1, "CROSSED"},  // out of range: asked again without a word
        };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        float code = c.code, sign = 0;
        std::string text;
        pc.type(c.keys);
        mech::choose_assembly_mode(code, sign, text, -2);
        EXPECT_EQ(code, c.new_code);
        EXPECT_EQ(sign, c.sign);
        EXPECT_EQ(text, c.text);
        EXPECT_FALSE(pc.keys_left());
    }
    // The screens are not cleared between these cases, so this covers all of them together.
    EXPECT_EQ(count("Improper Response"), 0);
    EXPECT_NE(pc.transcript().find("           <Return> Accepts Value of   1   - ( OPEN )"),
              std::string::npos);
}

TEST_F(CalcDialogs, CalculationMode) {
    struct Case {
        float mode;
        const char* keys;
        float result;
        int improper;
    };
    // Both a number off the menu and plain text are refused with a message and a key wait. After
    // the x, "4" is followed by a valid 2, while "abc" is followed by an empty line that keeps the
    // mode 1.
    const Case cases[] = {
        {3, "\n", 3, 0},      {3, "0\n", 0, 0},      {3, "1\n", 1, 0},
        {2, "4\nx2\n", 2, 1}, {1, "abc\nx\n", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        pc.presenter().screens.clear();
        float mode = c.mode;
        pc.type(c.keys);
        mech::choose_calculation_mode(mode);
        EXPECT_EQ(mode, c.result);
        // Only whether the message appeared is compared, not how many times.
        EXPECT_EQ(count("Improper Response") > 0, c.improper > 0);
        EXPECT_FALSE(pc.keys_left());
    }
}

// Each line of the mode menu ends at its row; the two empty lines of the
// accepts-value line follow the last one.
TEST_F(CalcDialogs, CalculationModeMenuEndsItsLinesBeforeTheDefault) {
    float mode = 3;
    pc.type("\n");
    mech::choose_calculation_mode(mode);
    const std::string indent(19, ' ');
    // Rows 18, 19 and 21 are listed as empty on purpose: a line break too many or too few in the
    // menu would shift the default line or the prompt away from its row.
    const struct {
        int row;
        std::string text;
    } rows[] = {{8, indent + "Calculate For :"},
                {10, indent + " 1 - One Position"},
                {12, indent + " 2 - Time Steps   (constant Alpha2)"},
                {14, indent + " 3 - Crank Angles (constant Omega2)"},
                {17, indent + " 0 - Abort this calculation"},
                {18, ""},
                {19, ""},
                {20, std::string(10, ' ') + " <Return> Accepts Value of   3"},
                {21, ""},
                {22, std::string(50, ' ') + "Choice ?"}};
    for (const auto& r : rows) EXPECT_EQ(pc.row(r.row), r.text) << "row " << r.row;
}

// The angle is held in radians but prompted in degrees: 0.5 is shown as 28.6. Keeping it must
// return exactly 0.5, since converting the rounded 28.6 back would give about 0.4992. A typed 0 is
// a real answer and replaces the -5, unlike an empty line.
TEST_F(CalcDialogs, CrankMotionPrompts) {
    float omega = 10, alpha = -5, theta = 0.5f;
    pc.type("\n\n\n");
    mech::enter_crank_omega(omega);
    mech::enter_crank_alpha(alpha);
    mech::enter_initial_crank_angle(theta);
    EXPECT_EQ(omega, 10);
    EXPECT_EQ(alpha, -5);
    EXPECT_EQ(theta, 0.5f);
    EXPECT_NE(pc.transcript().find("<Return> Accepts Value of   28.6"), std::string::npos);
    pc.type("12.5\n0\n90\n");
    mech::enter_crank_omega(omega);
    mech::enter_crank_alpha(alpha);
    mech::enter_initial_crank_angle(theta);
    EXPECT_EQ(omega, 12.5f);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(theta, static_cast<float>(90 / degrees_per_radian));
    // The acceleration prompt stands alone, without "? ".
    EXPECT_NE(pc.transcript().find("                    May be Constant or Zero\n"),
              std::string::npos);
}

TEST_F(CalcDialogs, CannotConnectZeroesTheRow) {
    platform::Table2<float> angles(180, 3), omegas(180, 2), alphas(180, 2), positions(180, 7),
        velocities(180, 7), accelerations(180, 9), ratio(180, 1), advantage(180, 1);
    // Filled with a nonzero value so that a cleared cell can be told from one never written.
    for (auto* t :
         {&angles, &omegas, &alphas, &positions, &velocities, &accelerations, &ratio, &advantage})
        t->fill(7);
    mech::report_cannot_connect(3.0f, 4, 3, angles, omegas, alphas, positions, velocities,
                                accelerations, ratio, advantage);
    EXPECT_EQ(pc.row(6),
              "       Linkage Cannot Connect or is Indeterminate at Theta2 =   171.89  Degrees");
    // 3 radians is 171.887 degrees, and the table receives the value rounded to two decimals, as
    // in the message, while the rest of the row checked below becomes 0.
    EXPECT_EQ(angles(4, 0), 171.89f);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(angles(4, c), 0);
    // A sum is enough for two tables, because a cell left at 7 would make it 7 or 14.
    for (int c = 0; c <= 2; ++c) EXPECT_EQ(omegas(4, c) + alphas(4, c), 0);
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(positions(4, c), 0) << c;
    for (int c = 0; c <= 7; ++c) EXPECT_EQ(velocities(4, c) + accelerations(4, c), 0) << c;
    EXPECT_EQ(ratio(4, 0) + advantage(4, 0), 0);
    // The neighbouring rows are left alone.
    EXPECT_EQ(angles(3, 1), 7);
    EXPECT_EQ(velocities(5, 0), 7);
}

TEST_F(CalcDialogs, ContinueOrAbort) {
    struct Case {
        const char* keys;
        float flag;
        int improper;
    };
    // An empty line gives 0 and 1 gives 1, but a typed 0 is refused like the 2, so the flag 0 is
    // reached only through the empty line.
    const Case cases[] = {{"\n", 0, 0}, {"1\n", 1, 0}, {"2\nx\n", 0, 1}, {"0\nx1\n", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        pc.presenter().screens.clear();
        // 5 is neither result, so the dialog must have set the flag itself.
        float flag = 5;
        pc.type(c.keys);
        mech::ask_continue_after_problem(flag);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(count("Improper Response") > 0, c.improper > 0);
        EXPECT_FALSE(pc.keys_left());
    }
}
