// Small pieces of the cam designer's dialogs and listings (see dialogs.h).
#include "lobriks/dialogs.h"

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "lobriks/design.h"
#include "platform/console.h"

namespace lobriks {

bool ask_value(const std::string& prompt, float& value) {
    return mech::take_number_answer(pc::input_text(prompt), value);
}

// An empty answer returns before the range check, so check_range cannot reset the value in that
// case and the caller finds whatever input_choice left there. The flag starts at 0; after
// check_range anything else means the number was refused.
ChoiceAnswer read_choice(float low, float high, float& value) {
    std::string answer;
    mech::input_choice(value, answer);
    if (answer.empty()) return ChoiceAnswer::Empty;
    float flag = 0;
    mech::check_range(value, low, high, flag);
    return flag == 0 ? ChoiceAnswer::Accepted : ChoiceAnswer::Refused;
}

bool open_cam_output(const std::string& extension) {
    CamModule& m = cam();
    mech::SharedSession& s = mech::session();
    mech::open_session_print_destination(m.output_destination, m.design_file_name, extension);
    if (s.disk_error_flag == 1) {
        // The session's flag carries the failure out of the destination dialog. It is cleared once
        // it has become the false result, so that a later test of the flag does not meet this old
        // error.
        s.disk_error_flag = 0;
        return false;
    }
    return true;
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
