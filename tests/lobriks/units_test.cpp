// The cam designer's unit labels: the short forms of each system.
#include <gtest/gtest.h>

#include "lobriks/units.h"

using namespace mech;

// Fills a table of unit labels for one system at a time, across systems 1 to 4, and checks a
// single entry against its expected short text.
TEST(UnitLabels, CamLabelsUseShortForms) {
    struct Case {
        int system, index;
        const char* label;
    } cases[] = {{1, 2, "In/Sec"}, {1, 7, "Lbs"},      {1, 8, "Lb-Inches"}, {3, 3, "M/Sec^2"},
                 {3, 7, "Ns"},     {3, 8, "N-Meters"}, {4, 1, "Cm"},        {4, 2, "Cm/Sec"},
                 {4, 7, "Dynes"},  {4, 8, "Dyne-Cm"},  {2, 4, "Ft/Sec^3"},  {2, 5, "Degrees"}};
    for (const Case& c : cases) {
        // A new table for each case keeps a label filled for an earlier system from satisfying
        // this check.
        UnitLabels labels{0, 8};
        fill_cam_unit_labels(c.system, labels, 8);
        EXPECT_EQ(labels(c.index), c.label) << "system " << c.system << " label " << c.index;
    }
}
