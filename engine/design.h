// The engine analyser's data: the engine design with its lumped masses, the
// order-of-work flags, the cylinder tables, the result arrays and the run data
// that the main module owns for the whole run. Every routine of the program
// reaches them through engine::em().
#pragma once
#include <string>

#include "common/shared.h"
#include "platform/table.h"

namespace engine {

constexpr int max_cylinders = 12;
constexpr int engine_angle_steps = 240;  // steps 0..240, 3 degrees each

struct LumpedMasses {
    float rod_mass_at_wristpin = 0;  // m3B
    float single_rod_mass_at_crankpin = 0;
    float rod_mass_at_crankpin = 0;  // m3A
    float crank_mass_at_crankpin = 0;  // m2A
    float crankpin_mass = 0;  // mA
    float wristpin_mass = 0;  // mB
};

struct EngineDesign {
    float engine_kind = 1;  // 1 IC engine, 2 air compressor
    std::string kind_text = "Engine";
    float engine_type = 1;  // 1 inline, 2 vee, 3 opposed, 4 W
    std::string type_text, vee_text;
    float stroke_cycle = 4;
    float cylinders = 0;
    float vee_angle = 0;
    float total_displacement = 0, cylinder_displacement = 0;
    std::string size_choice = "b";
    float bore = 0, stroke = 0, crank_radius = 0;
    float bore_stroke_ratio = 0, rod_crank_ratio = 0;
    float rod_length = 0, piston_area = 0;
    float piston_mass = 0, rod_mass = 0, crank_mass = 0;
    float crank_cg_fraction = 0, rod_cg_fraction = 0;
    float idle_rpm = 0, redline_rpm = 0;
    platform::Table1<float> engine_omega_table{1, 3};
    float speed_choice = 2;
    float friction_coefficient = 0;
    float main_journal_diameter = 0, crankpin_journal_diameter = 0;
    float rods_per_crankpin = 1;
    float counterweight_mass = 0, counterweight_radius = 0, counterweight_angle = 0;
    float cylinder_spacing = 1;
    LumpedMasses masses;
};

struct EngineFlags {
    float data_entered = 0, calculated = 0, balanced = 0, assembled = 0, flywheel_done = 0;
};

// Cylinders 1..12 (element 0 not used); firing_order by firing position 1..12.
struct CylinderTable {
    platform::Table1<float> phase_angle{0, max_cylinders};
    platform::Table1<float> power_angle{0, max_cylinders};
    platform::Table1<float> bank_number{0, max_cylinders};
    platform::Table1<float> bank_offset{0, max_cylinders};
    platform::Table1<float> firing_order{0, max_cylinders};
};

// Banks 1..3: angle from the vertical (radians), its cosine and sine.
struct BankAngles {
    platform::Table1<float> angle{0, 3}, cosine{0, 3}, sine{0, 3};
};

// Shaking force or moment components: steps 0..240 by bank 0..3 (0 the whole
// engine), axis 0..2 (1 along the cylinder axis, 2 across it) and harmonic 0..3
// (0 primary, 1 secondary, 2 total).
struct ShakingTable : platform::Table4<float> {
    ShakingTable() : platform::Table4<float>(engine_angle_steps, 3, 2, 3) {}
};

// The result arrays, steps 0..240.
struct EngineCurves {
    using Curve = platform::Table1<float>;
    Curve piston_position{0, engine_angle_steps}, piston_velocity{0, engine_angle_steps},
        piston_acceleration{0, engine_angle_steps};
    Curve gas_force{0, engine_angle_steps}, gas_torque{0, engine_angle_steps},
        inertia_torque{0, engine_angle_steps}, total_torque{0, engine_angle_steps},
        friction_torque{0, engine_angle_steps}, reaction_torque{0, engine_angle_steps};
    Curve smoothed_torque{0, engine_angle_steps};
    Curve crank_angle{0, engine_angle_steps};
    platform::Table1<double> rod_angle_tangent{0, engine_angle_steps};
};

// Pin forces x and y, steps 0..240 by joint 0..4 (joint 0 not used).
struct PinForces {
    platform::Table2<float> x{engine_angle_steps, 4}, y{engine_angle_steps, 4};
};

struct WorkCurves {
    platform::Table1<float> x{0, engine_angle_steps}, y{0, engine_angle_steps};
    platform::Table1<float> doubled{0, 2 * engine_angle_steps};
};

// What the last result selection left for the print and plot items.
struct ResultSelection {
    float choice = 0;
    std::string label, caption, axis_letter;
    float max_x = 0, max_y = 0, max_all = 0, mean_x = 0, mean_y = 0;
    float joint_choice = 1, shaking_component = 3, shaking_plane = 1;
    float print_step = 6;
};

// Sums of the cylinders' phase-angle cosines and sines by order n 0..6, kind 0..1
// (0 plain, 1 weighted by the axial position), function 0..1 (0 cosine, 1 sine)
// and bank 0..3 (0 the whole engine).
struct HarmonicSums : platform::Table4<double> {
    HarmonicSums() : platform::Table4<double>(6, 1, 1, 3) {}
};

// A run integrates the 239 intervals from step 1 to step 240: at most 120 pulses
// of one sign.
constexpr int max_torque_pulses = engine_angle_steps / 2;

// The areas of the total torque's pulses about its mean, entries 1.. of each sign,
// and how many pulses of each sign the last run had.
struct TorquePulseAreas {
    platform::Table1<float> negative{0, max_torque_pulses}, positive{0, max_torque_pulses};
    int negative_count = 0, positive_count = 0;
};

struct EngineModule {
    std::string version = "5.2.2", revision = "21", version_date = "3/5/94";
    mech::ProgramConfig config;
    EngineDesign design;
    EngineFlags flags;
    CylinderTable cylinder;
    BankAngles banks;
    EngineCurves curves;
    ShakingTable engine_shaking_force, engine_shaking_moment;
    PinForces engine_pin_forces;
    WorkCurves engine_work_curves;
    ResultSelection selection;
    HarmonicSums harmonic_sums;
    TorquePulseAreas pulse_areas;
    platform::Table1<std::string> engine_result_names{1, 20};
    platform::Table1<std::string> engine_quantity_words{1, 20};
    platform::Table1<std::string> engine_joint_names{1, 6};

    float result_cylinders = 1;
    float last_input_method = 0;
    float design_file_incompatible = 0;
    float coefficient_of_fluctuation = 0.1f;
    float omega = 0, omega_squared = 0;

    std::string user_name;
    float design_number = 0;
    std::string file_name = "ENGINE";
    std::string file_path;
    std::string current_date, current_time;
    float output_destination = 0;
};

EngineModule& em();
// The data as new (each member at its default): built for the first time, or
// built again in place of what the run left in it; em() then gives the same.
EngineModule& em_anew();

// The user name that opens the hidden mode.
inline const char* hidden_mode_name() { return "kwz"; }
bool hidden_mode();

}  // namespace engine
