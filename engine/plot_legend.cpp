// The engine plot frame: the heading line and the side legend (user, design
// number, date, the engine and its dimensions, speed, phase angles, power strokes
// and firing order), laid out by screen mode. Called by the plots, the power
// charts and the animation.
#include <string>

#include "common/numeric.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "engine/design.h"
#include "engine/plot.h"
#include "platform/console.h"

namespace engine {

namespace {

// The legend's row factor and offset of the screen mode.
struct LegendLayout {
    // A legend row is its base row times the factor, rounded; the lists lower down add the offset
    // as well. Base row 15 stays 15 with 1 and 0, and becomes 18 + 1 = 19 with 1.2 and 1.
    float legend_factor = 1, legend_offset = 0;
};

LegendLayout& layout() {
    static LegendLayout p;
    return p;
}

int result() { return platform::index_of(em().selection.choice); }
const std::string& mode() { return em().config.screen_mode; }

std::string text_of(float x) { return platform::format_free_number(x); }

}  // namespace

void engine_draw_plot_frame() {
    const mech::ColourScheme& c = mech::colours();
    LegendLayout& p = layout();
    // The layout is set before the heading and legend are drawn, and it stays in force afterwards:
    // a direct call of engine_draw_plot_legend uses the last frame's layout. A mode other than C,
    // E or V draws nothing.
    if (mode() == "C" || mode() == "E") {
        p.legend_factor = 1;
        p.legend_offset = 0;
        engine_draw_plot_heading();
        engine_draw_plot_legend();
        if (mode() == "E") mech::set_console_colours(c.tic_colour, c.background_colour);
    } else if (mode() == "V") {
        p.legend_factor = 1.2f;
        p.legend_offset = 1;
        pc::color(platform::index_of(c.tic_colour));
        engine_draw_plot_heading();
        pc::color(platform::index_of(c.sidebar_colour));
        engine_draw_plot_legend();
        // The monitor type is a separate setting from the screen mode; its C is tested here while
        // the mode is V.
        if (em().config.monitor_type == "C" || c.inverse_video == 1) {
            float grey = 42, g2 = 42, g3 = 42;
            mech::set_palette_rgb(0, grey, g2, g3);
        }
        pc::color(platform::index_of(c.text_colour));
    }
}

void engine_draw_plot_heading() {
    mech::print_at(1, 2, mech::session().program_name + "  " + em().version);
}

void engine_draw_plot_legend() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    const LegendLayout& p = layout();
    const std::string& length = m.config.unit_labels(1);
    float row = mech::round0(p.legend_factor * 4);
    // Printing advances the row, so successive calls stack downwards until row is set again for
    // the next group.
    auto line = [&](const std::string& text) { mech::print_at(2, row++, text); };
    line(m.user_name);
    line("Design # " + text_of(m.design_number));
    // The first five characters turn a time such as 10:25:30 into 10:25; a shorter or empty text
    // is taken whole without an error.
    line(m.current_date + " @ " + m.current_time.substr(0, 5));
    row = mech::round0(p.legend_factor * 8);
    std::string kind;
    // Before assembly the layout is left out, and the line begins with the number of cylinders.
    if (m.flags.assembled == 1)
        kind = d.engine_type != 1 ? text_of(d.vee_angle) + " deg" + d.type_text : "Inline ";
    line(kind + text_of(m.result_cylinders) + " Cylinder " + d.kind_text);
    line(text_of(d.stroke_cycle) + " Stroke Cycle");
    row = mech::round0(p.legend_factor * 10);
    line("Bore = " + text_of(mech::round2(d.bore)) + " " + length);
    line("Strk = " + text_of(mech::round2(d.stroke)) + " " + length);
    line("B/S  = " + text_of(mech::round2(d.bore_stroke_ratio)));
    line("L/R  = " + text_of(mech::round2(d.rod_crank_ratio)));
    row = mech::round0(p.legend_factor * 14);
    // Radians per second become revolutions per minute: 314.16 * 30 / 3.1416 gives 3000.
    line("RPM  = " + text_of(mech::round0(static_cast<float>(m.omega * 30 / 3.141592654))));
    const int n = platform::index_of(d.cylinders);
    // A title and, on the row beneath, one value for each cylinder 1..n; the callback decides
    // which value belongs to position k.
    auto list = [&](float at, const std::string& title, auto value) {
        const float r = mech::round0(at * p.legend_factor) + p.legend_offset;
        mech::print_at(2, r, title);
        std::string values;
        for (int k = 1; k <= n; ++k) values += text_of(value(k));
        mech::print_at(1, r + 1, values);
    };
    if (m.flags.assembled == 1) {
        list(15, "Phase Angles:", [&](int k) { return m.cylinder.phase_angle(k); });
        // The power angles are listed in firing order, not by cylinder number: with the order 1,
        // 3, 4, 2 the second value is that of cylinder 3. The firing order must therefore hold
        // valid cylinder numbers in entries 1..n.
        list(17, "Power Strokes:", [&](int k) {
            return m.cylinder.power_angle(m.cylinder.firing_order(k));
        });
    }
    // The plot menu passes over result 11, so this part serves the other users of the frame. A
    // single cylinder gets the title without a list.
    if (result() == 11) {
        const float r = mech::round0(19 * p.legend_factor) + p.legend_offset;
        mech::print_at(2, r, "Firing Order:");
        if (m.result_cylinders != 1) {
            std::string values;
            for (int k = 1; k <= n; ++k) values += text_of(m.cylinder.firing_order(k)) + " ";
            mech::print_at(1, r + 1, values);
        }
    }
}

}  // namespace engine
