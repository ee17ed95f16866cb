// The design legend of the cam plots and the profile: program, user, design,
// date and time, speed, segments, lift, circle radius, eccentricity, pressure
// angle extremes, curvature texts and the follower radius, by screen mode.
#include "lobriks/plot_legend.h"

#include "common/numeric.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "lobriks/design.h"
#include "lobriks/dialogs.h"
#include "platform/console.h"
#include "platform/devices.h"

namespace lobriks {

namespace {

std::string rounded(float value) { return platform::format_free_number(mech::round2(value)); }

// The rows of the items: the program line, user, design, date, time, speed,
// segments, lift, radius, eccentricity, PaMin, PaMax, Rc min+, Rc min-, follower.
struct LegendRows {
    int rows[15];
};

// In modes C and E the top value label starts at column 16 of the user name's row.
constexpr size_t name_room_beside_label = 13;

void draw_items(const LegendRows& r, const std::string& program_text, size_t name_room) {
    const CamModule& m = cam();
    const CamDesign& d = m.design;
    const GeometryExtremes& x = m.extremes;
    const std::string segments = d.range_letter == "E"
                                     ? platform::format_free_number(d.segment_count) + " Segments"
                                     : "Segment " + platform::format_free_number(d.current_segment);
    const std::string texts[15] = {
        program_text + "  " + m.version,
        m.user_name.substr(0, name_room),
        "Design # " + platform::format_free_number(m.design_number),
        platform::clock_date(),
        platform::clock_time(),
        "w =" + rounded(d.omega) + " Rad/S",
        segments,
        "Lift    = " + rounded(d.lift_span),
        "Rprime  = " + rounded(d.circle_radius),
        "Eccen   = " + rounded(d.eccentricity),
        "PaMin   = " + rounded(x.smallest_pressure),
        "PaMax   = " + rounded(x.largest_pressure),
        "Rc min+ = " + x.radius_text(1),
        "Rc min- = " + x.radius_text(3),
        "Rfollwr = " + x.follower_radius_text,
    };
    for (int k = 0; k < 15; ++k) {
        pc::locate(r.rows[k], 2);
        pc::print(texts[k]);
    }
}

}  // namespace

void cam_draw_plot_legend() {
    const CamModule& m = cam();
    const mech::ColourScheme& c = mech::colours();
    const std::string& mode = m.config.screen_mode;
    if (mode != "C") pc::color(platform::index_of(c.sidebar_colour));
    if (mode == "C" || mode == "E") {
        draw_items({{3, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20}}, m.program_name,
                   name_room_beside_label);
    } else if (mode == "V") {
        if (m.config.monitor_type == "C" || c.inverse_video == 1) {
            float grey = 42, grey2 = 42, grey3 = 42;
            mech::set_palette_rgb(0, grey, grey2, grey3);
        }
        draw_items({{4, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23}}, "Lobriks",
                   std::string::npos);
    }
}

void show_geometry_missing() {
    pc::cls();
    pc::locate(12);
    pc::println("  Must first compute pressure angle and radius of curvature ");
    pc::println("   - use either item # 6 or item # 7 on MAIN menu");
    mech::press_any_key();
}

}  // namespace lobriks
