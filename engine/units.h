// The engine analyser's 20 unit labels for each units system and the gas-pressure
// factor of the system, built on the shared units words and menu. Called by the
// program's units dialog (its profile, see engine_program_profile) and by the
// input menu's examples, which take system 1 without the dialog.
#pragma once

#include "common/shared.h"

// In the shared namespace, beside the linkage labels of common/units.h that they
// are built like.
namespace mech {

// System 1 without asking when no_dialog is 1, else asks (offering 1); fills labels
// 1..n and sets the pressure factor of the chosen system.
void set_engine_unit_labels(UnitLabels& labels, int n, float& pressure_factor, float no_dialog);
// The labels of one system (1..4) without any dialog: elements 1..n are filled,
// element 0 is left alone.
void fill_engine_unit_labels(int system, UnitLabels& labels, int n);
// The engine's gas-pressure factor of a system: 1, 144, 6894.42, 68944.14.
float pressure_factor_for_system(int system);

}  // namespace mech
