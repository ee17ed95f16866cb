// ANIMATE of the engine analyser (result 20 of the plot menu): the polar frame of
// the animation screen (the main module's part) and ENGISUB2's animation: the
// cylinders drawn and erased step after step, a vee, opposed or W engine with the
// first cylinder of each bank, until a key stops them. Called by the plot menu.
#include "engine/animate.h"

#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "engine/assemble.h"
#include "engine/design.h"
#include "engine/engine_forces.h"
#include "engine/error_trap.h"
#include "engine/plot.h"
#include "engine/plot_parts.h"
#include "engine/print.h"
#include "platform/console.h"

namespace engine {

namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }
const std::string& mode() { return em().config.screen_mode; }
std::string text_of(float x) { return platform::format_free_number(x); }
int colour(float c) { return platform::index_of(c); }

// The animation's settings, fixed before the loop. A vee, opposed or W engine
// shows the first cylinder of each bank: drawn[t] for t = 1..3.
struct Animation {
    int half = 1, turn = 120, cylinders = 1;
    float w = 0, radius = 1, factor = 1;
    float q0 = 0;
    int draw = 3, erase = 0;
    int drawn[4] = {0, 1, 1, 1};
};

void scale_point(const platform::Table1<float>& curve, int index, float cx, float cy, float& x,
                 float& y) {
    x = curve(index) * cx;
    y = curve(index) * cy;
}

// Where one drawn cylinder stands at step i: the step of its own crank angle in
// the single cylinder's curves, the angle of its bank and the crank's angle on
// the screen (radians).
struct CylinderPose {
    int step = 0;
    float bank = 0;
    double crank = 0;
};

// A cylinder of a vee, opposed or W engine runs the single cylinder's curves
// delayed by its phase angle and its bank's delay (the engine forces' base:
// cylinder 1 at top dead centre at step 0); its crank stands at that angle from
// its bank's axis.
CylinderPose bank_cylinder_pose(const Animation& a, int t, int i) {
    const EngineModule& m = em();
    const int c = a.drawn[t];
    const int b = harmonic_bank_of(c);
    const double delay = m.cylinder.phase_angle(c) + bank_delay(b) * mech::degrees_per_radian;
    double q = delay / 360 - std::floor(delay / 360);
    float shift = 0;
    if (q > 0) stroke_window_position(1, static_cast<float>(q), float(a.turn), shift);
    CylinderPose p;
    p.step = i + std::min(platform::index_of(shift), a.turn);
    p.bank = m.banks.angle(b);
    p.crank = m.curves.crank_angle(p.step) / mech::degrees_per_radian + p.bank;
    return p;
}

// The single cylinder, and the two cylinders of an inline engine, on the
// horizontal axis.
CylinderPose inline_cylinder_pose(const Animation& a, int t, int i) {
    const EngineModule& m = em();
    float shift = 0;
    stroke_window_position(static_cast<float>(t - 1), a.q0, float(a.turn), shift);
    CylinderPose p;
    p.crank = m.curves.crank_angle(int(shift) + i) / mech::degrees_per_radian;
    p.step = m.flags.assembled == 1 ? static_cast<int>(shift) + i : i;
    return p;
}

// The crankpin and the piston centre of drawn cylinder t at step i.
void cylinder_position(const Animation& a, int t, int i, float& pin_x, float& pin_y,
                       float& piston_x, float& piston_y, float& bank) {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    const bool banks = m.flags.assembled == 1 && d.engine_type != 1;
    const CylinderPose pose = banks ? bank_cylinder_pose(a, t, i) : inline_cylinder_pose(a, t, i);
    pin_x = static_cast<float>(d.crank_radius * std::cos(pose.crank));
    pin_y = static_cast<float>(d.crank_radius * std::sin(pose.crank));
    scale_point(m.curves.piston_position, pose.step, std::cos(pose.bank), std::sin(pose.bank),
                piston_x, piston_y);
    bank = pose.bank;
}

void draw_cylinder(const Animation& a, int t, int i, int pass_colour) {
    const EngineModule& m = em();
    platform::Graphics& g = gfx();
    float px = 0, py = 0, cx = 0, cy = 0, bank = 0;
    cylinder_position(a, t, i, px, py, cx, cy, bank);
    const float corners[5][2] = {{-a.w, -a.w}, {-a.w, a.w}, {a.w, a.w}, {a.w, -a.w}, {-a.w, -a.w}};
    float x[5], y[5];
    for (int k = 0; k < 5; ++k)
        rotate_point(corners[k][0], corners[k][1], bank, cx, cy, x[k], y[k]);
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
    for (int t = 1; t <= a.cylinders; ++t)
        sub_trap().run([&] { draw_cylinder(a, t, i, pass_colour); });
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
    a.w = d.bore / 2;
    screen_aspect_factor(a.factor);
    a.radius = em().selection.max_all;
    if (mode() == "E" || mode() == "V") {
        a.draw = colour(mech::colours().link_colour);
        a.erase = colour(mech::colours().background_colour);
    }
    a.q0 = m.cylinder.phase_angle(std::min(a.half, max_cylinders)) / 360;
    for (int b = 1; b <= 3; ++b)
        for (int c = 1; c <= platform::index_of(d.cylinders); ++c)
            if (harmonic_bank_of(c) == b) {
                a.drawn[b] = c;
                break;
            }
    return a;
}

}  // namespace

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

void animation_cylinder_position(int t, int i, float& pin_x, float& pin_y, float& piston_x,
                                 float& piston_y) {
    float bank = 0;
    cylinder_position(animation_settings(), t, i, pin_x, pin_y, piston_x, piston_y, bank);
}

void run_engine_animation() {
    const EngineModule& m = em();
    Animation a = animation_settings();
    const float f = a.factor;
    if (m.flags.assembled == 1) {
        a.cylinders = 2;
        if (m.design.engine_type != 1) {
            mech::print_at(25, f + 9, "Left Bank Cyl" + text_of(float(a.drawn[2])));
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

void engine_animate() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    mech::set_graphics_screen(mode(), mech::colours().background_colour);
    mech::set_polar_viewport(mode(), mech::colours().background_colour);
    float ignored = 0;
    xy_max_and_mean(m.curves.piston_position, m.curves.piston_position, engine_angle_steps,
                    s.max_all, s.max_x, s.max_y, ignored, ignored);
    float radius = m.design.bore / 2 + s.max_all;
    s.max_all = radius;
    mech::set_polar_window(radius);
    std::string scale;
    mech::format_round1(radius, scale);
    mech::draw_polar_axes(radius, scale, mode());
    mech::draw_polar_axis_names("X", "Y", mode());
    plot_balance_caption();
    engine_draw_plot_frame();
    mech::print_figure_title(mode());
    gfx().pset(0, 0, 1);
    run_engine_animation();
    back_to_text_screen();
}

}  // namespace engine
