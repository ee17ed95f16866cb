// The closed-form position, velocity and acceleration solution of a pin-jointed
// four-bar linkage for one crank angle. Pure: no screen, no tables, no state.
// The four-bar analyser's solve step calls it and stores the results; the
// dynamics, five-bar and six-bar solvers use it for their four-bar loops.
//
// Frame: O2 at the origin, O4 at (L1, 0); theta2, theta3 (A to B) and theta4
// (O4 to B) are measured from the x axis, counter-clockwise positive, in radians.
#pragma once

namespace mech {

struct FourBarLinks {
    double l1 = 0;  // ground, O2 to O4
    double l2 = 0;  // crank, O2 to A
    double l3 = 0;  // coupler, A to B
    double l4 = 0;  // rocker, O4 to B
};

struct FourBarCrank {
    double theta2 = 0;  // rad
    double omega2 = 0;  // rad/s
    double alpha2 = 0;  // rad/s^2
};

enum class FourBarStatus {
    solved,
    cannot_connect,  // one of the six tests fired (see failed_test)
    division_by_zero  // a crank, coupler or rocker of length 0
};

struct FourBarMotion {
    FourBarStatus status = FourBarStatus::solved;
    // The test that fired, in the order they are made: 1 the theta4 discriminant
    // is negative, 2 its leading coefficient is 0, 3 the theta3 discriminant is
    // negative, 4 its leading coefficient is 0, 5 links 3 and 4 are in line,
    // 6 the acceleration determinant is 0. 0 when solved.
    int failed_test = 0;
    double theta3 = 0, theta4 = 0;  // rad
    double omega3 = 0, omega4 = 0;  // rad/s
    double alpha3 = 0, alpha4 = 0;  // rad/s^2
};

// Solves the loop for one crank position. assembly_sign is -1 for the OPEN and
// +1 for the CROSSED circuit. Values are only meaningful when status is solved.
// The inputs are taken and every result is kept in single precision (the
// storing rule of the linkage programs), so a result holds about 7 digits.
FourBarMotion solve_four_bar(const FourBarLinks& links, const FourBarCrank& crank,
                             double assembly_sign);

}  // namespace mech
