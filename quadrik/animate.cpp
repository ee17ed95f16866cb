// ANIMATE of the four-bar analyser (main menu item 6): the animation questions,
// the autoscaled window, and the four-bar figure of each stored position drawn
// and erased in the shared animation frame, with the coupler curve or the two
// centrodes building up. The shell calls four_bar_animate.
#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/animation_dialogs.h"
#include "linkage/animation_frame.h"
#include "linkage/calc_dialogs.h"
#include "platform/console.h"
#include "quadrik/animate.h"
#include "quadrik/design.h"
#include "quadrik/menu_items.h"
#include "quadrik/plot.h"

namespace quadrik {

namespace {

struct Point {
    double x, y;
};

// Points 0, 1 and 2 are the joints A and B and the coupler point; the step selects the row and
// point_column the x and y columns. The autoscaling passes this function on as a callback, so the
// argument order, point before step, has to stay.
Point position(int point, int step) {
    const platform::Table2<float>& t = fb().results.point_positions;
    return {t(step, mech::point_column(point, 0)), t(step, mech::point_column(point, 1))};
}

// The centrode question, until the answer is Y or N.
void ask_centrode_option(std::string& option) {
    // An empty answer keeps the earlier option, so Enter is enough when that is already Y or N;
    // with anything else stored the question comes back.
    do {
        pc::cls();
        pc::locate(4);
        pc::println("Fixed centrode is the brown, filled dots, moving centrode, blue open circles");
        pc::locate(6, 8);
        mech::accepts_text(option);
        pc::println();
        pc::spaces(10);
        const std::string answer =
            pc::input_text("Show Centrodes instead of Coupler Curve on Link Plot ? <Y/N> ", false);
        if (!answer.empty()) option = answer;
        option = mech::upper_case(option);
    } while (option != "Y" && option != "N");
}

// Asked once only: any result other than "Y" makes four_bar_animate keep the window already stored
// in the design.
void ask_autoscale_option(std::string& option) {
    pc::println();
    pc::println();
    pc::println();
    mech::accepts_text(option);
    pc::println();
    pc::tab(15);
    const std::string answer = pc::input_text("Do you want to Autoscale for animation Y/N ");
    if (!answer.empty()) option = mech::upper_case(answer);
}

// The sizes of the figure, from the window's upper bound.
struct FigureSizes {
    double dot, joint, coupler, pivot, tick;
};

FigureSizes figure_sizes(float w) {
    // The radii need a positive size, while the tick may keep the sign of w because it is drawn to
    // both sides of its point. For w = 10: dot 0.06, joint 0.15, coupler 0.12, pivot and tick 0.3.
    const double a = std::fabs(static_cast<double>(w));
    return {0.006 * a, 0.015 * a, 0.012 * a, 0.03 * a, 0.03 * w};
}

// One picture of step i in pass colour c.
struct FourBarFigure {
    bool trace, links, centrodes;
    int draw_colour;
    FigureSizes size;

