// The point-limit line of the linkage banners and the banner around it.
#include "linkage/banner.h"

#include "platform/console.h"

namespace mech {

void show_point_limit_line(int column, float point_limit) {
    // The row is fixed and only the column is the caller's, so a banner must keep its own text
    // clear of row 14.
    pc::locate(14, column);
    pc::print("Calculates up to ");
    pc::print_number(point_limit);
    pc::println(" points per interval");
    pc::println();
    pc::println();
}

void show_linkage_banner(const std::string& name_line, const std::string& version_line,
                         float point_limit) {
    pc::cls();
    pc::locate(4, 20);
    pc::print(name_line);
    pc::locate(6, 20);
    pc::print("Mechanism design suite");
    pc::locate(8, 20);
    pc::print("for students and teachers of machine design");
    pc::locate(11, 20);
    pc::print(version_line);
    // This comes last because it positions itself and leaves the cursor below the finished banner,
    // ready for whatever the program prints next.
    show_point_limit_line(20, point_limit);
}

}  // namespace mech
