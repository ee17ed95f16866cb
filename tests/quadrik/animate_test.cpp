// ANIMATE of the four-bar analyser on calculated runs, read from the pictures
// it shows: every step drawn in its turn and erased again, the coupler curve left
// behind, trace, links suppressed, centrodes, the order of a clockwise crank, a
// one-position run, the pause and the autoscaled window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/scripted_pc.h"
#include "common/shared.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "quadrik/animate.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"
#include "quadrik/examples.h"
#include "quadrik/menu_items.h"
#include "quadrik/solver.h"
#include "example_ranges.h"

using quadrik::fb;

namespace {

constexpr double deg = 3.14159265358979323846 / 180;
constexpr int link_colour = 11, coupler_colour = 13, pivot_colour = 4;

// Notes the pixels each time a picture is shown and each time a key is awaited.
class Camera : public ScriptedPresenter {
public:
    std::vector<std::vector<uint8_t>> shown, waits;
    void present(const platform::Machine& m) override { shown.push_back(m.gfx.pixels()); }
    void frame(const platform::Machine& m) override {
        ScriptedPresenter::frame(m);
        waits.push_back(m.gfx.pixels());
    }
};

using test::Example;
using test::examples;

class Animate : public ::testing::Test {
protected:
    Camera* camera = new Camera;
    platform::Machine machine{std::unique_ptr<platform::Presenter>(camera)};

    void SetUp() override {
        platform::install_machine(&machine);
        fb() = quadrik::FourBarModule{};
        mech::shared_point_limit = 180;
        quadrik::install_four_bar_error_trap();
        mech::install_linkage_error_trap();
        fb().config.screen_mode = "E";
        mech::ColourScheme& c = mech::colours();
        c = mech::ColourScheme{};
        c.link_colour = link_colour;
        c.coupler_colour = coupler_colour;
        c.pivot_colour = pivot_colour;
        c.background_colour = 0;
        mech::session().wait_loop_count = 0;
    }
    void TearDown() override { platform::install_machine(nullptr); }

    // A crank-angle run of the example over its range in `steps` steps.
    void calculate(const Example& e, int steps, float omega2 = 1) {
        e.load();
        quadrik::LinkageDesign& d = fb().design;
        d.calculation_mode = 3;
        d.omega2_current = omega2;
        // Keys for the solver's notes (a vertical line when it finds the centrode).
        type(std::string(20, 'k'));
        for (int i = 0; i <= steps; ++i) {
            d.theta2_current =
                static_cast<float>((e.first_deg + (e.last_deg - e.first_deg) * i / steps) * deg);
            fb().four_bar_step_index = static_cast<float>(i);
            quadrik::four_bar_solve_step();
        }
        camera->keys.clear();
        fb().four_bar_step_count = static_cast<float>(steps);
        ASSERT_EQ(fb().results_valid_flag, 1);
    }
    void type(const std::string& keys) {
        for (char c : keys)
            camera->keys.push_back(platform::char_key(c == '\n' ? platform::keycode::Enter
                                                                : static_cast<unsigned char>(c)));
    }
    // pause, trace, suppress, centrodes, autoscale, title; then the key waits.
    void animate(const std::string& pause, const std::string& trace, const std::string& suppress,
                 const std::string& centrodes, const std::string& keys_after = "x") {
        type(pause + "\n" + trace + "\n" + suppress + "\n" + centrodes + "\n\nA title\n" +
             keys_after);
        const size_t waits_before = camera->waits.size();
        quadrik::four_bar_animate();
        EXPECT_TRUE(camera->keys.empty());
        first_wait = waits_before + 6;  // the six questions
    }
    // Screen pixel of a world point in mode "E" (the animation viewport).
    static void to_pixel(double x, double y, int& px, int& py) {
        const double lo = fb().design.animation_window_min, hi = fb().design.animation_window_max;
        px = 150 + static_cast<int>(std::lround((x - lo) / (hi - lo) * 489));
        py = 30 + static_cast<int>(std::lround((hi - y) / (hi - lo) * 318));
    }
    // True when a pixel of the colour lies within `reach` pixels of the point.
    static bool near(const std::vector<uint8_t>& pixels, double x, double y, int colour,
                     int reach = 2) {
        int px = 0, py = 0;
        to_pixel(x, y, px, py);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int X = px + dx, Y = py + dy;
                if (X >= 0 && X < 640 && Y >= 0 && Y < 350 &&
                    pixels[static_cast<size_t>(Y * 640 + X)] == colour)
                    return true;
            }
        return false;
    }
    static int count(const std::vector<uint8_t>& pixels, int colour) {
        int n = 0;
        for (uint8_t p : pixels) n += p == colour;
        return n;
    }
    // The midpoint of the crank at step i.
    static void crank_middle(int i, double& x, double& y) {
        const auto& t = fb().results.point_positions;
        x = t(i, mech::point_column(0, 0)) / 2.0;
        y = t(i, mech::point_column(0, 1)) / 2.0;
    }
    static double px_of(int i) { return fb().results.point_positions(i, mech::point_column(2, 0)); }
    static double py_of(int i) { return fb().results.point_positions(i, mech::point_column(2, 1)); }