    void operator()(int i, int c) const {
        platform::Graphics& g = platform::machine().gfx;
        const mech::ColourScheme& colours = mech::colours();
        const LinkageDesign& d = fb().design;
        // With trace on, the links take the same colour in every pass, so a pass in the erasing
        // colour does not remove them. The joint circles below use c and still follow the pass.
        const int line = trace ? draw_colour : c;
        const Point a = position(0, i), b = position(1, i), p = position(2, i);
        // The loop runs from the pivot at the origin through A and B to the pivot at (l1, 0); two
        // more lines to the coupler point close the coupler triangle.
        if (links) {
            g.line(0, 0, a.x, a.y, line);
            g.line(a.x, a.y, b.x, b.y, line);
            g.line(b.x, b.y, d.l1, 0, line);
            g.line(a.x, a.y, p.x, p.y, line);
            g.line(p.x, p.y, b.x, b.y, line);
            g.circle(a.x, a.y, size.joint, c);
            g.circle(b.x, b.y, size.joint, c);
        } else if (!centrodes) {
            // With the links suppressed, a short line through the coupler point shows the
            // direction at right angles to the angle in column 1. An angle of 0 degrees gives a
            // normal of 90, so dx is about 0 and the tick stands upright.
            const double normal =
                (fb().results.link_angles(i, 1) + 90.0) / mech::degrees_per_radian;
            const double dx = size.tick * std::cos(normal), dy = size.tick * std::sin(normal);
            g.line(p.x - dx, p.y - dy, p.x + dx, p.y + dy, 14);
        }
        if (!centrodes) {
            g.pset(p.x, p.y, line);
            if (!trace) g.circle(p.x, p.y, size.joint, line);
            // This circle ignores the pass colour, so the coupler curve builds up from step to
            // step.
            g.circle(p.x, p.y, size.coupler, platform::index_of(colours.coupler_colour));
        }
        // The pivots come last in each pass, so that links drawn or erased up to them leave them
        // whole.
        const int pivot = platform::index_of(colours.pivot_colour);
        for (double x : {0.0, static_cast<double>(d.l1)}) {
            g.circle(x, 0, size.pivot, pivot);
            g.filled_circle(x, 0, size.joint, pivot);
        }
    }
};

// The centrode points of step i, far ones left out.
void draw_centrode_points(int i, float w, double dot) {
    platform::Graphics& g = platform::machine().gfx;
    const FourBarResults& r = fb().results;
    const double fx = r.fixed_centrode(i, 0), fy = r.fixed_centrode(i, 1);
    // Only the fixed centrode point is tested, and the moving one is drawn or dropped with it.
    // With w = 10 a point at (25, 3) is left out, since 25 is not below 20. The negated test also
    // drops a NaN coordinate.
    const double limit = 2 * w;
    if (!(std::fabs(fx) < limit && std::fabs(fy) < limit)) return;
    g.filled_circle(fx, fy, dot, 6);
    g.circle(r.moving_centrode(i, 0), r.moving_centrode(i, 1), dot, 1);
}

}  // namespace

void four_bar_autoscale_animation() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    mech::show_autoscale_notice(" Autoscaling - Please Wait ");
    mech::AnimationWindowRule rule = mech::linkage_window_rule(
        d.suppress_links_option, 2, 2, platform::index_of(m.four_bar_step_count), d.l1);
    rule.margin = mech::link_length_margin(m.four_bar_link_lengths, 4);
    mech::autoscale_animation_window(mech::animation_positions(position), rule,
                                     d.animation_window_min, d.animation_window_max);
}

void four_bar_animate() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    const std::string& mode = m.config.screen_mode;
    pc::cls();
    if (m.results_valid_flag == 0) {
        mech::show_no_data_message();
        return;
    }
    mech::ask_animation_options(d.trace_option, d.pause_option, d.suppress_links_option);
    ask_centrode_option(d.centrode_option);
    ask_autoscale_option(d.autoscale_option);
    // This has to follow the animation options, because the window rule reads the suppress-links
    // answer, and precede the copies of the window bounds below.
    if (d.autoscale_option == "Y") four_bar_autoscale_animation();
    mech::enter_animation_title(d.description);
    const bool pause = mech::upper_case(d.pause_option) == "Y";
    if (pause) mech::show_next_picture_notice();

    const float low = d.animation_window_min, high = d.animation_window_max;
    mech::open_animation_window(mode, low, high);
    four_bar_draw_plot_legend();
    mech::print_at(20, 1, d.description);
    mech::print_figure_title(mode);

    mech::AnimationRun run =
        mech::start_animation_run(mode, platform::index_of(m.four_bar_step_count), pause);
    // Mode 3 steps through a range of crank angles, not through time, so the sign of omega2
    // decides the direction of the motion; the rows of a time run are already in time order.
    run.reverse = d.calculation_mode == 3 && d.omega2_current < 0;
    const bool centrodes = d.centrode_option == "Y";
    const FigureSizes size = figure_sizes(high);
    // Any trace answer but "N" traces, while the links are drawn only if the suppress answer is
    // exactly "N". The figure holds copies of these choices, and draw_colour must already have
    // been set by start_animation_run.
    run.draw_figure = FourBarFigure{mech::upper_case(d.trace_option) != "N",
                                    mech::upper_case(d.suppress_links_option) == "N", centrodes,
                                    run.draw_colour, size};
    run.crank_angle = [](int i) { return fb().results.link_angles(i, 0); };
    // Without centrodes after_step stays as start_animation_run left it.
    if (centrodes)
        run.after_step = [high, size](int i) { draw_centrode_points(i, high, size.dot); };
    mech::run_animation_steps(run);

    mech::close_animation_screen(mode);
}

}  // namespace quadrik
