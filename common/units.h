// Units systems and the unit labels of tables, plots and design files: the shared
// units menu and the label routines of the linkage programs, the engine analyser
// and the cam designer (module COMSUB1). Called at the first start and by the help
// menu, and by the engine analyser's examples.
#pragma once

#include "common/shared.h"

namespace mech {

// The units menu: a valid answer (1..4) replaces the system, an empty answer keeps it.
void choose_units_system(float& system);

// Ask the system (offering 1) and fill labels 1..n.
void set_linkage_unit_labels(UnitLabels& labels, int n);
void set_cam_unit_labels(UnitLabels& labels, int n);
// System 1 without asking when no_dialog is 1, else asks (offering 1); fills labels
// 1..n and sets the pressure factor of the chosen system.
void set_engine_unit_labels(UnitLabels& labels, int n, float& pressure_factor, float no_dialog);

// The labels of one system (1..4) without any dialog: elements 1..n are filled,
// element 0 is left alone.
void fill_linkage_unit_labels(int system, UnitLabels& labels, int n);
void fill_engine_unit_labels(int system, UnitLabels& labels, int n);
void fill_cam_unit_labels(int system, UnitLabels& labels, int n);
// The engine's gas-pressure factor of a system: 1, 144, 6894.42, 68944.14.
float pressure_factor_for_system(int system);

}  // namespace mech
