// ANIMATE: the animation questions, the autoscaled window, and the dynamics
// figure of each stored position (links, CG marks, pivots, coupler point and
// counterweights) drawn and erased in the shared animation frame.
#include "torvalex/animate.h"

#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/animation_dialogs.h"
#include "linkage/animation_frame.h"
#include "linkage/calc_dialogs.h"
#include "platform/console.h"
#include "torvalex/design.h"
#include "torvalex/plot.h"

namespace torvalex {

namespace {

struct Point {
    double x = 0, y = 0;
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
// The angle is in radians, measured from the x axis, which the fixed link lies along.
Point polar(double length, double angle) {
    return {length * std::cos(angle), length * std::sin(angle)};
}

// Point 0 is joint A, 1 is joint B and 2 is the coupler point, the order in which draw_links reads
// them.
Point position(int point, int step) {
    const platform::Table2<float>& t = tv().results.dynamics_point_positions;
    return {t(step, mech::point_column(point, 0)), t(step, mech::point_column(point, 1))};
}

// Links count from 2 but table columns from 0, so link 4 is read from column 2. The table holds
// degrees, and every use here needs radians.
double link_angle(int step, int link) {
    return tv().results.dynamics_link_angles(step, link - 2) / mech::degrees_per_radian;
}

// The figure's sizes, fractions of the window's upper bound s.
struct FigureSizes {
    double joint, coupler, pivot, counterweight, tick;
};

// An upper bound of 10 gives joint circles of 0.15, coupler 0.12, pivot 0.3, counterweight 0.5 and
// a tick of 0.4. The radii take the absolute value because the bound may be negative; the tick can
// keep the sign, which merely swaps the ends of its line.
FigureSizes figure_sizes(float s) {
    const double a = std::fabs(static_cast<double>(s));
    return {0.015 * a, 0.012 * a, 0.03 * a, 0.05 * a, 0.04 * s};
}

// One picture of step i in pass colour c.
struct DynamicsFigure {
    bool trace, links, counterweights;
    int draw_colour;
    FigureSizes size;

    platform::Graphics& g() const { return platform::machine().gfx; }
    void line(Point a, Point b, int colour) const { g().line(a.x, a.y, b.x, b.y, colour); }

    // A CG on the line between two points of its link, with its circle.
    void centre_of_gravity(Point from, Point cg, Point to, int colour) const {
        line(from, cg, colour);
        line(cg, to, colour);
        g().circle(cg.x, cg.y, size.joint, colour);
    }

    // c is the colour of the pass and figure the colour of the lines. They can differ when
    // tracing: the lines then stay in the draw colour while the joint circles still follow the
    // pass.
    void draw_links(int i, int c, int figure) const {
        const DynamicsDesign& d = tv().design;
        const auto& cg = d.link_cg_vectors;
        const mech::ColourScheme& colours = mech::colours();
        // O2 is the origin and O4 lies at distance l1 along the x axis; all stored positions are
        // drawn in this frame.
        const Point o2{0, 0}, o4{d.l1, 0};
        const Point a = position(0, i), b = position(1, i), p = position(2, i);
        const double th2 = link_angle(i, 2), th3 = link_angle(i, 3), th4 = link_angle(i, 4);
        line(o2, a, figure);
        line(a, b, figure);
        line(b, o4, figure);
        line(a, p, figure);
        line(p, b, figure);
        // A CG vector is a length and an angle in radians from its own link's line, so the link
        // angle is added to it. Links 3 and 4 also need the offset of A and O4, because their
        // vectors start there and not at the origin.
        centre_of_gravity(o2, polar(cg(2, 0), th2 + cg(2, 1)), a, figure);
        centre_of_gravity(o4, o4 + polar(cg(4, 0), th4 + cg(4, 1)), b, figure);
        centre_of_gravity(a, a + polar(cg(3, 0), th3 + cg(3, 1)), b, figure);
        g().circle(a.x, a.y, size.joint, c);
        g().circle(b.x, b.y, size.joint, c);
        const int pivot = platform::index_of(colours.pivot_colour);
        for (const Point& o : {o2, o4}) {
            g().circle(o.x, o.y, size.pivot, pivot);
            g().filled_circle(o.x, o.y, size.joint, pivot);
        }
        if (counterweights) draw_counterweights(o2, o4, th2, th4, figure);
    }

