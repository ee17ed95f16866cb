// The units dialog that belongs to the program that runs (module COMSUB1).
// Called by the configuration file's first start and by the help menu.
#pragma once
#include <string>

#include "common/shared.h"

namespace mech {

// The units dialog that belongs to the program: "LOBRIKS" the cam labels, "ENGINE"
// the engine labels (with the pressure factor in program_parameter, asking), any
// other the linkage labels.
void set_unit_labels_for_program(const std::string& program_name, UnitLabels& labels, int n,
                                 float& program_parameter);

}  // namespace mech
