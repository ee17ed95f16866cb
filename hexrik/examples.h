// The five built-in six-bar examples (input items 3 to 7; the single-dwell
// linkage is also the start-up design) and the derived data that every change of
// the design rebuilds. Called by the input menu, the shell, the design-file
// reader and the Grashof report.
#pragma once

namespace hexrik {

void six_bar_load_example_watt_two_coupler_curves();  // input item 3
void six_bar_load_example_single_dwell();  // item 4, also at start-up
void six_bar_load_example_stephenson_double_dwell();  // item 5
void six_bar_load_example_watt_roberts_stage();  // item 6
void six_bar_load_example_watt_watts_stage();  // item 7

// The link lengths, the two ground vectors of stage two and the display texts
// of the coupler points and angles. The range texts are left as they are.
void six_bar_derive_design_data();
// The three range texts in whole degrees from the range in radians, for the
// callers that set the range in radians (start-up and the examples).
void six_bar_range_texts_from_radians();

}  // namespace hexrik
