// The shared main-menu items of the linkage programs.
#include "linkage/main_menu_items.h"

#include "platform/console.h"

namespace mech {

void show_linkage_menu_items() {
    static const char* const items[] = {
        " 1 - INPUT            the linkage data", " 2 - DISPLAY/SAVE     the linkage data",
        " 3 - CALCULATE        the results",      " 4 - PRINT            the results",
        " 5 - PLOT             the results",      " 6 - ANIMATE          the linkage",
        " 7 - HELP             screens"};
    // The bound must match the number of items. They land on rows 6, 8 and so on to 18, and each
    // is placed by its own locate because print does not end the line.
    for (int i = 0; i < 7; ++i) {
        pc::locate(6 + 2 * i, 14);
        pc::print(items[i]);
    }
}

}  // namespace mech
