// ENGISUB2's drawing routines of the plots, power charts and animation: captions,
// markers, the average line, crank-angle labels, the power-chart frame, rows, grid
// and bars, the screen factor, the animation loop and its geometry helpers.
// Called by the plot menu, the power charts and the animation.
#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "engine/design.h"
#include "engine/error_trap.h"
#include "engine/plot.h"
#include "platform/console.h"

namespace engine {

namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }
const std::string& mode() { return em().config.screen_mode; }
std::string text_of(float x) { return platform::format_free_number(x); }
int colour(float c) { return platform::index_of(c); }

void link_colour() {
    if (mode() != "C") pc::color(colour(mech::colours().link_colour));
}

}  // namespace

void draw_flywheel_caption(const std::string& caption, float coefficient, float result) {
    link_colour();
    mech::print_at(32, 2, caption);
    if (result == 19) {
        mech::print_at(39, 16, "Smoothed with Flywheel");
        mech::print_at(35, 18, "Coefficient of Fluctuation = " + text_of(coefficient));
    }
    mech::print_at(26, mode() == "V" ? 4 : 3, em().selection.axis_letter);
}

void draw_balance_caption(const std::string& caption, float result) {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    link_colour();
    mech::print_at(19, 2, caption);
    if (m.flags.balanced == 1 && (result == 9 || result == 17 || result == 20)) {
        mech::print_at(59, 2, "Balanced with");
        mech::print_at(59, 3, text_of(mech::round4(d.counterweight_mass)) + " Mass at");
        mech::print_at(59, 4, text_of(mech::round2(d.counterweight_radius)) + " Radius @");
        mech::print_at(59, 5, text_of(mech::round2(d.counterweight_angle)) + " Degrees");
    } else if (result < 19) {
        mech::print_at(59, 2, "Unbalanced");
    }
}

void draw_pin_marker(float result, float scale, float x, float y) {
    if (result == 9 || result == 10 || result == 17)
        gfx().circle(x, y, 0.03 * scale, colour(mech::colours().tic_colour));
}

void draw_average_line(float mean, float xmax) { gfx().line(0, mean, xmax, mean, 5, 0xF33C); }

void draw_crank_angle_labels(const std::string& caption) {
    const bool tall = mode() == "V";
    const float caption_row = tall ? 16 : 13, label_row = tall ? 25 : 21;
    mech::print_at(70, caption_row, caption);
    const std::pair<float, const char*> labels[] = {
        {27, "0"}, {38, "180"}, {51, "360"}, {63, "540"}, {75, "720"}};
    for (const auto& [column, text] : labels) mech::print_at(column, label_row, text);
}

void draw_power_chart_frame(float h, float n, float factor) {
    if (mode() == "C") return;
    const int y0 = static_cast<int>(mech::round0(23 * factor));
    gfx().view(250, y0, 630, static_cast<int>(h * n + y0 + 8 * factor), -1, 1);
}

void draw_power_chart_row(float top, float bottom) {
    gfx().view(250, static_cast<int>(top), 630, static_cast<int>(bottom));
    gfx().window(-70, -2, 760, 2);
}

void draw_power_chart_grid(float y) {
    if (mode() != "C") pc::color(colour(mech::colours().tic_colour));
    const int c = mode() != "C" ? colour(mech::colours().tic_colour) : 1;
    for (float x : {180.0f, 360.0f, 540.0f, 720.0f}) gfx().line(x, -y, x, y, c, 0xF33C);
}

void draw_power_chart_marker(float y) {
    const int c = colour(mech::colours().tic_colour);
    gfx().line(0, 0, 720, 0, c);
    gfx().line(0, -y, 0, y, c);
}

void draw_power_stroke_bar(float start) { gfx().box(start, 0, start + 180, -1, 4, true); }

void screen_aspect_factor(float& factor) {
    if (mode() == "C") factor = 1;
    else if (mode() == "E") factor = 2.016834f;
    else if (mode() == "V") factor = 2.768090f;
}

void stroke_window_position(float a, float q, float b, float& shift) {
    float c = std::fabs(a * (q * b - b));
    if (a != 0 && c > b) c -= b;
    shift = c;
}

void rotate_point(float x, float y, float angle, float dx, float dy, float& x_out, float& y_out) {
    x_out = static_cast<float>(x * std::cos(angle) - y * std::sin(angle) + dx);
    y_out = static_cast<float>(x * std::sin(angle) + y * std::cos(angle) + dy);
}

void show_crank_angle_caption(float angle) {
    mech::print_at(25, 4, "Crank Angle = " + text_of(angle) + "   ");
}

