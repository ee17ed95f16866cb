// CALCULATE of the engine analyser (main-menu item 3): one slider-crank cylinder
// over two crank turns (piston motion, gas force, shaking force harmonics,
// torques, pin forces, friction). Called by the main menu; compute_cylinder_forces
// and the parts of a step also by the balance.
#pragma once
#include "engine/design.h"

namespace engine {

void engine_calculate();
void choose_engine_speed(float idle_rpm, float redline_rpm,
                         const platform::Table1<float>& omega_table, float& omega,
                         float& omega_squared, float& speed_choice);
void ask_rods_per_crankpin(float& rods_per_crankpin);
void clear_shaking_array(ShakingTable& table, int last_step, int last_bank, int last_axis,
                         int last_harmonic);
void compute_cylinder_forces();
// kind 2 the air compressor, anything else the IC engine.
void compute_gas_force(platform::Table1<float>& gas_force, float kind);
// The gas pressure in psi at the point u (0..1) of the pulse.
float gas_pressure(float u, float kind);

// Crank radius, rod length and their ratios of the run.
struct RunGeometry {
    float r = 0, l = 0, q = 0, q2 = 0, q_squared = 0;
};
RunGeometry run_geometry();

// The sines and cosines of one step, computed once and reused.
struct StepAngles {
    double theta = 0;  // radians
    double c1 = 1, s1 = 0, c2 = 1, s2 = 0, s3 = 0;
};
StepAngles step_angles(double degrees);

// The friction torque of step i from the pin forces stored for it.
void store_friction_torque(int i, const RunGeometry& g, const StepAngles& a);

}  // namespace engine
