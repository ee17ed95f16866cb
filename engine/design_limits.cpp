// The rules of the engine design's values and the reasons they give (see
// design_limits.h). Called by the keyboard dialogs and the design-file reader.
#include "engine/design_limits.h"

#include <cfloat>
#include <cmath>

#include "engine/design.h"
#include "platform/numfmt.h"

namespace engine {

std::string finite_refusal(float value) {
    return !std::isfinite(value) || std::fabs(value) >= FLT_MAX ? "is not finite" : "";
}

std::string value_refusal(float value, const ValueRule& rule, bool name_limit) {
    if (!std::isfinite(value) || std::fabs(value) > rule.largest)
        return std::string("is too large to compute with") +
               (name_limit ? " (above" + platform::format_free_number(rule.largest) + ")" : "");
    const bool inside = (rule.above_low ? value > rule.low : value >= rule.low) &&
                        value <= rule.high && (!rule.whole || value == std::floor(value));
    return inside ? "" : rule.reason;
}

std::string reenter_message(const std::string& refusal) {
    return "This value " + refusal + " - please reenter";
}

bool cylinder_count_valid(float count) {
    return count >= 1 && count <= max_cylinders && count == std::floor(count);
}

}  // namespace engine
