/*
 * Defines the five-bar menu actions with empty bodies: each returns at once.
 */
#include "pentrik/menu_items.h"
namespace pentrik {
void five_bar_input_menu() {}
void five_bar_show_design_data() {}
void five_bar_print_menu() {}
void five_bar_plot_menu() {}
void five_bar_animate() {}
}
