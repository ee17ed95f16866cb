// The input-method menu (main-menu item 1), the reading of an INP design file and
// the derived design data (the keyboard dialog is in keyboard_dialog.cpp).
// Called by the main menu; the derivation and banks also by the examples, the
// design file, the calculation and the shell.
#include "engine/input.h"

#include <cmath>

#include "common/design_file_io.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "engine/design.h"
#include "engine/design_file.h"
#include "engine/design_limits.h"
#include "engine/error_trap.h"
#include "engine/examples.h"
#include "engine/listing.h"
#include "engine/units.h"
#include "platform/console.h"

namespace engine {

namespace {

constexpr double pi = 3.141592654;
constexpr int unit_label_count = 20;

// Input item 2: the file dialog, the open and the reader. True when a design
// was read whole and taken over.
bool read_design_from_file() {
    EngineModule& m = em();
    platform::Channels& channels = platform::machine().channels;
    if (!mech::open_design_file_to_read(main_trap(), "INP", m.file_name, m.file_path))
        return false;
    engine_read_design_file();
    main_trap().run([&] { channels.close_all(); });
    mech::print_to_screen(m.output_destination);
    return m.design_file_incompatible == 0;
}

const char* const method_lines[] = {" 1 - TYPE data from KEYBOARD", " 2 - READ data from DISKFILE"};

// The menu; 0 for an empty answer or 0.
int choose_input_method() {
    for (;;) {
        const bool hidden = hidden_mode();
        const int highest = hidden ? 13 : 9;
        pc::cls();
        const mech::ColourScheme& c = mech::colours();
        const std::string& mode = em().config.screen_mode;
        if (mode != "C") mech::set_console_colours(c.sidebar_colour, c.background_colour);
        pc::locate(1, 1);
        pc::print("                    Select Input Method");
        if (mode != "C") mech::set_console_colours(c.text_colour, c.background_colour);
        for (int item = 1; item <= 9; ++item) {
            pc::locate(1 + 2 * item, 14);
            pc::print(item <= 2 ? method_lines[item - 1] : engine_example_menu_text(item));
        }
        for (int item = 10; hidden && item <= 13; ++item) {
            pc::locate(10 + item, 14);
            pc::print(engine_example_menu_text(item));
        }
        float value = 0, flag = 0;
        std::string answer;
        mech::input_choice_or_exit(value, answer);
        if (answer.empty() || value == 0) return 0;
        mech::check_range(value, 1, static_cast<float>(highest), flag);
        if (flag == 0 && value == std::floor(value)) return static_cast<int>(value);
        mech::show_improper_response();
    }
}

void reset_bank_numbers() {
    for (int c = 1; c <= max_cylinders; ++c) em().cylinder.bank_number(c) = 1;
}

}  // namespace

bool cylinder_count_valid(float count) {
    return count >= 1 && count <= max_cylinders && count == std::floor(count);
}

void engine_input_menu() {
    EngineModule& m = em();
    const int choice = choose_input_method();
    if (choice == 0) return;
    if (choice == 1) {
        reset_bank_numbers();
        engine_enter_design_data();
    } else if (choice == 2) {
        if (!read_design_from_file()) return;
    } else {
        reset_bank_numbers();
        engine_load_example(choice);
        mech::set_engine_unit_labels(m.config.unit_labels, unit_label_count,
                                     m.config.program_parameter, 1);
        m.design.engine_kind = 1;
        m.design.kind_text = "Engine";
    }
    m.last_input_method = static_cast<float>(choice);
    main_trap().run_keeping([] { engine_derive_design_data(); }, m.design, m.result_cylinders);
    update_bank_angles();
    m.flags.data_entered = 1;
    m.flags.calculated = m.flags.balanced = m.flags.assembled = m.flags.flywheel_done = 0;
    if (choice != 2) set_counterweight_defaults();
    mech::print_to_screen(m.output_destination);
    engine_show_design_data();
}

void set_counterweight_defaults() {
    EngineDesign& d = em().design;
    d.counterweight_mass = d.masses.crankpin_mass;
    d.counterweight_radius = d.crank_radius;
    d.counterweight_angle = 180;
}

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
    auto set = [&](int bank, double radians) {
        angles(bank) = static_cast<float>(radians);
        cosines(bank) = static_cast<float>(std::cos(radians));
        sines(bank) = static_cast<float>(std::sin(radians));
    };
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
    EngineSize s{d.piston_area, d.bore, d.stroke, d.crank_radius};
    const float per_cylinder = d.total_displacement / d.cylinders;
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
    d.engine_omega_table(2) = static_cast<float>(pi * (double(d.idle_rpm) + d.redline_rpm) / 60);
    d.engine_omega_table(3) = static_cast<float>(pi * (2.0 * d.redline_rpm) / 60);
    LumpedMasses& lm = d.masses;
    lm.rod_mass_at_wristpin = d.rod_mass * d.rod_cg_fraction;
    lm.single_rod_mass_at_crankpin = d.rod_mass * (1 - d.rod_cg_fraction);
    lm.rod_mass_at_crankpin = lm.single_rod_mass_at_crankpin;
    lm.crank_mass_at_crankpin = d.crank_mass * d.crank_cg_fraction;
    lm.crankpin_mass = lm.rod_mass_at_crankpin + lm.crank_mass_at_crankpin;
    lm.wristpin_mass = lm.rod_mass_at_wristpin + d.piston_mass;
    m.result_cylinders = 1;
    static const char* const type_texts[] = {" Inline ", " Vee ", " Opposed ", " W "};
    const int type = platform::index_of(d.engine_type);
    if (type >= 1 && type <= 4) d.type_text = type_texts[type - 1];
    if (type >= 2 && type <= 4) d.vee_text = platform::format_free_number(d.vee_angle) + " deg";
}

}  // namespace engine
