// Polynomial segments: the condition editor, the reading of one end-condition
// answer (module CAMSUBS), the building and solving of the equations and the
// evaluation of the segment at every degree. Called by main item 3 and by the
// four-dwell example.
#pragma once
#include <string>

namespace lobriks {

void edit_polynomial_conditions();
void show_condition_prompt(float theta_shown);
// state 0: a value, 1: "none", 2: empty with nothing kept.
void parse_condition_entry(float& value, std::string& kept, const std::string& answer,
                           float& state);
void solve_polynomial_coefficients();
void evaluate_polynomial_segment();

}  // namespace lobriks
