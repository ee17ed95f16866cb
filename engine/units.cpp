// The engine analyser's unit labels and pressure factors (see units.h).
#include "engine/units.h"

#include <string>

#include "common/units.h"

namespace mech {

// Builds label texts from a system's length, force and mass words and picks its pressure factor;
// the dialog entry settles the system number first, then passes that one number to both lookups.
void fill_engine_unit_labels(int system, UnitLabels& labels, int n) {
    const UnitsSystemWords& w = units_system_words(system);
    std::string length = w.length, force = w.force;
    platform::Table1<std::string> scratch(0, 20);
    scratch(1) = length;
    scratch(2) = length + "/Sec";
    scratch(3) = length + "/Sec^2";
    // Plain forces take a plural s, while force-length products keep both words singular: lb and
    // inch would give lbs and lb-inch.
    for (int i : {4, 9, 10, 13, 14}) scratch(i) = force + "s";
    for (int i : {5, 6, 7, 8, 15, 16, 17, 18, 19}) scratch(i) = force + "-" + length;
    scratch(11) = "";
    scratch(12) = "";
    scratch(20) = w.mass;
    copy_unit_labels(scratch, labels, n);
}

float pressure_factor_for_system(int system) {
    switch (system) {
        case 2: return 144;
        // 1550.00 * 4.448 gives about 6894.42; system 4 comes out ten times as large.
        case 3: return static_cast<float>(39.3701 * 39.3701 * 4.448);
        case 4: return static_cast<float>(444800 / (2.54 * 2.54));
        default: return 1;
    }
}

void set_engine_unit_labels(UnitLabels& labels, int n, float& pressure_factor, float no_dialog) {
    pressure_factor = 1;
    float system = 1;
    // Without the dialog, system stays 1.
    if (no_dialog != 1) choose_units_system(system);
    int chosen = platform::index_of(system);
    fill_engine_unit_labels(chosen, labels, n);
    pressure_factor = pressure_factor_for_system(chosen);
}

}  // namespace mech
