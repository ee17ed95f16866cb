// The output routines that the PRINT and PLOT items of the four linkage programs
// share (module LINKSUBS1): the list of the eight result items, the choice of the
// vector frame (four-bar) and of the stage (six-bar), one table value in its
// picture, the folding of vector directions into the angle display range, the
// maxima that scale a plot, the x-y frame of a result column against the step and
// the curve of a result in its plot style with the marks of a vector result.
// Result tables are the callers'; point tables hold (step, 2 * point + component)
// with component 0 = x and 1 = y.
#pragma once
#include <functional>
#include <string>

#include "platform/table.h"

namespace mech {

// Eight lines " 1 -  Link  Angles" ... " 8 -  Mechanical Advantage", each after an
// empty line and 20 blanks.
void show_result_menu_items();

// 0 absolute x-y vectors (also for an empty answer), 2 tangential and radial.
void choose_vector_frame(float& frame);
// 0 stage one, 1 stage two (six-bar).
void choose_stage(float& stage);

// One value on the output channel, no line end: indent blanks, then width code
// 1..7 "######.#", 8..14 "############.##", above 14 "#############.###"; any
// other code writes "Something wrong, not printing" instead.
void print_table_value(float value, float width_code, float indent);
// Indent blanks and the value with 0 to 3 decimals, else in the exponent form.
void print_table_value_fixed(float value, float decimals, float indent);

// "abs" and "360": a negative angle gets +360; "180": one above 180 gets -360.
void fold_angle_range(const std::string& angle_range, float& angle);

// Largest |table(i, k)| for i = 0..n (0 when all are 0).
void column_max_abs(const platform::Table2<float>& table, float k, float n, float& maximum);
// Largest |x| or |y| of point p over the steps 0..n.
void slice_max_abs(const platform::Table2<float>& table, float p, float n, float& maximum);
// Largest magnitude of point p's vector over the steps 0..n and its direction in
// degrees (the first of equal maxima).
void vector_max_magnitude(const platform::Table2<float>& table, float n, float p, float& magnitude,
                          float& angle);

// The x-y frame of column `column` of a result table against the step, steps 0 to
// last_step: the plot viewport on the background colour, the window of the
// column's largest magnitude (maximum, which the window may change, see
// set_plot_window), the y labels of the rounded maximum, the axes, the tic marks
// and the range texts under the x axis. False for a one-point run, which draws
// nothing after the viewport.
bool draw_step_plot_frame(const platform::Table2<float>& table, float column, float last_step,
                          const std::string& range_start_text, const std::string& range_final_text,
                          const std::string& screen_mode, float& maximum);

// How a program draws the curve of a result. The style: 1 the complete vectors
// from the origin, 2 the envelope of their tips, 3 the tips only; any other draws
// no curve. A vector result adds its marks in the tic colour: a disc at the start
// with a dot in the text colour, and a circle at every fifth point (the first one
// filled), their radii fractions of mark_scale; with pause, every point waits for
// a key and shows its crank angle (column 0 of link_angles).
struct ResultCurve {
    float style = 2;
    int vector_colour = 1;  // the vectors of style 1
    int curve_colour = 1;  // the envelope of style 2 and the tips of style 3
    int origin_colour = -1;  // a point set at the origin before the curve; -1 none
    bool vector_marks = false;
    float mark_scale = 1;
    double start_dot = 0.015;  // the radius of the start mark's dot, times mark_scale
    bool pause = false;
    const platform::Table2<float>* link_angles = nullptr;
};

// The curve of steps 0 to last_step; point_of(i, x, y) gives the point of step i.
void draw_result_curve(float last_step, const ResultCurve& curve,
                       const std::function<void(float, float&, float&)>& point_of);

}  // namespace mech
