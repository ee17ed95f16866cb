// The five-bar program's start-up: after a failure while the configuration is
// read, whatever the recovery menu's answer, the program that reaches the main
// menu has every trap installed, the name and design number typed and the whole
// start-up design; the banner and the design number rules.
#include <gtest/gtest.h>

#include "support/scripted_pc.h"
#include "common/shared.h"
#include "linkage/linkage_trap.h"
#include "pentrik/design.h"
#include "pentrik/error_trap.h"
#include "pentrik/shell.h"
#include "support/scratch_folder.h"
#include "fresh_five_bar.h"

using pentrik::gm;

namespace {

const char* const config_lines[] = {"C", "M", "360", " 0 ", "Degrees"};

class FiveBarStartUp : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        gm() = pentrik::FiveBarModule{};
        mech::session() = mech::SharedSession{};
        for (platform::Trap* t : {&pentrik::main_trap(), &mech::linkage_trap(),
                                  &mech::comsub1_trap(), &mech::graphsub_trap()})
            t->remove();
    }
    // Runs the program until its keys end at the main menu.
    void run(const std::string& keys) {
        pc.type(keys);
        EXPECT_THROW(pentrik::five_bar_main_menu(), platform::InputEnded);
    }
    ScriptedPc pc;
};

TEST_F(FiveBarStartUp, AShortConfigurationFileAndReturnToMainMenuStillGiveACompleteStart) {
    std::string config;
    for (const char* line : config_lines) config += std::string(line) + "\r\n";
    write_file("PENTRIK.CON", config);
    run("k1\n\nBob\n0\n");
    EXPECT_NE(pc.transcript().find("Input past end of file"), std::string::npos);
    EXPECT_NE(pc.screen().find("CHOICE ?"), std::string::npos);
    for (platform::Trap* t : {&pentrik::main_trap(), &mech::linkage_trap(), &mech::comsub1_trap(),
                              &mech::graphsub_trap()})
        EXPECT_TRUE(t->installed());
    EXPECT_EQ(gm().identity.user_name, "Bob");
    EXPECT_EQ(gm().identity.design_number, 1);  // 0 becomes 1
    EXPECT_EQ(gm().design.l1, 6.4f);
    EXPECT_EQ(gm().design.gear_ratio, 3);
    EXPECT_EQ(gm().design.calculation_mode, 3);
    EXPECT_EQ(gm().five_bar_result_titles(8), "Mechanical Advantage");
    EXPECT_EQ(gm().file_name, "Pentrik");
    EXPECT_EQ(mech::shared_point_limit, 360);
}

TEST_F(FiveBarStartUp, TheBannerAndTheDesignNumberAsTyped) {
    write_file("PENTRIK.CON", "");
    std::string config;
    for (const char* line : config_lines) config += std::string(line) + "\r\n";
    for (int i = 2; i <= 16; ++i) config += "Label\r\n";
    config += " 0 \r\n 0 \r\n";
    write_file("PENTRIK.CON", config);
    run("k\nBob\n5\n");
    const std::string all = pc.transcript();
    EXPECT_NE(all.find("Calculates up to  360  points per interval"), std::string::npos);
    EXPECT_NE(all.find("Version 5.1"), std::string::npos);
    EXPECT_EQ(gm().identity.user_name, "Bob");  // the empty name was asked again
    EXPECT_EQ(gm().identity.design_number, 5);
}

}  // namespace
