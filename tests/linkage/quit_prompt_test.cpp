// The linkage programs' quit prompt: which answers end the program, the restart
// note, and the colours it sets around the question by screen mode.
#include <gtest/gtest.h>

#include "common/shared.h"
#include "linkage/quit_prompt.h"
#include "platform/failure.h"
#include "support/scripted_pc.h"

using namespace mech;

TEST(QuitPrompt, OnlyYEndsTheProgramWithTheRestartNote) {
    struct Case {
        const char* answer;
        bool ends;
    } cases[] = {{"", false}, {"yes", false}, {"n", false}, {"y", true}, {"Y", true}};
    const std::string prompt =
        std::string(11, ' ') + "Hit <RETURN> to Continue - or < Y > to STOP ";
    for (const Case& c : cases) {
        ScriptedPc pc;
        pc.machine().text.locate(23, 1);  // where the menu's answer line left the cursor
        pc.type(std::string(c.answer) + "\n");
        bool ended = false;
        try {
            confirm_quit("QUADRIK", "C");
        } catch (const platform::EndProgram& e) {
            ended = true;
            EXPECT_EQ(e.status, 0);
        }
        EXPECT_EQ(ended, c.ends) << c.answer;
        if (c.ends) {
            EXPECT_EQ(pc.row(12), std::string(11, ' ') + "Type  QUADRIK to restart the program");
            EXPECT_EQ(pc.row(24), "");
        } else {
            // an empty line after the menu's answer row, then the question at column 12
            EXPECT_EQ(pc.row(23), "") << c.answer;
            std::string asked = prompt + c.answer;
            asked.erase(asked.find_last_not_of(' ') + 1);
            EXPECT_EQ(pc.row(24), asked) << c.answer;
        }
    }
}

TEST(QuitPrompt, ColoursByScreenMode) {
    // Sidebar 14 while asking, menu 4 after a "no" answer; mode "C" changes nothing.
    struct Case {
        const char* mode;
        int fg_while_asking, fg_after;
    } cases[] = {{"C", 3, 3}, {"E", 14, 4}, {"V", 14, 4}};
    for (const Case& c : cases) {
        ScriptedPc pc;
        ColourScheme saved = colours();
        colours().sidebar_colour = 14;
        colours().menu_colour = 4;
        colours().background_colour = 7;
        pc.machine().text.color(3, 1);
        int fg_asking = -1;
        pc.presenter().before_key = [&] { fg_asking = pc.machine().text.fg(); };
        pc.type("\n");
        confirm_quit("QUADRIK", c.mode);
        EXPECT_EQ(fg_asking, c.fg_while_asking) << c.mode;
        EXPECT_EQ(pc.machine().text.fg(), c.fg_after) << c.mode;
        EXPECT_EQ(pc.machine().text.bg(), c.fg_after == 3 ? 1 : 7) << c.mode;
        colours() = saved;
    }
}
