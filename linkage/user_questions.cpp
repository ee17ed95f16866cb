// The shared name and design-number questions of the linkage start-up.
#include "linkage/user_questions.h"

#include "platform/console.h"

namespace mech {

void ask_user_name_and_design_number(std::string& user_name, float& design_number,
                                     platform::Trap& trap) {
    // An empty answer repeats the column setting along with the prompt, and the design number is
    // not asked until a name is held.
    do {
        pc::locate(0, 20);
        user_name = pc::input_text("Please enter YOUR NAME   ", false);
    } while (user_name.empty());
    pc::println();
    pc::println();
    pc::locate(0, 20);
    double answer = pc::input_number("Enter a DESIGN NUMBER for this design  ");
    // Answers 0 and 1 therefore both store 0, while 5 stores 4.
    if (answer == 0) answer = 1;
    trap.assign(design_number, [&] { return answer - 1; });
}

}  // namespace mech
