// The cam designer's unit labels (see units.h).
#include "lobriks/units.h"

#include <string>

#include "common/units.h"

namespace mech {

// Builds the labels in a scratch table, then copies them with n as the count. Entries 1 to 8
// follow the result names of init_cam_tables, so entry 7 is the force unit for Dynamic Force; 9
// and 10 are mass and inertia.
void fill_cam_unit_labels(int system, UnitLabels& labels, int n) {
    const UnitsSystemWords& w = units_system_words(system);
    std::string length = w.length, short_length = w.short_length, force = w.short_force;
    platform::Table1<std::string> scratch(0, 10);
    scratch(1) = length;
    scratch(2) = short_length + "/Sec";
    scratch(3) = short_length + "/Sec^2";
    scratch(4) = short_length + "/Sec^3";
    scratch(5) = "Degrees";
    scratch(6) = length;
    scratch(7) = force + "s";
    scratch(8) = force + "-" + length;
    scratch(9) = w.short_mass;
    scratch(10) = w.short_inertia;
    copy_unit_labels(scratch, labels, n);
}

void set_cam_unit_labels(UnitLabels& labels, int n) {
    float system = 1;
    choose_units_system(system);
    fill_cam_unit_labels(platform::index_of(system), labels, n);
}

}  // namespace mech
