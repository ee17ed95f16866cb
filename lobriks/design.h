// The cam designer's data: the cam design with the program's settings, the segment
// tables, the polynomial conditions, the result tables, the flags, the name tables
// and the run data. All of it is global state of the program, shared by its three
// modules (LOBRIKS, CAMSUBS, PORTSUBS); every routine reaches it through cam().
#pragma once
#include <string>

#include "common/shared.h"
#include "platform/table.h"

namespace lobriks {

constexpr int max_segments = 8;
constexpr int max_conditions = 18;
constexpr int cam_angle_steps = 361;  // result rows 0..361
constexpr int cam_result_kinds = 8;  // kinds 0..8
constexpr int unit_label_count = 8;
// The most torque pulses of one sign that the rows 1..361 of a turn can hold (a
// pulse index advances at most once every second row), and how many of each the
// flywheel's table lists.
constexpr int max_torque_pulses = (cam_angle_steps + 1) / 2;
constexpr int listed_torque_pulses = 10;

// Result kinds of cam_results.
constexpr int kind_angle = 0, kind_s = 1, kind_v = 2, kind_a = 3, kind_j = 4, kind_pressure = 5,
              kind_curvature = 6, kind_force = 7, kind_torque = 8;

struct CamDesign {
    float omega = 1, omega_squared = 0, omega_cubed = 0;
    float segment_count = 0;
    float current_segment = 1;
    float lift_h = 0;
    float lift_span = 0;
    float follower_type = 1;
    float circle_radius = 0;
    float eccentricity = 0;
    float roller_radius = 1;
    float mass = 0, spring_k = 0, preload = 0;
    float zeta = 0.15f, damping_c = 1.153f;
    float fluctuation_k = 0.05f;
    float mu_b = 0.01f, mu_f = 0.1f, journal_radius = 1;
    float torque_kind = 1;
    float print_step = 10;
    std::string range_letter = "E";
    float smallest_pressure_angle = 0;
    float smallest_positive_radius = 0;
};

// Segment tables, elements 1..8 (element 0 spare).
struct CamSegments {
    platform::Table1<float> beta_deg{0, max_segments}, beta_rad{0, max_segments};
    platform::Table1<float> start_angle{0, max_segments}, end_angle{0, max_segments};
    platform::Table1<float> lift{0, max_segments}, offset{0, max_segments};
    platform::Table1<std::string> type_letter{0, max_segments}, function_label{0, max_segments};
};

// Conditions of the polynomial segments, (segment 0..8, condition 0..18); row 0 of
// the coefficients holds the segment's number of conditions.
struct PolynomialConditions {
    platform::Table2<float> theta{max_segments, max_conditions};
    platform::Table2<float> value{max_segments, max_conditions};
    platform::Table2<float> order{max_segments, max_conditions};
    platform::Table2<float> coefficient{max_segments, max_conditions};
    platform::Table2<float> exponent{max_segments, max_conditions};
};

// The editing lists of the polynomial segment edited last, and the solver's system.
struct PolynomialEditor {
    platform::Table1<float> e{0, max_conditions}, t{0, max_conditions}, k{0, max_conditions},
        c{0, max_conditions};
    platform::Table2<double> a{max_conditions, max_conditions};
    platform::Table1<double> b{0, max_conditions};
    float count_wanted = 0;  // n
    float filled = 0;
    float equations = 0;  // m
    // The last answers to the eight end-condition questions (start s v a j, end s v a j).
    platform::Table1<std::string> kept_answers{0, 7};
};

struct CamFlags {
    float setup_entered = 0;
    float svaj_computed = 0;
    float pressure_computed = 0;
    float curvature_computed = 0;
    float forces_computed = 0;
    float torque_present = 0;
    float flywheel_done = 0;
};

// Extremes found by the pressure-angle and curvature computations.
struct GeometryExtremes {
    float largest_pressure = 0, largest_pressure_angle = 0;
    float smallest_pressure = 0, smallest_pressure_angle = 0;
    // 0 largest positive, 1 smallest positive, 2 largest negative, 3 smallest negative
    platform::Table1<float> radius{0, 3}, radius_angle{0, 3};
    platform::Table1<std::string> radius_text{0, 3};
    std::string follower_radius_text;
};

// The plot and print state of the current result kind: its extremes and scale
// over the range, the plot choice and the no-data flag.
struct PlotState {
    float choice = 0, kind = 0;
    float largest = 0, smallest = 0, largest_index = 0, smallest_index = 0;
    float scale = 0;
    float no_data = 0;
    float span = 0;
};

struct CamModule {
    std::string program_name = "LOBRIKS";
    std::string version = "5.3", revision = "22", version_date = "3/5/94";
    mech::ProgramConfig config;
    CamDesign design;
    CamSegments segments;
    PolynomialConditions conditions;
    PolynomialEditor editor;
    platform::Table2<float> results{cam_result_kinds, cam_angle_steps};  // (kind, row)
    // segment_end_values: (segment 0..8, end 0..2, quantity 0..3 = s, v, a, j)
    platform::Table3<float> end_values{max_segments, 2, 3};
    platform::Table1<float> flywheel_torque{0, cam_angle_steps};
    // The flywheel has smoothed the torque of the results in memory at every row (a
    // design file carries the first nine rows only).
    bool smoothed_torque_present = false;
    platform::Table1<float> negative_pulses{0, max_torque_pulses};
    platform::Table1<float> positive_pulses{0, max_torque_pulses};
    CamFlags flags;
    GeometryExtremes extremes;
    float design_file_incompatible = 0;

    platform::Table1<std::string> result_names{0, 10};
    platform::Table1<std::string> motion_function_names{0, 7};
    platform::Table1<std::string> svaj_short_names{0, 3};

    // The current point of the motion functions (derivatives per radian).
    float s = 0, v = 0, a = 0, j = 0;
    float function_number = 0;
    float dwell_displacement = 0;
    float range_start = 0, range_end = 360;
    float torque_mode = 1;  // 1 replace, 2 add (item 8's last run)
    float wn = 0, wd = 0;  // undamped and damped natural frequencies
    // False after a design file is read (the file holds no damping) until item 8
    // computes the frequencies again: the damped one is then not printed.
    bool damped_frequency_known = true;
    PlotState plot;

    std::string user_name;
    float design_number = 0;
    std::string design_file_name = "EX9-3";
    std::string file_path = "SCRN:";
    float output_destination = 0;
    std::string carried_text_1, carried_text_2;
    float text_row_offset = 0;
    float line_count = 0;  // the line counter of the printed tables
};

CamModule& cam();

// Row r, column kind of the result tables, as cam_results(kind, row).
inline float& result(int kind, float row) { return cam().results(kind, platform::index_of(row)); }

}  // namespace lobriks
