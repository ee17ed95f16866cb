// Polynomial segments: s(x) = C1 + C2 x + ... + Cn x^(n-1) in the normalised angle
// x = theta / beta, its n coefficients fixed by n boundary conditions (values of
// s, v, a or j at the segment's ends or inside it), solved with the shared linear
// solver and evaluated at every degree. parse_condition_entry belongs to CAMSUBS.
#include "lobriks/polynomial.h"

#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "lobriks/design.h"
#include "lobriks/dialogs.h"
#include "lobriks/motion.h"
#include "lobriks/print_heading.h"
#include "lobriks/segment_motion.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// Turns typed boundary conditions into a polynomial and then into the motion values of the present
// segment. The editor asks for the number of conditions, offers the eight possible end conditions
// and fills the remainder from inside the interval. Each condition becomes one row of position t,
// derivative order k and scaled value c, and the solver step makes one equation of each row. The
// evaluation then files the solved coefficients with the segment and steps through its angle. All
// steps share the editor and design held by cam(), so current_segment must not change between the
// first question and the last point.
const char* const condition_prompts[] = {"Enter DISPLACEMENT Condition ",
                                         "Enter VELOCITY Condition ",
                                         "Enter ACCELERATION Condition ", "Enter JERK Condition "};

// A typed value as a derivative with respect to x: value times B^order / omega^order.
float scaled_value(float value, float order) {
    // The equations are written in x, so a time derivative must lose its omega and gain beta in
    // radians, once for each order. With beta 2 rad and omega 10, a velocity of 50 becomes 50 * 2
    // / 10 = 10, and an acceleration of 100 becomes 100 * 4 / 100 = 4. Displacement passes
    // unchanged. Omega must not be zero here; the editor sees to that before it asks for a
    // condition.
    const CamModule& m = cam();
    if (order <= 0) return value;
    const double b = m.segments.beta_rad(m.design.current_segment);
    return static_cast<float>(value * std::pow(b, order) / std::pow(m.design.omega, order));
}

// Asks the number of conditions until it lies in 1..18.
void ask_condition_count() {
    // The count fixes the size of the equation system and the highest exponent, so it is settled
    // before any condition is asked. The typed number stays in the editor, where a refused one is
    // shown again as the present value on the next pass.
    CamModule& m = cam();
    PolynomialEditor& ed = m.editor;
    for (;;) {
        print_cam_heading(1);
        show_current_segment_row();
        pc::locate(12, 12);
        pc::print(" The polynomial exponents are defined in ASCENDING order");
        pc::locate(13, 12);
        pc::print(" starting from zero.  You must have at least 1 boundary condition.");
        mech::accepts_number(ed.count_wanted);
        pc::locate(18, 10);
        ask_value("How many boundary conditions do you want for this interval ", ed.count_wanted);
        pc::println();
        pc::println();
        float flag = 0;
        mech::check_range(ed.count_wanted, 1, max_conditions, flag);
        if (flag == 0) return;
        pc::print("  No. of boundary conditions must be between 1 and ");
        pc::print_number(max_conditions);
        pc::println(" - please re-enter");
        mech::press_any_key();
    }
}

// One end condition (end 0 start, 1 end; order 0..3) until its answer is usable.
void ask_end_condition(int end, int order) {
    // An answer of "none" leaves filled as it was, so the accepted conditions occupy rows 1, 2, 3
    // and so on without gaps, whichever of the eight prompts they came from.
    CamModule& m = cam();
    PolynomialEditor& ed = m.editor;
    const float seg = m.design.current_segment;
    // The eight remembered answers are numbered 0 to 7, four to an end: acceleration at the
    // segment's end is 1 * 4 + 2 = 6. It is a reference, so what parse_condition_entry keeps is
    // offered again when the conditions are edited later.
    std::string& kept = ed.kept_answers(end * 4 + order);
    for (;;) {
        show_condition_prompt(end == 0 ? 0 : m.segments.beta_deg(seg));
        mech::accepts_text(kept);
        pc::println();
        pc::tab(12);
        std::string answer = pc::input_text(condition_prompts[order]);
        float value = 0, state = 0;
        parse_condition_entry(value, kept, answer, state);
        if (state == 1) return;
        if (state == 2) continue;
        ed.filled += 1;
        const float i = ed.filled;
        if (i > max_conditions) return;  // counted; the too-many check follows
        // The end number serves directly as the normalised angle, since x is 0 at the start of the
        // segment and 1 at its end.
        ed.t(i) = static_cast<float>(end);
        // The equations get the scaled value, while m.conditions holds the value as typed, which
        // is the one the boundary condition table prints.
        ed.c(i) = scaled_value(value, static_cast<float>(order));
        m.conditions.value(seg, i) = value;
        ed.k(i) = static_cast<float>(order);
        // Only a displacement can raise lift_h, and it is never lowered here.
        if (order == 0 && value > m.design.lift_h) m.design.lift_h = value;
        return;
    }
}

