// CALCULATE and BALANCE of the engine analyser: one slider-crank cylinder over two
// crank turns (piston motion, gas force, shaking force harmonics, torques, pin
// forces, friction) and the counterweight on its crank. Called by the main menu;
// compute_cylinder_forces also by the balance and the tests.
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

void engine_balance_crank();
void show_lumped_masses();

}  // namespace engine
