// The step-size question of the print menus (see table_step.h).
#include "common/table_step.h"

#include <string>

#include "common/prompts.h"
#include "platform/console.h"

namespace mech {

void choose_table_step(float& step) {
    pc::cls();
    pc::locate(8, 8);
    pc::println("Select step size for printing table ( 1 = all values ) ?");
    accepts_number(step);
    pc::println();
    pc::spaces(20);
    std::string answer = pc::input_text(" Choice ");
    take_number_answer(answer, step);
    // A kept step (read from a design file) obeys the same lower bound, so that a
    // table loop always moves on.
    if (!(step >= 1)) step = 1;
}

}  // namespace mech
