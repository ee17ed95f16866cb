// Two small number-to-text routines of the plots' scales and legends (module
// COMSUB1). Called by the plot frame and the programs' plots.
#pragma once
#include <string>

namespace mech {

// text := the conversion of round1(value), a blank before a non-negative number.
void format_round1(float value, std::string& text);
// A scale of 0 becomes 1; text := the conversion of floor(value * scale + 0.5).
void format_scaled_integer(float value, std::string& text, float& scale);

}  // namespace mech
