// The help menu of every program's HELP item: the help text, the hardcopy note,
// and the topics that change the resolution and monitor, the angle range, the
// units and the animation delay (stored in the configuration file) and, unlisted,
// the colours for the current run (module COMSUB1).
#pragma once
#include <string>

#include "common/shared.h"

namespace mech {

// Runs until the user leaves. argument7 is the program's own number (a
// recalculation flag, or a stored value of the program's own): topic 6 (the angle
// range) sets it to 1 when the program's profile says so
// (angle_topic_sets_argument7) and leaves it as it was otherwise; topic 7 passes
// it to the program's units dialog; it is written as line 4 of the configuration
// file whenever a topic rewrites the file.
void help_menu(const std::string& program_name, std::string& screen_mode, std::string& angle_range,
               std::string& monitor_type, UnitLabels& labels, int n, float& argument7);
// The same over a program's configuration (its n unit labels).
void help_menu(const std::string& program_name, ProgramConfig& cfg, int n, float& argument7);
// Shows the first 23 lines of the help text file (no paging, no prompt). A name
// without a folder that is not in the current directory is taken from the help
// texts built into the program.
void show_help_file(const std::string& file_name);
// Help topic 2: how to get a printed copy of a screen.
void show_hardcopy_help();

}  // namespace mech
