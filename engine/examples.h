// The eleven built-in example engines of the input menu (items 3 to 13; items 10
// to 13 only in the hidden mode) and their common values. Called by the input
// menu; the first also by the shell as the start-up design.
#pragma once
#include <string>

namespace engine {

void engine_set_example_defaults();
void engine_load_example_inline4_flat_crank();
void engine_load_example_inline4_alternate();
void engine_load_example_inline4_cross_a();
void engine_load_example_inline4_cross_b();
void engine_load_example_inline6();
void engine_load_example_v8();
void engine_load_example_w12();
void engine_load_example_inline2_two_stroke();
void engine_load_example_inline5();
void engine_load_example_v6();
void engine_load_example_opposed2();

// The input-menu line of example item 3..13.
const std::string& engine_example_menu_text(int item);

}  // namespace engine
