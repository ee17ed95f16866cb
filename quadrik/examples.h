// The five built-in example linkages of the four-bar analyser (input items 3 to 7);
// the test linkage is also the start-up design.
#pragma once

namespace quadrik {

void four_bar_load_example_testlink();
void four_bar_load_example_hoeckens();
void four_bar_load_example_roberts();
void four_bar_load_example_watts();
void four_bar_load_example_chebyshev();

}  // namespace quadrik
