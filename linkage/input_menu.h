// The input menu of the four-bar, dynamics and six-bar programs: the heading and
// the numbered lines of their INPUT item. Each program keeps its own lines and
// positions and asks the answer itself. Called by their choose_input_item.
#pragma once
#include <span>

namespace mech {

// Clears the screen, writes "SELECT INPUT METHOD" at title_row, title_column and
// the lines at column 14 from first_row on every other row.
void show_input_method_menu(int title_row, int title_column, int first_row,
                            std::span<const char* const> lines);

}  // namespace mech
