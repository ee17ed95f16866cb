// Main item 9, the cam profile: the follower positions around the cam at every
// third degree (roller circles or flat faces) with the pitch curve, on a square
// world window around the cam centre.
#include "lobriks/profile.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "lobriks/design.h"
#include "lobriks/dialogs.h"
#include "lobriks/plot_legend.h"
#include "lobriks/print_heading.h"
#include "lobriks/result_rows.h"
#include "platform/console.h"

namespace lobriks {

namespace {

using mech::degrees_per_radian;

int colour(float c) { return platform::index_of(c); }
platform::Graphics& gfx() { return pc::m().gfx; }

// The profile's sizes: R circle radius, Rf follower radius, Rb base radius, the
// half-widths of the follower body, the face's reach either side (flat face) and
// the window half-size a.
struct ProfileSizes {
    // p_max and p_min stay 0 for a roller, and rf stays 0 for a flat face, so the sums and
    // differences built on them need no test of the follower type.
    double r = 0, rf = 0, rb = 0, w1 = 0, w2 = 0, p_max = 0, p_min = 0, a = 0;
};

// Set by draw_first_position and read by compute_profile_point when the follower is not a roller.
// It outlives a drawing, so the first position must be drawn before flat-face points are computed,
// or they turn by the angle of an earlier design.
double delta_of_first_point = 0;  // the offset angle of P0, kept for the flat face

// Asks the roller radius, or works out the flat face's width; false when the
// item ends here.
void follower_sizes(ProfileSizes& z) {
    CamModule& m = cam();
    CamDesign& d = m.design;
    // A roller's drawn body is as wide as the roller radius: radius 1 gives half-widths of 0.5
    // each side.
    if (d.follower_type == 1) {
        mech::ask_value("Enter Radius of Roller Follower  ", d.roller_radius);
        z.rf = d.roller_radius;
        z.w1 = z.w2 = z.rf / 2;
        return;
    }
    float v_max = 0, v_min = 0, at_max = 0, at_min = 0;
    result_row_extremes(m.results, kind_v, 1, 361, v_max, v_min, at_max, at_min);
    main_trap().run([&] {
        // The face's reach is follower velocity divided by cam speed. With v from -30 to 20 and
        // omega 10 the reaches are 2 and -3, so the face must be at least 2 - (-3) = 5 wide. The
        // sizes are stored only after the check, so they keep their 0 if it leaves the block.
        const double p_max = v_max / double(d.omega), p_min = v_min / double(d.omega);
        platform::check_results(p_max, p_min);
        z.p_max = p_max;
        z.p_min = p_min;
    });
    const float width = static_cast<float>(z.p_max - z.p_min);
    // Zeroed in the design as well, because draw_segment_radials takes its base radius from the
    // design and not from ProfileSizes; an old roller radius would shorten the radials of a
    // flat-face cam.
    d.roller_radius = 0;
    z.rf = 0;
    z.w1 = std::fabs(z.p_max);
    z.w2 = std::fabs(z.p_min);
    pc::spaces(12);
    pc::print(" Follower Face Width must be at least ");
    pc::print_number(width);
    pc::println(" " + m.config.unit_labels(1));
    pc::println();
    mech::wait_for_key();
}

// Where the follower's line of motion (e off the centre) meets the prime circle:
// sqrt(R^2 - e^2) along the line, the pitch point's distance at s = 0, as the
// pressure angle and curvature take it (R itself for a radial follower).
double follower_line_foot() {
    const CamDesign& d = cam().design;
    const double r = d.circle_radius, e = d.eccentricity;
    // With R = 5 and e = 3 the foot lies at 4. The max keeps the root real when the eccentricity
    // is larger than the radius; the foot is then 0.
    return std::sqrt(std::max(0.0, r * r - e * e));
}

void draw_first_position(const ProfileSizes& z, double& p0x, double& p0y) {
    const CamModule& m = cam();
    const CamDesign& d = m.design;
    const mech::ColourScheme& c = mech::colours();
    // Cam angles are drawn in the opposite sense to the window's polar angles, hence 360 minus the
    // angle; compute_profile_point does the same.
    double phi = 360 - result(kind_angle, 1);
    const double r0 = result(kind_s, 1) + follower_line_foot();
    // The pitch point lies r0 along the line of motion and e to its side. At cam angle 0 with r0 =
    // 4 and e = 3, delta is 36.87 degrees and r is 5, which puts P0 at (4, -3), on the line y = -e
    // where the follower body is drawn.
    delta_of_first_point = std::atan(d.eccentricity / r0) * degrees_per_radian;
    const double r = std::sqrt(r0 * r0 + double(d.eccentricity) * d.eccentricity);
    phi -= delta_of_first_point;
    p0x = r * std::cos(phi / degrees_per_radian);
    p0y = r * std::sin(phi / degrees_per_radian);
    if (d.follower_type == 1) {
        gfx().circle(p0x, p0y, z.rf, colour(c.title_colour));
        gfx().paint(p0x, p0y, colour(c.title_colour), colour(c.title_colour));
    }
    const double e = d.eccentricity;
    gfx().box(p0x, -e - z.w2, z.a, -e + z.w1, colour(c.title_colour), true);
    // Drawn after the filled box, which would otherwise cover this line of motion.
    gfx().line(p0x, -e, z.a, -e, 0);
}

void draw_cam_frame(const ProfileSizes& z) {
    const mech::ColourScheme& c = mech::colours();
    gfx().circle(0, 0, 0.2 * z.rb, colour(c.title_colour));
    // The fill stops at the border colour, so the circle has to be drawn first and in the same
    // colour.
    gfx().paint(0, 0, colour(c.title_colour), colour(c.title_colour));
}

void draw_circles_and_axes(const ProfileSizes& z) {
    const mech::ColourScheme& c = mech::colours();
    gfx().circle(0, 0, z.r, colour(c.label_colour));
    gfx().circle(0, 0, z.rb, colour(c.sidebar_colour));
    // The dot sits at 1.3 radians on the radius 0.7 rb, exactly where the arc below ends, so both
    // must change together.
    const double dot_x = 0.7 * z.rb * std::cos(1.3), dot_y = 0.7 * z.rb * std::sin(1.3);
    gfx().circle(dot_x, dot_y, 0.025 * z.a, colour(c.tic_colour));
    gfx().paint(dot_x, dot_y, colour(c.tic_colour), colour(c.tic_colour));
    gfx().arc(0, 0, 0.7 * z.rb, colour(c.tic_colour), 0.3, 1.3);
    gfx().line(-0.9 * z.a, 0, 0.9 * z.a, 0, colour(c.sidebar_colour), 0xFF00);
    gfx().line(0, -0.9 * z.a, 0, 0.9 * z.a, colour(c.sidebar_colour), 0xFF00);
}

void draw_follower_positions(const ProfileSizes& z) {
    CamModule& m = cam();
    const mech::ColourScheme& c = mech::colours();
    // Indexes 1, 4, 7 up to 358 give 120 positions; the delay in each pass paces the drawing.
    for (float i = 1; i <= 360; i += 3) {
        pc::m().delay_loop(mech::session().wait_loop_count);
        double x = 0, y = 0, phi = 0;
        compute_profile_point(i, x, y, phi);
        gfx().line_to(x, y, colour(c.pivot_colour));
        if (m.design.follower_type == 1) {
            gfx().circle(x, y, z.rf, colour(c.coupler_colour));
            m.extremes.follower_radius_text =
                platform::format_free_number(mech::round2(static_cast<float>(z.rf)));
        } else {
            // The face is perpendicular to the direction phi, and p_min is negated to turn a
            // negative reach into a length. With phi = 0, p_max = 2 and p_min = -3 the ends lie 2
            // below and 3 above the point, 5 in all.
            const double down = (phi - 90) / degrees_per_radian,
                         up = (phi + 90) / degrees_per_radian;
            const double ax = z.p_max * std::cos(down), ay = z.p_max * std::sin(down);
            const double bx = -z.p_min * std::cos(up), by = -z.p_min * std::sin(up);
            gfx().line(x, y, x + ax, y + ay, colour(c.pivot_colour));
            gfx().line_to(x + bx, y + by, colour(c.pivot_colour));
            // Brings the drawing position back from the end of the face to the pitch point, where
            // the next pass's line_to has to start.
            gfx().pset(x, y, colour(c.pivot_colour));
            m.extremes.follower_radius_text = "Infinite";
        }
    }
}

void draw_pitch_curve(double p0x, double p0y) {
    const mech::ColourScheme& c = mech::colours();
    gfx().pset(p0x, p0y, colour(c.label_colour));
    // Steps through every degree, so this curve is finer than the chords drawn between the
    // 3-degree positions.
    for (float i = 1; i <= 360; ++i) {
        double x = 0, y = 0, phi = 0;
        compute_profile_point(i, x, y, phi);
        gfx().line_to(x, y, colour(c.label_colour));
    }
}

void draw_profile(const ProfileSizes& z) {
    const CamModule& m = cam();
    const mech::ColourScheme& c = mech::colours();
    const std::string& mode = m.config.screen_mode;
    mech::set_graphics_screen(mode, c.background_colour);
    set_profile_viewport(mode, c.background_colour);
    // The world window must be set before anything is drawn, since all the sizes that follow are
    // in design units around the cam centre.
    gfx().window(-z.a, -z.a, z.a, z.a);
    draw_cam_frame(z);
    double p0x = 0, p0y = 0;
    draw_first_position(z, p0x, p0y);
    draw_circles_and_axes(z);
    // Puts the drawing position on P0 again after the circles and axes, because the follower
    // positions begin with a line_to.
    gfx().pset(p0x, p0y, colour(c.pivot_colour));
    draw_follower_positions(z);
    if (m.design.follower_type == 1) draw_pitch_curve(p0x, p0y);
    draw_segment_radials();
    cam_draw_plot_legend();
    mech::print_figure_title(mode);
}

}  // namespace

void draw_cam_profile() {
    CamModule& m = cam();
    const CamDesign& d = m.design;
    // Both results are needed: the curvature summary is shown before the drawing, and its values
    // come from the stored extremes.
    if (m.flags.pressure_computed == 0 || m.flags.curvature_computed == 0) {
        show_geometry_missing();
        return;
    }
    pc::cls();
    pc::locate(3);
    show_curvature_summary();
    pc::println();
    ProfileSizes z;
    z.r = d.circle_radius;
    follower_sizes(z);
    // A roller as large as the prime circle leaves no base circle: R = 2 with roller radius 2
    // gives 0. Stopping here also keeps draw_segment_radials from dividing by a zero radius.
    z.rb = z.r - z.rf;
    if (z.rb <= 0) {
        pc::cls();
        pc::locate(12);
        pc::println("Something Wrong - Basecircle has become zero or minus");
        pc::println();
        pc::println("Change follower radius or prime/base circle");
        mech::press_any_key();
        return;
    }
    // Room for the prime circle, the full lift and the follower, plus a fifth as margin: R = 3, rf
    // = 0.5 and lift 1 give 5.4.
    z.a = 1.2 * (z.r + z.rf + d.lift_span);
    main_trap().run([&] { draw_profile(z); });
    mech::wait_for_key();
    gfx().screen(0);
    mech::restore_text_colours(m.config.screen_mode, mech::colours().text_colour,
                               mech::colours().background_colour);
}

void compute_profile_point(float i, double& x, double& y, double& phi) {
    const CamDesign& d = cam().design;
    const double r0 = result(kind_s, i) + follower_line_foot();
    phi = 360 - result(kind_angle, i);
    double r = r0, delta = delta_of_first_point;
    // For a roller the offset angle and distance change with the displacement: e = 3 and r0 = 6
    // give 26.57 degrees and 6.71. Any other follower keeps the first point's angle and uses r0
    // itself as the distance.
    if (d.follower_type == 1) {
        delta = std::atan(d.eccentricity / r0) * degrees_per_radian;
        r = std::sqrt(r0 * r0 + double(d.eccentricity) * d.eccentricity);
    }
    phi -= delta;
    x = r * std::cos(phi / degrees_per_radian);
    y = r * std::sin(phi / degrees_per_radian);
}

void draw_segment_radials() {
    const CamModule& m = cam();
    const double rb = m.design.circle_radius - m.design.roller_radius;
    const double delta = std::atan(m.design.eccentricity / rb) * degrees_per_radian;
    for (float k = 1; k <= m.design.segment_count; ++k) {
        // Uses the same reversed angle as the profile points, with the offset angle taken at the
        // base radius. A segment starting at 90 degrees with no eccentricity is drawn at 270,
        // straight down, and ends on the base circle.
        const double angle = (360 - m.segments.start_angle(k) - delta) / degrees_per_radian;
        gfx().line(0, 0, rb * std::cos(angle), rb * std::sin(angle),
                   colour(mech::colours().link_colour));
    }
}

void set_profile_viewport(const std::string& screen_mode, float fill_colour) {
    const int fill = colour(fill_colour);
    camsubs_trap().run([&] {
        if (screen_mode == "C") {
            gfx().view(120, 0, 610, 199);
        } else if (screen_mode == "E") {
            // Fills the whole screen first, so that the strip left of column 120, outside the
            // profile's own viewport, gets the background too. A mode other than these three
            // leaves the viewport as it was.
            gfx().view(0, 0, 639, 349, fill);
            gfx().view(120, 0, 610, 349, fill);
        } else if (screen_mode == "V") {
            gfx().view(120, 0, 610, 479, fill);
        }
    });
}

}  // namespace lobriks
