// The title line of the linkage plots (see plot_title.h).
#include "linkage/plot_title.h"

#include "common/prompts.h"
#include "platform/console.h"

namespace mech {

namespace {

void foreground(float colour) { pc::color(platform::index_of(colour)); }

}  // namespace

void draw_linkage_plot_title(float colour, const std::string& screen_mode, float result_item,
                             const std::string& title, const UnitLabels& unit_labels) {
    const int item = platform::index_of(result_item);
    // Mode "C" skips both colour changes, so the restore at the end must keep the same condition.
    if (screen_mode != "C") foreground(colour);
    const float column = item >= 4 && item <= 6 ? 19 : 27;
    const float row = screen_mode == "V" ? 1 : 3;
    print_at(column, row, title);
    // Items from 9 up have no unit label, so this test also keeps the label table from being read
    // for them.
    if (item < 9) print_at(58, row, "  " + unit_labels(item));
    if (screen_mode != "C") foreground(colours().text_colour);
}

}  // namespace mech
