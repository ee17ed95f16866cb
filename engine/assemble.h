// ASSEMBLE of the engine analyser (main-menu item 7): the assembly dialogs
// (phase-angle rules, phase angles, firing order, power-stroke angles,
// arrangement, spacing), the superposition of the cylinders' gas force and torque
// and the harmonic sums of the phase angles. Called by the main menu; the bank of
// a cylinder also by the animation, the firing arrangement also by the power
// charts.
#pragma once
#include "engine/design.h"

namespace engine {

void assemble_engine();
void sum_cylinder_harmonics();
void accumulate_cylinder_harmonics(const platform::Table1<float>& phase_angle, float cylinder,
                                   int bank, float offset, float spacing, HarmonicSums& sums);
void clear_harmonic_sums(HarmonicSums& sums, int last_order, int last_kind, int last_function,
                         int last_bank);
// The bank (1..3) of a cylinder in the harmonic sums and the engine forces.
int harmonic_bank_of(int cylinder);
// The Y work curve of one cylinder becomes the engine's: each firing position's
// curve, delayed by its power-stroke angle, added to the reference cylinder's
// (firing position 1).
void superpose_cylinders();

void show_phase_angle_rules(float stroke_cycle);
void show_firing_arrangement();
void ask_cylinder_spacing(float& cylinder_spacing);

}  // namespace engine
