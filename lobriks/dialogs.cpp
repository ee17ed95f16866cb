// Small pieces of the cam designer's dialogs and listings (see dialogs.h).
#include "lobriks/dialogs.h"

#include "common/prompts.h"
#include "common/shared.h"
#include "lobriks/design.h"
#include "platform/console.h"

namespace lobriks {

bool ask_value(const std::string& prompt, float& value) {
    std::string answer = pc::input_text(prompt);
    if (answer.empty()) return false;
    value = static_cast<float>(platform::text_to_number(answer));
    return true;
}

bool ask_accepting(const std::string& prompt, float& value) {
    mech::accepts_number(value);
    pc::println();
    return ask_value(prompt, value);
}

platform::Channel& out() { return pc::m().channels[1]; }

bool colour_screen() { return cam().config.screen_mode != "C"; }

void sidebar_colours() {
    const mech::ColourScheme& c = mech::colours();
    if (colour_screen()) mech::set_console_colours(c.sidebar_colour, c.background_colour);
}

void text_colours() {
    const mech::ColourScheme& c = mech::colours();
    if (colour_screen()) mech::set_console_colours(c.text_colour, c.background_colour);
}

}  // namespace lobriks
