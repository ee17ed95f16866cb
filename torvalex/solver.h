// The dynamics solver of module ZARKSUB2: one step of the kinetostatic solution
// of the four-bar (kinematics of the links and of six points, then the pin
// forces and the input torque from the 9 x 9 system of the three moving links),
// and the step of the counterweights alone. Called by the calculation modes for
// every step and by BALANCE for its counterweight pass.
#pragma once
#include "platform/table.h"

namespace torvalex {

// The mass properties of links 0..4 that one step uses: the design's, or the
// counterweights'.
struct LinkMassData {
    const platform::Table2<float>& cg_vectors;  // (link, 0 length / 1 angle in radians)
    const platform::Table1<float>& masses;
    const platform::Table1<float>& inertias;
};

// The loads of one step: external torques and force components on links 3 and 4.
struct StepLoads {
    float t3 = 0, t4 = 0;
    float f3x = 0, f3y = 0, f4x = 0, f4y = 0;
};

// The force tables one step writes: the design's own pair or the counterweight pair.
struct ForceTables {
    platform::Table2<float>& pin_forces;  // (row, 2 * force + component), forces 0..7
    platform::Table2<float>& link_torques;  // (row, 0..3)
};

// Solves row i for crank angle theta2 (rad), speed omega2 and acceleration alpha2.
// counterweights_only 1: no loads, no friction, and the kinematic tables are not
// written (they keep the design's own run). A crank position where the links
// cannot connect is reported, its row zeroed and the user asked whether to go on
// (abort_flag); a singular force system is reported and its force row zeroed.
void dynamics_solve_step(float i, const LinkMassData& links, float theta2, float omega2,
                         float alpha2, ForceTables forces, const StepLoads& loads,
                         float& abort_flag, float counterweights_only);

// The step of the current row with the counterweights of BALANCE as the only
// masses, into the counterweight pin-force and torque tables.
void solve_counterweight_step(float i, float theta2, float omega2, float alpha2);

// The design's own step: its masses and loads, into the design's force tables.
void solve_design_step(float i, float theta2, float omega2, float alpha2);

}  // namespace torvalex
