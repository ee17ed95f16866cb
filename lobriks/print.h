// Main item 4, the print menu: one result kind against the cam angle, the s-v-a-j
// table and the boundary conditions, to the screen, the printer or an "OUT" file;
// and the CAMSUBS pieces shared with the plot menu (the menu lines, the torque
// kind question). Called by the shell and the plot menu.
#pragma once
#include "platform/channels.h"

namespace lobriks {

void cam_print_menu();
void cam_show_result_menu_items();
void choose_torque_kind(float& torque_kind);
// True when PRINT and PLOT of the torque offer the smoothed torque: the flywheel has
// been run on the results in memory (a design file carries too little of it).
bool smoothed_torque_offered();
void cam_print_format_code(float kind, float& code);
// The value in the picture of the format code, after the blanks, as a piece of
// the line being written on the channel.
void cam_print_table_value(platform::Channel& ch, float value, float code, int blanks);

}  // namespace lobriks
