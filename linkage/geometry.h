// Four-bar geometry of the linkage services: the link-length array, the Grashof
// classification with its screen report, the toggle positions of a non-Grashof
// linkage, the intersection of two lines, and the cognates of a four-bar with the
// choice of one of them. Called by the four-bar analyser's input menu, its
// calculation and its solver, and by the dynamics analyser's input.
#pragma once
#include <string>

#include "platform/table.h"

namespace mech {

// Link-length array, indices 0..4: 0 coupler point distance, 1 L1 ground,
// 2 L2 crank, 3 L3 coupler, 4 L4 rocker.
using LinkLengths = platform::Table1<float>;

void store_link_lengths(float l2, float l3, float l4, float l1, float coupler_distance,
                        LinkLengths& lengths);

// Sorts the lengths, shows "Linkage is ... Grashof" and waits for a key, then
// refills the array in its own order. flag: "Y", "N" or "SC" (special case).
void classify_grashof(float l2, float l3, float l4, float l1, float coupler_distance,
                      LinkLengths& lengths, std::string& grashof_flag);

// The two crank angles (degrees) at which a non-Grashof linkage toggles, shown on
// the screen with a key wait.
void report_toggle_angles(const LinkLengths& lengths, float& toggle_angle1, float& toggle_angle2);

// Intersection of line P1P2 with line P3P4. flag 1 with a message for a vertical
// line (its slope is taken as 1E6) or parallel lines (point (0, 0)).
void intersect_lines(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                     float& xi, float& yi, float& flag, std::string& message);

// Cognate tables: rows 1..3 the cognates, columns 1..6 L1, L2, L3, L4, coupler
// point distance, coupler point angle (radians, at the crank end of the coupler
// from the coupler line). Row 0 and column 0 are not used.
using CognateTable = platform::Table2<float>;

// From row 1 of cognates (the design), rows 2 and 3: the two other linkages that
// trace the same coupler curve. In cognates the shorter pivoted link of each is
// its crank; angle_table holds the cognates in the order of the construction.
void compute_cognates(CognateTable& cognates, CognateTable& angle_table);

// Copies row k of the cognate table into the design's lengths and coupler point.
void select_cognate(const CognateTable& cognates, float k, float& l2, float& l3, float& l4,
                    float& l1, float& coupler_distance, float& coupler_angle);

}  // namespace mech
