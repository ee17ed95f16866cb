// FLYWHEEL (main-menu item 8): the pulse areas of the total torque (ENGISUB2's
// routine, through its trap), their table of the first 10 of each sign with a line
// for the further ones, the coefficient question and the smoothed torque of
// result 19. Called by the main menu.
#include "engine/flywheel.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "engine/error_trap.h"
#include "engine/print.h"
#include "engine/result_choice.h"
#include "platform/console.h"

namespace engine {

namespace {

// Splits the total torque into runs above and below its mean, shows the area of each run, and then
// shrinks the swing about that mean by a coefficient the user enters. engine_flywheel drives it
// all and needs the calculated torque curve first. The pulse areas and their counts stay in the
// module, where the display functions read them. The same mean serves both the areas and the
// smoothed curve.
constexpr double pi = 3.141592654;
std::string number_text(float x) { return platform::printed_number(x); }

constexpr int listed_pulses = 10;
constexpr int phase_column = 34;  // where the phase angles start after their caption

// " For Crankshaft Phase Angles: " and the phase angles, wrapped before a
// cylinder's angle would pass column 80 onto the next row at the first angle's
// column. Returns the last row used.
int show_phase_angles() {
    const EngineModule& m = em();
    platform::TextScreen& text = platform::machine().text;
    pc::locate(4, 4);
    pc::print(" For Crankshaft Phase Angles: ");
    for (int c = 1; c <= platform::index_of(m.design.cylinders); ++c) {
        const std::string angle = number_text(m.cylinder.phase_angle(c)) + " ";
        // column() + size - 1 is where the text's last character, its trailing blank, would land:
        // 5 characters fit from column 76 but wrap from 77. The first test stops a wrap when the
        // cursor already stands at the start column, which would leave an empty row. The
        // 30-character caption printed from column 4 ends with the cursor at 34, the same column.
        if (text.column() > phase_column &&
            text.column() + static_cast<int>(angle.size()) - 1 > platform::TextScreen::Columns)
            pc::locate(text.row() + 1, phase_column);
        pc::print(angle);
    }
    return text.row();
}

// The line under the table for the pulses it does not list; nothing when every
// pulse is listed.
void show_further_pulses() {
    const TorquePulseAreas& p = em().pulse_areas;
    const FurtherPulses neg = further_pulses(p.negative, p.negative_count, listed_pulses);
    const FurtherPulses pos = further_pulses(p.positive, p.positive_count, listed_pulses);
    // Counts are 0 for a sign with no more than listed_pulses pulses, so a short table gets no
    // extra line.
    if (neg.count == 0 && pos.count == 0) return;
    auto part = [](const FurtherPulses& f, const std::string& sign) {
        std::string t = number_text(static_cast<float>(f.count)) + sign;
        if (f.count > 0) t += ", largest " + number_text(f.largest);
        return t;
    };
    pc::tab(4);
    pc::print("Not listed:" + part(neg, "Neg") + ";" + part(pos, "Pos"));
}

void show_pulse_areas() {
    const EngineModule& m = em();
    pc::cls();
    pc::locate(2, 12);
    pc::print("Areas of Torque Pulses in Order during One cycle");
    int below = 0;  // rows the phase angles take beyond the first two
    if (m.result_cylinders > 1) {
        // The angles start on row 4 and the next text stands on row 6, so rows 4 and 5 are free. A
        // last row of 6 gives 1 and moves everything below down by one; a last row of 4 gives -1,
        // which is raised to 0.
        below = std::max(0, show_phase_angles() - 5);
    } else {
        pc::locate(4, 12);
        pc::print("For Single Cylinder engine");
    }
    pc::println();
    pc::locate(6 + below, 14);
    // Radians per second to revolutions per minute: 628.3 * 30 / pi is about 5999.8, shown as
    // 6000.
    pc::print("Crankshaft Omega is " +
              number_text(mech::round0(static_cast<float>(m.omega * 30 / pi))) + " RPM");
    pc::locate(8 + below, 14);
    pc::print("Energy Units are " + m.config.unit_labels(4) + " - " + m.config.unit_labels(1) +
              " - Radians");
    pc::locate(11 + below, 14);
    pc::print(" Order");
    pc::zone();
    pc::print("Neg Area");
    pc::zone();
    pc::print("Pos Area");
    // Row k pairs the k-th pulse of each sign. A sign with fewer pulses shows 0 there, since the
    // slots are cleared before the areas are added up.
    for (int k = 1; k <= listed_pulses; ++k) {
        pc::println();
        pc::tab(14);
        pc::print_number(static_cast<float>(k));
        pc::print_number(m.pulse_areas.negative(k));
        pc::print_number(m.pulse_areas.positive(k));
    }
    pc::println();
    show_further_pulses();
}

void ask_coefficient(float& k) {
    for (;;) {
        pc::println();
        mech::accepts_number(k);
        const std::string answer =
            pc::input_text("Enter Desired Coefficient of Fluctuation for Flywheel ");
        mech::take_number_answer(answer, k);
        // Starts at 0 on each pass, so only the current answer can reject itself. The lower limit
        // keeps out 0, which would flatten the smoothed torque to its mean.
        float flag = 0;
        mech::check_range(k, 0.0001f, 1, flag);
        if (flag == 0) return;
        pc::println(" Coefficient must be between Zero and One - Try .1 ");
    }
}

}  // namespace

// Adds trapezoids of torque minus mean from point 1 on; point 0 is not read. A trapezoid goes
// whole to the sign of its right end, and a deviation of 0 counts as positive. With width 1 and
// deviations 2, 4, -2, -4, 6, positive(1) is 3, negative(1) is 1 - 3 = -2 and positive(2) is 1,
// giving counts of 1 negative and 2 positive.
void compute_engine_pulse_areas(const platform::Table1<float>& torque, int last, float step_width,
                                float mean, platform::Table1<float>& negative,
                                platform::Table1<float>& positive, int rows, int& negative_count,
                                int& positive_count) {
    for (int k = 1; k <= rows; ++k) negative(k) = positive(k) = 0;
    negative_count = positive_count = 0;
    platform::Table1<float> dt(0, last);
    for (int i = 1; i <= last; ++i) dt(i) = torque(i) - mean;
    bool in_positive = false, in_negative = false;
    int pos = 1, neg = 1;
    for (int i = 2; i <= last; ++i) {
        const float area = static_cast<float>(step_width * (double(dt(i)) + dt(i - 1)) / 2);
        if (dt(i) >= 0) {
            // The slot index moves on when a run of its sign ends, the count when one begins, so
            // the next run of that sign opens a fresh slot.
            if (in_negative) ++neg;
            if (!in_positive) ++positive_count;
            in_negative = false;
            in_positive = true;
        } else {
            if (in_positive) ++pos;
            if (!in_negative) ++negative_count;
            in_positive = false;
            in_negative = true;
        }
        if (in_negative) negative(neg) += area;
        if (in_positive) positive(pos) += area;
    }
}

FurtherPulses further_pulses(const platform::Table1<float>& areas, int count, int listed) {
    FurtherPulses f;
    for (int k = listed + 1; k <= count; ++k) {
        ++f.count;
        // Compares sizes but keeps the sign: further areas of -3 and -5 give -5.
        if (std::fabs(areas(k)) > std::fabs(f.largest)) f.largest = areas(k);
    }
    return f;
}

void engine_flywheel() {
    EngineModule& m = em();
    if (m.flags.calculated == 0) {
        pc::println("  Use item 3 on main Menu FIRST");
        mech::press_any_key();
        return;
    }
    pc::cls();
    pc::locate(10, 10);
    pc::print("Calculating Areas of Total Torque Pulses");
    // The mean is taken from the work copy, so the copy has to be made first.
    copy_total_torque_to_work();
    work_y_max_and_mean();
    const float mean = m.selection.mean_y;
    sub_trap().run_keeping(
        [&] {
            TorquePulseAreas& p = m.pulse_areas;
            // 0.0523599 is the 3-degree crank step in radians, which makes the areas torque times
            // radians.
            compute_engine_pulse_areas(m.curves.total_torque, engine_angle_steps, 0.0523599f, mean,
                                       p.negative, p.positive, max_torque_pulses, p.negative_count,
                                       p.positive_count);
        },
        m.pulse_areas);
    show_pulse_areas();
    ask_coefficient(m.coefficient_of_fluctuation);
    const float k = m.coefficient_of_fluctuation;
    pc::println();
    pc::println("Calculating Flywheel smoothed torque based on " + number_text(k) +
                " Coeff. of Fluct");
    // Scales only the deviation: with mean 50, torque 250 and k 0.1 the result is 70. A k of 1
    // gives the total torque back.
    for (int i = 0; i <= engine_angle_steps; ++i)
        m.curves.smoothed_torque(i) = mean + (m.curves.total_torque(i) - mean) * k;
    m.flags.flywheel_done = 1;
    mech::press_any_key();
}

}  // namespace engine
