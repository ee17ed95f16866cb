// The result items of the main menu that show, print, plot, animate, balance or
// smooth the results of a calculation: each refuses until a calculation has
// stored results. (Their tables, plots and pictures are not built yet; a valid
// result says so.)
#include "common/prompts.h"
#include "platform/console.h"
#include "torvalex/design.h"
#include "torvalex/menu_items.h"

namespace torvalex {

namespace {

void not_available() {
    DynamicsModule& m = tv();
    pc::cls();
    if (m.results_valid_flag != 1) {
        mech::show_no_data_message();
        return;
    }
    pc::locate(10, 10);
    pc::println("This item is not available yet");
    mech::press_any_key();
}

}  // namespace

void dynamics_print_menu() { not_available(); }
void dynamics_plot_menu() { not_available(); }
void dynamics_animate() { not_available(); }
void dynamics_balance() { not_available(); }
void dynamics_flywheel() { not_available(); }

}  // namespace torvalex
