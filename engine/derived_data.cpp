// The design data derived from what the user gave: the dimensions from the
// displacement and the size, the speeds, the lumped masses, the type texts, the
// banks of a vee engine with their angles, and the counterweight's defaults.
// Called by the input menu, the keyboard dialog, the examples, the design file,
// the calculation and the shell.
#include "engine/derived_data.h"

#include <cmath>

#include "common/numeric.h"
#include "engine/design.h"
#include "engine/design_limits.h"
#include "platform/numfmt.h"

namespace engine {

namespace {

// Works out the dependent members of the design from the entered ones. engine_derive_design_data
// does the main pass, in which later lines read members set by earlier ones, and takes its
// dimensions from derive_engine_size. engine_size_refusal tries the same dimensions without
// storing them. The counterweight defaults and the bank angles are not part of that pass and have
// to be set by calls of their own.
constexpr double pi = 3.141592654;

}  // namespace

// Needs the crankpin mass and crank radius to be set already. Opposite the crankpin at the same
// radius, this mass cancels the rotating force of the crankpin mass and leaves that of the
// wristpin mass.
void set_counterweight_defaults() {
    EngineDesign& d = em().design;
    d.counterweight_mass = d.masses.crankpin_mass;
    d.counterweight_radius = d.crank_radius;
    d.counterweight_angle = 180;
}

// The first half of the cylinders goes to bank 1 and the rest to bank 2, which relies on an even
// count. Six cylinders at 90 degrees give 1 to 3 an offset of -45 and 4 to 6 one of 45.
void assign_vee_banks() {
    EngineModule& m = em();
    const float n = m.design.cylinders;
    const float half = m.design.vee_angle / 2;
    for (float c = 1; c <= n / 2; c += 1) {
        m.cylinder.bank_number(c) = 1;
        m.cylinder.bank_offset(c) = -half;
    }
    for (float c = n / 2 + 1; c <= n; c += 1) {
        m.cylinder.bank_number(c) = 2;
        m.cylinder.bank_offset(c) = half;
    }
}

void update_bank_angles() {
    EngineModule& m = em();
    compute_bank_angles(m.design.engine_type, m.design.vee_angle, m.banks.angle, m.banks.cosine,
                        m.banks.sine);
}

void compute_bank_angles(float type, float vee, platform::Table1<float>& angles,
                         platform::Table1<float>& cosines, platform::Table1<float>& sines) {
    // Sets the three tables together, in radians, so a bank's sine and cosine always belong to its
    // angle.
    auto set = [&](int bank, double radians) {
        angles(bank) = static_cast<float>(radians);
        cosines(bank) = static_cast<float>(std::cos(radians));
        sines(bank) = static_cast<float>(std::sin(radians));
    };
    // An inline engine sets banks 1 and 2 only and leaves bank 3 untouched; the other types place
    // bank 3 midway, at 0.
    if (type == 1) {
        set(1, 0);
        set(2, 0);
        return;
    }
    set(1, -vee / 2 / mech::degrees_per_radian);
    set(2, vee / 2 / mech::degrees_per_radian);
    set(3, 0);
}

EngineSize derive_engine_size(const EngineDesign& d) {
    // Starts from the design's own values, so whatever a branch does not derive is returned
    // unchanged.
    EngineSize s{d.piston_area, d.bore, d.stroke, d.crank_radius};
    const float per_cylinder = d.total_displacement / d.cylinders;
    // With the bore given, 100 per cylinder and a bore of 5 make an area of 19.63 and a stroke of
    // 5.09. Otherwise the stroke is given, and 5 makes an area of 20 and a bore of 5.05.
    if (d.size_choice == "b") {
        s.piston_area = static_cast<float>(d.bore * static_cast<double>(d.bore) * pi / 4);
        s.stroke = per_cylinder / s.piston_area;
        s.crank_radius = s.stroke / 2;
    } else {
        s.piston_area = per_cylinder / d.stroke;
        s.bore = static_cast<float>(std::sqrt(s.piston_area * 4 / pi));
    }
    return s;
}

// Returns an empty text if the sizes are acceptable, otherwise a phrase about the first refused
// one for the caller to complete.
std::string engine_size_refusal(const EngineDesign& d) {
    const EngineSize s = derive_engine_size(d);
    const std::pair<const char*, float> sizes[] = {
        {"bore", s.bore}, {"stroke", s.stroke}, {"crank radius", s.crank_radius}};
    for (const auto& [name, value] : sizes) {
        const std::string refusal = value_refusal(value, positive_value);
        if (!refusal.empty()) return std::string("gives a ") + name + " that " + refusal;
    }
    return "";
}

void engine_derive_design_data() {
    EngineModule& m = em();
    EngineDesign& d = m.design;
    d.cylinder_displacement = d.total_displacement / d.cylinders;
    const EngineSize s = derive_engine_size(d);
    d.piston_area = s.piston_area;
    d.bore = s.bore;
    d.stroke = s.stroke;
    d.crank_radius = s.crank_radius;
    d.bore_stroke_ratio = d.bore / d.stroke;
    d.rod_length = d.crank_radius * d.rod_crank_ratio;
    d.engine_omega_table(1) = static_cast<float>(d.idle_rpm * 2 * pi / 60);
    // The mean of the two speeds: 600 and 5400 rpm give pi * 6000 / 60, about 314 radians per
    // second.
    d.engine_omega_table(2) = static_cast<float>(pi * (double(d.idle_rpm) + d.redline_rpm) / 60);
    d.engine_omega_table(3) = static_cast<float>(pi * (2.0 * d.redline_rpm) / 60);
    LumpedMasses& lm = d.masses;
    // The rod's mass is split between its two ends, so the shares add up to the whole: 2 with a
    // fraction of 0.25 gives 0.5 here and 1.5 at the crankpin.
    lm.rod_mass_at_wristpin = d.rod_mass * d.rod_cg_fraction;
    lm.single_rod_mass_at_crankpin = d.rod_mass * (1 - d.rod_cg_fraction);
    // Counts one rod; engine_calculate multiplies it once the number of rods per crankpin is
    // known.
    lm.rod_mass_at_crankpin = lm.single_rod_mass_at_crankpin;
    lm.crank_mass_at_crankpin = d.crank_mass * d.crank_cg_fraction;
    lm.crankpin_mass = lm.rod_mass_at_crankpin + lm.crank_mass_at_crankpin;
    lm.wristpin_mass = lm.rod_mass_at_wristpin + d.piston_mass;
    m.result_cylinders = 1;
    static const char* const type_texts[] = {" Inline ", " Vee ", " Opposed ", " W "};
    const int type = platform::index_of(d.engine_type);
    // A type outside 1 to 4 keeps the earlier text instead of reading past the list.
    if (type >= 1 && type <= 4) d.type_text = type_texts[type - 1];
    if (type >= 2 && type <= 4) d.vee_text = platform::format_free_number(d.vee_angle) + " deg";
}

}  // namespace engine
