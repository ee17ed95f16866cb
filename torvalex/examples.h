// The five built-in example linkages of the dynamics analyser and the masses,
// inertias, CG vectors and torques every example gets. Called by the input menu
// and, for the test linkage, at start-up.
#pragma once

namespace torvalex {

void dynamics_load_example_testlink();
void dynamics_load_example_hoeckens();
void dynamics_load_example_roberts();
void dynamics_load_example_watts();
void dynamics_load_example_chebyshev();

// Masses 0.002, 0.03, 0.01 of links 2, 3, 4, inertias twice the masses, CGs at
// the middle of each link (the coupler's towards the coupler point), external
// torques 0 on link 3 and 20 on link 4.
void dynamics_set_example_defaults();

}  // namespace torvalex
