// The quit prompt of the linkage programs (module LINKSUBS1): asked when the main
// menu gets an empty answer. Called by the shells of the four linkage programs.
#include "linkage/quit_prompt.h"

#include <cctype>

#include "common/shared.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/machine.h"

namespace mech {

namespace {

void colour_pair(float foreground, float background) {
    pc::color(platform::index_of(foreground), platform::index_of(background));
}

std::string upper_case(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void confirm_quit(const std::string& program_name, const std::string& screen_mode) {
    const ColourScheme& c = colours();
    if (screen_mode != "C") colour_pair(c.sidebar_colour, c.background_colour);
    pc::println();
    pc::tab(12);
    std::string answer = pc::input_text("Hit <RETURN> to Continue - or < Y > to STOP ", false);
    if (upper_case(answer) != "Y") {
        if (screen_mode != "C") colour_pair(c.menu_colour, c.background_colour);
        return;
    }
    auto& m = pc::m();
    m.channels.close_all();
    m.gfx.screen(0);
    colour_pair(c.text_colour, c.background_colour);
    pc::cls();
    m.text.set_key_row(true);
    pc::locate(12, 12);
    pc::print("Type  " + program_name + " to restart the program");
    pc::println();
    throw platform::EndProgram{0};
}

}  // namespace mech
