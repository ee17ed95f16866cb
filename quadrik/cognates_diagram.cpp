// The Cayley diagram (plot item 10): the three cognates of the current design in
// the folded pose where crank, coupler and rocker lie along the x axis, drawn
// round the coupler point with the triangle of the ground pivots, the three
// coupler triangles filled and circles at the joints and pivots.
#include <algorithm>
#include <cmath>

#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/plot.h"
#include "quadrik/print.h"

namespace quadrik {
namespace {

struct Point {
    double x = 0, y = 0;
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }

platform::Graphics& gfx() { return platform::machine().gfx; }

int colour_of(float c) { return platform::index_of(c); }

// Pixels per world unit across and down the whole-screen window of half-width h.
struct PixelScale {
    double x, y;
};

PixelScale pixel_scale(double h) {
    const std::string& mode = fb().config.screen_mode;
    const double rows = mode == "C" ? 200 : mode == "E" ? 349 : 479;
    return {640 / (2 * h), rows / (2 * h)};
}

// A triangle is filled from its centroid only when the centroid lies at least two
// pixels inside every side: a flat triangle (a coupler angle of 0 folds it onto
// the x axis) has no inside, and the fill would run over the whole screen.
bool fillable(Point a, Point b, Point c, PixelScale s) {
    auto pixel = [&](Point p) { return Point{p.x * s.x, p.y * s.y}; };
    const Point pa = pixel(a), pb = pixel(b), pc = pixel(c);
    const double twice_area =
        std::fabs((pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y));
    if (twice_area < 2) return false;  // less than a pixel
    for (auto [p, q] : {std::pair{pa, pb}, std::pair{pb, pc}, std::pair{pc, pa}}) {
        const double side = std::hypot(q.x - p.x, q.y - p.y);
        if (twice_area / side / 3 < 2) return false;  // centroid to this side
    }
    return true;
}

void line(Point a, Point b, float colour) { gfx().line(a.x, a.y, b.x, b.y, colour_of(colour)); }

void fill_triangle(Point a, Point b, Point c, float colour, PixelScale s) {
    if (!fillable(a, b, c, s)) return;
    const Point centroid = (1.0 / 3) * (a + b + c);
    gfx().paint(centroid.x, centroid.y, colour_of(colour), colour_of(colour));
}

void circle(Point p, double r, int colour) { gfx().circle(p.x, p.y, r, colour); }

}  // namespace

void draw_cayley_diagram() {
    FourBarModule& m = fb();
    const mech::ColourScheme& c = mech::colours();
    const std::string& mode = m.config.screen_mode;
    pc::cls();
    if (m.results_valid_flag == 0) {
        mech::show_no_data_message();
        return;
    }
    const platform::Table2<float>& t = m.cognate_angle_table;
    const double l2 = t(1, 2), l3 = t(1, 3), l4 = t(1, 4), rpa = t(1, 5), delta = t(1, 6);
    const double cc = t(2, 2), a = t(2, 3);
    const double s = l2 + l3 + l4;
    const Point e{std::cos(delta), std::sin(delta)};
    const Point o2{0, 0}, pa{l2, 0}, pb{l2 + l3, 0}, oc{s, 0};
    const Point p = pa + rpa * e;
    const Point q = (rpa + a + cc) * e;
    const Point a2 = rpa * e, u = (rpa + a) * e;
    const Point b3 = p + Point{l4, 0}, v = pa + (rpa + cc) * e;

    // Everything relative to the coupler point.
    auto rel = [&](Point x) { return x - p; };
    double h = 0;
    for (double extent : {std::fabs(s - p.x), std::fabs(p.x), std::fabs(q.x - p.x), std::fabs(p.y),
                          std::fabs(q.y - p.y)})
        h = std::max(h, extent);
    h *= 1.25;
    if (!(h > 0) || !std::isfinite(h)) h = 1;  // a linkage of no size: an empty diagram

    mech::set_plot_screen(mode, c.background_colour);
    gfx().window(-h, -h, h, h);
    if (mode != "C" && (m.config.monitor_type == "C" || c.inverse_video == 1)) {
        four_bar_set_background_grey();
        pc::color(colour_of(c.label_colour));
    }
    mech::print_at(15, 1, four_bar_output_choice().current_title);

    const PixelScale scale = pixel_scale(h);
    line(rel(o2), rel(oc), c.menu_colour);
    line(rel(oc), rel(q), c.text_colour);
    line(rel(q), rel(o2), c.sidebar_colour);
    line(rel(pa), rel(p), c.menu_colour);
    line(rel(p), rel(pb), c.menu_colour);
    fill_triangle(rel(pa), rel(pb), rel(p), c.menu_colour, scale);
    line(rel(p), rel(a2), c.sidebar_colour);
    line(rel(p), rel(u), c.sidebar_colour);
    fill_triangle(rel(a2), rel(u), rel(p), c.sidebar_colour, scale);
    line(rel(p), rel(b3), c.text_colour);
    line(rel(p), rel(v), c.text_colour);
    fill_triangle(rel(p), rel(b3), rel(v), c.text_colour, scale);

    const double r1 = std::fabs(0.01 * s), r2 = std::fabs(0.015 * s), r3 = std::fabs(0.025 * s);
    const int label = colour_of(c.label_colour);
    for (Point joint : {a2, u, pa, pb, b3, v}) circle(rel(joint), r1, label);
    for (Point pivot : {o2, q, oc}) {
        circle(rel(pivot), r3, label);
        circle(rel(pivot), r1, label);
    }
    circle(rel(p), r2, label);
    circle(rel(p), r1, label);

    mech::wait_for_key();
    gfx().screen(0);
    mech::restore_text_colours(mode, c.text_colour, c.background_colour);
}

}  // namespace quadrik
