// The dynamics analyser's data: the design record with its masses, inertias,
// loads and friction, the counterweights, the result tables and the run values
// that the main module owns for the whole run. Every module of the program (the
// main module TORVALEX and the solver module ZARKSUB2) reaches them through
// torvalex::tv().
#pragma once
#include <string>

#include "common/shared.h"
#include "linkage/record_blocks.h"
#include "linkage/geometry.h"
#include "platform/table.h"

namespace torvalex {

constexpr int dynamics_max_points = 180;  // result tables have rows 0..180
constexpr int torque_pulse_limit = dynamics_max_points;  // upper index of the pulse-area tables
constexpr int unit_label_count = 15;

// A constant external force and torque on one link. The angles are in degrees:
// the force's in the global frame, the arm's (from the link's CG to the point of
// the force) in the link's own frame.
struct ExternalLoad {
    float force = 0, force_angle = 0;
    float arm = 0, arm_angle = 0;
    float torque = 0;
    float fx = 0, fy = 0;  // the force's components
};

struct DynamicsDesign {
    // links: L1 ground, L2 crank, L3 coupler, L4 rocker
    float l1 = 0, l2 = 0, l3 = 0, l4 = 0;
    float coupler_distance = 0;
    float coupler_angle = 0;  // radians
    std::string coupler_distance_text, coupler_angle_text;
    float assembly_code = 1, assembly_sign = -1;
    std::string assembly_text = "OPEN";
    // per link 0..4: CG vector (length, angle in radians) in the link's frame
    platform::Table2<float> link_cg_vectors{4, 1};
    platform::Table1<float> link_masses{0, 4};
    platform::Table1<float> link_inertias{0, 4};
    ExternalLoad load3, load4;  // on the coupler and on the rocker
    platform::Table1<float> load_force_by_link{0, 4}, load_angle_by_link{0, 4};
    float coupler_friction_force = 0;
    mech::CrankMotion motion{.time_final = 1,
                             .time_step = 0.1f,
                             .omega2 = 10,
                             .alpha2 = 5,
                             .range_start_text = "0",
                             .range_final_text = "360",
                             .range_step_text = "10"};
    std::string range_shown_text = "0";
    float step_count = 0;  // last step index N
    float calculation_mode = 3;  // 1 one position, 2 time steps, 3 crank angles
    std::string description;
    std::string grashof_flag;
    mech::LinkLengths dynamics_link_lengths{0, 4};
};

// The counterweights of links 2 and 4 (links 1 and 3 carry none).
struct CounterweightSet {
    platform::Table1<float> counterweight_masses{0, 4}, counterweight_inertias{0, 4};
    platform::Table2<float> counterweight_cg_vectors{4, 1};
    platform::Table1<float> berkof_mass_radius{0, 4}, berkof_angles{0, 4};
    platform::Table1<float> counterweight_radius{0, 4};
};

// The result tables, single precision, one row per step (rows 0..180). Point
// and force tables hold (row, 2 * index + component), component 0 x and 1 y.
struct DynamicsResults {
    static constexpr int rows = dynamics_max_points;
    platform::Table2<float> dynamics_link_angles{rows, 3};  // theta2..4, transmission
    platform::Table2<float> dynamics_link_omegas{rows, 2};
    platform::Table2<float> dynamics_link_alphas{rows, 2};
    platform::Table2<float> dynamics_point_velocities{rows, 11};  // points 0..5
    platform::Table2<float> dynamics_point_accelerations{rows, 11};  // points 0..5
    platform::Table2<float> dynamics_point_positions{rows, 7};  // points 0..3
    platform::Table2<float> dynamics_velocity_ratio{rows, 1};
    platform::Table2<float> dynamics_mechanical_advantage{rows, 1};
    platform::Table2<float> dynamics_pin_forces{rows, 15};  // forces 0..7
    platform::Table2<float> counterweight_pin_forces{rows, 15};
    platform::Table2<float> balanced_pin_forces{rows, 15};
    platform::Table2<float> dynamics_link_torques{rows, 3};
    platform::Table2<float> counterweight_link_torques{rows, 3};
    platform::Table2<float> balanced_link_torques{rows, 3};
    platform::Table2<float> smoothed_input_torque{rows, 3};
    // entries 1.. in order of occurrence; a run of rows 0..180 has at most 180
    // intervals, so the tables hold as many pulses as a run can give
    platform::Table1<float> positive_pulse_areas{0, torque_pulse_limit};
    platform::Table1<float> negative_pulse_areas{0, torque_pulse_limit};
    float pulse_row_count = 0;  // the rows of the pulse table: n + p
    // by (balance state 1..3, torque column 0..3)
    platform::Table2<float> torque_average{3, 3}, torque_rms{3, 3};
};

// What PRINT and PLOT have chosen: the item, the point or link, the title.
struct OutputChoice {
    float result_item = 1;  // 1..11
    float trace_point_offset = 0;  // 0 the coupler CG, 3 the coupler trace point
    float suffix_index = 0;  // of point_label_suffixes
    std::string current_title;
    std::string axis_y_name = "Y";
    float vector_max_value = 0, vector_max_angle = 0;
};

// The flywheel's results (FLYWHEEL).
struct FlywheelResults {
    float input_torque_average = 0;
    float smoothed_torque_average = 0, smoothed_torque_rms = 0;
    float smoothed_coefficient = 0;  // the coefficient that made the smoothed torque
};

// Everything the main module owns.
struct DynamicsModule {
    std::string version = "5.1", revision = "22", version_date = "11/15/93";
    mech::ProgramConfig config;
    DynamicsDesign design;
    CounterweightSet counterweights;
    DynamicsResults results;
    OutputChoice output;
    FlywheelResults flywheel;

    mech::DesignIdentity identity;
    float output_destination = 0;
    std::string file_name = "Torvalex";
    std::string file_path = "SCRN:";  // the path of the design or report file in use
    float results_valid_flag = 0;
    float calculation_abort_flag = 0;
    float balanced_results_flag = 0;
    float balance_state = 1;
    float flywheel_done_flag = 0;
    float coefficient_of_fluctuation = 0.05f;
    // The step of the last crank-angle range (an example's, or the one the range
    // dialog last took): the dialog offers it when the design's step reads as 0,
    // as a one-position run or BALANCE leaves it.
    std::string crank_angle_step_text = "10";
    std::string trace_option = "N", pause_option = "N", suppress_links_option = "N";
    std::string spare_answer_1, spare_answer_2;
    float plot_style = 1;
    float print_step = 3;
    float point_choice = 3;
    float link_or_point_choice = 1;
    platform::Table1<std::string> point_label_suffixes{0, 2};
    platform::Table1<std::string> dynamics_result_titles{1, 13};
    platform::Table1<std::string> dynamics_point_titles{1, 8};
    platform::Table1<std::string> balance_state_titles{1, 3};
    platform::Table1<std::string> range_unit_labels{1, 3};
};

DynamicsModule& tv();

// The force components of a load of link 3 or 4 from its magnitude and angle, and
// the listing's copies of both (load_force_by_link, load_angle_by_link).
void store_load_components(DynamicsDesign& design, ExternalLoad& load, int link);

}  // namespace torvalex
