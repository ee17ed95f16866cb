// The assembled engine's shaking forces and moments (per bank and combined), its
// inertia, total, reaction and friction torques over two crank turns, from the
// single cylinder and the harmonic sums of the phase angles. Called by ASSEMBLE.
#pragma once
#include "engine/design.h"

namespace engine {

void compute_engine_forces();

// The parts of one step, in the order compute_engine_forces runs them.
void compute_inline_shaking(int step);
void remove_rotating_unbalance(int step);
void compute_bank_shaking(int step);  // the step's angles are set by the caller
void combine_bank_shaking(int step, int bank_count);
void compute_bank_inertia_torque(int step, int bank_count);

// The crank angle (radians) by which the cylinders of a bank (1..3) reach top
// dead centre after those of bank 1 with the same phase angle: the bank's angle
// from bank 1 in the direction the crank turns (0 for bank 1 and inline engines,
// the vee angle for bank 2, half of it for the middle bank of a W engine).
double bank_delay(int bank);

// |mA r omega^2 + counterweight force| on one throw, rounded to 4 decimals: 0 when
// the counterweight balances the rotating mass exactly.
float rotating_residual();
// True when what the counterweight leaves of a throw's rotating force is at most
// 1e-5 of that force (a design file's seven digits lose less than that).
bool throws_balanced();

}  // namespace engine
