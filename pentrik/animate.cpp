// ANIMATE of the geared five-bar analyser: the animation questions, the
// autoscaled window, and the five-bar figure of each stored position with its
// gears drawn and erased in the shared animation frame, the coupler curve
// building up. Called by the main menu.
#include "pentrik/animate.h"

#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/animation_dialogs.h"
#include "linkage/animation_frame.h"
#include "linkage/calc_dialogs.h"
#include "pentrik/design.h"
#include "pentrik/menu_items.h"
#include "pentrik/plot.h"
#include "platform/console.h"

namespace pentrik {

namespace {

struct Point {
    double x, y;
};

// Point p of step i: 0 I 2,3 (A), 1 I 4,5 (C), 2 I 3,4 (B), 3 the coupler point.
Point position(int point, int step) {
    const platform::Table2<float>& t = gm().results.point_positions;
    return {t(step, mech::point_column(point, 0)), t(step, mech::point_column(point, 1))};
}

// Circle radii in window units, which five_bar_animate derives from the window's upper limit.
struct FigureSizes {
    double pin, coupler, pivot;
};

// One picture of step i in pass colour c.
struct FiveBarFigure {
    // trace keeps every picture on the screen; links is false when only the coupler point is to be
    // shown.
    bool trace, links;
    int draw_colour;
    FigureSizes size;
    GearCircles gears;
    double l1;
    bool idler;

    void pivot(double x, int colour) const {
        platform::Graphics& g = platform::machine().gfx;
        g.circle(x, 0, size.pivot, colour);
        g.filled_circle(x, 0, size.pin, colour);
    }

    // Draws one stored position. The links, pivots and gears depend on links, while the coupler
    // point is drawn in either case.
    void operator()(int i, int c) const {
        platform::Graphics& g = platform::machine().gfx;
        const mech::ColourScheme& colours = mech::colours();
        // With the trace on, the pass colour is ignored, so a pass meant to erase draws the figure
        // again and it stays visible.
        const int line = trace ? draw_colour : c;
        const Point a = position(0, i), cc = position(1, i), b = position(2, i), p = position(3, i);
        if (links) {
            g.line(0, 0, a.x, a.y, line);
            g.line(a.x, a.y, b.x, b.y, line);
            g.line(b.x, b.y, cc.x, cc.y, line);
            g.line(cc.x, cc.y, l1, 0, line);
            // These two lines join the coupler point to A and B, which makes a triangle on link 3.
            g.line(a.x, a.y, p.x, p.y, line);
            g.line(p.x, p.y, b.x, b.y, line);
            for (const Point& pin : {a, cc, b}) g.circle(pin.x, pin.y, size.pin, line);
            const int pivot_colour = platform::index_of(colours.pivot_colour);
            // Pivots and gears use fixed colours in every pass and come after the links, so
            // erasing a link that crosses them does not leave a gap.
            pivot(0, pivot_colour);
            pivot(l1, pivot_colour);
            const int sidebar = platform::index_of(colours.sidebar_colour);
            if (idler) {
                g.circle(gears.driver + gears.idler, 0, gears.idler, sidebar);
                pivot(gears.driver + gears.idler, pivot_colour);
            }
            g.circle(0, 0, gears.driver, sidebar);
            g.circle(l1, 0, gears.driven, sidebar);
        }
        g.pset(p.x, p.y, line);
        if (!trace) g.circle(p.x, p.y, size.coupler, line);
        // Drawn in the coupler colour whatever the pass, so these marks remain after the figure is
        // erased and build up the coupler curve.
        g.circle(p.x, p.y, size.pin, platform::index_of(colours.coupler_colour));
    }
};

}  // namespace

// Splits L1 so that driver to driven radius equals the size of the ratio. L1 = 6 with ratio -2
// gives 4 and 2, which touch. The divisor r + 1 is at least 1, so a ratio of 0 does not divide by
// zero.
GearCircles five_bar_gear_circles(float l1, float ratio) {
    const double r = std::fabs(static_cast<double>(ratio)), length = l1;
    GearCircles g{length * r / (r + 1), length / (r + 1), 0};
    // Both gears shrink by the same factor, which keeps their ratio, and the idler's diameter
    // fills the gap. L1 = 6 with ratio 2 gives about 2.67 and 1.33, and an idler of radius 1.
    if (ratio > 0) {
        g.driver /= 1.5;
        g.driven /= 1.5;
        g.idler = (length - g.driven - g.driver) / 2;
    }
    return g;
}

void five_bar_autoscale_animation() {
    FiveBarModule& m = gm();
    mech::show_autoscale_notice(" AUTOSCALING - PLEASE WAIT ");
    mech::AnimationWindowRule rule = mech::linkage_window_rule(
        m.suppress_option, 3, 3, platform::index_of(m.last_step_index), m.design.l1);
    // The margin comes from the five_bar_link_lengths table but the rule takes L1 from the design,
    // so both must describe the same linkage.
    rule.margin = mech::link_length_margin(m.five_bar_link_lengths, 4);
    mech::autoscale_animation_window(mech::animation_positions(position), rule,
                                     m.animation_window_min, m.animation_window_max);
}

// Needs a valid run and returns before any question without one. The options are asked before
// autoscaling because the window depends on the suppress option.
void five_bar_animate() {
    FiveBarModule& m = gm();
    const GearedDesign& d = m.design;
    const std::string& mode = m.config.screen_mode;
    pc::cls();
    if (m.results_valid_flag == 0) {
        mech::show_no_data_message();
        return;
    }
    mech::ask_animation_options(m.trace_option, m.pause_option, m.suppress_option);
    mech::enter_animation_title(m.design.description);
    five_bar_autoscale_animation();
    const bool pause = mech::upper_case(m.pause_option) == "Y";
    if (pause) mech::show_next_picture_notice();

    const float low = m.animation_window_min, high = m.animation_window_max;
    mech::open_animation_window(mode, low, high);
    five_bar_draw_plot_legend();
    mech::print_at(22, 1, d.description);
    mech::print_figure_title(mode);

    mech::AnimationRun run =
        mech::start_animation_run(mode, platform::index_of(m.last_step_index), pause);
    // Only the crank-angle mode looks at the sign of omega2; in the other modes reverse stays
    // false.
    run.reverse = d.calculation_mode == 3 && d.motion.omega2 < 0;
    // The radii grow with the window, so the marks keep their size on the screen: an upper limit
    // of 10 gives 0.15, 0.25 and 0.35.
    const double w = std::fabs(static_cast<double>(high));
    // The two tests differ: the trace is on for any answer but N, while the links are drawn only
    // when suppress is N.
    run.draw_figure = FiveBarFigure{mech::upper_case(m.trace_option) != "N",
                                    mech::upper_case(m.suppress_option) == "N",
                                    run.draw_colour,
                                    {0.015 * w, 0.025 * w, 0.035 * w},
                                    five_bar_gear_circles(d.l1, d.gear_ratio),
                                    d.l1,
                                    d.gear_ratio > 0};
    // Column 0 of link_angles holds theta2, the crank angle of the row.
    run.crank_angle = [](int i) { return gm().results.link_angles(i, 0); };
    mech::run_animation_steps(run);

    mech::close_animation_screen(mode);
}

}  // namespace pentrik
