// The ways a trap abandons an operation part-way, for the tests of what a file
// that was being written keeps: answer 1 (back to the main menu), answer 4 (end
// the program), failure 2, and the input of a headless run ending at the trap's
// question. Each ends as a program does: after answer 1 the main loop's next pass
// reopens the output channel on the screen; otherwise the run ends.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "common/output.h"
#include "platform/failure.h"
#include "support/scripted_pc.h"

struct Abandonment {
    const char* name;
    int failure;  // raised part-way through the operation
    const char* keys;  // the answer at the trap's question
    bool to_main_menu;
};

inline const Abandonment abandonments[] = {
    {"answer 1", 5, "1\n", true},
    {"answer 4", 5, "4\n", false},
    {"failure 2", 2, "", false},
    {"input ends", 5, "", false},
};

inline void PrintTo(const Abandonment& a, std::ostream* os) { *os << a.name; }

// The case's name as a test name ("answer_1").
inline std::string abandonment_name(const ::testing::TestParamInfo<Abandonment>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

// Runs the operation with the case's answer typed, expects it abandoned the case's
// way, and ends as the program would; then_keys answer what the main loop's next
// pass brings up.
inline void run_abandoned(ScriptedPc& pc, const Abandonment& a,
                          const std::function<void()>& operation,
                          const std::string& then_keys = "") {
    pc.type(a.keys + (a.to_main_menu ? then_keys : ""));
    bool to_main_menu = false;
    try {
        operation();
        ADD_FAILURE() << a.name << ": the operation was not abandoned";
    } catch (const platform::ReturnToMainMenu&) {
        to_main_menu = true;
    } catch (const platform::EndProgram&) {
    } catch (const platform::InputEnded&) {}
    EXPECT_EQ(to_main_menu, a.to_main_menu) << a.name;
    if (to_main_menu) {
        float destination = 0;
        mech::print_to_screen(destination);
    } else {
        pc.machine().shutdown();
    }
}
