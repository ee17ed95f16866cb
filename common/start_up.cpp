// The start-up runner of the program shells (see start_up.h).
#include "common/start_up.h"

#include "platform/failure.h"

namespace mech {

bool run_start_up(std::initializer_list<StartUpPart> parts) {
    bool abandoned = false;
    for (const StartUpPart& part : parts) {
        if (abandoned && part.kind == StartUpStep::Dialog) continue;
        try {
            part.run();
        } catch (const platform::ReturnToMainMenu&) {
            abandoned = true;
        }
    }
    return !abandoned;
}

void run_main_menu_passes(platform::Trap& trap, void (*pass)()) {
    for (;;) {
        try {
            trap.run(pass);
        } catch (const platform::ReturnToMainMenu&) {
            // a trap abandoned the item: the next pass draws a fresh menu
        }
    }
}

}  // namespace mech
