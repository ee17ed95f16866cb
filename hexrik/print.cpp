#include "hexrik/output.h"
namespace hexrik {
SixBarOutputChoice& six_bar_output_choice() { static SixBarOutputChoice c; return c; }
void six_bar_print_menu() {}
void six_bar_plot_menu() {}
void six_bar_animate() {}
}