// Theta is in degrees from the segment's own start, both ends included. The order must be whole
// because the solver multiplies one factor for each derivative. A value that is not a number fails
// these comparisons and is refused.
bool valid_interior_condition(float order, float theta) {
    const CamModule& m = cam();
    const float beta = m.segments.beta_deg(m.design.current_segment);
    return order >= 0 && order <= 3 && order == std::floor(order) && theta >= 0 && theta <= beta;
}

// One interior condition as typed: theta still in degrees and value not yet scaled. The caller
// converts both before they enter the equations.
struct InteriorAnswers {
    float order = 0, theta = 0, value = 0;
};

// Returns only answers that passed the range test and were confirmed. A refused or unconfirmed set
// is dropped whole, and all three questions are asked again from zero.
InteriorAnswers ask_interior_answers(float j) {
    CamModule& m = cam();
    const float n = m.editor.count_wanted;
    for (;;) {
        pc::cls();
        pc::locate(2);
        show_current_segment_row();
        pc::println();
        pc::print("           You have ");
        // The condition being asked still counts as unfilled: with n = 6 and j = 5 the screen says
        // 2 of 6.
        pc::print_number(n - j + 1);
        pc::print(" of ");
        pc::print_number(n);
        pc::println(" conditions still unfilled");
        pc::print("           Now doing boundary condition number ");
        pc::print_number(j);
        pc::println();
        pc::println();
        for (const char* line :
             {" Derivative Order 0 = Displacement", " Derivative Order 1 = Velocity",
              " Derivative Order 2 = Acceleration", " Derivative Order 3 = Jerk"}) {
            pc::tab(15);
            pc::println(line);
        }
        pc::println();
        InteriorAnswers a;
        pc::println();
        a.order = static_cast<float>(
            pc::input_number("    Enter ORDER of function you want to constrain   "));
        pc::println();
        a.theta = static_cast<float>(
            pc::input_number("    Enter VALUE of Theta at constraint              "));
        pc::println();
        a.value = static_cast<float>(
            pc::input_number("    Enter VALUE of Boundary Constraint              "));
        pc::println();
        pc::println();
        if (!valid_interior_condition(a.order, a.theta)) {
            pc::println(
                "  The Order must be a whole number 0 to 3, and Theta lie within the segment");
            mech::press_any_key();
            continue;
        }
        pc::print("  Order = ");
        pc::print_number(a.order);
        pc::zone();
        pc::print("Theta = ");
        pc::print_number(a.theta);
        pc::zone();
        pc::print("Boundary Cond = ");
        pc::print_number(a.value);
        pc::println();
        std::string answer = pc::input_text("  Are the values on the screen correct ?  <y>, n ");
        pc::println();
        // Only a plain n or N rejects the values; an empty answer takes the default yes.
        if (answer != "n" && answer != "N") return a;
    }
}

// Asks the conditions inside the interval; false when beta is 0 (no solving).
bool ask_interior_conditions() {
    // Takes over where the end conditions stopped, at row filled + 1, and continues to row n. With
    // 6 wanted and 4 given at the ends, it asks for rows 5 and 6.
    CamModule& m = cam();
    PolynomialEditor& ed = m.editor;
    const float seg = m.design.current_segment;
    const float n = ed.count_wanted;
    pc::cls();
    pc::locate(8);
    pc::println();
    pc::print("    You have ");
    pc::print_number(n - ed.equations);
    pc::print(" of ");
    pc::print_number(n);
    pc::println(" Conditions still Unfilled");
    pc::println();
    pc::print("    You must now define ");
    pc::print_number(n - ed.equations);
    pc::println(" more Boundary Cond'ns WITHIN the interval ");
    // The shortfall has been shown by now, so equations can be raised to the full count, which
    // solve_polynomial_coefficients demands. It is raised before the rows are filled, so a false
    // return must not be followed by solving.
    ed.equations = n;
    mech::press_any_key();
    for (float j = ed.filled + 1; j <= n; ++j) {
        InteriorAnswers a = ask_interior_answers(j);
        m.conditions.value(seg, j) = a.value;
        const float beta = m.segments.beta_deg(seg);
        if (beta == 0) {
            pc::println("Something Wrong - Beta is zero for this segment");
            return false;
        }
        // Degrees become the fraction of the segment that the equations use: 15 degrees in a 60
        // degree segment gives 0.25.
        ed.t(j) = a.theta / beta;
        ed.k(j) = a.order;
        ed.c(j) = scaled_value(a.value, a.order);
        if (a.order == 0 && a.value > m.design.lift_h) m.design.lift_h = a.value;
    }
    return true;
}

}  // namespace