    size_t first_wait = 0;
};

// Every example: each step is shown drawn, the last picture waits for a key with
// its crank angle, the earlier pictures are erased and the coupler curve stays.
TEST_F(Animate, EveryStepOfEachExample) {
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        SetUp();
        const int steps = 12;
        calculate(e, steps);
        camera->shown.clear();
        animate("", "", "", "");
        ASSERT_EQ(camera->shown.size(), static_cast<size_t>(steps + 1));
        for (int i = 0; i <= steps; ++i) {
            SCOPED_TRACE(i);
            double x = 0, y = 0;
            crank_middle(i, x, y);
            EXPECT_TRUE(near(camera->shown[static_cast<size_t>(i)], x, y, link_colour));
        }
        const std::vector<uint8_t>& last = camera->waits.at(first_wait);
        EXPECT_EQ(camera->waits.size(), first_wait + 1);  // one wait: the last picture
        // The last picture is there, and only one picture's worth of link pixels:
        // the earlier ones are erased.
        double xl = 0, yl = 0;
        crank_middle(steps, xl, yl);
        EXPECT_TRUE(near(last, xl, yl, link_colour));
        EXPECT_LT(count(last, link_colour), 2 * count(camera->shown[0], link_colour));
        // The coupler curve: a coupler-point circle at every position.
        for (int i = 0; i <= steps; ++i)
            EXPECT_TRUE(near(last, px_of(i), py_of(i), coupler_colour, 8)) << i;
        // The window holds the pivots and every joint.
        EXPECT_LE(fb().design.animation_window_min, std::min(0.0f, fb().design.l1));
        EXPECT_GE(fb().design.animation_window_max, std::max(0.0f, fb().design.l1));
        EXPECT_EQ(machine.gfx.mode(), 0);  // back on the text screen
    }
}

