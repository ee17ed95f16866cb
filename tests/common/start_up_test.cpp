// The start-up runner of the program shells: after a trap's "return to main menu"
// the dialogs still to come are left out and the steps every menu pass relies on
// still run; the main menu's passes after an abandoned item.
#include <gtest/gtest.h>

#include <string>

#include "common/start_up.h"
#include "platform/failure.h"

namespace {

using mech::StartUpStep;

struct Case {
    const char* name;
    int abandoning_part;  // the part that throws ReturnToMainMenu (-1 none)
    const char* parts_run;  // the parts that run, by their letters
    bool completed;
};

TEST(StartUp, AbandonedStartUpLeavesOutDialogsOnly) {
    const Case cases[] = {
        {"nothing abandoned", -1, "abcde", true},
        {"a dialog abandoned", 1, "abce", false},  // the later dialog d is left out
        {"a step that must run abandoned", 2, "abce", false},  // e still runs
        {"last dialog abandoned", 3, "abcde", false},
    };
    for (const Case& c : cases) {
        std::string ran;
        auto part = [&](char letter, int index) {
            return [&ran, letter, index, &c] {
                ran += letter;
                if (index == c.abandoning_part) throw platform::ReturnToMainMenu{};
            };
        };
        bool completed = mech::run_start_up({{StartUpStep::Always, part('a', 0)},
                                             {StartUpStep::Dialog, part('b', 1)},
                                             {StartUpStep::Always, part('c', 2)},
                                             {StartUpStep::Dialog, part('d', 3)},
                                             {StartUpStep::Always, part('e', 4)}});
        EXPECT_EQ(ran, c.parts_run) << c.name;
        EXPECT_EQ(completed, c.completed) << c.name;
    }
}

int passes = 0;

// Abandons its first item, goes through the second and ends the program in the third.
void menu_pass() {
    ++passes;
    if (passes == 1) throw platform::ReturnToMainMenu{};
    if (passes == 3) throw platform::EndProgram{4};
}

TEST(MainMenuPasses, AnAbandonedItemStartsTheNextPassUntilTheProgramEnds) {
    platform::Trap trap;
    passes = 0;
    try {
        mech::run_main_menu_passes(trap, menu_pass);
    } catch (const platform::EndProgram& end) {
        EXPECT_EQ(end.status, 4);
    }
    EXPECT_EQ(passes, 3);
}

}  // namespace
