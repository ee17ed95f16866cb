// The values an engine design may hold: the rule of each value the keyboard
// dialogs take and the reason a value breaks it, used alike for the lines of a
// design file. Called by the keyboard dialog, the balance dialog and the
// design-file reader.
#pragma once
#include <string>

namespace engine {

// Above these magnitudes a value is too large to compute with: with every
// dimensional value (lengths, masses, speeds, the displacement) up to the first
// and every ratio (the conrod-crank ratio, the centre-of-gravity fractions, the
// friction coefficient) up to the second, every result of the calculation, the
// balance, the assembly and the flywheel stays well within single precision.
constexpr float largest_design_value = 1e6f;
constexpr float largest_design_ratio = 1e3f;

struct ValueRule {
    float low, high;
    bool above_low;  // the value must be more than low, not equal to it
    bool whole;  // the value must be a whole number
    const char* reason;  // what the value must be when it lies outside low..high
    float largest = largest_design_value;  // above this magnitude: too large
};

// Any value; lengths and sizes that must be positive; masses, speeds and
// diameters that cannot be negative; the centre-of-gravity fractions; the
// friction coefficient; the conrod-crank ratio; crank phase angles.
inline constexpr ValueRule any_value{-largest_design_value, largest_design_value, false, false, ""};
inline constexpr ValueRule positive_value{0, largest_design_value, true, false,
                                          "must be more than 0"};
inline constexpr ValueRule not_negative_value{0, largest_design_value, false, false,
                                              "must not be below 0"};
inline constexpr ValueRule fraction_value{
    -largest_design_ratio, largest_design_ratio, false, false, "", largest_design_ratio};
inline constexpr ValueRule friction_value{0,     largest_design_ratio,  false,
                                          false, "must not be below 0", largest_design_ratio};
inline constexpr ValueRule rod_crank_ratio_value{
    1, largest_design_ratio, true, false, "must be more than 1", largest_design_ratio};
inline constexpr ValueRule phase_angle_value{0, 360, false, false, "must be from 0 to 360"};

// "" for a finite value, else "is not finite" (the largest single value is what
// an infinity was written as).
std::string finite_refusal(float value);
// "" when the value keeps the rule, else why not: "is too large to compute with"
// (an infinity too; with name_limit followed by " (above 1000000)") or the
// rule's reason.
std::string value_refusal(float value, const ValueRule& rule, bool name_limit = false);

// The keyboard dialogs' line for a refused value: "This value " + the refusal +
// " - please reenter".
std::string reenter_message(const std::string& refusal);

// True when a cylinder count is a whole number from 1 to 12.
bool cylinder_count_valid(float count);

}  // namespace engine
