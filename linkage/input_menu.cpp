// The shared input menu of the linkage programs.
#include "linkage/input_menu.h"

#include "platform/console.h"

namespace mech {

void show_input_method_menu(int title_row, int title_column, int first_row,
                            std::span<const char* const> lines) {
    pc::cls();
    pc::locate(title_row, title_column);
    pc::println("SELECT INPUT METHOD");
    int row = first_row;
    for (const char* line : lines) {
        pc::locate(row, 14);
        pc::println(line);
        row += 2;
    }
}

}  // namespace mech
