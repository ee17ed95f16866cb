// Main item 1, the input menu: keyboard entry, the cam design file and the four
// example cams, each after the reset of results and flags; and the CAMSUBS
// routines of the input (the keyboard dialogs, the segment angles, the clearing of
// the results and the rise and fall suffixes). Called by the shell.
#pragma once

namespace lobriks {

void cam_input_menu();
void cam_enter_new_design();
void cam_enter_design_data();
void compute_segment_angles();
void clear_cam_results(float last_row, float last_kind);
void append_rise_fall_suffix();
// The reset that every accepted input method makes first.
void reset_for_new_input();

void cam_load_example_single_dwell();
void cam_load_example_double_dwell();
void cam_load_example_four_dwell();
void cam_load_example_second_four_dwell();
void set_example_rise_polynomial();
void set_example_fall_polynomial();
void set_four_dwell_segment_types();

}  // namespace lobriks
