// The program configuration file (program name + ".CON"): read at start, with the
// first-start dialogs when there is none, and written anew whenever a setting
// changes (module COMSUB1). Called by every program's shell at start and by the
// help menu.
#pragma once
#include <string>

#include "common/shared.h"

namespace mech {

// Reads the configuration file; when it cannot be opened (first start) runs the
// first-start dialogs and writes it. The first failure while reading is absorbed
// (config_missing_flag := 1, the item keeps its value); later ones reach the
// COMSUB1 trap.
void read_config_file(const std::string& program_name, std::string& screen_mode,
                      std::string& monitor_type, std::string& angle_range, UnitLabels& labels,
                      int n, float& program_parameter);
// The same into a program's configuration (its n unit labels).
void read_config_file(const std::string& program_name, ProgramConfig& cfg, int n);
// Shows the storing notice and writes the whole file anew (6 + n lines, CR LF).
void write_config_file(const std::string& program_name, const std::string& screen_mode,
                       const std::string& monitor_type, const std::string& angle_range,
                       const UnitLabels& labels, int n, float program_parameter);

}  // namespace mech
