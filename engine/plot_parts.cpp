// ENGISUB2's drawing routines of the plots, power charts and animation: captions,
// markers, the average line, crank-angle labels, the power-chart frame, rows, grid
// and bars, the screen factor, the animation loop and its geometry helpers.
// Called by the plot menu, the power charts and the animation.
#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "engine/assemble.h"
#include "engine/design.h"
#include "engine/engine_forces.h"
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
void cylinder_position(const Animation& a, int t, int i, float& pin_x, float& pin_y, float& piston_x,
                       float& piston_y, float& bank) {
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

}  // namespace engine
