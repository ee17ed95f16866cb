// Main item 4, the print menu: one result kind against the cam angle, the s-v-a-j
// table and the boundary conditions, to the screen, the printer or an "OUT" file;
// and the CAMSUBS pieces shared with the plot menu (the menu lines, the torque
// kind question). Called by the shell and the plot menu.
#pragma once

namespace lobriks {

void cam_print_menu();
void cam_show_result_menu_items();
void choose_torque_kind(float& torque_kind);
void cam_print_format_code(float kind, float& code);
void cam_print_table_value(float value, float code, int blanks);

}  // namespace lobriks
