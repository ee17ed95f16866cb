// The answer of the program's numbered menus (INPUT, PRINT SELECT, PLOT SELECT):
// the exit line and the choice prompt, the range check and the improper-response
// waits. Called by the input, print and plot menus.
#pragma once

namespace hexrik {

// 1..high, 0 after an improper answer (with its two key waits), -1 for an empty
// answer.
int six_bar_choose_menu_item(float high);

}  // namespace hexrik
