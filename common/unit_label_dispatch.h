// The units dialog of the program that runs: the one its profile names, or the
// shared dialog of the linkage labels (module COMSUB1). Called by the
// configuration file's first start and by the help menu.
#pragma once

#include "common/shared.h"

namespace mech {

// The program's units dialog (session().profile.set_unit_labels, or
// set_linkage_unit_labels when the profile names none) on labels 1..n.
void set_program_unit_labels(UnitLabels& labels, int n, float& program_parameter);

}  // namespace mech
