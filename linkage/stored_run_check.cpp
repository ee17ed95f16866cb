// The check of the run settings of a linkage design file read whole (see
// stored_run_check.h) and the refusal that names the line at fault.
#include "linkage/stored_run_check.h"

#include "platform/numfmt.h"

namespace mech {

namespace {

bool is_calculation_mode(float mode) { return mode == 1 || mode == 2 || mode == 3; }
bool is_assembly_code(float code) { return code == 1 || code == 2; }

// The first fault of the settings as the line and its reason; line 0 when none.
StoredNumber first_fault(const StoredRunSettings& run, std::string& reason) {
    for (const StoredNumber& mode : run.calculation_modes) {
        if (is_calculation_mode(mode.value)) continue;
        reason = "the calculation mode is " + number_in_text(mode.value) + ", not 1, 2 or 3";
        return mode;
    }
    for (const StoredNumber& code : run.assembly_codes) {
        if (is_assembly_code(code.value)) continue;
        reason =
            "the assembly code is " + number_in_text(code.value) + ", not 1 (OPEN) or 2 (CROSSED)";
        return code;
    }
    const float mode = run.calculation_modes.empty() ? 0 : run.calculation_modes.back().value;
    if (mode == 3 && platform::text_to_number(run.range_step_text) == 0) {
        reason = "a crank-angle step of 0, which calculation mode 3 cannot run";
        return {0, run.range_step_line};
    }
    if (mode == 2 && !(run.time_step.value > 0)) {
        reason = "a time step of " + number_in_text(run.time_step.value) +
                 ", which calculation mode 2 cannot run";
        return run.time_step;
    }
    return {};
}

}  // namespace

bool stored_run_usable_or_refuse(const DesignFileReader& in, const StoredRunSettings& run,
                                 const std::string& path) {
    if (!numbers_finite_or_refuse(in, path)) return false;
    std::string reason;
    const StoredNumber fault = first_fault(run, reason);
    if (fault.line == 0) return true;
    refuse_design_file_line(path, fault.line, reason);
    return false;
}

}  // namespace mech
