// The linkage programs' unit labels for every units system, and the units
// menu's handling of empty and bad answers.
#include <gtest/gtest.h>

#include "common/units.h"
#include "support/scripted_pc.h"

using namespace mech;

// Each row pairs a units system and a label index with the expected text. Rows of different
// systems at one index, such as 13 for systems 1, 2 and 3, show that the system picks the wording.
TEST(UnitLabels, LinkageLabelsBySystem) {
    struct Case {
        int system, index;
        const char* label;
    } cases[] = {
        {1, 1, "Degrees"},
        {1, 4, "Inches/Sec"},
        {1, 9, "Pound-Inches"},
        {1, 10, "Pounds"},
        {1, 12, "Lb - Sec^2 / Inch = 'Blobs'"},
        {1, 13, "Inch - Lb - Sec^2"},
        {2, 13, "Foot - Lb - Sec^2"},
        {2, 15, "Feet/Sec^3"},
        {2, 12, "Lb - Sec^2 / Foot = Slugs"},
        {3, 9, "Newton-Meters"},
        {3, 10, "Newtons"},
        {3, 13, "Kilogram - Meter^2"},
        {4, 5, "Cm/Sec^2"},
        {4, 11, "Dyne-Cm"},
        {4, 12, "Grams"},
        {4, 14, "Radians/Sec^3"},
        {3, 7, "Dimensionless"},
    };
    for (const Case& c : cases) {
        UnitLabels labels{0, 15};
        // Index 0 lies below the labels being filled, so a marker there shows whether the fill
        // starts at 1 and leaves the lower bound alone.
        labels(0) = "keep";
        fill_linkage_unit_labels(c.system, labels, 15);
        EXPECT_EQ(labels(c.index), c.label) << "system " << c.system << " label " << c.index;
        EXPECT_EQ(labels(0), "keep");
    }
}

TEST(UnitsMenu, BadAnswerShowsTheMenuAgainWithTheSameDefault) {
    ScriptedPc pc;
    // The 5 is refused and brings the menu up again; the 2 then answers the second screen, which
    // accounts for the two screens expected below.
    pc.type("5\n2\n");
    UnitLabels labels{0, 15};
    set_linkage_unit_labels(labels, 15);
    ASSERT_EQ(pc.presenter().screens.size(), 2u);
    const std::string& first = pc.presenter().screens[0];
    EXPECT_NE(first.find("       1 -    Inches        Pounds        Pound-Sec^2/Inch (or blobs)"),
              std::string::npos);
    EXPECT_NE(first.find(" <Return> Accepts Value of   1"), std::string::npos);
    // The default still reads 1 here, so the refused 5 was not taken over as the current system,
    // and the repeated menu carries no error text.
    std::string second = pc.presenter().screens[1];
    EXPECT_EQ(second.find("Improper"), std::string::npos);
    EXPECT_NE(second.find(" <Return> Accepts Value of   1"), std::string::npos);
    EXPECT_EQ(labels(15), "Feet/Sec^3");
}

TEST(UnitsMenu, EmptyAnswerKeepsTheSystem) {
    ScriptedPc pc;
    pc.type("\n");
    // Starting from 3 instead of the menu's usual 1 tells a kept value apart from one reset to the
    // default.
    float system = 3;
    choose_units_system(system);
    EXPECT_EQ(system, 3);
    EXPECT_NE(pc.screen().find(" <Return> Accepts Value of   3"), std::string::npos);
}
