// The design listing on channel 1 (screen, printer or a "DAT" report file) and,
// beside a report file, the design file written with the same drive, directory
// and name. Called by the main menu and the input menu.
#include "engine/design_listing.h"

#include "common/design_file_io.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "engine/design.h"
#include "engine/design_file.h"
#include "engine/error_trap.h"
#include "platform/console.h"

namespace engine {

namespace {

// Prints the design as two pages of zone-aligned lines: first the entered data and cylinder
// tables, then the dimensions. The lines go through one output job, and the helpers below take a
// callback that writes a single line's content. The values come straight from the module, so
// derived ones such as stroke and piston area have to be up to date beforehand. At the end,
// save_design_file is handed over to store the design beside a report.
constexpr int output_channel = 1;

platform::Channels& channels() { return platform::machine().channels; }

// The lines of the listing, each one write of the output job through the main trap.
constexpr mech::OutputJob output{engine_trap_variant};

// An empty line, then a line that starts in the second print zone.
template <class F>
void zone_line(F&& write) {
    // Two separate writes: the spacing line first, then the content. A caller that wants no gap
    // uses listing_line directly, as list_per_cylinder does.
    output.line();
    output.listing_line([&](platform::Channel& c) {
        c.next_zone();
        write(c);
    });
}

std::string number_text(float x) { return platform::printed_number(x); }

// Lists values mostly as the user gave them. Centre-of-gravity fractions are shown as percentages,
// so 0.25 appears as 25.
void list_design() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    const std::string& length = m.config.unit_labels(1);
    zone_line([&](platform::Channel& c) {
        c.text("Total Displacement  = " + number_text(d.total_displacement) + " Cubic " + length +
               " for " + number_text(d.cylinders) + " Cylinders");
    });
    zone_line([&](platform::Channel& c) {
        c.text("Piston MASS   = " + number_text(d.piston_mass));
        c.next_zone();
        c.text("Crank  MASS   = " + number_text(d.crank_mass) + " at " +
               number_text(mech::round2(d.crank_cg_fraction * 100)) + " %");
    });
    zone_line([&](platform::Channel& c) {
        c.text("ConRod MASS   = " + number_text(d.rod_mass) + " at " +
               number_text(d.rod_cg_fraction * 100) + " % from Crankpin to Wristpin");
    });
    zone_line([&](platform::Channel& c) {
        c.text("Cylinder Bore = " + number_text(mech::round3(d.bore)));
        c.next_zone();
        c.text("L/R Ratio = " + number_text(d.rod_crank_ratio) + " ConRod to Crank");
    });
    zone_line([&](platform::Channel& c) {
        c.text("Idle RPM      = " + number_text(d.idle_rpm));
        c.next_zone();
        c.text("RedLine RPM   = " + number_text(d.redline_rpm));
    });
}

// A zone line of one value per cylinder (or firing position) 1..N, each number
// followed by the separator.
template <class F>
void list_per_cylinder(const std::string& separator, F&& value) {
    // The whole row is one write. The callback receives k from 1 to N, matching the tables, whose
    // element 0 is not used; whether k means a cylinder or a firing position is up to the caller.
    output.listing_line([&](platform::Channel& c) {
        c.next_zone();
        for (int k = 1; k <= platform::index_of(em().design.cylinders); ++k)
            c.text(number_text(value(k)) + separator);
    });
}

void list_cylinder_tables() {
    const EngineModule& m = em();
    // The three headings are printed in any case, but the rows under them need the assembled flag,
    // so an engine not yet assembled shows headings without numbers.
    const bool assembled = m.flags.assembled == 1;
    zone_line([&](platform::Channel& c) {
        c.text("Crankpin Phase angles :          Vee Angle = " + number_text(m.design.vee_angle));
    });
    if (assembled)
        list_per_cylinder(" ", [&](int k) { return mech::round0(m.cylinder.phase_angle(k)); });
    output.line();
    zone_line([](platform::Channel& c) { c.text("Cylinder Firing Order : "); });
    if (assembled) list_per_cylinder(" ", [&](int k) { return m.cylinder.firing_order(k); });
    output.line();
    zone_line(
        [](platform::Channel& c) { c.text("Crankshaft Power Stroke Angles (in Firing Order): "); });
    if (assembled)
        list_per_cylinder("", [&](int k) {
            // Two lookups: k is a firing position, the firing order turns it into a cylinder, and
            // that cylinder's angle is printed. With the order 1, 3, 4, 2, the second number is
            // the angle of cylinder 3.
            return mech::round0(m.cylinder.power_angle(m.cylinder.firing_order(k)));
        });
    output.line();
}

// The design file beside the report file, unless the user gave up the listing
// (a full disk) or its file could not be opened.
void save_design_file() {
    // The report has to be closed before the design file is written, because both use channel 1.
    // Either way out sets the output back to the screen.
    EngineModule& m = em();
    const mech::SharedSession& s = mech::session();
    if (!mech::close_output_job()) {
        mech::print_to_screen(m.output_destination);
        return;
    }
    // Closing runs under the main trap, so an error raised here is handled there and not in this
    // routine.
    main_trap().run([] { channels().close_all(); });
    // Has to be set before the write, as engine_write_design_file shows this path to the user. It
    // replaces the path the module held before.
    m.file_path = s.drive_name + s.subdirectory_name + m.file_name + ".INP";
    mech::write_file_whole(main_trap(), output_channel, m.file_path, engine_write_design_file);
    mech::print_to_screen(m.output_destination);
}

}  // namespace

