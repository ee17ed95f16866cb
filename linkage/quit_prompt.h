// The quit prompt of the linkage programs' main menus: asked on an empty menu
// answer; "Y" ends the program with the restart note (module LINKSUBS1).
#pragma once
#include <string>

namespace mech {

// Returns when the answer is not "Y"/"y"; otherwise ends the program
// (throws platform::EndProgram with status 0).
void confirm_quit(const std::string& program_name, const std::string& screen_mode);

}  // namespace mech
