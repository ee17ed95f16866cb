// Main item 2 (DISPLAY/SAVE) and the setup listing that the input menu shows after
// every input: the listing on the output channel (screen, printer or a "MAC"
// report file) and, beside a report file, the cam design file ("CAM"). Called by
// the shell and the input menu.
#pragma once

namespace lobriks {

void cam_display_and_save();
// The setup listing on channel 1; clear_flag 1 clears the screen first.
void cam_show_design_data(float clear_flag);
// The listing on the screen after an input method.
void show_listing_after_input();

}  // namespace lobriks
