// The geared five-bar analyser's data: the design record, the result tables and
// the run data that the main module owns for the whole run. Every module of the
// program reaches them through pentrik::gm().
#pragma once
#include <string>

#include "common/shared.h"
#include "linkage/record_blocks.h"
#include "platform/table.h"

namespace pentrik {

constexpr int five_bar_max_points = 360;  // result tables have rows 0..360

// The five-bar with its gears: O2 at the origin, O5 at (L1, 0).
struct GearedDesign {
    float l1 = 0, l2 = 0, l3 = 0, l4 = 0, l5 = 0;  // ground, driver, couplers, driven
    float coupler_distance = 0;  // Rpa, from I 2,3
    float coupler_angle = 0;  // delta, radians, to link 3
    std::string coupler_distance_text, coupler_angle_text;
    float gear_ratio = -1;  // negative for two meshing gears, positive with an idler
    float phase = 0;  // of the driven gear, radians
    float assembly_code = 1, assembly_sign = -1;
    std::string assembly_text = "OPEN";
    mech::CrankMotion motion{.time_final = 1,
                             .time_step = 0.1f,
                             .omega2 = 10,
                             .alpha2 = -5,
                             .range_start_text = "0",
                             .range_final_text = "360",
                             .range_step_text = "30"};
    float calculation_mode = 3;
    std::string description;
};

// The result tables, single precision, one row per step (rows 0..360). Point
// tables hold (row, 2 * point + component): points 0 I 2,3, 1 I 4,5, 2 I 3,4,
// 3 the coupler point.
struct FiveBarResults {
    platform::Table2<float> link_angles{five_bar_max_points, 4};  // theta2..5, transmission
    platform::Table2<float> link_omegas{five_bar_max_points, 3};
    platform::Table2<float> link_alphas{five_bar_max_points, 3};
    platform::Table2<float> point_velocities{five_bar_max_points, 7};
    platform::Table2<float> point_accelerations{five_bar_max_points, 9};  // point 4 unused
    platform::Table2<float> point_positions{five_bar_max_points, 7};
    platform::Table2<float> velocity_ratio{five_bar_max_points, 1};
    platform::Table2<float> mechanical_advantage{five_bar_max_points, 1};
    void clear();
};

// The working values of the step being solved (and, after a run, of its last step).
struct StepState {
    float theta2 = 0, omega2 = 0, alpha2 = 0;
    float theta3 = 0, theta4 = 0, theta5 = 0;
    float omega3 = 0, omega4 = 0, omega5 = 0;
    float alpha3 = 0, alpha4 = 0, alpha5 = 0;
    float ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, px = 0, py = 0;
};

// What PRINT and PLOT hand on to their tables and graphs.
struct OutputChoice {
    float result_item = 1;  // 1..8
    std::string current_title;
    float point_choice = 3;  // 1 I 2,3, 2 I 4,5, 3 I 3,4, 4 coupler point
    float point_index = 2;  // point_choice - 1
    float link_choice = 3;  // 2..5, 6 the transmission angle
    float column_index = 1;  // link_choice - 2
    std::string link_axis_label;
    float polar_plot_style = 2;
};

// Everything the main module owns.
struct FiveBarModule {
    std::string version = "5.1", version_date = "11/15/93", revision = "14";
    float degrees_per_radian = 57.29578f;  // every conversion of the program uses it
    mech::ProgramConfig config;
    GearedDesign design;
    FiveBarResults results;
    StepState step;
    OutputChoice output;
    platform::Table1<float> five_bar_link_lengths{0, 5};  // 0 Rpa, 1 L1 .. 5 L5
    platform::Table1<std::string> five_bar_result_titles{1, 8};
    platform::Table1<std::string> five_bar_point_titles{1, 4};

    mech::DesignIdentity identity;
    float output_destination = 0;
    std::string file_name = "Pentrik";
    std::string file_path = "SCRN:";
    float print_step = 10;
    std::string trace_option = "N", pause_option = "N", suppress_option = "N";
    float animation_window_min = 0, animation_window_max = 0;

    // The step of the last crank-angle range (an example's, or the one the range
    // dialog last took): the dialog offers it when the design's step reads as 0,
    // as a one-position run leaves it.
    std::string crank_angle_step_text = "30";

    float step_index = 0;  // the row the solver fills
    float last_step_index = 0;  // the step count of the range dialogs
    float must_reinput_flag = 0;
    float results_valid_flag = 0;
    float calculation_abort_flag = 0;
};

FiveBarModule& gm();

}  // namespace pentrik
