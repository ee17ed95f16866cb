// The four-bar analyser's data: the design record, the synthesis data, the result
// tables and the run data that the main module owns for the whole run. Every
// module of the program reaches them through quadrik::fb().
#pragma once
#include <string>

#include "common/shared.h"
#include "linkage/record_blocks.h"
#include "platform/table.h"

namespace quadrik {

constexpr int four_bar_max_points = 180;  // result tables have rows 0..180

// Precision points, rotations and pivots of the two- and three-position synthesis.
struct SynthesisData {
    float p21x = 0, p21y = 0;  // point 2 relative to point 1
    float p31x = 0, p31y = 0;  // point 3 relative to point 1
    float alpha2 = 0, alpha3 = 0;  // coupler rotations, degrees
    float beta2 = 0, beta3 = 0;  // degrees
    float gamma2 = 0, gamma3 = 0;  // degrees
    float o2x = 0, o2y = 0;  // fixed pivot O2
    float o4x = 0, o4y = 0;  // fixed pivot O4
    float theta2_first = 0, theta2_last = 0;  // degrees
    float coupler_angle_deg = 0;  // synthesis coupler angle, degrees
};

struct LinkageDesign {
    // links: L1 ground, L2 crank, L3 coupler, L4 rocker
    float l1 = 0, l2 = 0, l3 = 0, l4 = 0;
    float coupler_distance = 0;
    float coupler_angle = 0;  // radians
    std::string coupler_distance_text, coupler_angle_text;
    SynthesisData synthesis;

    float point_choice = 3;
    mech::CrankMotion motion{.time_final = 5,
                             .time_step = 0.05f,
                             .omega2 = 10,
                             .alpha2 = -5,
                             .range_start_text = "0",
                             .range_final_text = "360",
                             .range_step_text = "10"};
    float omega2_current = 10;
    float theta2_current = 0;
    float assembly_sign = -1, assembly_code = 1;
    std::string assembly_text = "OPEN";
    std::string trace_option = "N", pause_option = "N", suppress_links_option = "N",
                centrode_option = "N", autoscale_option = "Y";
    float link_or_point_choice = 1;
    float plot_style = 2;
    float calculation_mode = 3;
    float print_step = 10;
    float animation_window_max = 100, animation_window_min = -100;
    std::string description;
    std::string grashof_flag;  // "Y" Grashof, "N" not Grashof, "SC" special case
};

// The result tables, single precision, one row per step (rows 0..180).
struct FourBarResults {
    platform::Table2<float> link_angles{four_bar_max_points, 3};  // theta2..4, transmission
    platform::Table2<float> link_omegas{four_bar_max_points, 2};
    platform::Table2<float> link_alphas{four_bar_max_points, 2};
    // point tables: (row, point, component) flattened as (row, point*2 + component)
    platform::Table2<float> point_velocities{four_bar_max_points, 7};  // points 0..3
    platform::Table2<float> point_accelerations{four_bar_max_points, 9};  // points 0..4
    platform::Table2<float> point_positions{four_bar_max_points, 7};  // points 0..3
    platform::Table2<float> velocity_ratio{four_bar_max_points, 1};
    platform::Table2<float> mechanical_advantage{four_bar_max_points, 1};
    platform::Table2<float> moving_centrode{four_bar_max_points, 1};
    platform::Table2<float> fixed_centrode{four_bar_max_points, 1};
    void clear();
};

// Everything the main module owns.
struct FourBarModule {
    std::string version = "5.1", revision = "22", version_date = "11/15/93";
    mech::ProgramConfig config;
    LinkageDesign design;
    FourBarResults results;
    platform::Table2<float> circle_table{4, 3};
    platform::Table1<float> four_bar_link_lengths{0, 4};
    // rows 1..3 the cognates, columns 1..6 L1, L2, L3, L4, coupler distance, angle;
    // row 0 and column 0 are not used
    platform::Table2<float> cognate_table{3, 6};
    platform::Table2<float> cognate_angle_table{3, 6};
    platform::Table1<std::string> four_bar_result_titles{1, 10};
    platform::Table1<std::string> four_bar_point_titles{1, 3};
    platform::Table1<std::string> range_unit_labels{1, 3};

    mech::DesignIdentity identity;
    float output_destination = 0;
    std::string file_name = "Quadrik";
    std::string file_path = "SCRN:";
    float four_bar_step_count = 0;
    float four_bar_step_index = 0;  // the row the solver fills
    float results_valid_flag = 0;
    float calculation_abort_flag = 0;
    float current_cognate = 1;
    // The coupler's pose at the first solved step of a run (A and theta3), which
    // the moving centrode is carried back to; cleared at the start of every run.
    struct ReferencePose {
        bool taken = false;
        float ax = 0, ay = 0, theta3 = 0, sin_theta3 = 0, cos_theta3 = 1;
    } reference_pose;
    float circles_available_flag = 0;
    float synthesis_type = 0;  // the type of the last synthesis (1 two positions, 4 circles)
    // The step of the last crank-angle range (an example's, a synthesis's, or the
    // one the range dialog last took): the dialog offers it when the design's step
    // reads as 0, as a one-position run leaves it.
    std::string crank_angle_step_text = "10";
};

FourBarModule& fb();

}  // namespace quadrik
