// Main item 8: the follower force F = s K + F0 + v c + a m over the range, the
// camshaft torque T = F v / omega plus the friction torque of the bearings and the
// cam-follower joint, and over the entire cam the flywheel: the areas of the
// torque pulses about the mean, the coefficient of fluctuation and the smoothed
// torque.
#include "lobriks/forces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "lobriks/design.h"
#include "lobriks/dialogs.h"
#include "lobriks/segment_motion.h"
#include "platform/console.h"

namespace lobriks {

namespace {

constexpr double pi = 3.141592654;

// Mass, spring rate and preload; with a spring the mass and the rate must be above 0.
void ask_follower_train() {
    CamDesign& d = cam().design;
    for (;;) {
        mech::ask_value("   Enter Mass of follower train  ", d.mass);
        mech::ask_value("   Enter Effective Spring Constant 'K'  ", d.spring_k);
        mech::ask_value("   Enter Spring preload at minimum follower position ", d.preload);
        // Without a spring the mass is not checked. With one, both must be positive because
        // ask_damping takes the root of K / m and divides by the mass; a negative rate fails both
        // tests and the questions come again.
        if (d.spring_k == 0 || (d.mass > 0 && d.spring_k > 0)) return;
        pc::println();
        pc::println("   With a spring, the Mass and the Spring Constant must be above zero");
        mech::press_any_key();
        pc::cls();
    }
}

void ask_damping() {
    CamModule& m = cam();
    CamDesign& d = m.design;
    // Without a spring there is no natural frequency for a damping ratio to refer to, so the
    // coefficient itself is asked for and wn and wd keep their values.
    if (d.spring_k == 0) {
        mech::ask_value("   Enter Damping Coefficient for this system ", d.damping_c);
        return;
    }
    mech::ask_value("   Enter Damping Ratio (Zeta) for this system ", d.zeta);
    main_trap().run([&] {
        // The steps are wn = sqrt(K / m), c = 2 zeta m wn and wd = sqrt(K / m - (c / 2m)^2). With
        // K = 100, m = 1 and zeta = 0.1 this gives wn = 10, c = 2 and wd = sqrt(99), about 9.95.
        const double k_over_m = double(d.spring_k) / d.mass;
        const float wn = static_cast<float>(std::sqrt(k_over_m));
        const float c = static_cast<float>(d.zeta * 2 * d.mass * wn);
        const double rest = k_over_m - std::pow(c / (2.0 * d.mass), 2);
        const float wd = rest > 0 ? static_cast<float>(std::sqrt(rest)) : 0;  // overdamped: 0
        // The results are stored after this check, so a failure raised here leaves the earlier
        // frequencies and coefficient in place.
        platform::check_results(wn, c, wd);
        m.wn = wn;
        d.damping_c = c;
        m.wd = wd;
    });
}

void show_friction_text() {
    pc::cls();
    pc::locate(2);
    for (const char* line :
         {" To calculate the friction effects on shaft torque the program",
          " needs an assumed coefficient of friction (mu) for both the",
          " camshaft bearings and, separately, for the cam/follower joint",
          " and it also needs the radius of the bearing journal.", "",
          " Rolling bearings (ball, roller) typically have a mu of about 0.01",
          " and sliding bearings (if well lubricated) have a mu of about 0.1", "",
          " Your choices will depend upon whether you have rolling or sleeve bearings",
          " on the camshaft and whether you have a roller or flat-faced follower."})
        pc::println(line);
}

// The replace-or-add question; false when the answer was out of range.
bool ask_torque_mode() {
    CamModule& m = cam();
    // Replacing is set before anything can return, so it holds when there is no earlier torque and
    // when the answer is empty.
    m.torque_mode = 1;
    if (m.flags.torque_present == 0) return true;
    pc::cls();
    pc::locate(6, 10);
    pc::print(" There is already data in the Torque array from a previous calculation");
    pc::locate(8, 10);
    pc::print(" Do you want to REPLACE it with this calculation, or ADD to it ? ");
    pc::locate(12, 15);
    pc::print(" 1 - Replace Present Camshaft Torque Data (default)");
    pc::locate(14, 15);
    pc::println(" 2 - Add to Present Camshaft Torque Data");
    pc::println();
    mech::accepts_number(1);
    pc::println();
    float value = 0;
    const ChoiceAnswer answer = read_choice(1, 2, value);
    if (answer == ChoiceAnswer::Empty) return true;
    if (answer == ChoiceAnswer::Refused) {
        mech::show_improper_response();
        // A false result makes compute_force_and_torque ask its friction questions again as well.
        return false;
    }
    m.torque_mode = value;
    return true;
}

// The pulse areas past the listed ones, as text: how many, and the largest of them.
std::string pulses_not_listed(const platform::Table1<float>& areas, int pulses, const char* sign) {
    const int further = std::max(0, pulses - listed_torque_pulses);
    // The substr drops the blank that stands before a number that is not negative, so three
    // further pulses read "3 Neg".
    const std::string text =
        platform::format_free_number(static_cast<float>(further)).substr(1) + " " + sign;
    if (further == 0) return text;
    float largest = 0;
    // Magnitudes are compared but the signed area is kept, so the same search serves negative and
    // positive pulses.
    for (int k = listed_torque_pulses + 1; k <= pulses; ++k)
        if (std::fabs(areas(k)) > std::fabs(largest)) largest = areas(k);
    std::string value = platform::format_free_number(mech::round2(largest));
    // Just a leading blank is removed; the minus of a negative area has to stay.
    if (value[0] == ' ') value.erase(0, 1);
    return text + ", largest " + value;
}

// One line under the pulse table when a sign has more pulses than the table lists.
void show_pulses_not_listed(const PulseCounts& pulses) {
    const CamModule& m = cam();
    if (pulses.negative <= listed_torque_pulses && pulses.positive <= listed_torque_pulses) return;
    const std::string line =
        "Further pulses: " + pulses_not_listed(m.negative_pulses, pulses.negative, "Neg") + "   " +
        pulses_not_listed(m.positive_pulses, pulses.positive, "Pos");
    // The line starts at column 14 like the table and moves left when it is longer than 66
    // characters, so as to end at column 79: 70 characters start at column 10. From 79 characters
    // on it starts at column 1.
    pc::tab(std::clamp(80 - static_cast<int>(line.size()), 1, 14));
    pc::println(line);
}

// The friction torque of row i under the follower force f.
double friction_torque(int i, double f) {
    const CamDesign& d = cam().design;
    // The bearing part has the journal radius as its lever arm, the joint part the displacement s.
    // With f = 100, both coefficients 0.1, a radius of 0.5 and s = 1 the sum is 5 + 10 = 15.
    return f * d.mu_b * d.journal_radius + f * result(kind_s, i) * d.mu_f;
}

// The same under the force stored in row i.
double friction_torque(int i) { return friction_torque(i, result(kind_force, i)); }

}  // namespace

void compute_follower_forces() {
    CamModule& m = cam();
    // The force is built from the stored s, v and a rows, so the motion must have been computed
    // first.
    if (m.flags.svaj_computed == 0) {
        show_svaj_missing();
        mech::press_any_key();
        return;
    }
    select_cam_range();
    pc::cls();
    ask_follower_train();
    ask_damping();
    m.damped_frequency_known = true;
    pc::println();
    pc::tab(10);
    pc::print("The damping factor c = ");
    pc::print_number(m.design.damping_c);
    pc::println();
    mech::press_any_key();
    compute_force_and_torque();
}

void compute_force_and_torque() {
    CamModule& m = cam();
    CamDesign& d = m.design;
    do {
        show_friction_text();
        mech::ask_value(" Enter your assumed coefficient of friction for camshaft bearings",
                        d.mu_b);
        mech::ask_value(" Enter your assumed coefficient of friction for the cam-follower joint",
                        d.mu_f);
        mech::ask_value(" Enter the radius of the bearing journal for camshaft ", d.journal_radius);
    } while (!ask_torque_mode());
    // Both ends are included: a range of 0 to 360 fills 361 rows.
    for (float i = m.range_start; i <= m.range_end; ++i) {
        main_trap().run([&] {
            const int row = platform::index_of(i);
            const double f = result(kind_s, row) * double(d.spring_k) + d.preload +
                             result(kind_v, row) * double(d.damping_c) +
                             result(kind_a, row) * double(d.mass);
            const float force = static_cast<float>(f);
            // Power balance between shaft and follower: T omega = F v. With F = 100, v = 6 and
            // omega = 15 the torque is 40, before friction.
            const double raw = f * result(kind_v, row) / d.omega;
            // In mode 2 the row's earlier torque is added, with the friction it already contains;
            // the force row is overwritten in both modes.
            const double before = m.torque_mode == 2 ? result(kind_torque, row) : 0.0;
            const float torque = static_cast<float>(raw + before + friction_torque(row, force));
            // Force and torque are checked together before either is stored, so a failure raised
            // here does not leave a row with a new force beside an old torque.
            platform::check_results(force, torque);
            result(kind_force, row) = force;
            result(kind_torque, row) = torque;
        });
    }
    // The flywheel needs the torque of a full turn for its mean and its pulses, so a partial range
    // skips it.
    if (d.range_letter == "E") cam_flywheel();
    // From now on ask_torque_mode asks whether to replace or add.
    m.flags.torque_present = 1;
    m.flags.forces_computed = 1;
}

void cam_flywheel() {
    CamModule& m = cam();
    CamDesign& d = m.design;
    if (m.flags.svaj_computed == 0) {
        mech::show_no_data_message();
        return;
    }
    // Goes in as the number of slots per sign and comes back as the higher slot index reached.
    float count = max_torque_pulses;
    m.negative_pulses.fill(0);
    m.positive_pulses.fill(0);
    pc::cls();
    pc::locate(10, 10);
    pc::println("Calculating Areas of Total Torque Pulses");
    float mean = 0;
    mean_of_result_row(1, 361, m.results, kind_torque, mean);
    PulseCounts pulses;
    // Rows are one degree apart, so the step is pi / 180 and the areas are torque times radians,
    // which is energy.
    compute_cam_pulse_areas(m.results, kind_torque, 361, pi / 180, mean, m.negative_pulses,
                            m.positive_pulses, count, &pulses);
    pc::cls();
    pc::locate(5, 12);
    pc::print("Areas of Camshaft Torque Pulses in Order during One cycle");
    pc::locate(7, 14);
    pc::print("Energy Units are " + m.config.unit_labels(7) + " - " + m.config.unit_labels(6) +
              " - Radians");
    pc::locate(9, 14);
    pc::print(" Order");
    pc::tab(28);
    pc::print("Neg Area");
    pc::tab(42);
    pc::println("Pos Area");
    // The two signs can differ in their number of pulses; the shorter column then shows 0 from the
    // cleared tables.
    const int rows = std::min(platform::index_of(count), listed_torque_pulses);
    for (int k = 1; k <= rows; ++k) {
        pc::tab(14);
        pc::print_number(static_cast<float>(k));
        pc::tab(28);
        pc::print_number(mech::round2(m.negative_pulses(k)));
        pc::tab(42);
        pc::print_number(mech::round2(m.positive_pulses(k)));
        pc::println();
    }
    show_pulses_not_listed(pulses);
    mech::print_table_title(m.config.screen_mode);
    mech::wait_for_key();
    m.flags.flywheel_done = 1;
    mech::print_to_screen(m.output_destination);
    pc::cls();
    pc::locate(8, 10);
    for (;;) {
        mech::ask_value("Choose Coefficient of Fluctuation for Flywheel <.01 - 1.0> ",
                        d.fluctuation_k);
        if (d.fluctuation_k > 0 && d.fluctuation_k <= 1) break;
        pc::println();
        pc::println(" Coefficient must be between Zero and One - Try .05 ");
        // A refused value is replaced by the suggested one before the question is asked again.
        d.fluctuation_k = 0.05f;
    }
    for (int i = 1; i <= cam_angle_steps; ++i) {
        main_trap().run([&] {
            // A weighted mix of total and friction torque: a coefficient of 1 leaves the torque
            // unchanged, a small one pulls it towards friction alone. With 0.05, a torque of 200
            // and friction of 15 the result is 10 + 14.25 = 24.25.
            const float torque = static_cast<float>(d.fluctuation_k * result(kind_torque, i) +
                                                    (1 - d.fluctuation_k) * friction_torque(i));
            platform::check_results(torque);
            m.flywheel_torque(i) = torque;
        });
    }
    // row 0 is the cam angle of row 360
    m.flywheel_torque(0) = m.flywheel_torque(360);
    m.smoothed_torque_present = true;
}

// Both rows count, so the divisor is 1 + last - first: rows 1 to 361 give 361. The range must not
// be empty, and mean is written once the value has passed its check.
void mean_of_result_row(float first, float last, const platform::Table2<float>& table, int kind,
                        float& mean) {
    camsubs_trap().run([&] {
        double sum = 0;
        for (float i = first; i <= last; ++i) sum += table(kind, platform::index_of(i));
        const float value = static_cast<float>(sum / (1 + last - first));
        platform::check_results(value);
        mean = value;
    });
}

void compute_cam_pulse_areas(const platform::Table2<float>& table, int kind, float last,
                             double step, float mean, platform::Table1<float>& negative,
                             platform::Table1<float>& positive, float& count, PulseCounts* pulses) {
    // The block changes these three outputs of the caller as it goes, count being capacity first
    // and result later, so they are handed to run_keeping along with it.
    camsubs_trap().run_keeping(
        [&] {
            const int n = platform::index_of(count), end = platform::index_of(last);
            for (int k = 1; k <= n; ++k) negative(k) = positive(k) = 0;
            platform::Table1<float> d(0, end);
            for (int i = 1; i <= end; ++i) d(i) = table(kind, i) - mean;
            bool in_pos = false, in_neg = false;
            int pos_index = 1, neg_index = 1;
            // Moves a sign on to its next slot when a pulse of that sign ends, and raises a
            // failure rather than write past slot n.
            auto next_slot = [n](int& index) {
                if (++index > n) platform::raise_failure(9);
            };
            for (int i = 2; i <= end; ++i) {
                // Trapezoid rule on the deviation from the mean: deviations of 10 and 20 one
                // degree apart give 15 * pi / 180, about 0.262.
                const float area = static_cast<float>(step * (double(d(i)) + d(i - 1)) / 2);
                // An interval that crosses the mean is not split; its whole area goes to the sign
                // of its later end, so -1 followed by 3 counts as positive. Zero counts as
                // positive too. Both flags start false, so the first pulse takes slot 1 without
                // moving on.
                if (d(i) >= 0) {
                    if (in_neg) next_slot(neg_index);
                    in_neg = false;
                    in_pos = true;
                } else {
                    if (in_pos) next_slot(pos_index);
                    in_pos = false;
                    in_neg = true;
                }
                if (in_neg) negative(neg_index) += area;
                if (in_pos) positive(pos_index) += area;
            }
            count = static_cast<float>(std::max(pos_index, neg_index));
            // a sign's index stands one past its last pulse unless the turn ends in it
            if (pulses) {
                // For a turn that runs positive, negative, positive both indexes end at 2. The
                // turn ends in a positive pulse, so positive is 2 and negative is 2 - 1 = 1.
                pulses->negative = in_neg ? neg_index : neg_index - 1;
                pulses->positive = in_pos ? pos_index : pos_index - 1;
            }
        },
        negative, positive, count);
}

}  // namespace lobriks
