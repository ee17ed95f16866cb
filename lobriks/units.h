// The cam designer's 8 unit labels for each units system, built on the shared
// units words (their short forms) and menu. Called by the program's units dialog
// (its profile, see cam_program_profile).
#pragma once

#include "common/shared.h"

// In the shared namespace, beside the linkage labels of common/units.h that they
// are built like.
namespace mech {

// Ask the system (offering 1) and fill labels 1..n.
void set_cam_unit_labels(UnitLabels& labels, int n);
// The labels of one system (1..4) without any dialog: elements 1..n are filled,
// element 0 is left alone.
void fill_cam_unit_labels(int system, UnitLabels& labels, int n);

}  // namespace mech
