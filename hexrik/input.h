// INPUT of the six-bar analyser and everything that fills the design: the input
// menu, the keyboard dialog, the five examples, the derived data, the design file
// ("IP6") with its reader and writer, and the DISPLAY/SAVE listing ("DT6").
// Called by the shell, the solver (derived data) and the input menu itself.
#pragma once

namespace hexrik {

void six_bar_input_menu();
void six_bar_enter_design_data();

void six_bar_load_example_watt_two_coupler_curves();  // input item 3
void six_bar_load_example_single_dwell();             // item 4, also at start-up
void six_bar_load_example_stephenson_double_dwell();  // item 5
void six_bar_load_example_watt_roberts_stage();       // item 6
void six_bar_load_example_watt_watts_stage();         // item 7

// The link lengths, the two ground vectors of stage two and the display texts
// of the coupler points and angles. The range texts are left as they are.
void six_bar_derive_design_data();
// The three range texts in whole degrees from the range in radians, for the
// callers that set the range in radians (start-up and the examples).
void six_bar_range_texts_from_radians();

// Reads the open channel 2; failure_flag 0 when the design was taken over,
// 1 when the file was refused (the design is then unchanged).
void six_bar_read_design_file(float& failure_flag);
// Writes the 72 lines to the open channel 1; true when every line was written.
bool six_bar_write_design_file();

// The listing on the output channel; to a disk file also the design file.
void six_bar_show_design_data();

}  // namespace hexrik
