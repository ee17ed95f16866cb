// The built-in example engines as one table of their values, loaded over the
// common example values. Called by the input menu and the shell.
#include "engine/examples.h"

#include <vector>

#include "engine/derived_data.h"
#include "engine/design.h"

namespace engine {

namespace {

// Keeps the example engines as rows of data and copies one into the module's design on request.
// Each loader passes its menu item number to load, which writes the common values, then the row's
// own fields and cylinder angles, and last sets up the banks of engines that are not inline. A row
// is found by item number minus 3, so the table order is tied to the menu numbers.
struct Example {
    std::string menu_text;
    float engine_type, vee_angle, rods_per_crankpin, stroke_cycle, cylinders;
    float bore;  // 0: the common bore
    float total_displacement;  // 0: the common displacement
    // firing_order lists cylinder numbers in firing sequence; the two angle lists are indexed by
    // cylinder, in degrees. Sorting cylinders by power angle gives the firing order: with {0, 540,
    // 180, 360}, cylinder 3 fires at 180, 4 at 360 and 2 at 540, hence {1, 3, 4, 2}.
    std::vector<float> firing_order, phase_angle, power_angle;
};

// Built on the first call and kept until the program ends, so references into it stay valid.
// Values in a row follow the field order of Example.
const std::vector<Example>& examples() {
    static const std::vector<Example> table = {
        {" 3 - Create 4 cyl Inline Engine w/ 0 - 180 - 180 -  0   Crank",
         1,
         0,
         1,
         4,
         4,
         0,
         0,
         {1, 3, 4, 2},
         {0, 180, 180, 0},
         {0, 540, 180, 360}},
        {" 4 - Create 4 Cyl Inline Engine w/ 0 - 180 -  0  - 180  Crank",
         1,
         0,
         1,
         4,
         4,
         0,
         0,
         {1, 4, 3, 2},
         {0, 180, 0, 180},
         {0, 540, 360, 180}},
        {" 5 - Create 4 Cyl Inline Engine w/ 0 -  90 - 270 - 180  Crank",
         1,
         0,
         1,
         4,
         4,
         0,
         0,
         {1, 2, 3, 4},
         {0, 90, 270, 180},
         {0, 270, 450, 540}},
        {" 6 - Create 4 Cyl Inline Engine w/ 0 -  90 - 180 - 270  Crank",
         1,
         0,
         1,
         4,
         4,
         0,
         0,
         {1, 3, 4, 2},
         {0, 90, 180, 270},
         {0, 450, 180, 270}},
        {" 7 - Create 6 Cyl Inline Engine ",
         1,
         0,
         1,
         4,
         6,
         2.5f,
         0,
         {1, 5, 3, 6, 2, 4},
         {0, 240, 120, 120, 240, 0},
         {0, 480, 240, 600, 120, 360}},
        {" 8 - Create 8 Cyl 90 deg Vee-Type Engine",
         2,
         90,
         2,
         4,
         8,
         2.5f,
         0,
         {1, 5, 4, 3, 7, 2, 6, 8},
         {0, 90, 270, 180, 0, 90, 270, 180},
         {0, 450, 270, 180, 90, 540, 360, 630}},
        {" 9 - Create 12 Cyl 120 deg W-Type Engine",
         4,
         120,
         3,
         4,
         12,
         3.19f,
         292,
         {1, 5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 12},
         {0, 180, 180, 0, 0, 180, 180, 0, 0, 180, 180, 0},
         {0, 180, 360, 540, 60, 240, 420, 600, 120, 300, 480, 660}},
        {" 10 - Create 2 Cyl Inline Two Stroke Engine",
         1,
         0,
         1,
         2,
         2,
         4,
         0,
         {1, 2},
         {0, 180},
         {0, 180}},
        {" 11 - Create 5 Cyl Inline Engine ",
         1,
         0,
         1,
         4,
         5,
         2.25f,
         0,
         {1, 4, 2, 5, 3},
         {0, 144, 72, 216, 288},
         {0, 288, 576, 144, 432}},
        {" 12 - Create 60 deg V6 Engine ",
         2,
         60,
         2,
         4,
         6,
         2.5f,
         0,
         {1, 4, 3, 6, 2, 5},
         {0, 240, 120, 0, 240, 120},
         {0, 480, 240, 60, 540, 300}},
        {" 13 - Create 2 Cyl Opposed Four Stroke Engine ",
         3,
         180,
         1,
         4,
         2,
         4,
         0,
         {1, 2},
         {0, 180},
         {0, 360}},
    };
    return table;
}

}  // namespace

// Engine type, vee angle, rods per crankpin, stroke cycle and the cylinder tables are not touched
// here; load sets them afterwards. Each call raises the design number by one.
void engine_set_example_defaults() {
    EngineModule& m = em();
    EngineDesign& d = m.design;
    d.total_displacement = 100;
    d.cylinders = 4;
    d.bore = 3;
    d.rod_crank_ratio = 3.5f;
    d.piston_mass = 0.005f;
    d.rod_mass = 0.02f;
    d.crank_mass = 0.03f;
    d.rod_cg_fraction = 0.33f;
    d.crank_cg_fraction = 0.5f;
    d.idle_rpm = 800;
    d.redline_rpm = 6000;
    d.friction_coefficient = 0.02f;
    d.main_journal_diameter = 2;
    d.crankpin_journal_diameter = 1.5f;
    m.design_number += 1;
}

// at() throws std::out_of_range for an item outside the table: item 2 gives -1, a huge size_t, and
// item 14 gives 11, one past the last row.
const std::string& engine_example_menu_text(int item) {
    return examples().at(static_cast<size_t>(item - 3)).menu_text;
}

namespace {

// The example of input item 3..13 over the common example values.
void load(int item) {
    const Example& e = examples().at(static_cast<size_t>(item - 3));
    EngineModule& m = em();
    EngineDesign& d = m.design;
    // Must come before the row's fields, because it also sets cylinders, bore and displacement:
    // run later, it would turn the 8 cylinders of item 8 into 4.
    engine_set_example_defaults();
    d.engine_type = e.engine_type;
    d.vee_angle = e.vee_angle;
    d.rods_per_crankpin = e.rods_per_crankpin;
    d.stroke_cycle = e.stroke_cycle;
    d.cylinders = e.cylinders;
    // A 0 leaves the common value in place: item 8 ends with its own bore of 2.5 and the common
    // displacement of 100.
    if (e.bore != 0) d.bore = e.bore;
    if (e.total_displacement != 0) d.total_displacement = e.total_displacement;
    // The example carries its bore: stroke and radius are derived from it.
    d.size_choice.assign(1, 'b');
    // The vectors count from 0, the module's tables from 1. firing_order alone sets the loop
    // length, so a row's angle lists must be at least as long.
    for (size_t k = 0; k < e.firing_order.size(); ++k) {
        const int c = static_cast<int>(k) + 1;
        m.cylinder.firing_order(c) = e.firing_order[k];
        m.cylinder.phase_angle(c) = e.phase_angle[k];
        m.cylinder.power_angle(c) = e.power_angle[k];
    }
    // Inline engines (type 1) skip this. The calls take no arguments, so the type, vee angle and
    // cylinder data are stored in the module first.
    if (d.engine_type > 1) {
        assign_vee_banks();
        update_bank_angles();
    }
}

}  // namespace

void engine_load_example_inline4_flat_crank() { load(3); }
void engine_load_example_inline4_alternate() { load(4); }
void engine_load_example_inline4_cross_a() { load(5); }
void engine_load_example_inline4_cross_b() { load(6); }
void engine_load_example_inline6() { load(7); }
void engine_load_example_v8() { load(8); }
void engine_load_example_w12() { load(9); }
void engine_load_example_inline2_two_stroke() { load(10); }
void engine_load_example_inline5() { load(11); }
void engine_load_example_v6() { load(12); }
void engine_load_example_opposed2() { load(13); }

}  // namespace engine