// Runs the whole entry for the present segment and goes on to solve it. Too many end conditions
// send the user back to the count; the remembered answers are not cleared, so they can be accepted
// again.
void edit_polynomial_conditions() {
    CamModule& m = cam();
    PolynomialEditor& ed = m.editor;
    CamDesign& d = m.design;
    for (;;) {
        const float seg = d.current_segment;
        m.segments.offset(seg) = 0;
        mech::print_to_screen(m.output_destination);
        ask_condition_count();
        const float n = ed.count_wanted;
        // Slot 0 of the coefficients holds the number of terms; the coefficients themselves start
        // at slot 1. The print menu reads its row count from here.
        m.conditions.coefficient(seg, 0.0f) = n;
        for (float i = 1; i <= n; ++i) {
            // Exponents run from 0 to n - 1 in ascending order. The evaluation depends on this
            // order when it decides which terms enter each derivative.
            ed.e(i) = i - 1;
            m.conditions.exponent(seg, i) = ed.e(i);
        }
        // The degree is added to the segment's function name, so six conditions add a 5. The print
        // menu recognises a polynomial by the first four letters alone.
        m.segments.function_label(seg) += platform::format_free_number(ed.e(n));
        ed.filled = 0;
        // This must come before the first condition, because scaled_value divides by powers of
        // omega. The square and cube are kept in step with it.
        if (d.omega == 0) {
            pc::println(" ShaftOmega Cannot be zero - Will set to one");
            d.omega = d.omega_squared = d.omega_cubed = 1;
        }
        for (int end = 0; end <= 1; ++end)
            for (int order = 0; order <= 3; ++order) ask_end_condition(end, order);
        // More conditions than coefficients would leave the system overdetermined. The test waits
        // until all eight prompts are answered, and the next pass sets filled back to 0.
        if (ed.filled > n) {
            pc::println();
            pc::print("    You Entered Too Many Conditions For ");
            pc::print_number(n);
            pc::println(" Equations");
            mech::press_any_key();
            continue;
        }
        ed.equations = ed.filled;
        if (ed.equations < n && !ask_interior_conditions()) return;
        solve_polynomial_coefficients();
        return;
    }
}

// The angle is shown as given, in degrees from the segment's start: 0 for the first end and beta
// for the second.
void show_condition_prompt(float theta_shown) {
    const CamModule& m = cam();
    sidebar_colours();
    print_cam_heading(1);
    show_current_segment_row();
    sidebar_colours();
    pc::println();
    pc::println();
    pc::tab(15);
    pc::print("   at Theta = ");
    pc::print_number(theta_shown);
    pc::print("- Local to Segment # ");
    pc::print_number(m.design.current_segment);
    pc::println();
    pc::println();
    pc::println();
    pc::tab(15);
    text_colours();
    pc::println(" Enter Boundary Condition - Use the letter 'n'(for none) if want NO constraint");
}

// What is typed now goes before what was kept, and an answer that is neither "n" nor a number
// falls back on the kept one. With "1.5" kept, an empty answer gives 1.5 and state 0; with "n"
// kept it gives state 1. Value holds a usable number only in state 0.
void parse_condition_entry(float& value, std::string& kept, const std::string& answer,
                           float& state) {
    auto starts_with_n = [](const std::string& t) {
        return !t.empty() && (t[0] == 'n' || t[0] == 'N');
    };
    state = 0;
    if (starts_with_n(answer)) {
        kept = answer;
        state = 1;
    } else if (mech::take_number_answer(answer, value)) {
        kept = platform::format_free_number(value);
    } else if (starts_with_n(kept)) {
        state = 1;
    } else if (kept.empty()) {
        state = 2;
    } else {
        value = static_cast<float>(platform::text_to_number(kept));
    }
}

