// The balance report of ASSEMBLE: three screens of the harmonic sums of the phase
// angles for the shaking forces and moments and the inertia torque. Called by
// ASSEMBLE and the result selection (result 12).
#pragma once
#include <string>

#include "engine/design.h"

namespace engine {

void show_balance_condition();
void show_balance_header();
void show_harmonic_balance(const std::string& first_name, const std::string& second_name,
                           const HarmonicSums& sums, int first_order, int second_order);
void show_inertia_torque_balance(const HarmonicSums& sums);

}  // namespace engine
