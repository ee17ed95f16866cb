// For the crank-angle dialog of the linkage programs after a one-position run (or
// after reading a design file saved after one, whose step text is "0"): what ran
// before it, and so the step the dialog offers, the step of the last crank-angle
// range (an example's when no range was taken after it). Each program's test runs
// the cases with its own calls and checks the run that Enter throughout gives.
#pragma once
#include <string>

namespace test {

struct OfferedStepCase {
    const char* what;
    const char* range_step;  // the step of a crank-angle run before, or none
    bool time_run_after;  // then a time run, whose range texts hold the times
};

inline constexpr OfferedStepCase offered_step_cases[] = {
    {"after an example", nullptr, false},
    {"after a range by 7.5", "7.5", false},
    {"after a range by 2.5 and a time run", "2.5", true},
};

// The answers of a crank-angle run from 30 to 30 degrees by the given step (and
// omega2 kept), and of a time run of one step at time 0 (theta2 30, omega2 10,
// alpha2 0): one row each, at 30 degrees, which every example reaches.
inline std::string crank_range_answers(const char* step) {
    return std::string("30\n30\n") + step + "\n\n";
}
inline const char* const time_run_answers = "0\n0\n.1\n30\n10\n0\n";

// The step a case's dialog should offer, given the example's step text.
inline std::string step_to_offer(const OfferedStepCase& c, const std::string& example_step) {
    return c.range_step ? c.range_step : example_step;
}

// The default shown above the last step question of a transcript.
inline std::string step_offered(const std::string& transcript) {
    const std::string mark = "Accepts Value of  ";
    const size_t question = transcript.rfind("Delta Theta Step Size");
    const size_t at = question == std::string::npos ? question : transcript.rfind(mark, question);
    if (at == std::string::npos) return "(no step asked)";
    const size_t from = at + mark.size();
    return transcript.substr(from, transcript.find('\n', from) - from);
}

}  // namespace test
