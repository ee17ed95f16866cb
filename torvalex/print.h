// PRINT of the dynamics analyser: the PRINT SELECT menu of eleven result items,
// the point and coupler questions (shared with PLOT), and the scalar and vector
// tables with their headings, to the screen, the printer or an "OP5" report file.
// Called by the main menu; the menu lines and point questions also by PLOT.
#pragma once

namespace torvalex {

// Main-menu item 4.
void dynamics_print_menu();

// The menu lines of items 9 to 11 (11 only after FLYWHEEL).
void dynamics_show_result_menu_items(float flywheel_done_flag);
// The loop of PRINT SELECT and PLOT SELECT: until an empty answer, a fresh
// screen, the no-data message without results, the menu (show_select) and the
// chosen item (run_item; false ends the loop).
void run_result_menu(void (*show_select)(), bool (*run_item)(int));
// The item of PRINT SELECT or PLOT SELECT: 1..11, 0 after an improper answer
// (item 11 before FLYWHEEL of these results is one), -1 for an empty answer.
int choose_output_item();
// The point menu of items 4, 5, 6 and 10; from PLOT also the polar style.
void dynamics_choose_point(bool from_plot);
// 0 for the coupler's CG, 3 for its trace point.
void choose_coupler_cg_or_trace_point(float& offset);

void dynamics_print_scalar_heading();
void dynamics_print_scalar_table();
void dynamics_print_vector_heading();
void dynamics_print_vector_table();

}  // namespace torvalex
