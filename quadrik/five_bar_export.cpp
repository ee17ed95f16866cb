// The conversion of the current four-bar into its geared five-bar and the export
// of it (see five_bar_export.h).
//
// With the crank O2A, the coupler triangle A B P and the rocker O4B, the five-bar
// O2 A' P C O4 has A' = O2 + (P - A) and C = O4 + (P - B): its driver crank O2A'
// is parallel to AP, its first coupler A'P to the crank, its second coupler CP to
// the rocker and its driven crank O4C to BP. Both cranks turn with the coupler, so
// the gear ratio is 1 and the phase is the fixed angle from AP to BP.
#include "quadrik/five_bar_export.h"

#include <cmath>

#include "common/numeric.h"
#include "platform/console.h"
#include "quadrik/design.h"

namespace quadrik {

namespace {

// The angle from A->P to B->P in the coupler triangle with A->B of length l3
// along x and P at rpa, delta from A.
float phase_of_coupler_triangle(float l3, float rpa, float delta) {
    const double px = rpa * std::cos(static_cast<double>(delta));
    const double py = rpa * std::sin(static_cast<double>(delta));
    return static_cast<float>(std::atan2(py, px - l3) - delta);
}

}  // namespace

mech::FiveBarDesignFile five_bar_equivalent() {
    const FourBarModule& m = fb();
    const LinkageDesign& d = m.design;
    mech::FiveBarDesignFile f;
    f.program_name = "PENTRIK";
    f.version = m.version;
    f.file_name = m.file_name;
    f.identity = m.identity;

    f.l1 = d.l1;
    f.l2 = d.coupler_distance;
    f.l3 = d.l2;
    f.l4 = d.l4;
    mech::law_of_cosines(d.l3, d.coupler_distance, d.coupler_angle, f.l5);
    f.coupler_distance = d.l2;
    f.coupler_angle = 0;
    f.gear_ratio = 1;
    f.phase = phase_of_coupler_triangle(d.l3, d.coupler_distance, d.coupler_angle);

    f.motion = d.motion;
    f.assembly_code = d.assembly_code;
    f.calculation_mode = d.calculation_mode;
    for (int i = 1; i <= 15; ++i) f.unit_labels.push_back(m.config.unit_labels(i));
    f.description = d.description;
    return f;
}

bool export_five_bar_design() {
    pc::locate(18, 15);
    pc::println("Writing " + fb().file_path + " for PENTRIK");
    return mech::write_five_bar_design_file(five_bar_equivalent());
}

}  // namespace quadrik
