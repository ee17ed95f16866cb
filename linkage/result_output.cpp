// The result items, vector frame and stage choices, table values, angle folding,
// plot maxima, the step-plot frame and the result curve of the linkage programs'
// PRINT and PLOT items. Writes to the output channel run through the
// linkage-services trap.
#include "linkage/result_output.h"

#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/linkage_trap.h"
#include "platform/console.h"
#include "platform/numfmt.h"

namespace mech {
namespace {

// The table values of this module, each one write of the output job through its trap.
constexpr OutputJob output{linkage_variant};

// A negative count gives an empty text; converted directly to size_t it would become a huge
// length.
std::string blanks(float count) {
    const int n = platform::index_of(count);
    return std::string(static_cast<size_t>(n > 0 ? n : 0), ' ');
}

// A vector table holds the x and y parts of point p side by side, in columns 2p and 2p + 1: point
// 3 uses columns 6 and 7.
int column(float c) { return 2 * platform::index_of(c); }

platform::Graphics& gfx() { return platform::machine().gfx; }

// The marks of step i of a vector result, and its pause.
void mark_vector_point(const ResultCurve& curve, float i, float x, float y, int& counter,
                       bool& marked) {
    const ColourScheme& c = colours();
    const int tic = platform::index_of(c.tic_colour);
    const double scale = curve.mark_scale;
    // The counter is 0 at step 0, so the first mark falls on step 5 and is filled; steps 10, 15
    // and so on get open circles. The filled one thus shows in which direction the curve runs.
    if (counter == 5) {
        if (!marked) gfx().filled_circle(x, y, 0.025 * scale, tic);
        else gfx().circle(x, y, 0.025 * scale, tic);
        marked = true;
        counter = 0;
    }
    // The start point gets two discs, and the one in the text colour must come second to lie on
    // top of the other.
    if (i == 0) {
        gfx().filled_circle(x, y, 0.04 * scale, tic);
        gfx().filled_circle(x, y, curve.start_dot * scale, platform::index_of(c.text_colour));
    }
    // Without a link angle table there is neither a readout nor a wait, even when pause is set.
    if (curve.pause && curve.link_angles) {
        pc::locate(6, 63);
        pc::print("Theta2 = ");
        pc::print_number(round0((*curve.link_angles)(i, 0.0)));
        wait_for_key();
    }
}

}  // namespace

void show_result_menu_items() {
    static const char* const items[] = {" 1 -  Link  Angles",        " 2 -  Link  Omegas",
                                        " 3 -  Link  Alphas",        " 4 -  Point Velocities",
                                        " 5 -  Point Accelerations", " 6 -  Coupler Point Coord.",
                                        " 7 -  Velocity Ratio",      " 8 -  Mechanical Advantage"};
    for (const char* item : items) {
        pc::println();
        pc::spaces(20);
        pc::println(item);
    }
}

void choose_vector_frame(float& frame) {
    static const char* const lines[] = {
        "",
        " 1 - Plot or Print Absolute X-Y Vectors",
        "",
        "    (referred to Moving but Non-Rotating Local Coordinates",
        "     which remain parallel to Global X-Y System)",
        "",
        "",
        " 2 - Plot or Print Tangential & Radial Vectors",
        "",
        "    (referred to Moving and Rotating Local Coordinates",
        "     embedded in the link )"};
    // The menu default, which an empty first answer keeps.
    frame = 1;
    for (;;) {
        pc::cls();
        pc::locate(6, 1);
        for (const char* line : lines) {
            if (*line) pc::spaces(20);
            pc::println(line);
        }
        accepts_number(1);
        float value = 0, flag = 0;
        std::string answer;
        input_choice(value, answer);
        // An empty answer leaves the loop without a range check.
        if (answer.empty()) break;
        frame = value;
        check_range(frame, 1, 2, flag);
        if (flag == 0) break;
        show_improper_response();
    }
    // The caller receives 0 or 2, not the menu number: exactly 2 selects the tangential and radial
    // vectors, and everything else becomes 0 for the absolute ones.
    frame = frame == 2 ? 2 : 0;
}

// The stage is counted from 0 while the menu counts from 1, so answer 2 gives stage 1. An empty
// answer keeps the current stage, which starts at 0. The screen is cleared only once; a repeated
// question is written over the same rows.
void choose_stage(float& stage) {
    stage = 0;
    pc::cls();
    float flag = 0;
    do {
        pc::locate(8, 15);
        pc::println("1 - Plot Data for Stage One of the Linkage Only");
        pc::locate(12, 15);
        pc::println("2 - Plot Data for Stage Two of the Linkage Only");
        pc::println();
        accepts_number(stage + 1);
        pc::println();
        float value = 0;
        std::string answer;
        input_choice(value, answer);
        if (!answer.empty()) stage = value - 1;
        check_range(stage, 0, 1, flag);
    } while (flag != 0);
}

// The code selects a picture, not a width: 1 to 7 give 8 characters with one decimal, 8 to 14 give
// 15 with two, and above 14 gives 17 with three. A code below 1 or between 7 and 8 matches none
// and prints the message instead. The indent is written first in either case, and a printed value
// leaves the line open for the next one.
void print_table_value(float value, float width_code, float indent) {
    output.text(blanks(indent));
    const char* picture = nullptr;
    if (width_code >= 1 && width_code <= 7) picture = "######.#";
    else if (width_code >= 8 && width_code <= 14) picture = "############.##";
    else if (width_code > 14) picture = "#############.###";
    if (!picture) {
        output.line("Something wrong, not printing");
        return;
    }
    output.text(platform::format_picture_number(picture, value));
}

void print_table_value_fixed(float value, float decimals, float indent) {
    output.text(blanks(indent));
    // Each picture is 14 characters wide, as is the exponent form below, so table columns stay
    // aligned whatever the number of decimals.
    static const char* const pictures[] = {"##############", "############.#", "###########.##",
                                           "##########.###"};
    if (decimals == 0 || decimals == 1 || decimals == 2 || decimals == 3) {
        output.text(platform::format_picture_number(pictures[platform::index_of(decimals)], value));
        return;
    }
    // Other values of decimals select exponent form; the five blanks fill the string field in
    // front of the number.
    output.text(platform::format_picture_number(
        "\\   \\##.##^^^^", {std::string("     "), static_cast<double>(value)}));
}

// At most one turn is added or taken off, so the angle must already be within a turn of the range.
// In "360" or "abs" -30 becomes 330, in "180" 200 becomes -160 and 180 itself stays. Other range
// texts leave the angle as it is.
void fold_angle_range(const std::string& angle_range, float& angle) {
    if (angle_range == "abs" || angle_range == "360") {
        if (angle < 0) angle += 360;
    } else if (angle_range == "180") {
        if (angle > 180) angle -= 360;
    }
}

// n is the last step, not a count, so n + 1 rows are read. A column of zeros gives 0.
void column_max_abs(const platform::Table2<float>& table, float k, float n, float& maximum) {
    maximum = 0;
    for (float i = 0; i <= n; ++i) {
        const float v = std::fabs(table(i, k));
        if (v > maximum) maximum = v;
    }
}

// This is the largest single x or y part, not the length of a vector: a lone point (3, 4) gives 4
// here and 5 in vector_max_magnitude.
void slice_max_abs(const platform::Table2<float>& table, float p, float n, float& maximum) {
    float largest[2] = {0, 0};
    for (int c = 0; c <= 1; ++c) {
        largest[c] = std::fabs(table(0, column(p) + c));
        for (float i = 0; i <= n; ++i) {
            const float v = std::fabs(table(i, static_cast<float>(column(p) + c)));
            if (v > largest[c]) largest[c] = v;
        }
    }
    maximum = largest[0] > largest[1] ? largest[0] : largest[1];
}

void vector_max_magnitude(const platform::Table2<float>& table, float n, float p, float& magnitude,
                          float& angle) {
    magnitude = 0;
    angle = 0;
    for (float i = 0; i <= n; ++i) {
        float m = 0, a = 0;
        rect_to_polar(table(i, static_cast<float>(column(p))),
                      table(i, static_cast<float>(column(p) + 1)), m, a);
        // The strict comparison keeps the earliest of equal maxima, and the angle belongs to that
        // same step. If all vectors are zero, both results stay 0.
        if (m > magnitude) {
            magnitude = m;
            angle = a;
        }
    }
}

// Here column is the table column itself and hides the helper of that name, so no doubling takes
// place. The maximum must be found first, since the window, labels and axes are scaled from it.
bool draw_step_plot_frame(const platform::Table2<float>& table, float column, float last_step,
                          const std::string& range_start_text, const std::string& range_final_text,
                          const std::string& screen_mode, float& maximum) {
    column_max_abs(table, column, last_step, maximum);
    set_plot_viewport(screen_mode, colours().background_colour);
    float one_point = 0;
    set_plot_window(last_step, maximum, one_point);
    // False means that no axes or labels were drawn, although the viewport and maximum are already
    // set.
    if (one_point == 1) return false;
    std::string label;
    format_round1(maximum, label);
    draw_y_axis_labels(label, screen_mode);
    draw_plot_axes(last_step, maximum);
    draw_tic_marks(last_step, maximum, screen_mode);
    draw_x_axis_labels(range_start_text, range_final_text, screen_mode);
    return true;
}

// point_of is asked once for each step, in rising order and with last_step included. The plot
// window must be set before, as the points are passed to the graphics unscaled.
void draw_result_curve(float last_step, const ResultCurve& curve,
                       const std::function<void(float, float&, float&)>& point_of) {
    const int style = platform::index_of(curve.style);
    // A negative origin colour means no dot at the origin.
    if (curve.origin_colour >= 0) gfx().pset(0, 0, curve.origin_colour);
    int counter = -1;
    bool marked = false;
    float last_x = 0, last_y = 0;
    for (float i = 0; i <= last_step; ++i) {
        ++counter;
        float x = 0, y = 0;
        point_of(i, x, y);
        // Style 1 draws a ray from the origin to each point, style 2 joins successive points and
        // style 3 draws points alone. Step 0 has no predecessor, so style 2 starts with a point
        // instead of a line from (0, 0).
        if (style == 1) gfx().line(0, 0, x, y, curve.vector_colour);
        else if (style == 2 && i == 0) gfx().pset(x, y, curve.curve_colour);
        else if (style == 2) gfx().line(last_x, last_y, x, y, curve.curve_colour);
        else if (style == 3) gfx().pset(x, y, curve.curve_colour);
        last_x = x;
        last_y = y;
        // The marks come after the curve of the same step, so its line does not cover them.
        if (curve.vector_marks) mark_vector_point(curve, i, x, y, counter, marked);
    }
}

}  // namespace mech
