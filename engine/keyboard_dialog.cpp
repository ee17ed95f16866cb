// The keyboard dialog of the input menu (input item 1): engine or compressor,
// cycle, type, displacement, cylinders, vee angle, size by bore, stroke or
// radius, L/R, masses, centres of gravity, speeds, friction and journals; a value
// that would make the engine impossible is asked again with its reason. Called
// by the input menu; the checked value prompt also by the balance dialog.
#include "engine/keyboard_dialog.h"

#include <cctype>
#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "engine/derived_data.h"
#include "engine/design.h"
#include "engine/design_limits.h"
#include "platform/console.h"

namespace engine {

namespace {

// Asks with ask_once until the value (typed or kept) keeps the rule; a refused
// answer is not kept, and its reason is shown before the question comes again.
template <class Ask>
void ask_until_valid(float& value, const ValueRule& rule, Ask&& ask_once) {
    // Each round starts from a fresh copy of the stored value. With 3 stored and -1 refused, the
    // next prompt offers 3 again, not -1. A kept value is checked too, so an empty answer cannot
    // carry a stored value that breaks the rule past this loop.
    for (;;) {
        float answer = value;
        ask_once(answer);
        const std::string refusal = value_refusal(answer, rule, true);
        if (refusal.empty()) {
            value = answer;
            return;
        }
        pc::println();
        pc::println(reenter_message(refusal));
    }
}

}  // namespace

void ask_value(const std::string& prompt, float& value, const ValueRule& rule) {
    // The lambda supplies the single unchecked prompt; the shared loop adds the check and the
    // repetition, so this form and the one with a unit refuse alike.
    ask_until_valid(value, rule, [&](float& v) { mech::ask_value(prompt, v); });
}

namespace {

const std::string& length_unit() { return em().config.unit_labels(1); }
const std::string& mass_unit() { return em().config.unit_labels(20); }

// The checked value prompt with the unit after the accepted value.
void ask_value_with_unit(const std::string& prompt, float& value, const std::string& unit,
                         const ValueRule& rule) {
    ask_until_valid(value, rule, [&](float& v) { mech::ask_value(prompt, v, {.unit = unit}); });
}

// A menu answer 1..high into value; an empty answer keeps it.
void ask_menu_value(float& value, float high) {
    for (;;) {
        mech::accepts_number(value);
        // Both are cleared on each round; a flag left over from a refused answer would otherwise
        // make the next good one look out of range.
        float answer = 0, flag = 0;
        std::string text;
        mech::input_choice(answer, text);
        // The empty answer is tested before the range, because it means keep and not zero. The
        // value kept this way is not checked against 1..high.
        if (text.empty()) return;
        mech::check_range(answer, 1, high, flag);
        if (flag == 0) {
            value = answer;
            return;
        }
        mech::show_improper_response();
    }
}

void ask_engine_kind() {
    EngineDesign& d = em().design;
    pc::cls();
    pc::locate(5, 1);
    pc::println("Please choose an IC Engine or an Air Compressor for analysis");
    pc::locate(8, 14);
    pc::print(" 1 - IC Engine");
    pc::locate(10, 14);
    pc::println(" 2 - Air Compressor");
    pc::println();
    pc::println();
    ask_menu_value(d.engine_kind, 2);
    // A compressor is not asked for its cycle: it is fixed at 2. The kind text set in both
    // branches later appears in the plot legend's cylinder line.
    if (d.engine_kind == 2) {
        d.stroke_cycle = 2;
        d.kind_text = "Pump";
    } else {
        choose_stroke_cycle(d.stroke_cycle);
        d.kind_text = "Engine";
    }
}

void ask_engine_type() {
    EngineDesign& d = em().design;
    pc::cls();
    pc::locate(5, 1);
    pc::println("Select Type of Engine");
    const char* lines[] = {" 1 - In - line cylinders", " 2 - Vee - type cylinders",
                           " 3 - Opposed cylinders", " 4 - W - type cylinders"};
    for (int k = 0; k < 4; ++k) {
        pc::locate(8 + 2 * k, 14);
        pc::print(lines[k]);
    }
    pc::println();
    pc::println();
    pc::println();
    ask_menu_value(d.engine_type, 4);
    // An in-line engine has no angle between banks, so a value from an earlier vee design is
    // cleared at once. The other types keep theirs, and ask_vee_angle then offers it as the value
    // to accept.
    if (d.engine_type == 1) {
        d.vee_angle = 0;
        update_bank_angles();
    }
    d.rods_per_crankpin = 1;
}

// The vee-angle dialog of the vee, opposed and W engines.
void ask_vee_angle() {
    EngineDesign& d = em().design;
    // The prompt writes straight into the design, so a refused angle stays there and is the one
    // offered next. The loop ends once the range, the division by 3 and the opposed-engine test
    // have all passed.
    for (;;) {
        pc::println();
        pc::println("Vee angle is between 0 and 179 deg - Opposed angle is 180 deg.");
        mech::ask_value("Vee angle for VEE or Opposed Engine  ", d.vee_angle);
        if (d.vee_angle < 1 || d.vee_angle > 180) {
            pc::cls();
            pc::println();
            pc::println("Vee angle must be between 0 and 180 degrees - please reenter");
            mech::press_any_key();
        } else if (std::floor(d.vee_angle / 3) != d.vee_angle / 3) {
            pc::cls();
            pc::println();
            pc::println(" WARNING: If your Vee Angle is not evenly divisible by" +
                        platform::printed_number(3) + " then");
            pc::println(" this program's data may be subject to distortion due to aliasing.");
            // Type 3 accepts 180 alone. That angle passes the two earlier tests, since 180 is the
            // upper limit and 180 / 3 is 60.
            mech::press_any_key();
        } else if (d.engine_type == 3 && d.vee_angle != 180) {
            pc::println();
            pc::println("An Opposed Engine has a Vee angle of 180 degrees - please reenter");
            mech::press_any_key();
        } else {
            // Banks are assigned after the angle is accepted, with the cylinder count and engine
            // type already in the design.
            assign_vee_banks();
            return;
        }
    }
}

void ask_cylinders() {
    EngineModule& m = em();
    EngineDesign& d = m.design;
    for (;;) {
        // The prompt overwrites the count directly, so the old one is held here and put back when
        // the new one is refused as invalid or as unfit for three banks.
        const float before = d.cylinders;
        mech::ask_value("Number of Cylinders ", d.cylinders);
        if (!cylinder_count_valid(d.cylinders)) {
            d.cylinders = before;
            pc::println();
            pc::println("The number of cylinders must be a whole number from 1 to 12");
            continue;
        }
        // In-line cylinders all lie in bank 1 without an offset. Entries 1 to the new count are
        // written, which clears what a previous vee layout left in them.
        if (d.engine_type == 1) {
            d.vee_angle = 0;
            for (int c = 1; c <= platform::index_of(d.cylinders); ++c) {
                m.cylinder.bank_number(c) = 1;
                m.cylinder.bank_offset(c) = 0;
            }
            return;
        }
        // Three equal banks need a multiple of 3: 12 leaves no remainder and passes, 8 leaves 2
        // and is asked again.
        if (d.engine_type == 4 && std::fmod(d.cylinders, 3.0f) != 0) {
            pc::println();
            pc::println("The cylinders of a W engine must divide into its three banks");
            pc::println();
            d.cylinders = before;
            continue;
        }
        // Vee and opposed engines need an even count. A W engine has passed its own test by now,
        // so an odd count such as 9 is let through for it.
        if (std::fmod(d.cylinders, 2.0f) == 0 || d.engine_type == 4) {
            ask_vee_angle();
            return;
        }
        pc::println();
        pc::println("You must have an even number of cylinders for this Engine");
        pc::println();
    }
}

void ask_size() {
    EngineDesign& d = em().design;
    for (;;) {
        pc::cls();
        pc::locate(8, 10);
        pc::print("  You may input any ONE of the following variables");
        pc::locate(10, 10);
        pc::println("  The program will calculate the remainder");
        pc::println();
        mech::accepts_text(d.size_choice);
        pc::println();
        std::string answer =
            pc::input_text("  Enter <b> for bore, <s> for stroke, or <r> for crank radius ");
        // An empty answer keeps the letter chosen last time; if there is no usable letter yet, the
        // test below fails and the screen is drawn again.
        if (!answer.empty()) d.size_choice = answer;
        // Capitals are accepted by lowering them first. The cast to unsigned char matters because
        // std::tolower is undefined for negative character values. Only a single letter matches
        // below, so the word bore is refused.
        for (char& ch : d.size_choice)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (d.size_choice == "b" || d.size_choice == "s" || d.size_choice == "r") break;
    }
    pc::cls();
    pc::locate(8, 1);
    // The other two sizes follow from the one given: asked again until they can
    // be computed with.
    for (;;) {
        // All three sizes are saved because one answer can change two of them. A refusal restores
        // the whole set, so stroke and radius do not drift apart.
        const float bore = d.bore, stroke = d.stroke, radius = d.crank_radius;
        if (d.size_choice == "b") {
            ask_value("Cylinder Bore in " + length_unit(), d.bore, positive_value);
        } else if (d.size_choice == "s") {
            ask_value("Cylinder Stroke in " + length_unit(), d.stroke, positive_value);
            // The radius is half the stroke, so a stroke of 80 gives 40; the crank-radius branch
            // goes the other way. The pair must agree before the size check reads the design.
            d.crank_radius = d.stroke / 2;
        } else {
            ask_value("Crank Radius in " + length_unit(), d.crank_radius, positive_value);
            d.stroke = 2 * d.crank_radius;
        }
        // Passing the positive rule is not enough: the size is also tested against the rest of the
        // design, so the displacement and cylinder count have to be entered before this point.
        const std::string refusal = engine_size_refusal(d);
        if (refusal.empty()) return;
        d.bore = bore;
        d.stroke = stroke;
        d.crank_radius = radius;
        pc::println();
        pc::println(reenter_message(refusal));
    }
}

void ask_masses_and_speeds() {
    EngineDesign& d = em().design;
    pc::cls();
    pc::locate(6, 1);
    pc::println();
    pc::println(" MASS UNITS must be " + mass_unit() + " ");
    ask_value_with_unit("MASS of ONE Piston  ", d.piston_mass, mass_unit(), not_negative_value);
    ask_value_with_unit("MASS of ONE Connecting Rod ", d.rod_mass, mass_unit(), not_negative_value);
    ask_value_with_unit("MASS of ONE Crank Throw (two flanges) ", d.crank_mass, mass_unit(),
                        not_negative_value);
    pc::cls();
    pc::locate(8, 1);
    // The answer is a fraction of the length measured from the big end, so 0.25 puts the centre of
    // gravity a quarter of the way along.
    ask_value("Percentage of length of crank from big end to CG ( 0 < 1 ) ", d.crank_cg_fraction,
              fraction_value);
    ask_value("Percentage of length of con rod from big end to CG ( 0 < 1 ) ", d.rod_cg_fraction,
              fraction_value);
    pc::cls();
    pc::locate(8, 1);
    ask_value("Engine Idle Speed in RPM  ", d.idle_rpm, not_negative_value);
    ask_value("Engine REDLINE Speed in RPM ", d.redline_rpm, not_negative_value);
    pc::cls();
    pc::locate(8, 1);
    ask_value("Bearing Coefficient of Friction ", d.friction_coefficient, friction_value);
    ask_value_with_unit("Diameter of Main Bearing Journal ", d.main_journal_diameter, length_unit(),
                        not_negative_value);
    ask_value_with_unit("Diameter of Crankpin Bearing Journal ", d.crankpin_journal_diameter,
                        length_unit(), not_negative_value);
}

}  // namespace

void engine_enter_design_data() {
    EngineModule& m = em();
    EngineDesign& d = m.design;
    // The order matters: the kind settles the cycle, the type decides which cylinder counts and
    // angles are allowed, and displacement and cylinders must be known before a size can be
    // judged.
    ask_engine_kind();
    ask_engine_type();
    pc::cls();
    pc::locate(5, 15);
    pc::print("Data Input");
    pc::locate(8, 1);
    ask_value("Total Displacement in Cubic " + length_unit() + " ", d.total_displacement,
              positive_value);
    ask_cylinders();
    // The bank angles depend on the vee angle and the banks, both of which ask_cylinders has just
    // settled.
    update_bank_angles();
    ask_size();
    ask_value("Conrod-Crank Ratio ( > 2 ) ", d.rod_crank_ratio, rod_crank_ratio_value);
    ask_masses_and_speeds();
    // The number goes up once the whole dialog is done; the plot legend prints it as the design
    // number.
    m.design_number += 1;
}

void choose_stroke_cycle(float& stroke_cycle) {
    for (;;) {
        pc::cls();
        pc::locate(10, 10);
        pc::print("Select type of Stroke-Cycle for this engine");
        pc::locate(13, 10);
        pc::print(" 2 - Clerk Two Stroke Cycle");
        pc::locate(15, 10);
        pc::println(" 4 - Otto Four Stroke Cycle");
        pc::println();
        mech::accepts_number(stroke_cycle);
        float value = 0;
        std::string answer;
        mech::input_choice(value, answer);
        // An empty answer keeps the current cycle. The caller's value is written solely for 2 or
        // 4, so a refused 3 does not disturb it.
        if (answer.empty()) return;
        if (value == 2 || value == 4) {
            stroke_cycle = value;
            return;
        }
        mech::show_improper_response();
    }
}

}  // namespace engine
