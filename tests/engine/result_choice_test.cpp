// The result selection that PRINT and PLOT share: leaving the result menu gives the
// text colours back on a colour screen, whatever was chosen.
#include <gtest/gtest.h>

#include "engine/result_choice.h"
#include "fresh_engine.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;

TEST(ResultSelection, LeavingTheMenuRestoresTheTextColours) {
    ScriptedPc pc;
    test::fresh_engine_program();
    mech::ColourScheme& c = mech::colours();
    c.text_colour = 15, c.background_colour = 1, c.label_colour = 14;
    em().config.screen_mode = "E";
    for (const char* answer : {"\n", "0\n", "1\n"}) {
        SCOPED_TRACE(answer);
        pc.machine().text.color(3, 0);
        pc.type(answer);
        engine::engine_select_result();
        EXPECT_EQ(pc.machine().text.fg(), 15);
    }
}

}  // namespace
