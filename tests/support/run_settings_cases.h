// For the design-file readers of the linkage programs: the edits of a design file
// whose run settings no run can use (a calculation mode other than 1, 2 or 3, an
// assembly code other than 1 or 2, calculation mode 3 with a crank-angle step of
// 0, mode 2 with a time step of 0 or below, a number beyond single precision),
// each with the line that the refusal names and its reason, and the edits that a
// reader takes as they are (a one-position design with its step "0", a time run
// with the crank-angle step "0"). The cases start from a file saved in
// calculation mode 3 with a crank-angle step other than 0, assembly code 1 and a
// time step above 0; each program's test gives the lines of its layout.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace test {

// Where a layout holds the run settings (lines from 1).
struct RunSettingLines {
    std::vector<int> calculation_modes;  // the design takes the last one
    std::vector<int> assembly_codes;
    int time_step = 0;
    int range_step = 0;
    int number = 0;  // a number line of the design, for the finite check
};

struct RunSettingCase {
    std::string what;
    std::vector<std::pair<int, std::string>> edits;  // line, its new text
    int refused_line = 0;  // 0: the file is read
    std::string reason;
};

inline std::vector<RunSettingCase> run_setting_cases(const RunSettingLines& l) {
    auto all_modes = [&](const char* mode) {
        std::vector<std::pair<int, std::string>> edits;
        for (int line : l.calculation_modes) edits.push_back({line, mode});
        return edits;
    };
    auto with = [](std::vector<std::pair<int, std::string>> edits, int line, const char* text) {
        edits.push_back({line, text});
        return edits;
    };
    const std::string mode_reason = ", not 1, 2 or 3";
    std::vector<RunSettingCase> cases;
    for (int line : l.calculation_modes)
        cases.push_back({"mode 9 in line " + std::to_string(line),
                         {{line, " 9 "}},
                         line,
                         "the calculation mode is 9" + mode_reason});
    const int taken = l.calculation_modes.back();
    cases.push_back({"mode 0", {{taken, " 0 "}}, taken, "the calculation mode is 0" + mode_reason});
    cases.push_back(
        {"mode 2.5", {{taken, " 2.5 "}}, taken, "the calculation mode is 2.5" + mode_reason});
    cases.push_back(
        {"mode -1", {{taken, "-1 "}}, taken, "the calculation mode is -1" + mode_reason});
    for (int line : l.assembly_codes) {
        cases.push_back({"assembly code 3 in line " + std::to_string(line),
                         {{line, " 3 "}},
                         line,
                         "the assembly code is 3, not 1 (OPEN) or 2 (CROSSED)"});
        cases.push_back({"assembly code 0 in line " + std::to_string(line),
                         {{line, " 0 "}},
                         line,
                         "the assembly code is 0, not 1 (OPEN) or 2 (CROSSED)"});
    }
    cases.push_back({"mode 3 by 0",
                     {{l.range_step, "0"}},
                     l.range_step,
                     "a crank-angle step of 0, which calculation mode 3 cannot run"});
    cases.push_back({"mode 3 by no number",
                     {{l.range_step, "none"}},
                     l.range_step,
                     "a crank-angle step of 0, which calculation mode 3 cannot run"});
    cases.push_back({"mode 2 in steps of 0", with(all_modes(" 2 "), l.time_step, " 0 "),
                     l.time_step, "a time step of 0, which calculation mode 2 cannot run"});
    cases.push_back({"mode 2 in steps of -.1", with(all_modes(" 2 "), l.time_step, "-.1 "),
                     l.time_step, "a time step of -.1, which calculation mode 2 cannot run"});
    cases.push_back({"a number beyond single precision",
                     {{l.number, " 1E+39 "}},
                     l.number,
                     "the number is not a finite number"});
    cases.push_back(
        {"a negative one", {{l.number, "-4D+40 "}}, l.number, "the number is not a finite number"});
    // taken as they are
    cases.push_back({"one position by 0", with(all_modes(" 1 "), l.range_step, "0"), 0, ""});
    cases.push_back({"time steps by 0 degrees", with(all_modes(" 2 "), l.range_step, "0"), 0, ""});
    cases.push_back({"a large number", {{l.number, " 3.402823E+38 "}}, 0, ""});
    for (int line : l.assembly_codes)
        cases.push_back(
            {"assembly code 2 in line " + std::to_string(line), {{line, " 2 "}}, 0, ""});
    return cases;
}

// The lines of a file (line 1 first) with the edits of a case.
inline std::vector<std::string> edited(std::vector<std::string> lines, const RunSettingCase& c) {
    for (const auto& [line, text] : c.edits) lines.at(size_t(line - 1)) = text;
    return lines;
}

// The two lines of the refusal of a file at path.
inline std::string refusal_of(const std::string& path) {
    return "    File " + path + " cannot be used - the design is unchanged";
}
inline std::string refusal_reason(const RunSettingCase& c) {
    return "    Line " + std::to_string(c.refused_line) + ": " + c.reason;
}

}  // namespace test