// Needs rows 1 to count of t, k, c and e filled in. Row i of the matrix states that the derivative
// of order k(i), taken at t(i), equals c(i); column j is the share of the term with exponent e(j).
void solve_polynomial_coefficients() {
    CamModule& m = cam();
    PolynomialEditor& ed = m.editor;
    if (ed.equations != ed.count_wanted) {
        pc::println("Something is WRONG - No. of Boundary Cond's won't match No. of Equations ");
        mech::press_any_key();
        edit_polynomial_conditions();
        return;
    }
    pc::cls();
    pc::locate(12, 20);
    pc::println("Calculating Coefficients");
    const float count = ed.equations;
    float flag = 0;
    main_trap().run_keeping(
        [&] {
            for (float i = 1; i <= count; ++i) {
                // The solver works in b, which goes in as the right-hand side and is read
                // afterwards as the coefficients. The conditions themselves stay in c.
                ed.b(i) = ed.c(i);
                const float k = ed.k(i);
                for (float j = 1; j <= count; ++j) {
                    const float e = ed.e(j);
                    double entry = 0;
                    // Differentiating x^e more than e times leaves nothing, so this coefficient
                    // has no part in the condition.
                    if (k > e) {
                        entry = 0;
                    } else if (k <= 0) {
                        entry = e <= 0 ? 1 : std::pow(double(ed.t(i)), double(e));
                    } else {
                        // The k-th derivative of x^e is e (e - 1) ... (e - k + 1) x^(e - k). For k
                        // = 2 and e = 5 the loop multiplies 5 * 4 = 20; at x = 0.5 the entry is 20
                        // * 0.125 = 2.5.
                        double falling = 1;
                        for (float f = e; f > e - k; --f) falling *= f;
                        entry = falling * std::pow(double(ed.t(i)), double(e - k));
                    }
                    ed.a(i, j) = entry;
                }
            }
            mech::solve_linear_system(platform::index_of(count), ed.a, ed.b, flag);
        },
        ed.a, ed.b, flag);
    // With a flag raised there are no usable coefficients, so the evaluation is skipped and no
    // motion point is stored from them.
    if (flag != 0) {
        pc::print("error = ");
        pc::print_number(flag);
        pc::println();
        pc::println(" There has been a serious error in the calculation");
        pc::println(" Of your Polynomial Coefficients - Check your Data");
        pc::println();
        mech::press_any_key();
        return;
    }
    evaluate_polynomial_segment();
}

// Takes the coefficients from the editor's b, so it must follow a successful solution for the same
// segment.
void evaluate_polynomial_segment() {
    CamModule& m = cam();
    PolynomialEditor& ed = m.editor;
    const float seg = m.design.current_segment;
    const float count = ed.equations;
    main_trap().run_keeping(
        [&] {
            for (float i = 1; i <= count; ++i) {
                // The segment gets its own copy of the equation and conditions, which the print
                // menu reads, as the editor is reused for other segments.
                m.conditions.coefficient(seg, i) = static_cast<float>(ed.b(i));
                m.conditions.theta(seg, i) = ed.t(i);
                m.conditions.order(seg, i) = ed.k(i);
            }
        },
        m.conditions);
    pc::cls();
    pc::locate(12, 20);
    pc::println("Calculating Polynomial Functions");
    SegmentPowers p;
    segment_angle_powers(p);
    const double inv_b = 1 / double(p.b), inv_b2 = 1 / double(p.b2), inv_b3 = 1 / double(p.b3);
    for (float i = 0; i <= p.beta_deg; i += p.step) {
        main_trap().run_keeping(
            [&] {
                // x runs from 0 to 1 across the segment. With coefficients 0, 0, 0, 10, -15, 6, x
                // = 0.5 gives s = 1.25 - 0.9375 + 0.1875 = 0.5 and a derivative of 1.875.
                const double x = i / p.beta_deg;
                double s = 0, v = 0, a = 0, jerk = 0;
                for (float j = 1; j <= count; ++j) {
                    const double e = ed.e(j), c = ed.b(j);
                    s += c * std::pow(x, e);
                    // Terms whose derivative vanishes are left out, not just multiplied by zero:
                    // at x = 0 the first term would need 0 to the power -1, and zero times
                    // infinity is not a number. The limits for a and jerk serve the same end.
                    if (j >= 2) v += e * c * std::pow(x, e - 1);
                    if (j >= 3) a += (e - 1) * e * c * std::pow(x, e - 2);
                    if (j >= 4) jerk += (e - 1) * e * (e - 2) * c * std::pow(x, e - 3);
                }
                m.s = static_cast<float>(s);
                // The sums are derivatives with respect to x; dividing by p.b, p.b2 and p.b3 takes
                // them out of the normalised angle.
                m.v = static_cast<float>(v * inv_b);
                m.a = static_cast<float>(a * inv_b2);
                m.j = static_cast<float>(jerk * inv_b3);
                store_motion_point(i, i);
            },
            m.s, m.v, m.a, m.j);
    }
}

}  // namespace lobriks
