// BALANCE: the counterweights by the condition that the total centre of mass of
// the moving links stays still, the radius and mass dialog of each counterweight,
// the pass of the counterweights alone over the steps of the last calculation,
// the superposed (balanced) forces and torques, and the balance-state menu.
#include "torvalex/balance.h"

#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "linkage/calc_dialogs.h"
#include "linkage/crank_runs.h"
#include "platform/console.h"
#include "torvalex/calculate.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"
#include "torvalex/solver.h"

namespace torvalex {

namespace {

void show_berkof_table(const platform::Table1<float>& mass_radius,
                       const platform::Table1<float>& angles) {
    pc::cls();
    pc::locate(2);
    pc::println("This is the Calculated Balance Mass Information ");
    pc::println();
    pc::println("Placing these counterweights will reduce the shaking forces ");
    pc::println("to a few percent of their unbalanced values.");
    pc::println();
    pc::zone();
    pc::print("Link");
    pc::zone();
    pc::print("Mass * Radius");
    pc::zone();
    pc::zone();
    pc::println("@ Angle in Degrees");
    // Only the crank and the rocker carry counterweights; link 3 is balanced through them.
    for (int k : {2, 4}) {
        pc::zone();
        pc::print_number(static_cast<float>(k));
        pc::zone();
        pc::print_number(mech::round3(mass_radius(k)));
        pc::zone();
        pc::zone();
        // Angles are kept in radians and turned into degrees for display. The rounding too affects
        // the screen alone, not the stored values.
        pc::print_number(mech::round2(static_cast<float>(angles(k) * mech::degrees_per_radian)));
        pc::println();
    }
}

// The radius of one counterweight and its complete or partial mass.
void ask_counterweight(int k) {
    DynamicsModule& m = tv();
    CounterweightSet& w = m.counterweights;
    const std::string& length_unit = m.config.unit_labels(6);
    // The question repeats until a radius is accepted. An empty answer is turned away before
    // conversion, and a refused radius already stored in the table is overwritten by the next
    // answer. The lower limit above zero matters because the radius is a divisor below.
    for (;;) {
        pc::print(" For Link number ");
        pc::print_number(static_cast<float>(k));
        pc::print("  (Whose present length is ");
        pc::print_number(m.design.dynamics_link_lengths(k));
        pc::println(" " + length_unit + ")");
        pc::println();
        const std::string answer = pc::input_text("Enter desired radius to counterweight ");
        if (answer.empty()) {
            pc::println("Invalid response\a");
            continue;
        }
        w.counterweight_radius(k) = static_cast<float>(platform::text_to_number(answer));
        float refused = 0;
        mech::check_range(w.counterweight_radius(k), 0.0001f, 1000, refused);
        if (refused == 0) break;
    }
    const float radius = w.counterweight_radius(k);
    // The balance condition fixes only the product of mass and radius, so a product of 6 at radius
    // 1.5 needs a mass of 4. The division runs inside the error trap.
    main_trap().assign(w.counterweight_masses(k),
                       [&] { return double(w.berkof_mass_radius(k)) / radius; });
    pc::println();
    pc::print("For complete balance you need ");
    pc::print_number(w.counterweight_masses(k));
    pc::print(" mass units at ");
    pc::print_number(radius);
    pc::println(" " + length_unit + " radius");
    // Any answer but P keeps the complete mass. A partial mass replaces it before the inertia is
    // worked out, so the inertia matches the mass finally chosen.
    if (mech::upper_case(pc::input_text(" Do you want Complete or Partial Balance <C>/P ")) == "P")
        w.counterweight_masses(k) = static_cast<float>(
            pc::input_number("Enter mass of counterweight to be placed at radius "));
    // The counterweight counts as a point mass about its pivot: 4 at radius 1.5 gives 9.
    w.counterweight_inertias(k) =
        static_cast<float>(double(w.counterweight_masses(k)) * radius * radius);
    w.counterweight_cg_vectors(k, 0) = radius;
    w.counterweight_cg_vectors(k, 1) = w.berkof_angles(k);
    pc::println();
}

// The counterweights alone over the steps of the last calculation. False when
// the user aborted after a failed step.
bool run_counterweight_pass() {
    DynamicsModule& m = tv();
    DynamicsDesign& d = m.design;
    pc::cls();
    if (d.calculation_mode != 1 && d.calculation_mode != 2 && d.calculation_mode != 3) {
        pc::println("Something wrong in Berkof");
        mech::wait_for_key();
        return true;
    }
    // Time is summed step by step and rounded to float at every step, so a late row can differ
    // slightly from start plus i times the step. Row 0 is the start time itself.
    float t = d.motion.time_start;
    // The bound is inclusive: 20 steps fill 21 rows, which superpose later reads over the same
    // range.
    for (int i = 0; i <= d.step_count; ++i) {
        if (d.calculation_mode == 1) {
            solve_counterweight_step(0, d.motion.theta2_at_time_zero, d.motion.omega2,
                                     d.motion.alpha2);
        } else if (d.calculation_mode == 2) {
            if (i > 0) t = static_cast<float>(double(t) + d.motion.time_step);
            // Angle and speed follow from a constant acceleration. Starting at 30 rad/s with -4
            // rad/s², after 0.05 s the crank has turned 1.495 rad and runs at 29.8 rad/s.
            solve_counterweight_step(static_cast<float>(i),
                                     mech::line_integral(t, d.motion.alpha2, d.motion.omega2,
                                                         d.motion.theta2_at_time_zero),
                                     mech::line_value(t, d.motion.alpha2, d.motion.omega2),
                                     d.motion.alpha2);
        } else {
            // In a crank-angle run the speed is constant, hence the zero acceleration. The angle
            // comes from the range texts and the row number, not from a running sum.
            solve_counterweight_step(
                static_cast<float>(i),
                mech::crank_angle_of_step(d.motion.range_start_text, d.motion.range_step_text, i),
                d.motion.omega2, 0);
        }
        // The flag is cleared here so that an old abort can't stop a later run. Returning false
        // makes dynamics_balance leave before superposing, with the balanced results still marked
        // invalid.
        if (m.calculation_abort_flag == 1) {
            m.calculation_abort_flag = 0;
            return false;
        }
    }
    // A single position is written back as a range that starts and ends at the same angle, in
    // degrees, with a step of 0.
    if (d.calculation_mode == 1) {
        d.motion.range_start_text = platform::format_free_number(mech::round2(
            static_cast<float>(d.motion.theta2_at_time_zero * mech::degrees_per_radian)));
        d.motion.range_final_text = d.motion.range_start_text;
        d.motion.range_step_text = std::string(1, '0');
    }
    return true;
}

// The balanced results: the design's own plus the counterweights'.
void superpose() {
    // The sums are formed in double and rounded once on storing. Columns 0 to 13 hold the x and y
    // of seven forces, which simply add.
    DynamicsResults& t = tv().results;
    for (int i = 0; i <= tv().design.step_count; ++i) {
        for (int k = 0; k < 4; ++k)
            t.balanced_link_torques(i, k) = static_cast<float>(
                double(t.dynamics_link_torques(i, k)) + t.counterweight_link_torques(i, k));
        for (int c = 0; c < 14; ++c)
            t.balanced_pin_forces(i, c) = static_cast<float>(double(t.dynamics_pin_forces(i, c)) +
                                                             t.counterweight_pin_forces(i, c));
        // The last force is the negative sum of the two before it, so it needs the balanced
        // columns 10 to 13 from the loop above. With 3 in column 10 and -1 in column 12, column 14
        // becomes -2.
        for (int c = 0; c < 2; ++c)
            t.balanced_pin_forces(i, 14 + c) = static_cast<float>(
                -(double(t.balanced_pin_forces(i, 10 + c)) + t.balanced_pin_forces(i, 12 + c)));
    }
}

}  // namespace

void compute_berkof_balance(const mech::LinkLengths& lengths, const platform::Table1<float>& masses,
                            const platform::Table2<float>& cg_vectors,
                            platform::Table1<float>& mass_radius, platform::Table1<float>& angles) {
    // Loop closure expresses link 3's direction through those of links 2 and 4, so the moving mass
    // moment has one part turning with the crank and one with the rocker. The centre of mass stays
    // still when both parts vanish, and need holds the moment each link must supply for that.
    main_trap().run([&] {
        const double m3 = masses(3), rg3 = cg_vectors(3, 0), beta3 = cg_vectors(3, 1);
        const double l2 = lengths(2), l3 = lengths(3), l4 = lengths(4);
        // Rows are indexed by link number; 0, 1 and 3 are padding. With m3 = 2, rg3 = 2, l2 = 1,
        // l3 = 4, l4 = 3 and beta3 = 0, link 2 needs -1 and link 4 needs -3 along their own lines.
        const double need[5][2] = {
            {0, 0},
            {0, 0},
            {m3 * (rg3 * (l2 / l3) * std::cos(beta3) - l2), m3 * rg3 * (l2 / l3) * std::sin(beta3)},
            {0, 0},
            {-m3 * rg3 * (l4 / l3) * std::cos(beta3), -m3 * rg3 * (l4 / l3) * std::sin(beta3)}};
        float magnitude[5] = {}, angle[5] = {};
        for (int k : {2, 4}) {
            // The link's own mass moment already supplies part of the need, so the counterweight
            // provides the rest. A need of -1 with a link mass of 1 at 0.5 leaves -1.5, that is
            // 1.5 at 180 degrees.
            const double own = double(masses(k)) * cg_vectors(k, 0);
            const float x = static_cast<float>(need[k][0] - own * std::cos(cg_vectors(k, 1)));
            const float y = static_cast<float>(need[k][1] - own * std::sin(cg_vectors(k, 1)));
            float degrees = 0;
            mech::rect_to_polar(x, y, magnitude[k], degrees);
            angle[k] = static_cast<float>(degrees * 0.017453292520882225);
        }
        // The values stay in locals until this check, so leaving the block here would not leave
        // the output tables half updated.
        platform::check_results(magnitude[2], angle[2], magnitude[4], angle[4]);
        for (int k : {2, 4}) {
            mass_radius(k) = magnitude[k];
            angles(k) = angle[k];
        }
    });
    show_berkof_table(mass_radius, angles);
}

void dynamics_balance() {
    DynamicsModule& m = tv();
    DynamicsDesign& d = m.design;
    CounterweightSet& w = m.counterweights;
    if (m.results_valid_flag != 1) {
        pc::cls();
        pc::locate(10, 10);
        pc::println("You must first calculate the linkage parameters - use # 3");
        mech::press_any_key();
        return;
    }
    // This fills the mass-radius products and angles that ask_counterweight reads, so it must come
    // before both questions.
    compute_berkof_balance(d.dynamics_link_lengths, d.link_masses, d.link_cg_vectors,
                           w.berkof_mass_radius, w.berkof_angles);
    for (const char* line :
         {"", "You must choose a radius at which you wish to place your balance mass", "",
          "The program will calculate the resulting mass moment of inertia", "",
          "and recalculate forces and torques with balance masses on links 2 and 4", ""})
        pc::println(line);
    pc::println();
    ask_counterweight(2);
    ask_counterweight(4);
    // Links 1 and 3 get no counterweight, so their mass and inertia are zeroed. Their CG vectors
    // are copied from the design so that all four rows are set before the pass.
    for (int k : {1, 3}) {
        w.counterweight_masses(k) = 0;
        w.counterweight_inertias(k) = 0;
        w.counterweight_cg_vectors(k, 0) = d.link_cg_vectors(k, 0);
        w.counterweight_cg_vectors(k, 1) = d.link_cg_vectors(k, 1);
    }
    // Once the pass has begun the balanced tables are being overwritten: until it
    // ends they hold no valid balance.
    m.balanced_results_flag = 0;
    m.balance_state = 1;
    if (!run_counterweight_pass()) return;
    // The balanced torques exist only after this sum, so their statistics come after it. The valid
    // flag is raised last, and the animation draws the counterweights only when it is 1.
    superpose();
    store_torque_statistics(2, m.results.counterweight_link_torques);
    store_torque_statistics(3, m.results.balanced_link_torques);
    m.balanced_results_flag = 1;
}

// An empty answer leaves state as it was. A number outside 1 to 3 brings a message and the menu
// again, so state changes only on an accepted choice.
void choose_balance_state(float& state, const std::string& caption) {
    for (;;) {
        pc::cls();
        pc::locate(10, 12);
        pc::println("1 - Unbalanced Linkage " + caption);
        pc::locate(12, 12);
        pc::println("2 - Berkof Balance " + caption);
        pc::locate(14, 12);
        pc::println("3 - Net " + caption + " on Balanced Linkage");
        pc::println();
        pc::println();
        mech::accepts_number(state);
        float value = 0, refused = 0;
        std::string answer;
        mech::input_choice(value, answer);
        if (answer.empty()) return;
        mech::check_range(value, 1, 3, refused);
        if (refused == 0) {
            state = static_cast<float>(platform::index_of(value));
            return;
        }
        mech::show_improper_response();
    }
}

}  // namespace torvalex