// Heading, design values and cylinder tables make up the first page, the dimensions the second.
// The dimensions routine neither clears the screen nor places the cursor, so both are done here
// before the call.
void engine_show_design_data() {
    EngineModule& m = em();
    const std::string& mode = m.config.screen_mode;
    pc::cls();
    mech::print_heading_in_table_colours(m.user_name, m.design_number, m.version, mode);
    list_design();
    list_cylinder_tables();
    // Holds the first page until a key is pressed, since the next step clears it. Other
    // destinations go on without a pause.
    if (m.output_destination == 0) mech::wait_for_key();
    pc::cls();
    pc::locate(4, 1);
    show_engine_dimensions();
    mech::end_design_listing(m.output_destination, mode, engine_trap_variant(), save_design_file);
}

// Computes nothing itself: the texts, stroke, piston area and displacement per cylinder are
// printed as the design holds them, so the derivation has to have run after the last change.
void show_engine_dimensions() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    const mech::UnitLabels& labels = m.config.unit_labels;
    const std::string& length = labels(1);
    // Screen mode "C" keeps the colours already set; in other modes the session's text and
    // background colours are put in force first.
    if (m.config.screen_mode != "C")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
    // The vee text is added from engine type 2 upwards, so an inline engine's line ends with its
    // type text.
    output.listing_line([&](platform::Channel& c) {
        c.next_zone();
        c.text(d.kind_text + " is " + number_text(d.stroke_cycle) + " Stroke cycle, " +
               number_text(d.cylinders) + " Cylinder " + d.type_text +
               (d.engine_type >= 2 ? d.vee_text : ""));
    });
    zone_line([&](platform::Channel& c) {
        c.text("Units chosen are: " + labels(1) + " - " + labels(4) + " - " + labels(20));
    });
    zone_line([&](platform::Channel& c) {
        c.text("Each Cylinder has " + number_text(mech::round4(d.cylinder_displacement)) +
               " Cubic " + length + " Displacement");
    });
    zone_line([&](platform::Channel& c) {
        c.text("Bore = " + number_text(mech::round3(d.bore)) + " " + length);
        c.next_zone();
        c.text("Stroke = " + number_text(mech::round3(d.stroke)) + " " + length);
    });
    zone_line([&](platform::Channel& c) {
        c.text("Bore/Stroke Ratio = " + number_text(mech::round2(d.bore_stroke_ratio)) +
               "L/R Ratio = " + number_text(d.rod_crank_ratio));
    });
    zone_line([&](platform::Channel& c) {
        c.text("Piston Area is " + number_text(mech::round4(d.piston_area)) + " Square " + length);
    });
    zone_line([&](platform::Channel& c) {
        c.text("Bearing Friction Coefficient = " + number_text(d.friction_coefficient));
    });
    zone_line([&](platform::Channel& c) {
        c.text("Main Bearing Journal Dia. = " + number_text(d.main_journal_diameter) +
               "   Crankpin Journal Dia. = " + number_text(d.crankpin_journal_diameter));
    });
    output.line();
}

}  // namespace engine
