// The answer of the program's numbered menus.
#include "hexrik/menu_choice.h"

#include <string>

#include "common/numeric.h"
#include "common/prompts.h"
#include "platform/table.h"

namespace hexrik {

int six_bar_choose_menu_item(float high) {
    float value = 0, flag = 0;
    std::string answer;
    mech::input_choice_or_exit(value, answer);
    // Tested before the range, because an empty answer means leaving the menu and must not bring
    // up the improper-response message and its key waits.
    if (answer.empty()) return -1;
    mech::check_range(value, 1, high, flag);
    if (flag != 0) {
        mech::show_improper_response();
        mech::wait_for_key();
        return 0;
    }
    return platform::index_of(value);
}

}  // namespace hexrik
