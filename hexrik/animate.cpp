// ANIMATE of the six-bar analyser (main menu item 6): the animation questions, the
// autoscaled window, and the six-bar figure of each stored position drawn and
// erased in the shared animation frame, leaving the coupler curves of links 3 and
// 5 on the screen. Called by the main menu.
#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "hexrik/animate.h"
#include "hexrik/design.h"
#include "hexrik/menu_items.h"
#include "hexrik/plot.h"
#include "linkage/animation_dialogs.h"
#include "linkage/animation_frame.h"
#include "linkage/calc_dialogs.h"
#include "platform/console.h"

namespace hexrik {

namespace {

// Plays back the stored six-bar positions as a moving figure. six_bar_animate takes the answers,
// fits the window to the positions, then hands the shared animation run a SixBarFigure to call
// with a step and a pass colour. The figure reads the result tables and the design through hx(),
// so both must still belong to the same calculation.
struct Point {
    double x = 0, y = 0;
};

// Each point takes two neighbouring columns of the row: point 5 has its x in column 10 and its y
// in 11, the table's last.
Point position(int point, int step) {
    const platform::Table2<float>& t = hx().results.point_positions;
    return {t(step, mech::point_column(point, 0)), t(step, mech::point_column(point, 1))};
}

struct FigureSizes {
    double r1, r2, r3, r4;
};

// Radii scale with the window's upper limit, so marks look alike at any mechanism size: a limit of
// 100 gives 1, 1.5, 2 and 3. The absolute value keeps them from going negative.
FigureSizes figure_sizes(float window_max) {
    const double w = std::fabs(static_cast<double>(window_max));
    return {0.01 * w, 0.015 * w, 0.02 * w, 0.03 * w};
}

// One picture of step i in pass colour c.
struct SixBarFigure {
    bool trace, links, watt;
    int draw_colour;
    FigureSizes size;

    void operator()(int i, int c) const {
        platform::Graphics& g = platform::machine().gfx;
        const mech::ColourScheme& colours = mech::colours();
        const TwoStageDesign& d = hx().design;
        // With tracing on, the pass colour is ignored, so an erasing pass draws the figure again
        // and it stays visible.
        const int line = trace ? draw_colour : c;
        Point p[6];
        for (int k = 0; k < 6; ++k) p[k] = position(k, i);
        const Point o2{0, 0}, o4{d.l1, 0}, o6{d.x6, d.y6};
        auto bar = [&](Point a, Point b) { g.line(a.x, a.y, b.x, b.y, line); };
        if (links) {
            bar(o2, p[0]);
            bar(p[0], p[1]);
            bar(p[1], o4);
            bar(p[0], p[2]);
            bar(p[2], p[1]);
            // In a Watt chain stage two hangs on link 4, through the arm from o4 to p[3];
            // otherwise it starts at coupler point p[2].
            if (watt) {
                bar(o4, p[3]);
                bar(p[3], p[1]);
                bar(p[3], p[4]);
                bar(p[3], p[5]);
                bar(p[5], p[4]);
            } else {
                bar(p[2], p[5]);
                bar(p[2], p[4]);
                bar(p[5], p[4]);
            }
            bar(p[4], o6);
            for (int k : {0, 1, 3, 4}) g.circle(p[k].x, p[k].y, size.r2, line);
            for (int k : {2, 5}) g.circle(p[k].x, p[k].y, size.r3, line);
            const int pivot = platform::index_of(colours.pivot_colour);
            for (Point o : {o2, o4, o6}) {
                g.circle(o.x, o.y, size.r4, pivot);
                g.filled_circle(o.x, o.y, size.r2, pivot);
            }
        }
        // Outside the links test, so the coupler points appear even with links suppressed. Their
        // small circles use fixed colours instead of the pass colour, which is what leaves the
        // curves behind.
        g.pset(p[2].x, p[2].y, line);
        g.circle(p[2].x, p[2].y, size.r1, platform::index_of(colours.text_colour));
        g.pset(p[5].x, p[5].y, line);
        g.circle(p[5].x, p[5].y, size.r1, platform::index_of(colours.sidebar_colour));
    }
};

}  // namespace

void six_bar_autoscale_animation() {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    mech::show_autoscale_notice(" AUTOSCALING - PLEASE WAIT ");
    mech::AnimationWindowRule rule = mech::linkage_window_rule(
        d.suppress_links_option, 2, 5, platform::index_of(m.six_bar_step_count), d.l1);
    // The sixth link's ground pivot is not among the stored positions, so it has to be added for
    // the window to take it into account.
    rule.extra_pivots = {{d.x6, d.y6}};
    rule.margin = mech::link_length_margin(m.six_bar_link_lengths, 7);
    mech::autoscale_animation_window(mech::animation_positions(position), rule,
                                     d.animation_window_min, d.animation_window_max);
}

void six_bar_animate() {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    const std::string& mode = m.config.screen_mode;
    pc::cls();
    if (m.results_valid_flag == 0) {
        mech::show_no_data_message();
        return;
    }
    mech::ask_animation_options(d.trace_option, d.pause_option, d.suppress_links_option);
    mech::enter_animation_title(d.title);
    // Must come after the questions, because the window rule reads the suppress-links answer, and
    // before the limits are copied below, because it overwrites them in the design.
    six_bar_autoscale_animation();
    const bool pause = mech::upper_case(d.pause_option) == "Y";
    if (pause) mech::show_next_picture_notice();

    const float low = d.animation_window_min, high = d.animation_window_max;
    mech::open_animation_window(mode, low, high);
    six_bar_draw_plot_legend();
    mech::print_at(22, 1, d.title);
    mech::print_figure_title(mode);

    mech::AnimationRun run =
        mech::start_animation_run(mode, platform::index_of(m.six_bar_step_count), pause);
    // Only a crank-angle run can play backwards: a speed of -10 reverses mode 3 but not mode 2.
    run.reverse = d.calculation_mode == 3 && d.omega2_current < 0;
    // The two answers are tested differently: anything but N turns tracing on, while links are
    // drawn only for N. The run must already exist here, since its draw colour is copied into the
    // figure.
    run.draw_figure = SixBarFigure{mech::upper_case(d.trace_option) != "N",
                                   mech::upper_case(d.suppress_links_option) == "N",
                                   d.six_bar_type == "W", run.draw_colour, figure_sizes(high)};
    run.crank_angle = [](int i) { return hx().results.link_angles(i, 0); };
    mech::run_animation_steps(run);

    mech::close_animation_screen(mode);
}

}  // namespace hexrik
