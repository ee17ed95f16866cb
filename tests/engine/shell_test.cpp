// The hidden mode's code (a setting, 9172 by default), its password loop (five
// wrong characters empty the buffer, Esc leaves), and the examples deriving their
// stroke from the bore they carry whatever size the keyboard was given last.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/input.h"
#include "fresh_engine.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;

// The code is read from an environment variable, which belongs to the whole process and outlasts a
// test. TearDown removes it, so a code set by one test cannot open or close the loop in the next.
class HiddenModeCode : public ::testing::Test {
protected:
    void TearDown() override { unsetenv("MECH_ENGINE_SUPERUSER_CODE"); }
    // The keys are queued before the loop starts, because the loop reads them from the scripted
    // machine while it runs. True means that the code was accepted.
    bool password(const std::string& typed) {
        pc.type(typed);
        return engine::engine_hidden_mode_password();
    }
    ScriptedPc pc;
};

TEST_F(HiddenModeCode, DefaultCodeOpensAfterFiveWrongCharacters) {
    unsetenv("MECH_ENGINE_SUPERUSER_CODE");
    EXPECT_EQ(engine::hidden_mode_code(), "9172");
    // The characters 12345 fill the buffer and empty it, so 9172 is compared from a clean start.
    // No key may be left over: the ninth one opens the mode without Enter.
    EXPECT_TRUE(password("123459172"));
    EXPECT_FALSE(pc.keys_left());
}

TEST_F(HiddenModeCode, EscapeLeavesTheLoop) {
    EXPECT_FALSE(password("91\x1b"));
    EXPECT_TRUE(pc.screen().find("Enter SuperUser Password") != std::string::npos);
    EXPECT_TRUE(pc.screen().find("91") == std::string::npos);  // nothing echoed
}

TEST_F(HiddenModeCode, TheSettingReplacesTheCode) {
    setenv("MECH_ENGINE_SUPERUSER_CODE", "4321", 1);
    EXPECT_EQ(engine::hidden_mode_code(), "4321");
    // The default code no longer fits once a setting exists. Four wrong characters do not end the
    // loop, so the Esc is needed to come back with false.
    EXPECT_FALSE(password("9172\x1b"));
    EXPECT_TRUE(password("4321"));
    // An empty setting counts as no setting, so the default returns.
    setenv("MECH_ENGINE_SUPERUSER_CODE", "", 1);
    EXPECT_EQ(engine::hidden_mode_code(), "9172");
}

TEST(HiddenMode, OnlyTheExactName) {
    ScriptedPc pc;
    test::fresh_engine_program();
    em().user_name = "kwz";
    EXPECT_TRUE(engine::hidden_mode());
    em().user_name = "KWZ";
    EXPECT_FALSE(engine::hidden_mode());
}

TEST(Examples, DeriveFromTheirBoreAfterAStrokeWasTyped) {
    ScriptedPc pc;
    test::fresh_engine_program();
    engine::EngineDesign& d = em().design;
    d.size_choice = "s";
    // A stale stroke that the example must replace. With bore 2.5 the area is about 4.909, so the
    // stroke becomes 16.667 / 4.909, about 3.395, and the crank radius half of that.
    d.stroke = 9;
    engine::engine_load_example(7);
    engine::engine_derive_design_data();
    EXPECT_FLOAT_EQ(d.bore, 2.5f);
    const double area = 2.5 * 2.5 * 3.141592654 / 4;
    EXPECT_NEAR(d.stroke, 100.0 / 6 / area, 1e-5);
    EXPECT_NEAR(d.crank_radius, d.stroke / 2, 1e-6);
}

TEST(Examples, VeeAndOpposedBanks) {
    ScriptedPc pc;
    test::fresh_engine_program();
    engine::engine_load_example(13);
    const engine::CylinderTable& c = em().cylinder;
    EXPECT_EQ(c.bank_number(1), 1);
    EXPECT_EQ(c.bank_offset(1), -90);
    EXPECT_EQ(c.bank_number(2), 2);
    EXPECT_EQ(c.bank_offset(2), 90);
    engine::engine_load_example(8);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(c.bank_number(k), k <= 4 ? 1 : 2);
}

}  // namespace
