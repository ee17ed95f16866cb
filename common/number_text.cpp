// The number-to-text routines of the plots (see number_text.h).
#include "common/number_text.h"

#include <cmath>

#include "common/numeric.h"
#include "platform/numfmt.h"

namespace mech {

void format_round1(float value, std::string& text) {
    text = platform::format_free_number(round1(value));
}

void format_scaled_integer(float value, std::string& text, float& scale) {
    if (scale == 0) scale = 1;
    text = platform::format_free_number(
        static_cast<float>(std::floor(static_cast<double>(value) * scale + 0.5)));
}

}  // namespace mech
