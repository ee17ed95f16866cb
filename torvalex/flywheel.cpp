// FLYWHEEL: the pulse areas of the input torque (the balanced one after BALANCE)
// about the average unbalanced input torque, their table, the smoothed torque of
// the current coefficient of fluctuation with its statistics, and the dialog of
// the coefficient for the next run.
#include "torvalex/flywheel.h"

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "linkage/calc_dialogs.h"
#include "platform/console.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"

namespace torvalex {

namespace {

// The crank-angle width of one row: the range step of a crank-angle run; in a
// time-steps run, whose rows are not equally spaced in crank angle, the mean
// crank angle turned per row.
float integration_step() {
    const DynamicsDesign& d = tv().design;
    if (d.calculation_mode != 2 || d.step_count <= 0) return d.motion.range_step;
    const float last_time =
        static_cast<float>(d.motion.time_start + double(d.step_count) * d.motion.time_step);
    const double first = mech::line_integral(d.motion.time_start, d.motion.alpha2, d.motion.omega2,
                                             d.motion.theta2_at_time_zero);
    const double last = mech::line_integral(last_time, d.motion.alpha2, d.motion.omega2,
                                            d.motion.theta2_at_time_zero);
    return static_cast<float>((last - first) / d.step_count);
}

// The rows of one page of the pulse table: rows 10 to 21, under the heading of
// rows 5 to 9, with room below for the message between pages and, on the last
// page, for the table title.
constexpr int pulse_rows_per_page = 12;

void show_pulse_table_heading() {
    const DynamicsModule& m = tv();
    pc::cls();
    pc::locate(5, 12);
    pc::println("Areas of Link 2 Torque Pulses in Order during One cycle");
    pc::locate(7, 14);
    pc::println("Energy Units are " + m.config.unit_labels(10) + " - " + m.config.unit_labels(6) +
                " - Radians");
    pc::locate(9, 14);
    pc::print(" Order");
    pc::zone();
    pc::print("Neg Area");
    pc::zone();
    pc::println("Pos Area");
}

// Between two pages: an empty line, the message and a key; then the heading again.
void next_pulse_page() {
    pc::println();
    pc::tab(14);
    pc::println("Hit <RETURN> to Continue");
    mech::wait_for_key();
    show_pulse_table_heading();
}

// The pulse table on the screen, paged as the result tables are: the heading on
// every page, a key between pages.
void show_pulse_table() {
    const DynamicsResults& t = tv().results;
    show_pulse_table_heading();
    for (int r = 1; r <= t.pulse_row_count; ++r) {
        if (r > 1 && (r - 1) % pulse_rows_per_page == 0) next_pulse_page();
        main_trap().run([&] {
            const float negative = mech::round2(t.negative_pulse_areas(r));
            const float positive = mech::round2(t.positive_pulse_areas(r));
            pc::tab(14);
            pc::print_number(static_cast<float>(r));
            pc::zone();
            pc::print_number(negative);
            pc::zone();
            pc::print_number(positive);
            pc::println();
        });
    }
}

// Blanks rows first to last, so that a question asked again at its place shows
// nothing of the answer before.
void blank_rows(int first, int last) {
    for (int row = first; row <= last; ++row) {
        pc::locate(row, 1);
        pc::spaces(80);
    }
}

void ask_coefficient() {
    float& k = tv().coefficient_of_fluctuation;
    for (;;) {
        blank_rows(8, 12);  // the value shown and the answer of the question before
        pc::locate(8, 10);
        mech::accepts_number(k);
        pc::println();
        const std::string answer =
            pc::input_text("Choose Coefficient of Fluctuation for Flywheel <.01 - 1.0> ");
        mech::take_number_answer(answer, k);
        if (k > 0 && k <= 1) return;
        pc::println("\a");
        pc::println(" Coefficient must be between Zero and One - Try .05 ");
        k = 0.05f;
    }
}

}  // namespace

void compute_dynamics_pulse_areas(const platform::Table2<float>& torques, float last, float step,
                                  float mean, platform::Table1<float>& negative_areas,
                                  platform::Table1<float>& positive_areas, float& row_count) {
    const int n_rows = platform::index_of(last);
    std::vector<double> dt(static_cast<size_t>(std::max(n_rows, 0) + 1), 0.0);
    for (int i = 1; i <= n_rows; ++i)
        dt[size_t(i)] = static_cast<float>(double(torques(i, 0)) - mean);
    bool positive_run = false, negative_run = false;
    int p = 1, n = 1;
    for (int i = 2; i <= n_rows; ++i) {
        const double area = step * (dt[size_t(i)] + dt[size_t(i - 1)]) / 2;
        if (dt[size_t(i)] >= 0) {
            if (negative_run) ++n;
            negative_run = false;
            positive_run = true;
        } else {
            if (positive_run) ++p;
            positive_run = false;
            negative_run = true;
        }
        if (negative_run) negative_areas(n) = static_cast<float>(negative_areas(n) + area);
        if (positive_run) positive_areas(p) = static_cast<float>(positive_areas(p) + area);
    }
    row_count = static_cast<float>(n + p);
}

void dynamics_flywheel() {
    DynamicsModule& m = tv();
    DynamicsResults& t = m.results;
    FlywheelResults& f = m.flywheel;
    const float last = m.design.step_count;
    if (m.results_valid_flag != 1) {
        mech::show_no_data_message();
        return;
    }
    pc::cls();
    pc::locate(10, 10);
    pc::println("Calculating Areas of Total Torque Pulses");
    main_trap().assign(f.input_torque_average, [&] {
        float mean = 0;
        mech::column_mean(0, last, t.dynamics_link_torques, 0, mean);
        return mean;
    });
    for (int r = 1; r <= torque_pulse_limit; ++r)
        t.negative_pulse_areas(r) = t.positive_pulse_areas(r) = 0;
    const platform::Table2<float>& torques =
        m.balanced_results_flag == 1 ? t.balanced_link_torques : t.dynamics_link_torques;
    main_trap().run_keeping(
        [&] {
            compute_dynamics_pulse_areas(torques, last, integration_step(), f.input_torque_average,
                                         t.negative_pulse_areas, t.positive_pulse_areas,
                                         t.pulse_row_count);
        },
        t.negative_pulse_areas, t.positive_pulse_areas, t.pulse_row_count);
    const float k = m.coefficient_of_fluctuation;
    for (int i = 0; i <= last; ++i)
        t.smoothed_input_torque(i, 0) =
            static_cast<float>(double(torques(i, 0)) * k + f.input_torque_average);
    f.smoothed_coefficient = k;
    main_trap().run([&] {
        float mean = 0, rms = 0;
        mech::column_mean(0, last, t.smoothed_input_torque, 0, mean);
        mech::column_rms(0, last, t.smoothed_input_torque, 0, rms);
        platform::check_results(mean, rms);
        f.smoothed_torque_average = mean;
        f.smoothed_torque_rms = rms;
    });
    show_pulse_table();
    mech::print_table_title(m.config.screen_mode);
    mech::wait_for_key();
    m.flywheel_done_flag = 1;
    mech::print_to_screen(m.output_destination);
    pc::cls();
    ask_coefficient();
}

}  // namespace torvalex
