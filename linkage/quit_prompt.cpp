// The quit prompt of the linkage programs (module LINKSUBS1): asked when the main
// menu gets an empty answer. Called by the shells of the four linkage programs.
#include "linkage/quit_prompt.h"


#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/machine.h"

namespace mech {

void confirm_quit(const std::string& program_name, const std::string& screen_mode) {
    const ColourScheme& c = colours();
    if (screen_mode != "C") set_console_colours(c.sidebar_colour, c.background_colour);
    pc::println();
    pc::tab(12);
    std::string answer = pc::input_text("Hit <RETURN> to Continue - or < Y > to STOP ", false);
    if (upper_case(answer) != "Y") {
        if (screen_mode != "C") set_console_colours(c.menu_colour, c.background_colour);
        return;
    }
    auto& m = pc::m();
    m.channels.close_all();
    m.gfx.screen(0);
    set_console_colours(c.text_colour, c.background_colour);
    pc::cls();
    m.text.set_key_row(true);
    pc::locate(12, 12);
    pc::println("Type  " + program_name + " to restart the program");
    pc::println();
    throw platform::EndProgram{0};
}

}  // namespace mech