namespace {

// The animation's settings, fixed before the loop.
struct Animation {
    int half = 1, turn = 120, cylinders = 1;
    float w = 0, radius = 1, factor = 1;
    float q0 = 0, q1 = 0, q2 = 0;
    int draw = 3, erase = 0;
};

void scale_point(const platform::Table1<float>& curve, int index, float cx, float cy, float& x,
                 float& y) {
    x = curve(index) * cx;
    y = curve(index) * cy;
}

// The piston step and the bank of drawn cylinder t (1..3) at step i.
void piston_of(const Animation& a, int t, int i, float& cx, float& cy, float& bank) {
    const EngineModule& m = em();
    const EngineCurves& c = m.curves;
    if (m.flags.assembled != 1) {
        cx = c.piston_position(i), cy = 0, bank = 0;
        return;
    }
    float shift = 0;
    int j = i;
    if (m.design.engine_type == 1) {
        stroke_window_position(static_cast<float>(t - 1), a.q0, float(a.turn), shift);
        j = static_cast<int>(shift) + i;
        bank = 0;
    } else {
        if (t == 1) stroke_window_position(1, a.q1, float(a.turn), shift), j = a.turn - int(shift) + i;
        else if (t == 2) stroke_window_position(1, a.q2, float(a.turn), shift), j = int(shift) + i;
        bank = m.banks.angle(t);
    }
    scale_point(c.piston_position, j, std::cos(bank), std::sin(bank), cx, cy);
}

void draw_cylinder(const Animation& a, int t, int i, int pass_colour) {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    platform::Graphics& g = gfx();
    float shift = 0;
    stroke_window_position(static_cast<float>(t - 1), a.q0, float(a.turn), shift);
    const double angle = m.curves.crank_angle(int(shift) + i) / mech::degrees_per_radian;
    const float px = static_cast<float>(d.crank_radius * std::cos(angle));
    const float py = static_cast<float>(d.crank_radius * std::sin(angle));
    float cx = 0, cy = 0, bank = 0;
    piston_of(a, t, i, cx, cy, bank);
    const float corners[5][2] = {{-a.w, -a.w}, {-a.w, a.w}, {a.w, a.w}, {a.w, -a.w}, {-a.w, -a.w}};
    float x[5], y[5];
    for (int k = 0; k < 5; ++k) rotate_point(corners[k][0], corners[k][1], bank, cx, cy, x[k], y[k]);
    g.circle(0, 0, 0.03 * a.radius, colour(mech::colours().tic_colour));
    g.line(0, 0, px, py, pass_colour);
    g.circle(px, py, 0.03 * a.radius, pass_colour);
    if (m.flags.assembled != 1 && m.flags.balanced == 1) {
        g.line(0, 0, -px, -py, pass_colour);
        g.circle(-px, -py, 0.06 * a.radius, pass_colour);
    }
    for (int k = 0; k < 4; ++k) g.line(x[k], y[k], x[k + 1], y[k + 1], pass_colour);
    g.circle(cx, cy, 0.03 * a.radius, pass_colour);
    g.line(px, py, cx, cy, pass_colour);
}

void draw_pass(const Animation& a, int i, int pass_colour) {
    for (int t = 1; t <= a.cylinders; ++t) sub_trap().run([&] { draw_cylinder(a, t, i, pass_colour); });
}

// The frames of steps 0 to last by 6; the last frame stays on the screen.
void draw_frames(const Animation& a, int last) {
    platform::Machine& pcm = platform::machine();
    for (int i = 0; i <= last; i += 6) {
        show_crank_angle_caption(em().curves.crank_angle(i));
        draw_pass(a, i, a.draw);
        if (i == last) {
            pcm.present();
            break;
        }
        pcm.delay_loop(2.0 * mech::session().wait_loop_count);
        draw_pass(a, i, a.erase);
    }
}

Animation animation_settings() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    Animation a;
    a.half = static_cast<int>(std::floor(d.cylinders / 2 + 1));
    const float hv = d.vee_angle / 2;
    a.w = d.bore / 2;
    screen_aspect_factor(a.factor);
    a.radius = em().selection.max_all;
    if (mode() == "E" || mode() == "V") {
        a.draw = colour(mech::colours().link_colour);
        a.erase = colour(mech::colours().background_colour);
    }
    const float half_phase = m.cylinder.phase_angle(std::min(a.half, max_cylinders));
    a.q0 = half_phase / 360;
    a.q1 = (m.cylinder.phase_angle(1) + hv) / 360;
    a.q2 = (hv + half_phase) / 360;
    return a;
}

}  // namespace

void run_engine_animation() {
    const EngineModule& m = em();
    Animation a = animation_settings();
    const float f = a.factor;
    if (m.flags.assembled == 1) {
        a.cylinders = 2;
        if (m.design.engine_type != 1) {
            mech::print_at(25, f + 9, "Left Bank Cyl" + text_of(float(a.half)));
            mech::print_at(25, 2 * f + 12, "Right Bank Cyl 1");
        } else {
            mech::print_at(25, f + 9, "Cylinders 1 and" + text_of(float(a.half)));
        }
        if (m.design.engine_type == 4) a.cylinders = 3;
    }
    mech::print_at(16, 2 * f + 19, "Hit a key to start engine");
    draw_frames(a, 0);
    mech::wait_for_key();
    mech::print_at(16, 2 * f + 19, "Hit a key to stop engine   ");
    platform::Keyboard& keys = platform::machine().keys;
    int shown = 0;  // the frame left on the screen
    do {
        draw_pass(a, shown, a.erase);
        draw_frames(a, a.turn);
        shown = a.turn;
    } while (!keys.poll());
    mech::print_at(16, 2 * f + 19, "Hit a key to exit         ");
    draw_pass(a, shown, a.erase);
    draw_frames(a, 0);
    mech::wait_for_key();
}

}  // namespace engine
