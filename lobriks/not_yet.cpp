// Main items 4, 5 and 8 until the force, print and plot modules are in place:
// each says that it is not available yet and returns to the menu.
#include "common/prompts.h"
#include "lobriks/forces.h"
#include "lobriks/plot.h"
#include "lobriks/print.h"
#include "platform/console.h"

namespace lobriks {

namespace {

void not_available(const char* item) {
    pc::cls();
    pc::locate(12, 20);
    pc::println(std::string(item) + " is not available in this version");
    mech::press_any_key();
}

}  // namespace

void compute_follower_forces() { not_available("COMPUTE dynamic force and torque"); }
void cam_print_menu() { not_available("PRINT"); }
void cam_plot_menu() { not_available("PLOT"); }

}  // namespace lobriks
