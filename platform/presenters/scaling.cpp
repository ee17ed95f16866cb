// Whole-number scaling of a screen picture into a window (see scaling.h).
#include "platform/presenters/scaling.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How far the shape of sx:sy scaling is from the ideal vertical/horizontal ratio,
// as a factor's logarithm (0 = exact).
double shape_error(int sx, int sy, double ideal) {
    return std::fabs(std::log((static_cast<double>(sy) / sx) / ideal));
}

Placement centred(int src_w, int src_h, int sx, int sy, int win_w, int win_h) {
    Placement p;
    p.sx = sx;
    p.sy = sy;
    p.w = src_w * sx;
    p.h = src_h * sy;
    p.x = (win_w - p.w) / 2;
    p.y = (win_h - p.h) / 2;
    return p;
}

}  // namespace

Placement fit_screen(int src_w, int src_h, int shape_w, int shape_h, int win_w, int win_h) {
    if (src_w <= 0 || src_h <= 0 || shape_w <= 0 || shape_h <= 0) return Placement{};
    const double ideal =
        (static_cast<double>(src_w) * shape_h) / (static_cast<double>(src_h) * shape_w);
    // The largest picture of the intended shape that fits the window.
    const double target_w = std::min<double>(win_w, static_cast<double>(win_h) * shape_w / shape_h);
    const double target_h = target_w * shape_h / shape_w;

    int best_sx = 1, best_sy = 1;
    double best_cost = -1;
    for (int sx = 1; sx * src_w <= win_w; ++sx) {
        for (int sy = 1; sy * src_h <= win_h; ++sy) {
            const double cost = std::fabs(std::log(sx * src_w / target_w)) +
                                std::fabs(std::log(sy * src_h / target_h)) +
                                2 * shape_error(sx, sy, ideal);
            if (best_cost < 0 || cost < best_cost - 1e-9) {
                best_cost = cost;
                best_sx = sx;
                best_sy = sy;
            }
        }
    }
    return centred(src_w, src_h, best_sx, best_sy, win_w, win_h);
}

Shape screen_shape(bool graphics, int src_w, int src_h) {
    if (graphics) return Shape{4, 3};
    return Shape{src_w, src_h};
}

}  // namespace platform
