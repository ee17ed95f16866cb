// The output routines that the PRINT and PLOT items of the four linkage programs
// share (module LINKSUBS1): the list of the eight result items, the choice of the
// vector frame (four-bar) and of the stage (six-bar), one table value in its
// picture, the folding of vector directions into the angle display range, and the
// maxima that scale a plot. Result tables are the callers'; point tables hold
// (step, 2 * point + component) with component 0 = x and 1 = y.
#pragma once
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
void vector_max_magnitude(const platform::Table2<float>& table, float n, float p,
                          float& magnitude, float& angle);

}  // namespace mech
