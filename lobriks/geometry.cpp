// Main items 6 and 7: the follower type, the prime or base circle and the
// eccentricity, then the pressure angle (kind 5) and the radius of curvature
// (kind 6) at every degree of the range from s, v and a, with their extremes.
#include "lobriks/geometry.h"

#include <cmath>
#include <span>
#include <vector>

#include "common/numeric.h"
#include "common/prompts.h"
#include "lobriks/design.h"
#include "lobriks/dialogs.h"
#include "lobriks/motion.h"
#include "lobriks/point_pass.h"
#include "lobriks/print_heading.h"
#include "lobriks/result_rows.h"
#include "lobriks/segment_motion.h"
#include "platform/console.h"

namespace lobriks {

namespace {

void run_geometry_item(int row, const char* line, void (*first)(), void (*second)(),
                       void (*summary)()) {
    bool stop = false;
    prepare_follower_geometry(stop);
    if (stop) return;
    pc::cls();
    pc::locate(row, 20);
    pc::println(line);
    first();
    second();
    summary();
}

// sqrt(Rp^2 - e^2), the distance of the roller follower line's foot from the
// centre (0 for a flat face, which does not use it).
double foot_distance() {
    const CamDesign& d = cam().design;
    double d0 = 0;
    if (d.follower_type == 1)
        main_trap().run([&] {
            const double foot = std::sqrt(double(d.circle_radius) * d.circle_radius -
                                          double(d.eccentricity) * d.eccentricity);
            platform::check_results(foot);
            d0 = foot;
        });
    return d0;
}

std::string radius_text(float r) { return platform::format_free_number(mech::round3(r)); }

// The pressure angle at a row of s and v (0 for a flat face).
inline float pressure_angle_at(const CamDesign& d, float s, float v, double d0) {
    if (d.follower_type != 1) return 0;
    const double p = v / double(d.omega) - d.eccentricity;
    return static_cast<float>(std::atan(p / (s + d0)) * mech::degrees_per_radian);
}

// The radius of curvature at a row of s, v and a.
inline float radius_of_curvature_at(const CamDesign& d, float s, float v, float a, double d0) {
    if (d.follower_type == 1) {
        // the pitch curve of a follower whose line runs e off the centre: b along
        // the line, p the slip of the pitch point across the line per radian (the
        // pressure angle's numerator); with e = 0 the radial follower's formula
        const double e = d.eccentricity;
        const double b = s + d0;
        const double p = v / double(d.omega) - e;
        const double q = a / double(d.omega_squared);
        return static_cast<float>(std::sqrt(std::pow(b * b + p * p, 3)) /
                                  (b * b + 2 * p * p + e * p - b * q));
    }
    return static_cast<float>(s + double(d.circle_radius) + a / double(d.omega_squared));
}

// The row of the real index i in a kind's `rows` rows of the results (failure 9
// outside them).
size_t row_of(size_t rows, float i) {
    const int row = platform::index_of(i);
    if (row < 0 || row >= static_cast<int>(rows)) platform::raise_failure(9);
    return static_cast<size_t>(row);
}

// The rows of the degrees range_start, range_start + 1, ... while at most range_end,
// when they are the whole numbers first .. first + count - 1 of a kind's `rows`
// rows (count 0 for an empty range): false for a range that starts between rows or
// outside them, or that runs past the last row.
bool whole_rows_of_range(size_t rows, int& first, int& count) {
    const CamModule& m = cam();
    const float start = m.range_start, end = m.range_end;
    if (!(start >= 0 && start < static_cast<float>(rows) && std::floor(start) == start))
        return false;
    first = static_cast<int>(start);
    count = 0;
    if (!(start <= end)) return true;
    if (end >= static_cast<float>(rows)) return false;
    count = static_cast<int>(std::floor(end)) - first + 1;
    return true;
}

// scan.visit(row) at the row of each degree of the range in turn (failure 9 at
// the first degree outside the rows); the scan as it ends.
template <class Scan>
Scan scan_range_rows(size_t rows, Scan scan) {
    int first = 0, count = 0;
    if (whole_rows_of_range(rows, first, count)) {
        for (int row = first; row < first + count; ++row) scan.visit(static_cast<size_t>(row));
        return scan;
    }
    const CamModule& m = cam();
    for (float i = m.range_start; i <= m.range_end; ++i) scan.visit(row_of(rows, i));
    return scan;
}

// The largest and smallest pressure angle of the rows seen, and their angles.
struct PressureScan {
    std::span<const float> pressures, angles;
    float largest, largest_at, smallest, smallest_at;
    void visit(size_t row) {
        const float angle = pressures[row];
        if (angle > largest) {
            largest = angle;
            largest_at = angles[row];
        }
        if (angle < smallest) {
            smallest = angle;
            smallest_at = angles[row];
        }
    }
};

// The extremes of the radius of curvature of the rows seen and their angles: 0
// largest positive, 1 smallest positive, 2 largest negative, 3 smallest negative;
// and whether a radius of each sign was seen.
struct CurvatureScan {
    std::span<const float> radii, angles;
    float radius[4], radius_at[4];
    bool seen[2];  // positive, negative
    void visit(size_t row) {
        const float r = radii[row];
        const float angle = angles[row];
        if (r > 0) {
            if (r > radius[0]) take(0, r, angle);
            if (r < radius[1]) take(1, r, angle);
        } else {
            if (std::fabs(r) > std::fabs(radius[2])) take(2, r, angle);
            if (std::fabs(r) < std::fabs(radius[3])) take(3, r, angle);
        }
        seen[r > 0 ? 0 : 1] = true;
    }
    void take(int k, float r, float angle) {
        radius[k] = r;
        radius_at[k] = angle;
    }
};

// Kind `out` at every row of the range, at(s, v, a) of that row, computed together
// (see point_pass.h): true when every row computed and was stored. The rows must
// be the whole numbers range_start, range_start + 1, ... of the results.
template <class F>
bool column_together(int out, F&& at) {
    platform::Table2<float>& t = cam().results;
    float values[cam_angle_steps + 1];
    int first = 0, count = 0;
    return computed_together(
        [&] {
            const std::span<const float> s = t.row(kind_s), v = t.row(kind_v), a = t.row(kind_a);
            if (s.size() > std::size(values) || !whole_rows_of_range(s.size(), first, count))
                platform::raise_failure(9);
            bool finite = true;
            for (int k = 0; k < count; ++k) {
                const size_t row = static_cast<size_t>(first + k);
                values[k] = at(s[row], v[row], a[row]);
                finite &= std::isfinite(values[k]);
            }
            if (!finite) platform::raise_failure(6);
        },
        [&] {
            t.set_cells(out, first, std::span<const float>(values, static_cast<size_t>(count)));
        });
}

// Kind `out` over the range, at(s, v, a) at each point: all the points together,
// or, when one of them fails, point by point under the main trap, each point
// storing its value only when it has computed it.
template <class F>
void compute_column(int out, F&& at) {
    if (column_together(out, at)) return;
    CamModule& m = cam();
    platform::Table2<float>& t = m.results;
    const std::vector<float> rows = angles_from(m.range_start, m.range_end);
    platform::run_each(main_trap(), 0, static_cast<int>(rows.size()) - 1, [&](int k) {
        const int row = platform::index_of(rows[static_cast<size_t>(k)]);
        const float value = at(t(kind_s, row), t(kind_v, row), t(kind_a, row));
        platform::check_results(value);
        t(out, row) = value;
    });
}

}  // namespace

void compute_pressure_angle_item() {
    run_geometry_item(12, "Calculating Pressure Angle", compute_radii_of_curvature,
                      compute_pressure_angles, show_pressure_angle_summary);
}

void compute_curvature_item() {
    run_geometry_item(4, "Calculating Radius of Curvature", compute_pressure_angles,
                      compute_radii_of_curvature, show_curvature_summary);
}

void prepare_follower_geometry(bool& stop) {
    CamModule& m = cam();
    CamDesign& d = m.design;
    stop = false;
    if (m.flags.svaj_computed == 0) {
        show_svaj_missing();
        mech::press_any_key();
        stop = true;
        return;
    }
    select_follower_type(d.follower_type);
    select_cam_range();
    pc::cls();
    enter_circle_radius(d.follower_type, d.circle_radius);
    if (d.follower_type != 1) {
        d.eccentricity = 0;
    } else {
        enter_eccentricity(d.eccentricity);
    }
    if (std::fabs(d.eccentricity) >= d.circle_radius) {
        pc::cls();
        pc::locate(12, 16);
        pc::print("Cannot compute - Eccentricity is >= Prime Radius");
        pc::locate(14, 16);
        pc::print("Try a smaller absolute value of eccentricity");
        m.flags.pressure_computed = 0;
        m.flags.curvature_computed = 0;
        stop = true;
        mech::wait_for_key();
        return;
    }
    SegmentPowers p;
    segment_angle_powers(p);
}

void select_follower_type(float& follower_type) {
    for (;;) {
        pc::cls();
        pc::locate(5, 10);
        mech::accepts_number(follower_type);
        pc::locate(10, 14);
        pc::print(" 1 - Roller Follower");
        pc::locate(12, 14);
        pc::println(" 2 - Flat-Faced Follower");
        pc::println();
        pc::println();
        pc::tab(25);
        float value = 0;
        const ChoiceAnswer answer = read_choice(1, 2, value);
        if (answer == ChoiceAnswer::Empty) return;
        if (answer == ChoiceAnswer::Accepted) {
            follower_type = value;
            return;
        }
    }
}

void enter_circle_radius(float follower_type, float& circle_radius) {
    CamModule& m = cam();
    for (;;) {
        pc::locate(10, 10);
        mech::accepts_number(circle_radius);
        if (follower_type == 1) {
            pc::locate(15, 10);
            ask_value("Enter your choice of Prime Circle Radius ", circle_radius);
        } else {
            float largest = 0, smallest = 0, largest_at = 0, smallest_at = 0;
            result_row_extremes(m.results, kind_a, 0, 361, largest, smallest, largest_at,
                                smallest_at);
            float minimum = 0;
            main_trap().assign(minimum, [&] {
                return -(smallest / m.design.omega_squared) - result(kind_s, smallest_at);
            });
            pc::locate(6);
            pc::print("The minimum base circle radius for no negative Radius of Curvature is ");
            pc::print_number(mech::round2(minimum));
            pc::locate(15, 10);
            ask_value("Enter your choice of Base Circle Radius ", circle_radius);
        }
        if (circle_radius != 0) return;
        pc::println();
        pc::spaces(40);
        pc::println("Prime Circle Cannot Be Zero");
        mech::wait_for_key();
    }
}

void enter_eccentricity(float& eccentricity) {
    pc::cls();
    pc::locate(12);
    pc::println("POSITIVE Eccentricity REDUCES Pressure Angle on RISE - INCREASES on FALL");
    mech::ask_value("Enter Follower Eccentricity desired ", eccentricity);
}

void compute_pressure_angles() {
    CamModule& m = cam();
    const CamDesign& d = m.design;
    const double d0 = foot_distance();
    compute_column(kind_pressure,
                   [&](float s, float v, float) { return pressure_angle_at(d, s, v, d0); });
    m.flags.pressure_computed = 1;
    find_pressure_angle_extremes();
}

void find_pressure_angle_extremes() {
    CamModule& m = cam();
    GeometryExtremes& x = m.extremes;
    // both start beyond any angle, so that each names an angle of the range (over a
    // fall every pressure angle may be negative)
    x.largest_pressure = -10000;
    x.smallest_pressure = 10000;
    x.largest_pressure_angle = x.smallest_pressure_angle = 0;
    platform::Table2<float>& t = m.results;
    main_trap().run_keeping(
        [&] {
            const std::span<const float> pressures = t.row(kind_pressure),
                                         angles = t.row(kind_angle);
            const PressureScan scan = scan_range_rows(
                pressures.size(),
                PressureScan{pressures, angles, x.largest_pressure, x.largest_pressure_angle,
                             x.smallest_pressure, x.smallest_pressure_angle});
            x.largest_pressure = scan.largest;
            x.largest_pressure_angle = scan.largest_at;
            x.smallest_pressure = scan.smallest;
            x.smallest_pressure_angle = scan.smallest_at;
        },
        x);
    m.design.smallest_pressure_angle = x.smallest_pressure;
}

void compute_radii_of_curvature() {
    CamModule& m = cam();
    const CamDesign& d = m.design;
    const double d0 = foot_distance();
    compute_column(kind_curvature, [&](float s, float v, float a) {
        return radius_of_curvature_at(d, s, v, a, d0);
    });
    m.flags.curvature_computed = 1;
    find_curvature_extremes();
}

void find_curvature_extremes() {
    CamModule& m = cam();
    GeometryExtremes& x = m.extremes;
    // 0 largest positive, 1 smallest positive, 2 largest negative, 3 smallest negative
    const float start[] = {0, 10000, 0, 10000};
    for (int k = 0; k < 4; ++k) {
        x.radius(k) = start[k];
        x.radius_angle(k) = 0;
        x.radius_text(k) = "NONE";
    }
    platform::Table2<float>& t = m.results;
    main_trap().run_keeping(
        [&] {
            const std::span<const float> radii = t.row(kind_curvature), angles = t.row(kind_angle);
            CurvatureScan scan{radii, angles, {}, {}, {false, false}};
            for (int k = 0; k < 4; ++k) scan.take(k, x.radius(k), x.radius_angle(k));
            scan = scan_range_rows(radii.size(), scan);
            for (int k = 0; k < 4; ++k)
                x.radius(k) = scan.radius[k], x.radius_angle(k) = scan.radius_at[k];
            // a sign's texts are those of its extremes once any radius of that sign is
            // seen: written once at the end, as the last radius of the sign left them
            for (int first : {0, 2}) {
                if (!scan.seen[first / 2]) continue;
                x.radius_text(first) = radius_text(x.radius(first));
                x.radius_text(first + 1) = radius_text(x.radius(first + 1));
            }
        },
        x);
    m.design.smallest_positive_radius = x.radius(1);
}

}  // namespace lobriks
