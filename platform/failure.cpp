// Failure texts, raising failures and the floating-point checks behind every
// guarded statement. Used by the traps of all modules and by the platform itself.
#include "platform/failure.h"

#include <cfenv>
#include <cmath>
#include <map>

namespace platform {

std::string failure_text(int code) {
    static const std::map<int, std::string> texts = {
        {3, "Return without call"},
        {4, "Out of data"},
        {5, "Illegal Function Call"},
        {6, "Overflow"},
        {7, "Out of Memory"},
        {9, "Subscript out of range"},
        {11, "Division by Zero"},
        {14, "Out of String Space"},
        {16, "String Formula too Complex"},
        {19, "Failure handler did not resume"},
        {20, "Resume without failure"},
        {24, "Device Timeout"},
        {25, "Device Fault"},
        {27, "Out of Paper"},
        {39, "No branch of a choice matched"},
        {40, "Variable required"},
        {50, "Record field overflow"},
        {51, "Internal Error"},
        {52, "Bad File Name or Number"},
        {53, "File Not Found"},
        {54, "Bad File Mode"},
        {55, "File already open"},
        {56, "Record fields in use"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {59, "Bad Record Length"},
        {61, "Disk Full"},
        {62, "Input past end of file"},
        {63, "Bad record number"},
        {64, "Bad File Name"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {69, "Communication Buffer overflow"},
        {70, "Permission Denied"},
        {71, "Disk not ready"},
        {72, "Disk-Media error"},
        {73, "Advanced feature unavailable"},
        {74, "Rename across disks"},
        {75, "Path/File access error"},
        {76, "Path not found"},
    };
    auto it = texts.find(code);
    return it == texts.end() ? "Unknown error" : it->second;
}

void raise_failure(int code) { throw Failure{code}; }

namespace {
unsigned long statement_number = 0;
}  // namespace

unsigned long guarded_statement() { return statement_number; }
void begin_guarded_statement() { ++statement_number; }

namespace {
// The flags that are failures; inexact and underflow are none.
constexpr int trapped_flags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}  // namespace

// Clearing the flags costs many times what testing them does, and nearly always none
// is set: they are cleared only when a trapped one is.
void clear_arithmetic_flags() {
    if (std::fetestexcept(trapped_flags) != 0) std::feclearexcept(FE_ALL_EXCEPT);
}

void check_arithmetic() {
    int flags = std::fetestexcept(trapped_flags);
    if (flags == 0) return;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (flags & FE_DIVBYZERO) raise_failure(11);
    if (flags & FE_INVALID) raise_failure(5);
    raise_failure(6);
}

void check_finite(double value) {
    if (!std::isfinite(value)) raise_failure(6);
}

}  // namespace platform
