// The program configuration file (program name + ".CON"), the first-start dialogs
// (screen resolution, monitor, display mode, angle range), the default colours,
// the colour and animation-delay dialogs. Called by every program's shell at
// start and by the help menu (module COMSUB1).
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
// Fills ColourScheme from the monitor type ("C", or "M" with inverse_video 0/1);
// anything else leaves it unchanged.
void set_default_colours(const std::string& monitor_type);

// The first-start and help dialogs.
void choose_screen_resolution(std::string& screen_mode, std::string& monitor_type);
void choose_monitor_type(std::string& monitor_type);
void choose_angle_range(std::string& angle_range);
void choose_colours();
void choose_animation_delay();

// The units dialog that belongs to the program: "LOBRIKS" the cam labels, "ENGINE"
// the engine labels (with the pressure factor in program_parameter, asking), any
// other the linkage labels.
void set_unit_labels_for_program(const std::string& program_name, UnitLabels& labels, int n,
                                 float& program_parameter);

}  // namespace mech
