// The plot viewports of module PORTSUBS: pixel rectangles by screen mode ("C",
// "E", "V"), some filled with the background colour, and the pane label written at
// its cell; on "E" and "V" every pane then writes in the coupler colour.
#include "lobriks/viewports.h"

#include "common/prompts.h"
#include "common/shared.h"
#include "lobriks/error_trap.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// Opposite corners in pixels. filled decides whether set_view passes on the fill colour.
struct Rect {
    int x1, y1, x2, y2;
    bool filled;
};

// One pane: its rectangle in C, E and V, whether the whole screen is filled first
// in E and V, and its label cell in each mode.
struct Pane {
    Rect c, e, v;
    bool clear_first;
    int label_col, label_row_c, label_row_e, label_row_v;
};

// An unfilled rectangle passes -1 in place of a colour, so the caller's fill colour has no effect
// on it.
void set_view(const Rect& r, int fill) {
    pc::m().gfx.view(r.x1, r.y1, r.x2, r.y2, r.filled ? fill : -1);
}

// Sets the view for the mode, then writes the label, all under the PORTSUBS trap. A mode other
// than C, E or V returns early and leaves view, label and colour untouched.
void set_pane(const Pane& p, const std::string& mode, const std::string& label, float fill_colour) {
    const int fill = platform::index_of(fill_colour);
    portsubs_trap().run([&] {
        int row = 0;
        if (mode == "C") {
            set_view(p.c, fill);
            row = p.label_row_c;
        } else if (mode == "E" || mode == "V") {
            // The wide view comes first because the pane's own view must be the last one set, so
            // that it is the one in force for the drawing that follows.
            if (p.clear_first) pc::m().gfx.view(0, 0, 639, 349, fill);
            set_view(mode == "E" ? p.e : p.v, fill);
            row = mode == "E" ? p.label_row_e : p.label_row_v;
        } else {
            return;
        }
        mech::print_at(static_cast<float>(p.label_col), static_cast<float>(row), label);
        // Comes after print_at, so the label is still written in the colour that was in force
        // before.
        if (mode != "C") pc::color(platform::index_of(mech::colours().coupler_colour));
    });
}

}  // namespace

// Writes no label and leaves the text colour alone. Mode C ignores the fill colour, E fills the
// wide view before the plot frame, and V fills the frame only.
void set_single_plot_view(const std::string& mode, float fill_colour) {
    const int fill = platform::index_of(fill_colour);
    portsubs_trap().run([&] {
        platform::Graphics& g = pc::m().gfx;
        if (mode == "C") {
            g.view(130, 37, 623, 163);
        } else if (mode == "E") {
            g.view(0, 0, 639, 349, fill);
            g.view(130, 69, 623, 296, fill);
        } else if (mode == "V") {
            g.view(130, 96, 623, 409, fill);
        }
    });
}

// Top pane of the s-v-a-j stack. It clears first in E and V, so it must be set before the other
// three or it would wipe them. Its own rectangles are unfilled, so fill_colour serves only that
// clearing.
void set_displacement_pane(const std::string& mode, const std::string& label, float fill_colour) {
    set_pane({{130, 40, 623, 65, false},
              {130, 70, 623, 124, false},
              {130, 96, 623, 174, false},
              true,
              19,
              5,
              5,
              6},
             mode, label, fill_colour);
}

// Starts at the row where the displacement pane ends: 65 in C, 124 in E, 174 in V. The fill of 0
// passed here has no effect, as nothing is filled or cleared.
void set_velocity_pane(const std::string& mode, const std::string& label) {
    set_pane({{130, 65, 623, 100, false},
              {130, 124, 623, 183, false},
              {130, 174, 623, 253, false},
              false,
              19,
              9,
              9,
              11},
             mode, label, 0);
}

// Third in the stack; its top edges of 100, 183 and 253 are the velocity pane's bottom edges.
// Moving one edge means moving its neighbour too.
void set_acceleration_pane(const std::string& mode, const std::string& label) {
    set_pane({{130, 100, 623, 135, false},
              {130, 183, 623, 241, false},
              {130, 253, 623, 331, false},
              false,
              19,
              13,
              13,
              16},
             mode, label, 0);
}

// Closes the stack at rows 170, 299 and 409 for C, E and V.
void set_jerk_pane(const std::string& mode, const std::string& label) {
    set_pane({{130, 135, 623, 170, false},
              {130, 241, 623, 299, false},
              {130, 331, 623, 409, false},
              false,
              19,
              18,
              18,
              21},
             mode, label, 0);
}

// Upper pane of a pair with the curvature pane. It clears first in E and V, so it has to be set
// before set_curvature_pane.
void set_pressure_angle_pane(const std::string& mode, const std::string& label, float fill_colour) {
    set_pane({{130, 30, 623, 100, false},
              {130, 66, 623, 183, true},
              {130, 96, 623, 253, true},
              true,
              18,
              7,
              7,
              7},
             mode, label, fill_colour);
}

// Meets the pressure angle pane at rows 100, 183 and 253. It fills its own rectangle in E and V
// but does not clear first, so the upper pane survives.
void set_curvature_pane(const std::string& mode, const std::string& label, float fill_colour) {
    set_pane({{130, 100, 623, 170, false},
              {130, 183, 623, 299, true},
              {130, 253, 623, 409, true},
              false,
              18,
              16,
              16,
              17},
             mode, label, fill_colour);
}

}  // namespace lobriks
