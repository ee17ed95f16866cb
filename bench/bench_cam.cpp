// The cam designer's calculation: its double-dwell example loaded, i.e. the motion
// (displacement, velocity, acceleration, jerk) of its four segments at every degree
// (a dwell, a modified trapezoid rise, a dwell, a modified sine fall), then the
// pressure angle and the radius of curvature of the roller follower over the whole
// cam with their extremes, with the lines it writes on the text screen. Beside a
// plain double implementation of the same arithmetic written here (no traps, no
// checked tables, no screen), in turn so that both see the same machine load.
#include <benchmark/benchmark.h>

#include <cmath>

#include "common/error_trap.h"
#include "common/shared.h"
#include "common/units.h"
#include "lobriks/design.h"
#include "lobriks/error_trap.h"
#include "lobriks/input.h"
#include "lobriks/shell.h"
#include "lobriks/units.h"
#include "platform/machine.h"
#include "platform/presenter.h"
#include "side_by_side.h"
#include "silent_presenter.h"

namespace {

// The cam designer as at start: its data, traps and unit labels.
void fresh_cam_designer() {
    // Assigning a fresh session wipes the one before it, so the program name is set after that
    // line. The unit labels come last because they go into the config of the module that was reset
    // and given its start values above.
    lobriks::cam() = lobriks::CamModule{};
    mech::session() = mech::SharedSession{};
    mech::session().program_name = "LOBRIKS";
    mech::install_error_trap();
    lobriks::install_cam_error_trap();
    lobriks::install_camsubs_error_trap();
    lobriks::install_portsubs_error_trap();
    lobriks::cam_set_start_values();
    lobriks::CamModule& m = lobriks::cam();
    mech::fill_cam_unit_labels(1, m.config.unit_labels, lobriks::unit_label_count);
}

constexpr double pi = 3.141592654, two_pi = 6.283185308, four_pi = 2 * two_pi;
// Degrees in one radian: dividing degrees by it gives radians, multiplying radians by it gives
// degrees.
constexpr double radian = 57.29577951;

// Rows 0..360 of angle, s, v, a, j, pressure angle and radius of curvature.
struct PlainCam {
    double angle[361], s[361], v[361], a[361], j[361], pressure[361], radius[361];
    // The extremes hold, in order, the largest and smallest positive radius, then the non-positive
    // radius of largest and of smallest magnitude.
    double largest_pressure, smallest_pressure, radius_extremes[4];
};

// Here v, a and j are derivatives per radian of cam angle; time enters only when store()
// multiplies by omega.
struct Svaj {
    double s, v, a, j;
};

// The angle comes in twice: i and beta in degrees pick the zone, x = i / beta feeds the formulas.
// b, b2 and b3 are beta in radians and its powers, which scale the derivatives. A caller must keep
// the two forms consistent.
Svaj modified_trapezoid(double h, double x, double i, double beta, double b, double b2, double b3) {
    // Acceleration climbs along a quarter sine: w reaches pi/2 at x = 1/8, where sin(w) = 1 meets
    // the constant value of the next zone. With beta = 90 the limit is 11.25, so row 11 is the
    // last one here.
    if (i <= beta / 8) {
        const double w = four_pi * x;
        return {h * (0.3889845 * x - 0.03095 * std::sin(w)), 0.3889845 * h * (1 - std::cos(w)) / b,
                4.888124 * h * std::sin(w) / b2, 61.425769 * h * std::cos(w) / b3};
    }
    if (i <= 3 * beta / 8)
        return {h * (2.44406184 * x * x - 0.22203097 * x + 0.00723407),
                h * (4.888124 * x - 0.222031) / b, 4.888124 * h / b2, 0};
    // The phase shift makes u run from pi/2 to pi, so acceleration falls back to zero at mid-rise.
    // At x = 0.5 the displacement is 0.8055077 - 0.3055077 = 0.5 h, and the velocity peaks near 2
    // h / b.
    if (i <= beta / 2) {
        const double u = four_pi * x - pi;
        return {h * (1.6110154 * x - 0.0309544 * std::sin(u) - 0.3055077),
                h * (1.61102 - 0.3889845 * std::cos(u)) / b, 4.888124 * h * std::sin(u) / b2,
                61.425769 * h * std::cos(u) / b3};
    }
    if (i <= 5 * beta / 8) {
        const double u = four_pi * x - two_pi;
        return {h * (1.6110154 * x + 0.0309544 * std::sin(u) - 0.3055077),
                h * (1.61102 + 0.3889845 * std::cos(u)) / b, -4.888124 * h * std::sin(u) / b2,
                -61.425769 * h * std::cos(u) / b3};
    }
    if (i <= 7 * beta / 8)
        return {h * (-2.44406184 * x * x + 4.6660917 * x - 1.2292648),
                h * (4.6660917 - 4.888124 * x) / b, -4.888124 * h / b2, 0};
    // u runs from pi/2 to pi again, now with negative acceleration that dies out at the end. At x
    // = 1 the displacement is 0.3889845 + 0.6110154 = 0.9999999 h.
    const double u = four_pi * x - 3 * pi;
    return {h * (0.3889845 * x + 0.6110154 + 0.0309544 * std::sin(u)),
            0.3889845 * h * (1 + std::cos(u)) / b, -4.888124 * h * std::sin(u) / b2,
            -61.425769 * h * std::cos(u) / b3};
}

Svaj modified_sine(double h, double x, double i, double beta, double b, double b2, double b3) {
    if (i <= beta / 8) {
        const double w = four_pi * x;
        return {h * (0.43989 * x - 0.035014 * std::sin(w)), 0.43989 * h * (1 - std::cos(w)) / b,
                5.52794 * h * std::sin(w) / b2, 69.4659 * h * std::cos(w) / b3};
    }
    // One half wave covers the middle three quarters: u goes from 0 at x = 1/8 to pi at x = 7/8,
    // so acceleration swings from +5.52794 to -5.52794 h / b2 without a flat part.
    if (i <= 7 * beta / 8) {
        const double u = four_pi / 3 * x - pi / 6;
        return {h * (0.43989 * x - 0.31505 * std::cos(u) + 0.28005),
                h * (1.31967 * std::sin(u) + 0.43989) / b, 5.52794 * h * std::cos(u) / b2,
                -23.1553 * h * std::sin(u) / b3};
    }
    const double w = two_pi * (2 * x - 1);
    return {h * (0.43989 * x - 0.035014 * std::sin(w) + 0.5601),
            0.43989 * h * (1 - std::cos(w)) / b, 5.52794 * h * std::sin(w) / b2,
            69.4659 * h * std::cos(w) / b3};
}

// The row number doubles as the cam angle in degrees. By the chain rule each further time
// derivative takes one more factor of omega.
void store(PlainCam& c, int row, const Svaj& p, double omega) {
    c.angle[row] = row;
    c.s[row] = p.s;
    c.v[row] = p.v * omega;
    c.a[row] = p.a * omega * omega;
    c.j[row] = p.j * omega * omega * omega;
}

[[gnu::noinline]] void plain_double_dwell(PlainCam& c) {
    const double omega = 6.28, h = 1, prime = 1.8, e = 0, beta = 90;
    const double b = beta / radian, b2 = b * b, b3 = b2 * b;
    c.angle[0] = 0;
    c.s[0] = c.v[0] = c.a[0] = c.j[0] = 0;
    for (int i = 1; i <= 90; ++i) store(c, i, {0, 0, 0, 0}, omega);
    // Starting at i = 0 overwrites row 90 of the dwell. Displacement, velocity and acceleration
    // are zero there either way, but the jerk becomes the rise's starting value, since cos(0) = 1.
    for (int i = 0; i <= 90; ++i)
        store(c, 90 + i, modified_trapezoid(h, i / beta, i, beta, b, b2, b3), omega);
    for (int i = 1; i <= 90; ++i) store(c, 180 + i, {1, 0, 0, 0}, omega);
    // The fall is the rise subtracted from h, hence the negated derivatives. It overwrites row 270
    // and ends in row 360 at 1 - 0.99999 = 0.00001.
    for (int i = 0; i <= 90; ++i) {
        const Svaj rise = modified_sine(h, i / beta, i, beta, b, b2, b3);
        store(c, 270 + i, {h - rise.s, -rise.v, -rise.a, -rise.j}, omega);
    }
    // Height of the roller centre at zero displacement; the root needs |e| <= prime. With no
    // offset it is 1.8.
    const double d0 = std::sqrt(prime * prime - e * e);
    // An arctangent in degrees stays within -90..90, so the first row replaces both starting
    // values.
    c.largest_pressure = -10000;
    c.smallest_pressure = 10000;
    for (int i = 0; i <= 360; ++i) {
        // Dividing by omega takes back the factor store() put in. At row 135 the slope is about
        // 1.273 and the height 2.3, which gives about 29 degrees.
        c.pressure[i] = std::atan((c.v[i] / omega - e) / (c.s[i] + d0)) * radian;
        c.largest_pressure = std::max(c.largest_pressure, c.pressure[i]);
        c.smallest_pressure = std::min(c.smallest_pressure, c.pressure[i]);
    }
    double* x = c.radius_extremes;
    x[0] = 0, x[1] = 10000, x[2] = 0, x[3] = 10000;
    for (int i = 0; i <= 360; ++i) {
        // p and q are velocity and acceleration per radian again. In a dwell both are zero and the
        // formula reduces to r = bb, so 1.8 in the low dwell and 2.8 in the high one.
        const double bb = c.s[i] + d0, p = c.v[i] / omega - e, q = c.a[i] / (omega * omega);
        const double r =
            std::sqrt(std::pow(bb * bb + p * p, 3)) / (bb * bb + 2 * p * p + e * p - bb * q);
        c.radius[i] = r;
        if (r > 0) {
            x[0] = std::max(x[0], r);
            x[1] = std::min(x[1], r);
        } else {
            // Magnitudes are compared but the signed value is kept: a first r of -5 puts -5 in
            // both slots. Without such a radius they stay at 0 and 10000.
            if (std::fabs(r) > std::fabs(x[2])) x[2] = r;
            if (std::fabs(r) < std::fabs(x[3])) x[3] = r;
        }
    }
}

void BM_CamDoubleDwellExample(benchmark::State& state) {
    platform::Machine machine(std::make_unique<bench::SilentPresenter>());
    // The machine is a local object registered by address, so it has to be unregistered before the
    // function returns. Setup stays outside the timed loop.
    platform::install_machine(&machine);
    fresh_cam_designer();
    for (auto _ : state) {
        lobriks::cam_load_example_double_dwell();
        benchmark::DoNotOptimize(lobriks::result(lobriks::kind_curvature, 360));
    }
    // One iteration counts as 361 items, so the reported rate is cam rows per second.
    state.SetItemsProcessed(state.iterations() * 361);
    platform::install_machine(nullptr);
}

// "ratio": the program's calculation over the plain implementation's.
void BM_CamDoubleDwellBesidePlainDoubles(benchmark::State& state) {
    platform::Machine machine(std::make_unique<bench::SilentPresenter>());
    platform::install_machine(&machine);
    fresh_cam_designer();
    PlainCam plain{};
    bench::side_by_side(
        state,
        [&] {
            plain_double_dwell(plain);
            // Handing over the address and clobbering memory makes the compiler treat the arrays
            // as read, so it can't drop the stores being timed.
            benchmark::DoNotOptimize(&plain);
            benchmark::ClobberMemory();
        },
        [&] {
            lobriks::cam_load_example_double_dwell();
            benchmark::DoNotOptimize(lobriks::result(lobriks::kind_curvature, 360));
        });
    platform::install_machine(nullptr);
}

}  // namespace

BENCHMARK(BM_CamDoubleDwellExample);
BENCHMARK(BM_CamDoubleDwellBesidePlainDoubles);
