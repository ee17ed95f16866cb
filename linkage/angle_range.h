// The configuration's angle range ("360", "180" or "abs") as the linkage
// programs' solvers read it: once a step, for the folding of every stored angle.
#pragma once
#include <string>

namespace mech {

struct AngleRange {
    bool absolute;  // "abs": no turn added to a negative angle
    bool half_turn;  // "180": angles above 180 shown a turn less
    explicit AngleRange(const std::string& range)
        : absolute(range == "abs"), half_turn(range == "180") {}
};

}  // namespace mech
