// The title line of the linkage plots: row by screen mode, column by item, the
// unit label of the items that have one, and the colours.
#include <gtest/gtest.h>

#include "common/shared.h"
#include "linkage/plot_title.h"
#include "support/scripted_pc.h"

namespace {

TEST(LinkagePlotTitle, PlaceAndUnitByModeAndItem) {
    ScriptedPc pc;
    mech::UnitLabels labels(0, 15);
    for (int i = 1; i <= 15; ++i) labels(i) = "unit" + std::to_string(i);
    mech::colours().text_colour = 14;
    struct Case {
        const char* mode;
        float item;
        int row, column;
        const char* unit;  // "" when none
        int fg_while_drawn;
    } cases[] = {
        {"V", 5, 2, 20, "unit5", 12}, {"E", 1, 4, 28, "unit1", 12}, {"C", 6, 4, 20, "unit6", 7},
        {"V", 8, 2, 28, "unit8", 12}, {"E", 9, 4, 28, "", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " item " + std::to_string(int(c.item)));
        pc.machine().text.cls();
        pc.machine().text.color(7, 0);
        mech::draw_linkage_plot_title(12, c.mode, c.item, "Title", labels);
        const std::string row = pc.row(c.row);
        EXPECT_EQ(row.find("Title"), size_t(c.column - 1));
        if (*c.unit) {
            EXPECT_EQ(row.find(std::string("  ") + c.unit), size_t(58));  // zero-based column 58
        } else {
            EXPECT_EQ(row.find("unit"), std::string::npos);
        }
        EXPECT_EQ(pc.machine().text.cell(c.row, c.column).fg, c.fg_while_drawn);
        EXPECT_EQ(pc.machine().text.fg(), std::string(c.mode) == "C" ? 7 : 14);
    }
}

}  // namespace
