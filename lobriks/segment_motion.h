// Main item 3 of the cam designer (compute_segment_motion) and the small routines
// the other cam items share: the segment and range choices, the segment tables on
// the output channel, the dwell, the end values of a segment, the lift span and
// the s-v-a-j-missing message. Called by the shell, the input, print, plot,
// geometry and force items.
#pragma once

namespace lobriks {

void compute_segment_motion();
void select_segment();
void select_motion_function(float& function_number);
void enter_dwell_level();
void compute_dwell_segment();
void capture_segment_end_values();
void find_max_lift();
void select_cam_range();
void show_current_segment_row();
void show_segment_table();
void show_svaj_missing();

}  // namespace lobriks
