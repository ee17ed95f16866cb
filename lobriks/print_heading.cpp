// The output heading line of the cam listings and tables, and the closing blocks
// of the pressure-angle and curvature results, all on channel 1.
#include "lobriks/print_heading.h"

#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "lobriks/design.h"
#include "lobriks/dialogs.h"
#include "platform/console.h"
#include "platform/devices.h"

namespace lobriks {

// Writes one line in four zones: version and user, design number, date, time. The cursor is placed
// after the optional clear, so with clear_flag 0 the heading goes over whatever already stands at
// row and column.
void print_cam_output_heading(const std::string& user_name, const std::string& version,
                              float design_number, float clear_flag, float row, float column,
                              const std::string& screen_mode) {
    if (clear_flag != 0) pc::cls();
    pc::locate(platform::index_of(row), platform::index_of(column));
    // Mode "C" gets no colour change, so the restore after the line must test the same condition;
    // otherwise the heading colour would stay on for later text.
    if (screen_mode != "C") pc::color(4);
    out_line([&](platform::Channel& c) {
        c.text("LOBRIKS ");
        c.text(version);
        c.text("  ");
        c.text(user_name);
        c.next_zone();
        c.text("Design # ");
        c.number(design_number);
        c.next_zone();
        c.text(platform::clock_date());
        c.next_zone();
        c.text(" at ");
        c.text(platform::clock_time());
    });
    if (screen_mode != "C")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
}

void print_cam_heading(float clear_flag) {
    const CamModule& m = cam();
    print_cam_output_heading(m.user_name, m.version, m.design_number, clear_flag, 1, 1,
                             m.config.screen_mode);
}

namespace {

void radius_and_eccentricity_line() {
    const CamDesign& d = cam().design;
    out_line([](platform::Channel&) {});
    out_line([&](platform::Channel& c) {
        c.spaces(15);
        c.text("Prime Circle Radius = ");
        c.number(d.circle_radius);
        c.text("  Eccentricity = ");
        c.number(d.eccentricity);
    });
}

// The value comes in as text, so the caller decides its rounding and form; the angle is a plain
// number and is printed as stored.
void extreme_line(int blanks, const std::string& text, const std::string& value, float angle) {
    out_line([&](platform::Channel& c) {
        c.spaces(blanks);
        c.text(text);
        c.text(value);
        c.text(" at ");
        c.number(angle);
        c.text(" Degrees");
    });
}

void empty_line() {
    out_line([](platform::Channel&) {});
}

}  // namespace

void show_pressure_angle_summary() {
    const GeometryExtremes& x = cam().extremes;
    radius_and_eccentricity_line();
    // Only the printed text is rounded to three decimals; the stored extremes keep their full
    // precision.
    extreme_line(
        15, "Maximum Pressure Angle = ", platform::printed_number(mech::round3(x.largest_pressure)),
        x.largest_pressure_angle);
    extreme_line(15, "Minimum Pressure Angle = ",
                 platform::printed_number(mech::round3(x.smallest_pressure)),
                 x.smallest_pressure_angle);
    mech::compact_memory();
}

void show_curvature_summary() {
    const GeometryExtremes& x = cam().extremes;
    static const char* const texts[] = {
        "SMALLEST POSITIVE Radius of Curvature = ", "LARGEST  POSITIVE Radius of Curvature = ",
        "SMALLEST NEGATIVE Radius of Curvature = ", "LARGEST  NEGATIVE Radius of Curvature = "};
    // extremes index: 0 largest positive, 1 smallest positive, 2 largest negative,
    // 3 smallest negative
    static const int order[] = {1, 0, 3, 2};
    radius_and_eccentricity_line();
    // The captions run smallest before largest while the stored extremes run the other way, so
    // order[] translates: k = 0 prints "SMALLEST POSITIVE" with entry 1, k = 3 prints "LARGEST
    // NEGATIVE" with entry 2. A change to either array needs the matching change in the other.
    for (int k = 0; k < 4; ++k) {
        empty_line();
        // A second empty line before k = 2 separates the positive pair from the negative pair.
        if (k == 2) empty_line();
        extreme_line(12, texts[k], x.radius_text(order[k]), x.radius_angle(order[k]));
    }
    mech::compact_memory();
}

}  // namespace lobriks
