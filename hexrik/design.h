// The six-bar analyser's data: the two-stage design record, its derived data,
// the result tables (rows 0..120) and the run data that the main module owns for
// the whole run. Every module of the program reaches them through hexrik::hx().
#pragma once
#include <string>

#include "common/shared.h"
#include "linkage/record_blocks.h"
#include "platform/table.h"

namespace hexrik {

constexpr int six_bar_max_points = 120;  // result tables have rows 0..120
constexpr int six_bar_point_count = 6;  // points 0..5 of the point tables

// One stage's assembly: code 1 OPEN (sign -1), 2 CROSSED (sign +1).
struct StageAssembly {
    float code = 1, sign = -1;
    std::string text = "OPEN";
};

struct TwoStageDesign {
    std::string title;
    std::string six_bar_type = "S";  // "W" Watt, "S" Stephenson
    // stage one: L2 crank, L3 coupler, L4 rocker, L1 ground (I2,1 at the origin,
    // I4,1 at (L1, 0))
    float l1 = 0, l2 = 0, l3 = 0, l4 = 0;
    // stage two: L4' the arm I4,1-I4,5 (Watt), delta4 its angle to link 4, L5
    // coupler, L6 rocker, I6,1 the fixed pivot
    float l4_prime = 0, delta4 = 0, l5 = 0, l6 = 0, x6 = 0, y6 = 0;
    // coupler points: p3 from I2,3 at delta3 to link 3; p5 from I4,5 (Watt) or
    // I3,5 (Stephenson) at delta5 to link 5; angles in radians
    float p3 = 0, delta3 = 0, p5 = 0, delta5 = 0;
    std::string delta4_text, p3_text, delta3_text, p5_text, delta5_text;
    StageAssembly stage_one, stage_two;

    mech::CrankMotion motion{.time_final = 1,
                             .time_step = 0.05f,
                             .omega2 = 10,
                             .range_start_text = "0",
                             .range_final_text = "360",
                             .range_step_text = "30"};
    float theta2_current = 0, omega2_current = 10;  // the step being solved
    float calculation_mode = 3;

    // answers: trace, pause, suppress links, and two carried in the design file
    std::string trace_option = "N", pause_option = "N", suppress_links_option = "N",
                carried_option1 = "N", carried_option2 = "Y";
    float link_or_point_choice = 1;
    float point_choice = 3;
    float plot_style = 2;
    float print_step = 10;
    float animation_window_max = 100, animation_window_min = -100;
    // design-file cells: line 21 as a six-bar file held it, and the scratch cell
    // of the reserved lines 28 to 35 and 45
    float reserved_line21 = 0, reserved_scratch = 0;
    float ground46_length_read = 0;  // line 19 as read, replaced by the derived data
};

// Derived from the design by six_bar_derive_design_data.
struct DerivedData {
    float ground46_length = 0, ground46_angle = 0;  // I4,1 to I6,1, angle in rad
    float ground26_length = 0, ground26_angle = 0;  // I2,1 to I6,1, angle in rad
};

// The result tables; point tables hold (row, 2 * point + component).
struct SixBarResults {
    platform::Table2<float> link_angles{six_bar_max_points, 6};
    platform::Table2<float> link_omegas{six_bar_max_points, 4};
    platform::Table2<float> link_alphas{six_bar_max_points, 4};
    platform::Table2<float> point_positions{six_bar_max_points, 2 * six_bar_point_count - 1};
    platform::Table2<float> point_velocities{six_bar_max_points, 2 * six_bar_point_count - 1};
    platform::Table2<float> point_accelerations{six_bar_max_points, 2 * six_bar_point_count - 1};
    platform::Table2<float> velocity_ratios{six_bar_max_points, 1};
    platform::Table2<float> mechanical_advantages{six_bar_max_points, 1};
    void clear();
};

// Everything the main module owns.
struct SixBarModule {
    std::string version = "5.1", revision = "14", version_date = "11/15/93";
    mech::ProgramConfig config;
    TwoStageDesign design;
    DerivedData derived;
    SixBarResults results;
    // 0 p3, 1 L1, 2 L2, 3 L3, 4 L4, 5 L5, 6 L6, 7 L4', 8 I2,1 to I6,1
    platform::Table1<float> six_bar_link_lengths{0, 8};
    platform::Table1<std::string> six_bar_result_titles{1, 8};
    platform::Table1<std::string> six_bar_point_titles{1, 6};
    platform::Table1<std::string> range_unit_labels{1, 3};

    mech::DesignIdentity identity;
    float output_destination = 0;
    std::string file_name = "Hexrik";
    std::string file_path = "SCRN:";
    float six_bar_step_count = 0;
    float six_bar_step_index = 0;  // the row the solver fills
    float stage_one_theta4 = 0;  // rad, of the step being solved (stage-two report)
    float results_valid_flag = 0;
    float calculation_abort_flag = 0;
    // The step of the last crank-angle range (an example's, or the one the range
    // dialog last took): the dialog offers it when the design's step reads as 0,
    // as a design file saved after a four-bar one-position run leaves it.
    std::string crank_angle_step_text = "30";
};

SixBarModule& hx();

}  // namespace hexrik
