// The data listing of DISPLAY/SAVE (main menu item 2, and after every new design
// from the input menu) on the output channel: to the screen, the printer or a
// report file ("TVX"). Beside a report file it also writes the design file
// ("IP4") with the same drive, directory and name.
#include <string>

#include "common/design_file_io.h"
#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"
#include "torvalex/design.h"
#include "torvalex/design_file.h"
#include "torvalex/error_trap.h"
#include "torvalex/menu_items.h"

namespace torvalex {

namespace {

using mech::degrees_per_radian;
constexpr int output_channel = 1;

platform::Channels& channels() { return platform::machine().channels; }
const std::string& label(int i) { return tv().config.unit_labels(i); }
float degrees(float radians) { return static_cast<float>(radians * degrees_per_radian); }

// The lines of the listing, each one write of the output job through the main trap.
constexpr mech::OutputJob output{dynamics_trap_variant};

// Text at the given columns: each pair is (column, text).
void header_line(std::initializer_list<std::pair<int, std::string>> items) {
    output.listing_line([&](platform::Channel& c) {
        for (const auto& [column, text] : items) {
            c.tab(column);
            c.text(text);
        }
    });
}

void list_links() {
    const DynamicsDesign& d = tv().design;
    output.line();
    header_line({{5, "Link"},
                 {13, "Length"},
                 {22, "Mass"},
                 {32, "Inertia"},
                 {42, " CG"},
                 {51, "  at"},
                 {60, "Ext Force"},
                 {71, "  at"}});
    header_line({{5, " No."},
                 {13, label(6)},
                 {22, "Units"},
                 {32, " Units"},
                 {42, "Posit"},
                 {51, "Degrees"},
                 {61, label(10)},
                 {71, "Degrees"}});
    for (int i = 1; i <= 4; ++i) {
        output.listing_line([&](platform::Channel& c) {
            auto at = [&](int column, float value) {
                c.tab(column);
                c.number(value);
            };
            at(5, static_cast<float>(i));
            at(14, mech::round1(d.dynamics_link_lengths(i)));
            if (i >= 2) {
                at(22, mech::round3(d.link_masses(i)));
                at(32, mech::round3(d.link_inertias(i)));
                at(42, mech::round2(d.link_cg_vectors(i, 0)));
                at(52, mech::round1(degrees(d.link_cg_vectors(i, 1))));
            }
            if (i >= 3) {
                at(62, mech::round1(d.load_force_by_link(i)));
                at(72, mech::round1(d.load_angle_by_link(i)));
            }
        });
        output.line();
    }
}

void list_force_point(const ExternalLoad& load, const std::string& n) {
    if (load.force == 0) return;
    output.listing_line([&](platform::Channel& c) {
        c.spaces(2);
        c.text("Ext. Force " + n + " acts at ");
        c.number(mech::round1(load.arm));
        c.text("  " + label(6) + " and ");
        c.number(load.arm_angle);
        c.text(" " + label(1) + " versus CG of Link " + n);
    });
}

void list_coupler_and_torques() {
    const DynamicsDesign& d = tv().design;
    output.line();
    output.listing_line([&](platform::Channel& c) {
        c.spaces(2);
        c.text("Open/Crossed =  " + d.assembly_text);
        c.spaces(7);
        c.text("Coupler Pt.  = ");
        c.number(mech::round2(d.coupler_distance));
        c.text(" " + label(6) + "  at ");
        c.number(mech::round1(degrees(d.coupler_angle)));
        c.text("  " + label(1));
    });
    if (d.coupler_friction_force != 0) {
        output.listing_line([&](platform::Channel& c) {
            c.spaces(2);
            c.text("A Friction Force of ");
            c.number(mech::round1(d.coupler_friction_force));
            c.text(" " + label(10) + " acts at coupler point");
        });
    }
    const std::string torque_unit = "  " + label(10) + "-" + label(6);
    output.listing_line([&](platform::Channel& c) {
        c.spaces(2);
        c.text("Ext. Torque 3 = ");
        c.number(mech::round2(d.load3.torque));
        c.text(torque_unit);
        c.spaces(4);
        c.text("Ext. Torque 4 = ");
        c.number(mech::round2(d.load4.torque));
        c.text(torque_unit);
    });
}

// 15 blanks, the text, then the unit in the next zone.
void motion_line(const std::string& text, const std::string& unit, const float* value = nullptr) {
    output.listing_line([&](platform::Channel& c) {
        c.spaces(15);
        c.text(text);
        if (value) c.number(*value);
        c.next_zone();
        c.text(unit);
    });
}

void list_motion() {
    const DynamicsDesign& d = tv().design;
    output.line();
    const float alpha2 = mech::round2(d.motion.alpha2), omega2 = mech::round2(d.motion.omega2);
    motion_line("Start Alpha2 = ", label(3), &alpha2);
    motion_line("Start Omega2 = ", label(2), &omega2);
    motion_line("Start Theta2 =  " + d.range_shown_text, label(1));
    if (d.calculation_mode == 2) {
        // the range texts of a time run hold the times that the range dialog kept
        motion_line("Start Time   =  " + d.motion.range_start_text, "Seconds");
        motion_line("Final Time   =  " + d.motion.range_final_text, "Seconds");
        motion_line("Delta Time   =  " + d.motion.range_step_text, "Seconds");
    } else {
        motion_line("Final Theta2 =  " + d.motion.range_final_text, label(1));
        motion_line("Delta Theta2 =  " + d.motion.range_step_text, label(1));
    }
}

// Writes the design file beside the report file, unless the user gave up the
// listing (a full disk) or its file could not be opened; a file that could not be
// written whole says so and leaves the file on disk as it was.
void save_design_file() {
    DynamicsModule& m = tv();
    const mech::SharedSession& s = mech::session();
    if (!mech::close_output_job()) {
        mech::print_to_screen(m.output_destination);
        return;
    }
    m.file_path = s.drive_name + s.subdirectory_name + m.file_name + ".IP4";
    main_trap().run([] { channels().close_all(); });
    mech::write_file_whole(main_trap(), output_channel, m.file_path, dynamics_write_design_file);
    mech::print_to_screen(m.output_destination);
}

}  // namespace

void dynamics_show_design_data() {
    DynamicsModule& m = tv();
    const DynamicsDesign& d = m.design;
    const mech::ColourScheme& colours = mech::colours();
    const std::string& mode = m.config.screen_mode;
    if (m.output_destination != 2) pc::cls();
    mech::print_heading_in_table_colours(m.identity.user_name, m.identity.design_number, m.version,
                                         mode);
    list_links();
    list_force_point(d.load3, "3");
    list_force_point(d.load4, "4");
    list_coupler_and_torques();
    list_motion();
    if (m.output_destination == 0) mech::wait_for_key();
    else if (m.output_destination == 2) save_design_file();
    mech::restore_text_colours(mode, colours.text_colour, colours.background_colour);
}

}  // namespace torvalex
