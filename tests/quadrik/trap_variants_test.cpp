// The trap variants of the four-bar analyser's modules side by side: the main
// module (QUADRIK), the linkage services (LINKSUBS) and the two shared-services
// traps, on the disk failures and on a failure that gets the recovery menu.
#include <gtest/gtest.h>

#include "common/error_trap.h"
#include "common/shared.h"
#include "linkage/linkage_trap.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"
#include "support/scripted_pc.h"

using mech::session;
using platform::TrapAction;

namespace {

// Both recovery-menu reports expect this text, at r[10] for the main module and r[8] for the
// linkage services.
const char* const note = "Please note the error number and look it up in the table of error numbers";

// get holds the accessor itself, so a variant is fetched when a test calls it and not while the
// static table is being built.
struct Variant {
    const char* name;
    const mech::TrapVariant& (*get)();
    // The leading blanks count: the screen rows lose only their trailing blanks before the
    // comparison.
    const char* module_line;
};

const Variant variants[] = {
    {"COMSUB1", mech::comsub1_variant, "               Trapped in module COMSUB1"},
    {"GRAPHSUB", mech::graphsub_variant, "               Trapped in module GRAPHSUB"},
    {"LINKSUBS", mech::linkage_variant, "               Trapped in module LINKSUBS"},
    {"QUADRIK", quadrik::four_bar_trap_variant, "  Error encountered in main module QUADRIK"},
};

// Compares contents, not pointers, since name is a std::string. An unknown name throws, so a
// mistyped case fails its test instead of being passed over.
const Variant& variant(const std::string& name) {
    for (const Variant& v : variants)
        if (name == v.name) return v;
    throw std::logic_error("no variant " + name);
}

class TrapVariants : public ::testing::Test {
protected:
    // The session is replaced first, because that would wipe the fields set after it. These values
    // reappear in the expected messages: "Testlink", "IP4", "A:" and "\WORK\" give "Testlink.IP4
    // on disk A:\WORK\".
    void SetUp() override {
        session() = mech::SharedSession{};
        session().drive_name = "A:";
        session().subdirectory_name = "\\WORK\\";
        session().file_extension = "IP4";
        quadrik::fb().file_name = "Testlink";
        mech::install_error_trap();
        mech::install_graph_error_trap();
        mech::install_linkage_error_trap();
        quadrik::install_four_bar_error_trap();
    }
    std::vector<std::string> rows() const { return pc.rows(); }
    // Built before SetUp runs, so its machine is already the running one when the traps are
    // installed, and each test starts with a new screen and an empty key script.
    ScriptedPc pc;
};

TEST_F(TrapVariants, DiskFailures) {
    const std::string files_with_ext = "There are no files with the extension IP4 on disk A:";
    const std::string full = " The Disk in drive A: is full - substitute another";
    const std::string io = "Device I/O error- bad drive or disk - try another drive";
    const std::string ready = "Disk not Ready - is drive empty or door open?";
    struct Case {
        const char* variant;
        int code;
        std::string message;
        TrapAction action;
        // The disk_error_flag expected afterwards. It is 1 beforehand, so 0 means that the variant
        // cleared it.
        float flag;
    };
    const Case cases[] = {
        {"QUADRIK", 53, "There are no files with the name Testlink.IP4 on disk A:\\WORK\\", TrapAction::Next, 1},
        {"QUADRIK", 64, "There are no files with the name Testlink.IP4 on disk A:\\WORK\\", TrapAction::Next, 1},
        {"QUADRIK", 61, full, TrapAction::Next, 1},
        {"QUADRIK", 57, io, TrapAction::Next, 1},
        {"QUADRIK", 71, ready, TrapAction::Next, 1},
        {"LINKSUBS", 53, files_with_ext, TrapAction::Next, 0},
        {"LINKSUBS", 64, files_with_ext, TrapAction::Next, 0},
        {"LINKSUBS", 61, full, TrapAction::Next, 0},
        {"LINKSUBS", 57, io, TrapAction::Next, 0},
        {"LINKSUBS", 71, ready, TrapAction::Next, 0},
        {"COMSUB1", 53, "There are no files that I can read on disk A:\\WORK\\", TrapAction::Next, 1},
        {"COMSUB1", 61, full, TrapAction::Retry, 1},
        {"GRAPHSUB", 53, files_with_ext, TrapAction::Next, 0},
        {"GRAPHSUB", 61, full, TrapAction::Next, 0},
    };
    // The cases share one screen, and the whole of it is compared, so rows left over from the case
    // before would fail the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.code));
        const Variant& v = variant(c.variant);
        // Set again for each case: LINKSUBS 71 leaves 0, while COMSUB1 53 after it expects 1.
        session().disk_error_flag = 1;
        // One key answers "Press Any Key"; the keys_left check below shows that the trap took it.
        pc.type("x");
        EXPECT_EQ(mech::run_trap(v.get(), c.code), c.action);
        EXPECT_EQ(session().disk_error_flag, c.flag);
        EXPECT_EQ(session().last_error_code, c.code);
        EXPECT_FALSE(pc.keys_left());
        std::vector<std::string> r = rows();
        // The main module shows no number line for a disk failure.
        std::vector<std::string> expected;
        if (std::string(c.variant) == "QUADRIK") {
            expected = {"", v.module_line, "", c.message, "", "                    Press Any Key to Continue"};
        } else {
            // The error's wording comes from the same table the program uses, so this checks the
            // layout of the line and not the text of the table.
            std::string number = "          Error #  " + std::to_string(c.code) + "   " +
                                 mech::error_message_text(c.code);
            expected = {"", number, "", v.module_line, "", c.message, "",
                        "                    Press Any Key to Continue"};
        }
        EXPECT_EQ(r, expected);
    }
}

