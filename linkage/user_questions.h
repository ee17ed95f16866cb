// The start-up questions for the user's name and the design number that the
// four-bar and six-bar programs share. Called by their ask_user routines.
#pragma once
#include <string>

#include "platform/failure.h"

namespace mech {

// "Please enter YOUR NAME" at column 20 until the answer is not empty, two empty
// lines, then "Enter a DESIGN NUMBER for this design" at column 20: an answer of
// 0 counts as 1, and one less is stored through the module's trap.
void ask_user_name_and_design_number(std::string& user_name, float& design_number,
                                     platform::Trap& trap);

}  // namespace mech
