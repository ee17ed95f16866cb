// Small numeric routines of every module: inverse cosine and sine, constant-
// acceleration crank motion, rounding, angle/vector/triangle routines, column
// statistics of result tables, range and divisor checks, and the linear-equation
// solver used by the synthesis, the dynamics solver and the cam polynomials.
// Reals are single precision (float); the solver works in double.
#pragma once
#include <string>

#include "platform/table.h"

namespace mech {

// --- pure helpers --------------------------------------------------------------
// Radians. Defined strictly between -1 and 1: at exactly +-1 they raise failure 11
// (division by zero), beyond it failure 5 (illegal function call), to the trap of
// the module that runs the statement.
float arc_cos(double x);
float arc_sin(double x);
// Crank speed a*t + w0 and crank angle a*t*t/2 + w0*t + th0 under constant
// angular acceleration.
float line_value(float t, float a, float w0);
float line_integral(float t, float a, float w0, float th0);
// floor(x * 10^d + 0.5) / 10^d for d = 0..4.
float round0(float x);
float round1(float x);
float round2(float x);
float round3(float x);
float round4(float x);

// Degrees per radian, the double-precision constant every module converts with.
constexpr double degrees_per_radian = 57.29577951;
// An angle as the dialogs, listings and design files show it: degrees rounded to
// one decimal, in the free format (" 50", "-12.5").
std::string degree_text(float radians);

// --- angle, vector and triangle routines (results in the last arguments) ---------
// Direction of (x, y) in degrees, -90 <= angle < 270; the zero vector gives 0.
void vector_angle_deg(float x, float y, float& angle);
void rect_to_polar(float x, float y, float& magnitude, float& angle);
void cos_deg(float degrees, float& result);
void sin_deg(float degrees, float& result);
// Side opposite the included angle (radians). A negative square gets a message and
// press_any_key; c then keeps its previous value.
void law_of_cosines(float a, float b, float angle, float& c);

// --- table statistics --------------------------------------------------------------
// Mean of table(i, k) over i = first..last (the sum itself when the count is 0).
void column_mean(float first, float last, const platform::Table2<float>& table, float k,
                 float& mean);
// Root mean square of column k: the square root of the mean of the squares over the
// rows column_mean uses (never below |mean|); last = 0 gives table(first, k) itself.
void column_rms(float first, float last, const platform::Table2<float>& table, float k, float& rms);

// --- checks ----------------------------------------------------------------------
// flag := 0 when low <= value <= high; else flag := 1 and
// value := floor((high - low)/2 + 0.51).
void check_range(float& value, float low, float high, float& flag);
// flag := 0; when value is exactly 0: "Divisor " + name + " is Zero",
// press_any_key, flag := 1.
void check_divisor(float value, const std::string& name, float& flag);

// --- solver ------------------------------------------------------------------------
// Solves A x = B (indices 1..n; index 0 ignored) by Gauss elimination with row
// pivoting. A is destroyed, B holds the solution. flag := 0 on success, else the
// column (1..n) in which no usable pivot was found (A and B then partly reduced).
void solve_linear_system(int n, platform::Table2<double>& a, platform::Table1<double>& b,
                         float& flag);

}  // namespace mech
