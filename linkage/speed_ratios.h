// A linkage step's velocity ratio (the output link's speed over the crank's) and
// mechanical advantage (the crank's over the output's), each worked out and
// stored only when its divisor is not 0; a cell whose divisor is 0 keeps what it
// held. Called by the solvers of the four linkage programs.
#pragma once
#include "platform/table.h"

namespace mech {

struct SpeedRatios {
    bool has_ratio = false, has_advantage = false;
    float ratio = 0, advantage = 0;

    // Into the step's row of the ratio and advantage tables, at `column`.
    void store(platform::Table2<float>& ratios, platform::Table2<float>& advantages, int row,
               int column) const {
        if (has_ratio) ratios(row, column) = ratio;
        if (has_advantage) advantages(row, column) = advantage;
    }
};

// The ratios of an output link turning at w_out for a crank turning at w_in.
inline SpeedRatios speed_ratios(float w_in, float w_out) {
    SpeedRatios r;
    r.has_ratio = w_in != 0;
    if (r.has_ratio) r.ratio = static_cast<float>(static_cast<double>(w_out) / w_in);
    r.has_advantage = w_out != 0;
    if (r.has_advantage) r.advantage = static_cast<float>(static_cast<double>(w_in) / w_out);
    return r;
}

}  // namespace mech
