// The animation-delay dialog (see delay_dialog.h); the count is stored through the
// COMSUB1 trap.
#include "common/delay_dialog.h"

#include <string>

#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"

namespace mech {

// Asks for a new wait-loop count on a cleared screen and keeps it in the session, where the
// configuration writer also picks it up. The answer is taken as text first and turned into a
// number only when something was typed.
void choose_animation_delay() {
    pc::cls();
    pc::locate(2, 1);
    for (const char* line :
         {"   As computers become faster, their ability to rapidly update the screen",
          "   during animations can outstrip your eye's ability to follow.", "",
          "   If you are running a fast processor you can slow the animations down",
          "   by providing a large value to a wait loop that is built into the program.", "",
          "   You will have to experiment to determine what number is best for your",
          "   computer (try 1000 on a 486/25). The result will be immediately apparent.",
          "   No recomputation is needed - just animate again to see the effect.", "",
          "   Your waitloop number will be stored on disk and read in at each startup.",
          "   You can change or reset it at any time with the following input.",
          "   Zero gives no delay and the delay increases linearly with this value.", ""}) {
        pc::println(line);
    }
    accepts_number(session().wait_loop_count);
    pc::println();
    std::string answer =
        pc::input_text("            Enter a positive integer between 0 and 100,000  ");
    // Leaving before the conversion keeps the old count on a bare Enter. A typed "0" is not empty,
    // so it goes on and sets the delay to zero.
    if (answer.empty()) return;
    // The conversion is part of the guarded expression, so a failure in it goes to the COMSUB1
    // handler.
    comsub1_trap().assign(session().wait_loop_count,
                          [&] { return platform::text_to_number(answer); });
}

}  // namespace mech
