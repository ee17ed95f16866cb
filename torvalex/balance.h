// BALANCE of the dynamics analyser: the counterweights of links 2 and 4 that keep
// the total centre of mass still (complete or partial balance), the forces and
// torques of the counterweights alone over the steps of the last calculation,
// their sum with the design's own, and the statistics of both. Also the choice
// of the balance state that PRINT and PLOT show. Called by the main menu, PRINT
// and PLOT.
#pragma once
#include <string>

#include "linkage/geometry.h"
#include "platform/table.h"

namespace torvalex {

// Main-menu item 7.
void dynamics_balance();

// The mass-radius products and angles (radians) of the counterweights of links 2
// and 4 for a complete shaking-force balance; shows their table.
void compute_berkof_balance(const mech::LinkLengths& lengths, const platform::Table1<float>& masses,
                            const platform::Table2<float>& cg_vectors,
                            platform::Table1<float>& mass_radius, platform::Table1<float>& angles);

// 1 unbalanced, 2 the counterweights alone, 3 balanced; an empty answer keeps the
// state. The caption names what is shown ("Torques", "Forces").
void choose_balance_state(float& state, const std::string& caption);

}  // namespace torvalex