    // The crank's counterweight filled, the rocker's open.
    void draw_counterweights(Point o2, Point o4, double th2, double th4, int figure) const {
        const CounterweightSet& w = tv().counterweights;
        // The counterweight angle is relative to its link, as a CG angle is, so the weight turns
        // with the crank or rocker.
        const Point w2 = polar(w.counterweight_radius(2), th2 + w.berkof_angles(2));
        const Point w4 = o4 + polar(w.counterweight_radius(4), th4 + w.berkof_angles(4));
        line(o2, w2, figure);
        g().filled_circle(w2.x, w2.y, size.counterweight, figure);
        line(o4, w4, figure);
        g().circle(w4.x, w4.y, size.counterweight, figure);
    }

    void operator()(int i, int c) const {
        const mech::ColourScheme& colours = mech::colours();
        const int figure = trace ? draw_colour : c;
        const Point p = position(2, i);
        if (links) {
            draw_links(i, c, figure);
        } else {
            // With the links suppressed, a tick marks the coupler's attitude. It stands square to
            // link 3, so at 30 degrees it lies along 120, and it reaches size.tick to both sides
            // of the coupler point.
            const double normal = link_angle(i, 3) + M_PI / 2;
            const Point along = polar(size.tick, normal);
            g().line(p.x - along.x, p.y - along.y, p.x + along.x, p.y + along.y,
                     platform::index_of(colours.tic_colour));
        }
        g().pset(p.x, p.y, figure);
        g().circle(p.x, p.y, size.coupler, platform::index_of(colours.coupler_colour));
    }
};

}  // namespace

void dynamics_autoscale_animation(float& window_min, float& window_max) {
    DynamicsModule& m = tv();
    const DynamicsDesign& d = m.design;
    mech::show_autoscale_notice(" AUTOSCALING - PLEASE WAIT ");
    mech::AnimationWindowRule rule = mech::linkage_window_rule(
        m.suppress_links_option, 2, 2, platform::index_of(d.step_count), d.l1);
    // The margin has to be in the rule before the call below, which takes the rule to work out the
    // window.
    rule.margin = mech::link_length_margin(d.dynamics_link_lengths, 4);
    mech::autoscale_animation_window(mech::animation_positions(position), rule, window_min,
                                     window_max);
}

void dynamics_animate() {
    DynamicsModule& m = tv();
    DynamicsDesign& d = m.design;
    const std::string& mode = m.config.screen_mode;
    pc::cls();
    if (m.results_valid_flag != 1) {
        mech::show_no_data_message();
        return;
    }
    // The questions come before the autoscaling because the window rule depends on whether the
    // links are suppressed.
    mech::ask_animation_options(m.trace_option, m.pause_option, m.suppress_links_option);
    mech::enter_animation_title(d.description);
    float low = 0, high = 0;
    dynamics_autoscale_animation(low, high);
    const bool pause = mech::upper_case(m.pause_option) == "Y";
    if (pause) mech::show_next_picture_notice();

    mech::open_animation_window(mode, low, high);
    dynamics_draw_plot_legend();
    mech::print_at(22, 1, d.description);
    mech::print_figure_title(mode);

    mech::AnimationRun run =
        mech::start_animation_run(mode, platform::index_of(d.step_count), pause);
    // The figure copies its settings here, so the run must already exist to supply draw_colour,
    // and the window must be known for the sizes. Any trace answer but N turns tracing on, while
    // the links are drawn only on N.
    run.draw_figure = DynamicsFigure{
        mech::upper_case(m.trace_option) != "N", mech::upper_case(m.suppress_links_option) == "N",
        m.balanced_results_flag == 1, run.draw_colour, figure_sizes(high)};
    run.crank_angle = [](int i) { return tv().results.dynamics_link_angles(i, 0); };
    mech::run_animation_steps(run);

    mech::close_animation_screen(mode);
}

}  // namespace torvalex
