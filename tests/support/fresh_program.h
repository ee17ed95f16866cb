// For every program's tests: the program's data as at start. Its module as built and a
// new shared session under the program's name, then the program's own start steps that
// the tests need (its traps, its start values, ...) in the order given. Each test folder
// names its program's steps once (fresh_four_bar.h, fresh_dynamics.h, ...).
#pragma once
#include "common/shared.h"

namespace test {

template <class Module, class... Steps>
void fresh_program(Module& module, const char* program_name, Steps&&... steps) {
    module = Module{};
    mech::session() = mech::SharedSession{};
    mech::session().program_name = program_name;
    (steps(), ...);
}

}  // namespace test
