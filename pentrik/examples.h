// The two built-in example linkages of the input menu (items 3 and 4); example #4
// is also the start-up design. Each sets the geometry, gears, assembly, crank speed
// and crank-angle texts and keeps every other field. Called by the input menu and
// the shell.
#pragma once

namespace pentrik {

void five_bar_load_example_simple_coupler_curve();  // #3, gear ratio -1
void five_bar_load_example_complex_coupler_curve();  // #4, gear ratio +3

// five_bar_link_lengths := Rpa, L1 .. L5.
void five_bar_fill_link_lengths();

}  // namespace pentrik
