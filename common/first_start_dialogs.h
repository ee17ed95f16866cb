// The first-start dialogs of every program, also offered by the help menu: the
// screen resolution, the monitor with its display mode, and the angle range
// (module COMSUB1). Called by the configuration file's first start and by the
// help menu.
#pragma once
#include <string>

namespace mech {

void choose_screen_resolution(std::string& screen_mode, std::string& monitor_type);
void choose_monitor_type(std::string& monitor_type);
void choose_angle_range(std::string& angle_range);

}  // namespace mech
