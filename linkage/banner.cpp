// The point-limit line of the linkage banners.
#include "linkage/banner.h"

#include "platform/console.h"

namespace mech {

void show_point_limit_line(int column, float point_limit) {
    pc::locate(14, column);
    pc::print("Calculates up to ");
    pc::print_number(point_limit);
    pc::println(" points per interval");
    pc::println();
    pc::println();
}

}  // namespace mech
