// The engine analyser's unit labels by system, its pressure factors, and its
// units menu, which a design read from a file skips.
#include <gtest/gtest.h>

#include "engine/units.h"
#include "support/scripted_pc.h"

using namespace mech;

TEST(UnitLabels, EngineLabelsBySystem) {
    UnitLabels labels{0, 20};
    fill_engine_unit_labels(1, labels, 20);
    // Entry 0 is a placeholder that keeps the index equal to the label number; the comparison
    // starts at 1. Labels 11 and 12 are expected to be empty.
    const char* expected[21] = {"",
                                "Inches",
                                "Inches/Sec",
                                "Inches/Sec^2",
                                "Pounds",
                                "Pound-Inches",
                                "Pound-Inches",
                                "Pound-Inches",
                                "Pound-Inches",
                                "Pounds",
                                "Pounds",
                                "",
                                "",
                                "Pounds",
                                "Pounds",
                                "Pound-Inches",
                                "Pound-Inches",
                                "Pound-Inches",
                                "Pound-Inches",
                                "Pound-Inches",
                                "Lb - Sec^2 / Inch = 'Blobs'"};
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(labels(i), expected[i]) << i;
    // The same table is filled again, so labels left over from system 1 would show up here.
    fill_engine_unit_labels(3, labels, 20);
    EXPECT_EQ(labels(20), "Kilograms");
    EXPECT_EQ(labels(15), "Newton-Meters");
}

TEST(UnitLabels, PressureFactors) {
    EXPECT_FLOAT_EQ(pressure_factor_for_system(1), 1);
    EXPECT_FLOAT_EQ(pressure_factor_for_system(2), 144);
    // The large factors are compared with a tolerance. Near 68944 neighbouring floats lie about
    // 0.008 apart, so 0.01 allows little more than one step of rounding.
    EXPECT_NEAR(pressure_factor_for_system(3), 6894.42f, 0.01);
    EXPECT_NEAR(pressure_factor_for_system(4), 68944.14f, 0.01);
}

TEST(UnitsMenu, EngineWithoutDialogShowsNothing) {
    ScriptedPc pc;
    UnitLabels labels{0, 20};
    // 99 is no factor of any system tested here, so the 1 expected below must have been stored by
    // the call.
    float factor = 99;
    // The last argument 1 skips the menu: nothing is drawn, and the labels and factor are those of
    // system 1.
    set_engine_unit_labels(labels, 20, factor, 1);
    EXPECT_EQ(factor, 1);
    EXPECT_EQ(labels(1), "Inches");
    EXPECT_TRUE(pc.presenter().screens.empty());

    // With 0 as the last argument the menu asks, and the typed 4 selects the system whose force
    // label is Dynes.
    pc.type("4\n");
    set_engine_unit_labels(labels, 20, factor, 0);
    EXPECT_NEAR(factor, 68944.14f, 0.01);
    EXPECT_EQ(labels(4), "Dynes");
}
