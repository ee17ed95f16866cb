// The plot frame: graphics screens, viewports, world windows, axes, tic marks and
// grid, scale labels, polar axes and names, the polar style menu, the palette entry
// and the text-row offset. The window computations run through the GRAPHSUB trap and
// the tic and x-label computations through the COMSUB1 trap (the module they belong
// to), so that an overflowing scale reaches the recovery menu instead of the screen.
#include "common/plot_frame.h"

#include <cmath>

#include "common/numeric.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"

namespace mech {
namespace {

// Line style of the vertical grid lines and of the polar axes; the plot axes and the tic marks are
// drawn without it.
constexpr uint16_t dash_dot = 0xF33C;
constexpr int axis_colour = 6;
constexpr int polar_axis_colour = 5;

platform::Graphics& gfx() { return platform::machine().gfx; }

void foreground(float colour) { pc::color(platform::index_of(colour)); }

void text_on_background() {
    set_console_colours(colours().text_colour, colours().background_colour);
}

int current_colour() { return platform::machine().text.fg(); }

// Switches to the mode's graphics screen; false for an unknown mode.
bool switch_mode(const std::string& mode) {
    // An unknown mode is turned away before the screen is touched, so callers can simply return on
    // false.
    if (mode != "C" && mode != "E" && mode != "V") return false;
    gfx().screen(mode[0]);
    return true;
}

// Opens the viewport whose bottom depends on the mode; filled only in mode "V".
void open_viewport(const std::string& mode, int x1, int x2, const int top[3], const int bottom[3],
                   float fill) {
    // The index picks the mode's entry in the top and bottom arrays, which must therefore be
    // ordered "C", "E", "V". An unknown mode opens nothing.
    int k = mode == "C" ? 0 : mode == "E" ? 1 : mode == "V" ? 2 : -1;
    if (k < 0) return;
    gfx().view(x1, top[k], x2, bottom[k], k == 2 ? platform::index_of(fill) : -1);
}

}  // namespace

// Only mode "V" gets an explicit viewport here, over the full 640 by 480 pixels, which also paints
// the background. Modes "C" and "E" just switch screens.
void set_graphics_screen(const std::string& screen_mode, float fill_colour) {
    if (!switch_mode(screen_mode)) return;
    if (screen_mode == "V") gfx().view(0, 0, 639, 479, platform::index_of(fill_colour));
}

// The screen is switched before the viewport is opened. Unlike set_graphics_screen, this opens a
// full-width viewport in all three modes.
void set_plot_screen(const std::string& screen_mode, float fill_colour) {
    if (!switch_mode(screen_mode)) return;
    static const int top[3] = {0, 0, 0}, bottom[3] = {199, 348, 478};
    open_viewport(screen_mode, 0, 639, top, bottom, fill_colour);
}

// Opens the plot area without switching the mode, so the graphics screen has to be set already.
// The area starts at pixel 150, which leaves room on the left for the y-axis labels.
void set_plot_viewport(const std::string& screen_mode, float fill_colour) {
    static const int top[3] = {30, 53, 72}, bottom[3] = {170, 298, 408};
    open_viewport(screen_mode, 150, 635, top, bottom, fill_colour);
}

void set_plot_viewport_indented(const std::string& screen_mode, float fill_colour) {
    static const int top[3] = {30, 53, 72}, bottom[3] = {170, 298, 408};
    open_viewport(screen_mode, 180, 635, top, bottom, fill_colour);
}

void set_polar_viewport(const std::string& screen_mode, float fill_colour) {
    static const int top[3] = {30, 53, 72}, bottom[3] = {170, 298, 408};
    open_viewport(screen_mode, 145, 600, top, bottom, fill_colour);
}

// Sets world coordinates with a margin around the curve: xmax 360 and ymax 10 give x from -36 to
// 378 and y from -11 to 11. The caller must test one_point afterwards, since no window is set when
// it is 1.
void set_plot_window(float xmax, float& ymax, float& one_point) {
    one_point = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    graphsub_trap().run([&] {
        const float left = -0.1f * xmax, right = 1.05f * xmax, top = 1.1f * ymax;
        // The results are checked before they are copied out, so a failed computation never leaves
        // a half-set window.
        platform::check_results(left, right, top);
        x1 = left;
        x2 = right;
        y2 = top;
        y1 = -top;
    });
    // A zero ymax would give a window without height. The substitute is also handed back to the
    // caller, so that axes and tic marks drawn later with ymax fit this window.
    if (ymax == 0) {
        y1 = -0.001f;
        y2 = 0.001f;
        ymax = 0.001f;
        print_at(29, 12, "Variable is Zero Everywhere - Nothing to Plot");
    }
    if (xmax != 0) {
        gfx().window(x1, y1, x2, y2);
        return;
    }
    one_point = 1;
    print_at(5, 12, "Only 1 data point was calculated - No curve to plot - Use print menu.");
    print_at(5, 14, "You can plot the velocity and acceleration vectors for the one position.");
    wait_for_key();
}

// A zero radius is raised to 0.01 for the caller too, to keep the window from collapsing. Radius
// 10 gives a half height of 10.5 and a half width of 13.65; the window is wider than high, as is
// the polar viewport.
void set_polar_window(float& radius) {
    if (radius == 0) radius = 0.01f;
    float a = 0, b = 0;
    graphsub_trap().run([&] {
        const float height = 1.05f * radius, width = 1.3f * height;
        platform::check_results(height, width);
        a = height;
        b = width;
    });
    gfx().window(-b, -a, b, a);
}

// Works in world coordinates, so set_plot_window must have run first, with the ymax it handed
// back.
void draw_plot_axes(float xmax, float ymax) {
    gfx().line(0, 0, xmax, 0, axis_colour);
    gfx().line(0, -ymax, 0, ymax, axis_colour);
}

void draw_tic_marks(float xmax, float ymax, const std::string& screen_mode) {
    if (screen_mode != "C") foreground(colours().tic_colour);
    // Read after the foreground change, so the tics and grid lines take the tic colour, or in mode
    // "C" the colour already in force.
    const int colour = current_colour();
    comsub1_trap().run([&] {
        const float tic = 0.02f * xmax;
        if (ymax != 0) {
            // The limit lies 1% beyond ymax because repeated adding of a rounded step can
            // overshoot the last tic. With ymax 10 the step is 1 and tics run from -10 to 10. A
            // negative ymax makes the step negative, hence the reversed comparison.
            const float step = ymax / 10, last = 1.01f * ymax;
            for (float y = -ymax; ymax > 0 ? y <= last : y >= last; y += step) {
                gfx().line(0, y, tic, y, colour);
                if (y + step == y) break;  // a step too small to move on
            }
        }
        if (xmax != 0) {
            // Grid lines stand at the quarters, for xmax 360 at 90, 180, 270 and 360. The loop
            // starts one step in because the y axis already stands at 0.
            const float step = xmax / 4;
            for (float x = step; xmax > 0 ? x <= xmax : x >= xmax; x += step) {
                gfx().line(x, -ymax, x, ymax, colour, dash_dot);
                if (x + step == x) break;
            }
        }
    });
}

void draw_x_axis_labels(const std::string& start_text, const std::string& end_text,
                        const std::string& screen_mode) {
    std::string middle[3];
    // The end texts are printed as given and only the three labels between are computed: "0" and
    // "360" give 90, 180 and 270. They reach middle only after the arithmetic check, so if the
    // statement is abandoned they stay blank and the end labels still appear.
    comsub1_trap().run([&] {
        const float start = static_cast<float>(platform::text_to_number(start_text));
        const float end = static_cast<float>(platform::text_to_number(end_text));
        const float q = (end - start) / 4;
        std::string texts[3];
        for (int i = 1; i <= 3; ++i) format_round1(start + static_cast<float>(i) * q, texts[i - 1]);
        platform::check_arithmetic();
        for (int i = 0; i < 3; ++i) middle[i] = texts[i];
    });
    if (screen_mode != "C") foreground(colours().label_colour);
    const float row = screen_mode == "V" ? 25 : 21;
    print_at(24, row, start_text);
    print_at(35, row, middle[0]);
    print_at(48, row, middle[1]);
    print_at(61, row, middle[2]);
    print_at(75, row, end_text);
}

// The label is the text of the upper limit and should carry no sign, since the lower one is made
// by putting a minus before it. That one starts a column further left so the digits line up.
void draw_y_axis_labels(const std::string& label, const std::string& screen_mode) {
    if (screen_mode != "C") foreground(colours().label_colour);
    const bool v = screen_mode == "V";
    print_at(17, v ? 5 : 4, label);
    print_at(21, v ? 14 : 12, "0");
    print_at(16, v ? 24 : 20, "-" + label);
    if (screen_mode == "E") text_on_background();
}

// The axes use world coordinates and need set_polar_window first, while the labels sit at fixed
// text positions that do not follow the radius.
void draw_polar_axes(float radius, const std::string& label, const std::string& screen_mode) {
    gfx().line(-radius, 0, radius, 0, polar_axis_colour, dash_dot);
    gfx().line(0, -radius, 0, radius, polar_axis_colour, dash_dot);
    if (screen_mode != "C") foreground(colours().text_colour);
    const bool v = screen_mode == "V";
    const float middle_row = v ? 15 : 13;
    print_at(70, middle_row, label);
    print_at(18, middle_row, "-" + label);
    print_at(45, v ? 25 : 21, "-" + label);
    print_at(47, v ? 4 : 3, label);
    if (screen_mode == "E") text_on_background();
}

void draw_polar_axis_names(const std::string& x_name, const std::string& y_name,
                           const std::string& screen_mode) {
    if (screen_mode != "C") foreground(colours().text_colour);
    const bool v = screen_mode == "V";
    // The names stand on rows above the radius labels of draw_polar_axes, 14 against 15 and 3
    // against 4 in mode "V", so neither overwrites the other.
    print_at(69, v ? 14 : 11, x_name);
    print_at(44, v ? 3 : 1, y_name);
    if (screen_mode == "E") text_on_background();
}

void choose_polar_plot_style(float& style) {
    static const char* const lines[] = {" 1 - Plot Complete Polar Vectors",
                                        " 2 - Plot Envelope of Vector Tips (Hodograph)",
                                        " 3 - Plot Vector Tips Only"};
    for (;;) {
        pc::cls();
        for (int i = 0; i < 3; ++i) {
            pc::locate(8 + 2 * i, 20);
            pc::println(lines[i]);
        }
        pc::println();
        pc::println();
        accepts_number(style);
        float value = 0, flag = 0;
        std::string answer;
        input_choice(value, answer);
        // An empty answer keeps the style as it stands. After a rejected entry such as 5 that is
        // style 1, because the reset below comes before the menu is shown again.
        if (answer.empty()) return;
        style = value;
        check_range(style, 1, 3, flag);
        if (flag == 0) return;
        style = 1;
        show_improper_response();
    }
}

// A level outside 0 to 63 is replaced by 32 in the caller's variable as well. Note the argument
// order: blue, green, red.
void set_palette_rgb(float entry, float& blue, float& green, float& red) {
    float flag = 0;
    for (float* level : {&blue, &green, &red}) {
        check_range(*level, 0, 63, flag);
        if (flag != 0) *level = 32;
    }
    // Each level gets its own byte, blue highest: blue 10, green 20 and red 30 give 655360 + 5120
    // + 30 = 660510.
    const long value = 65536L * platform::index_of(blue) + 256L * platform::index_of(green) +
                       platform::index_of(red);
    gfx().palette(platform::index_of(entry), value);
}

// An unknown mode leaves offset unchanged, so the caller should give it a value beforehand.
void text_row_offset(const std::string& screen_mode, float& offset) {
    if (screen_mode == "C" || screen_mode == "E") offset = 0;
    else if (screen_mode == "V") offset = 3;
}

}  // namespace mech