// The main module's report of a failure that gets the recovery menu.
TEST_F(TrapVariants, MainModuleReport) {
    // Answer 3 goes on after the failed assignment, which leaves angle at its old value, 7.
    pc.type("3\n");
    EXPECT_EQ(quadrik::main_trap().installed(), true);
    float angle = 7;
    // With IEEE floats this division throws nothing and gives infinity; reporting it as error 11
    // is up to the trap.
    quadrik::main_trap().assign(angle, [] { return 1.0f / 0.0f; });
    EXPECT_EQ(angle, 7);
    std::vector<std::string> r = rows();
    // An ASSERT, since the indexes below would otherwise run past the end of a shorter screen.
    // r[0] is screen row 1.
    ASSERT_EQ(r.size(), 21u);
    EXPECT_EQ(r[1], "  Error encountered in main module QUADRIK");
    EXPECT_EQ(r[3], "          Error #  11   Division by Zero");
    EXPECT_EQ(r[5], " 61440 bytes of free memory");
    EXPECT_EQ(r[7], "Array Space   Stack Space   String Space");
    EXPECT_EQ(r[9], "");
    EXPECT_EQ(r[10], note);
    EXPECT_EQ(r[12], "  1 - Return to main menu and keep program running");
    EXPECT_EQ(r[18], "  4 - Bail out of this program (ie. give up)");
    EXPECT_EQ(r[19], "");
    EXPECT_EQ(r[20], "  What would you like to do ? 3");
}

// The linkage report: the GRAPHSUB form with its own module line.
TEST_F(TrapVariants, LinkageReport) {
    // Three answers: 7 is not on the menu and an empty one chooses nothing, so each brings the
    // question again (r[19] to r[21]); 2 then runs the operation once more.
    pc.type("7\n\n2\n");
    int runs = 0;
    mech::linkage_trap().run([&] {
        // Fails on the first run only. A second failure would bring up the menu again with no keys
        // left to answer it.
        if (++runs == 1) platform::raise_failure(9);
    });
    EXPECT_EQ(runs, 2);
    std::vector<std::string> r = rows();
    ASSERT_EQ(r.size(), 22u);
    EXPECT_EQ(r[1], "          Error #  9   Subscript out of range");
    EXPECT_EQ(r[3], "               Trapped in module LINKSUBS");
    EXPECT_EQ(r[6], "Error #  9");
    EXPECT_EQ(r[8], note);
    EXPECT_EQ(r[16], "  4 - Bail out of this program (ie. give up)");
    EXPECT_EQ(r[17], "");
    EXPECT_EQ(r[18], "");
    EXPECT_EQ(r[19], "  What would you like to do ? 7");
    EXPECT_EQ(r[20], "  What would you like to do ?");
    EXPECT_EQ(r[21], "  What would you like to do ? 2");
}

// Answer 4 in each variant ends the program through its own bail-out; the main
// module's end restores the colours of its own screen mode, the linkage one
// leaves them.
TEST_F(TrapVariants, BailOutOfEachModule) {
    struct Case {
        platform::Trap& (*trap)();
        // 14 is the text colour set below; 3 is the colour each case starts with, so it shows that
        // nothing was restored.
        int fg_after;
    };
    mech::colours().text_colour = 14;
    mech::colours().background_colour = 1;
    quadrik::fb().config.screen_mode = "E";
    const Case cases[] = {{quadrik::main_trap, 14}, {mech::linkage_trap, 3}};
    for (const Case& c : cases) {
        // Colour and key row are set anew for each case, because the main module's bail-out leaves
        // 14 and a key row that is on, which would hide what the linkage one does.
        pc.machine().text.color(3, 0);
        pc.machine().text.set_key_row(false);
        pc.type("4\n");
        // The bail-out ends the program by throwing EndProgram, which lets the test go on and look
        // at the state left behind.
        EXPECT_THROW(c.trap().run([] { platform::raise_failure(5); }), platform::EndProgram);
        EXPECT_FALSE(c.trap().installed());
        EXPECT_TRUE(pc.machine().text.key_row());
        EXPECT_EQ(pc.machine().text.fg(), c.fg_after);
    }
}

}  // namespace
