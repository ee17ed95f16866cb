// The frame of the cam plots (module CAMSUBS): axes, tic marks, labels, the
// segment-end lines and the end-value circles, in the world window of the plot.
#include "lobriks/plot_axes.h"

#include <algorithm>

#include "common/numeric.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "lobriks/design.h"
#include "lobriks/error_trap.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// Draws the frame around a cam curve: axes, ticks, boundary lines and end-value circles in world
// units, and axis labels at fixed text cells picked by the screen mode letter. The caller must
// have set the viewport and the world window first, since the lines and circles rely on them. The
// scale passed in is the largest magnitude plotted, so the vertical parts extend equally above and
// below zero.
platform::Graphics& gfx() { return pc::m().gfx; }
int colour(float c) { return platform::index_of(c); }

// The bottom label shares its row with the angle axis, whose first label starts at
// cell 19: a longer label moves left to end at cell 18 (there is no legend on that row).
int bottom_label_cell(const std::string& label) {
    // A label of up to four characters starts at cell 15. One of six characters starts at 13 and
    // so still ends at 18.
    return std::min(15, 19 - static_cast<int>(label.size()));
}

}  // namespace

void cam_draw_plot_axes(float x_start, float x_end, float y_max) {
    camsubs_trap().run([&] {
        gfx().line(x_start, 0, x_end, 0, 6);
        gfx().line(x_start, -y_max, x_start, y_max, 6);
    });
}

void cam_draw_angle_ticks(float x_start, float x_end, float scale) {
    // About 1/24 of the range, so a whole turn of 360 gets a tick roughly every 15 degrees.
    const double step = (x_end - x_start) * 0.04166667;
    // An empty range would give a zero step and an endless loop. Written this way, the test also
    // turns away a step that is not a number.
    if (!(step > 0)) return;
    camsubs_trap().run([&] {
        for (double x = x_start; x <= x_end; x += step)
            gfx().line(x, -0.05 * scale, x, 0.05 * scale, colour(mech::colours().tic_colour));
    });
}

void cam_draw_value_ticks(float x_start, float scale, float span) {
    const double step = 0.1 * scale;
    if (!(step > 0)) return;
    camsubs_trap().run([&] {
        // Twenty-one ticks from -scale to scale. The small allowance keeps the top tick when the
        // summed steps round to just above scale.
        for (double y = -scale; y <= scale * (1 + 1e-6); y += step)
            gfx().line(x_start - 0.01 * span, y, x_start + 0.01 * span, y,
                       colour(mech::colours().tic_colour));
    });
}

void cam_draw_y_axis_labels(const std::string& text, const std::string& mode) {
    if (mode != "C") pc::color(5);
    const std::string bottom = "-" + text;
    if (mode == "C" || mode == "E") {
        mech::print_at(15, 4, text);
        mech::print_at(19, 12, "0");
        mech::print_at(bottom_label_cell(bottom), 20, bottom);
    } else if (mode == "V") {
        mech::print_at(16, 6, text);
        mech::print_at(19, 15, "0");
        mech::print_at(bottom_label_cell(bottom), 24, bottom);
    }
}

void cam_draw_x_axis_labels(const std::string& start_text, const std::string& end_text,
                            const std::string& mode) {
    // Works from the printed end labels, so the three labels between them agree with what is
    // shown: 0 and 360 give 90, 180 and 270.
    const double a = platform::text_to_number(start_text), b = platform::text_to_number(end_text);
    const double q = (b - a) / 4;
    if (mode != "C") pc::color(colour(mech::colours().label_colour));
    const int row = mode == "V" ? 25 : 21;
    const std::string texts[] = {
        start_text, platform::format_free_number(mech::round1(static_cast<float>(a + q))),
        platform::format_free_number(mech::round1(static_cast<float>(a + 2 * q))),
        platform::format_free_number(mech::round1(static_cast<float>(a + 3 * q))), end_text};
    const int columns[] = {20, 34, 47, 61, 75};
    for (int k = 0; k < 5; ++k) {
        pc::locate(row, columns[k]);
        pc::print(texts[k]);
    }
}

void draw_segment_boundary_marks(float scale) {
    const CamModule& m = cam();
    camsubs_trap().run([&] {
        for (float k = 1; k <= m.design.segment_count; ++k) {
            const float x = m.segments.end_angle(k);
            // Goes a little beyond the scale yet stays inside the plot window, whose top is at
            // 1.15 times the scale.
            gfx().line(x, -1.1 * scale, x, 1.1 * scale, colour(mech::colours().link_colour),
                       0xF33C);
        }
    });
}

void mark_segment_end_values() {
    CamModule& m = cam();
    // Without data no window was set for this plot, so the circles would have no valid
    // coordinates.
    if (m.plot.no_data != 0) return;
    // Kinds 1 to 4 map to columns 0 to 3 of the end values; other kinds are left unmarked.
    const int q = platform::index_of(m.plot.kind) - 1;
    if (q < 0 || q > 3) return;
    // The radius follows the angle range: 360 degrees gives 4, 90 degrees gives 1.
    const double r = (m.range_end - m.range_start) / 90.0;
    const int c = colour(mech::colours().label_colour);
    camsubs_trap().run([&] {
        // The end of the last segment is also marked at angle 0, where the turn begins again.
        gfx().circle(0, m.end_values(m.design.segment_count, 2, q), r, c);
        // Start and end values are marked separately, so a jump between adjoining segments shows
        // as two circles at one angle.
        for (float k = 1; k <= m.design.segment_count; ++k) {
            gfx().circle(m.segments.start_angle(k), m.end_values(k, 1, q), r, c);
            gfx().circle(m.segments.end_angle(k), m.end_values(k, 2, q), r, c);
        }
    });
}

}  // namespace lobriks
