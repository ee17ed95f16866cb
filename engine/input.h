// INPUT of the engine analyser (main-menu item 1): the input-method menu with its
// keyboard dialog, design file and examples. Called by the main menu.
#pragma once

namespace engine {

void engine_input_menu();
// Loads the example of input item 3..13 through its routine.
void engine_load_example(int item);

}  // namespace engine