// Trace keeps every position; suppressed links leave only the coupler curve,
// its ticks and the pivots; centrodes replace the coupler curve with dots.
TEST_F(Animate, TraceSuppressAndCentrodes) {
    const int steps = 12;
    struct Case {
        const char* name;
        const char *trace, *suppress, *centrodes;
        bool links_stay, links_drawn, curve, ticks, centrode_dots;
    };
    const Case cases[] = {
        {"trace", "Y", "N", "N", true, true, true, false, false},
        {"suppressed", "N", "Y", "N", false, false, true, true, false},
        {"centrodes", "N", "N", "Y", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        calculate(examples[0], steps);
        camera->shown.clear();
        animate("", c.trace, c.suppress, c.centrodes);
        const std::vector<uint8_t>& last = camera->waits.at(first_wait);
        double x = 0, y = 0;
        crank_middle(3, x, y);
        EXPECT_EQ(near(last, x, y, link_colour), c.links_stay);
        crank_middle(steps / 2, x, y);
        EXPECT_EQ(near(camera->shown[steps / 2], x, y, link_colour), c.links_drawn);
        EXPECT_EQ(count(last, coupler_colour) > 0, c.curve);
        EXPECT_EQ(count(last, 14) > 0, c.ticks);
        EXPECT_EQ(count(last, 6) > 0, c.centrode_dots);
        EXPECT_EQ(count(last, 1) > 0, c.centrode_dots);
        EXPECT_GT(count(last, pivot_colour), 0);
        if (c.centrode_dots) {
            // The fixed centrode dots of the steps already drawn, where they are near.
            // (a later erase pass may wipe part of one where links cross it).
            const auto& f = fb().results.fixed_centrode;
            const double w = fb().design.animation_window_max;
            int inside = 0, found = 0;
            for (int i = 0; i < steps; ++i) {
                if (std::fabs(f(i, 0)) < w && std::fabs(f(i, 1)) < w) {
                    ++inside;
                    found += near(last, f(i, 0), f(i, 1), 6, 3);
                }
            }
            EXPECT_GT(inside, 0);
            EXPECT_GE(2 * found, inside);
        }
    }
}

// A crank turning clockwise runs from the last step back to step 0, whose
// picture waits last; a pause waits at every picture after its notice.
TEST_F(Animate, ClockwiseOrderAndPause) {
    const int steps = 6;
    calculate(examples[0], steps, -10);
    animate("", "", "", "");
    double x = 0, y = 0;
    crank_middle(steps, x, y);
    EXPECT_TRUE(near(camera->shown.front(), x, y, link_colour));
    EXPECT_NE(camera->screens.back().find("Theta2 =  0"), std::string::npos);

    SetUp();
    calculate(examples[3], steps);
    camera->shown.clear();
    animate("Y", "", "", "", "n" + std::string(steps + 1, 'x'));
    EXPECT_EQ(camera->waits.size(), first_wait + 1 + steps + 1);  // notice and every picture
    EXPECT_NE(camera->screens[first_wait].find("Hit <Ret> to Continue and Draw Next Picture"),
              std::string::npos);
    EXPECT_NE(camera->screens.back().find("Theta2 =  20"), std::string::npos);
}

// A one-position run animates one picture and waits for a key at once.
TEST_F(Animate, OnePositionRun) {
    calculate(examples[0], 1);
    fb().four_bar_step_count = 0;
    camera->shown.clear();
    animate("", "", "", "");
    EXPECT_EQ(camera->shown.size(), 1u);
    EXPECT_EQ(camera->waits.size(), first_wait + 1);
    EXPECT_NE(camera->screens.back().find("Theta2 =  0"), std::string::npos);
}

// Without autoscale the window stays as it was; with it, it is fitted anew.
TEST_F(Animate, AutoscaleOrNot) {
    calculate(examples[1], 8);  // Hoeckens: links of 25 to 62.5
    type("\n\n\n\nN\n\nx");
    quadrik::four_bar_animate();
    EXPECT_EQ(fb().design.animation_window_min, -100);
    EXPECT_EQ(fb().design.animation_window_max, 100);
    fb().design.suppress_links_option = "Y";
    quadrik::four_bar_autoscale_animation();
    // The coupler point only, widened by a quarter of the mean link length (50).
    double lowest = 1e9, highest = -1e9;
    for (int i = 0; i <= 8; ++i) {
        lowest = std::min({lowest, px_of(i), py_of(i)});
        highest = std::max({highest, px_of(i), py_of(i)});
    }
    EXPECT_NEAR(fb().design.animation_window_min, lowest - 12.5, 1e-3);
    EXPECT_NEAR(fb().design.animation_window_max, highest + 12.5, 1e-3);
}

}  // namespace
