// The trap family of the shared services: the report layouts, the recovery menu
// and its answers, retry and skip of guarded statements, failure 2, the
// abort-or-retry question and the checked open of design files.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <cstring>
#include <fstream>

#include "common/error_trap.h"
#include "common/shared.h"
#include "platform/console.h"
#include "platform/numfmt.h"
#include "support/scripted_pc.h"

using mech::session;
using platform::TrapAction;

namespace {

class TrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        session() = mech::SharedSession{};
        mech::colours() = mech::ColourScheme{};
        mech::install_error_trap();
        mech::install_graph_error_trap();
    }

    std::vector<std::string> rows() const { return pc.rows(); }

    // The figure line of the memory report: three numbers in 14-column zones.
    static std::string figure_line() {
        platform::MemoryFigures f = platform::memory_figures();
        auto zone = [](std::string s) {
            s.resize(14, ' ');
            return s;
        };
        std::string line = zone(platform::printed_number(float(f.array_space))) +
                           zone(platform::printed_number(float(f.stack_space))) +
                           platform::printed_number(float(f.text_space));
        line.erase(line.find_last_not_of(' ') + 1);
        return line;
    }
    static std::string free_line() {
        return platform::printed_number(float(platform::memory_figures().free_bytes)) +
               "bytes of free memory";
    }

    ScratchDir scratch_{"mech-trap"};
    const std::filesystem::path& dir_ = scratch_.path();
    ScriptedPc pc;
};

const char* const note =
    "Please note the error number and look it up in the table of error numbers";
const char* const menu1 = "  1 - Return to main menu and keep program running";
const char* const menu2 = "  2 - Resume where error occurred (ie. try again)";
const char* const menu3 = "  3 - Resume at next statement (ie. ignore and proceed)";
const char* const menu4 = "  4 - Bail out of this program (ie. give up)";
const char* const prompt = "  What would you like to do ? ";

// The COMSUB1 report: number line first, memory figures, an empty line before
// every prompt (the unknown answer 5 gets the prompt again).
TEST_F(TrapTest, Comsub1ReportAndRepeatedPrompt) {
    pc.type("5\n3\n");
    EXPECT_EQ(mech::run_trap(mech::comsub1_variant(), 11), TrapAction::Next);
    std::vector<std::string> expected = {"",
                                         "          Error #  11   Division by Zero",
                                         "",
                                         "               Trapped in module COMSUB1",
                                         "",
                                         free_line(),
                                         "",
                                         "Array Space   Stack Space   String Space",
                                         figure_line(),
                                         note,
                                         "",
                                         menu1,
                                         "",
                                         menu2,
                                         "",
                                         menu3,
                                         "",
                                         menu4,
                                         "",
                                         std::string(prompt) + "5",
                                         "",
                                         std::string(prompt) + "3"};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(session().last_error_code, 11);
}

// The GRAPHSUB report: no memory figures, the number again on its own line, two
// empty lines before the first prompt and none before a repeated one.
TEST_F(TrapTest, GraphsubReportAndPromptSpacing) {
    pc.type("\n2\n");
    EXPECT_EQ(mech::run_trap(mech::graphsub_variant(), 5), TrapAction::Retry);
    std::vector<std::string> expected = {"",
                                         "          Error #  5   Illegal Function Call",
                                         "",
                                         "               Trapped in module GRAPHSUB",
                                         "",
                                         "",
                                         "Error #  5",
                                         "",
                                         note,
                                         "",
                                         menu1,
                                         "",
                                         menu2,
                                         "",
                                         menu3,
                                         "",
                                         menu4,
                                         "",
                                         "",
                                         "  What would you like to do ?",
                                         std::string(prompt) + "2"};
    EXPECT_EQ(rows(), expected);
}

// The two shared-services traps on the four disk failures: message, key, flag and
// whether the failing statement is tried again.
TEST_F(TrapTest, DiskFailuresOfTheSharedTraps) {
    struct Case {
        bool graph;
        int code;
        std::string message;
        TrapAction action;
        float flag;
    };
    const Case cases[] = {
        {false, 53, "There are no files that I can read on disk B:\\DES\\", TrapAction::Next, 1},
        {false, 64, "There are no files that I can read on disk B:\\DES\\", TrapAction::Next, 1},
        {false, 61, " The Disk in drive B: is full - substitute another", TrapAction::Retry, 1},
        {false, 57, "Device I/O error- bad drive or disk - try another drive", TrapAction::Next, 1},
        {false, 71, "Disk not Ready - is drive empty or door open?", TrapAction::Next, 1},
        {true, 53, "There are no files with the extension IP4 on disk B:", TrapAction::Next, 0},
        {true, 64, "There are no files with the extension IP4 on disk B:", TrapAction::Next, 0},
        {true, 61, " The Disk in drive B: is full - substitute another", TrapAction::Next, 0},
        {true, 57, "Device I/O error- bad drive or disk - try another drive", TrapAction::Next, 0},
        {true, 71, "Disk not Ready - is drive empty or door open?", TrapAction::Next, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.graph ? "GRAPHSUB " : "COMSUB1 ") + std::to_string(c.code));
        session().drive_name = "B:";
        session().subdirectory_name = "\\DES\\";
        session().file_extension = "IP4";
        session().disk_error_flag = 1;  // cleared on entry, raised again by COMSUB1 only
        pc.type("x");
        const auto& v = c.graph ? mech::graphsub_variant() : mech::comsub1_variant();
        EXPECT_EQ(mech::run_trap(v, c.code), c.action);
        EXPECT_EQ(session().disk_error_flag, c.flag);
        EXPECT_EQ(session().last_error_code, c.code);
        std::vector<std::string> r = rows();
        ASSERT_EQ(r.size(), 8u);
        EXPECT_EQ(r[3], c.graph ? "               Trapped in module GRAPHSUB"
                                : "               Trapped in module COMSUB1");
        EXPECT_EQ(r[5], c.message);
        EXPECT_EQ(r[7], "                    Press Any Key to Continue");
        EXPECT_FALSE(pc.keys_left());
    }
}

// A guarded statement under the traps: 2 tries it again, 3 goes on after it and a
// guarded assignment then keeps the old value; a full disk is retried by COMSUB1
// each time the message has been answered.
TEST_F(TrapTest, RetryAndSkipOfGuardedStatements) {
    int runs = 0;
    pc.type("2\n");
    mech::graphsub_trap().run([&] {
        if (++runs == 1) platform::raise_failure(11);
    });
    EXPECT_EQ(runs, 2);

    float kept = 4;
    pc.type("3\n");
    mech::comsub1_trap().assign(kept, [] { return 1.0 / 0.0; });
    EXPECT_EQ(kept, 4);

    runs = 0;
    pc.presenter().screens.clear();
    pc.type("xx");
    mech::comsub1_trap().run([&] {
        if (++runs <= 2) platform::raise_failure(61);
    });
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(pc.presenter().screens.size(), 2u);

    runs = 0;
    pc.type("x");
    mech::graphsub_trap().run([&] {
        ++runs;
        platform::raise_failure(61);
    });
    EXPECT_EQ(runs, 1);
}

// Answer 1 abandons everything up to the main loop, from any depth of calls and
// guarded statements; the rest of the outer statement does not run.
TEST_F(TrapTest, AnswerOneReturnsToTheMainMenuFromAnyDepth) {
    bool rest_ran = false;
    pc.type("1\n");
    platform::Trap outer([](int code) { return mech::run_trap(mech::comsub1_variant(), code); });
    EXPECT_THROW(outer.run([&] {
        mech::graphsub_trap().run([] { platform::raise_failure(9); });
        rest_ran = true;
    }),
                 platform::ReturnToMainMenu);
    EXPECT_FALSE(rest_ran);
}

// Answer 4 and failure 2 end the program in order: the trap removed, the text
// screen back, the key row on, all files closed. A printout in progress that
// cannot be delivered (its printer file is in a missing folder) is given up on
// the way: the end is the same, and the machine notes the printout as lost.
TEST_F(TrapTest, BailOutAndFailureTwoEndTheProgram) {
    setenv("MECH_PRINTER", (dir_ / "no-such-folder" / "printout.txt").c_str(), 1);
    struct Case {
        const char* keys;
        int code;
        bool graph;
        int status;
    };
    const Case cases[] = {
        {"4\n", 11, false, 0}, {"4\n", 11, true, 0}, {"", 2, false, 1}, {"", 2, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + (c.graph ? " GRAPHSUB" : " COMSUB1"));
        mech::install_error_trap();
        mech::install_graph_error_trap();
        platform::Trap& trap = c.graph ? mech::graphsub_trap() : mech::comsub1_trap();
        pc.machine().text.set_key_row(false);
        pc.machine().channels.open(2, "OPEN.TXT", platform::OpenMode::Output);
        pc.machine().channels.open(1, "LPT1:", platform::OpenMode::Output);
        pc.machine().channels[1].write_line("half a table");
        pc.machine().gfx.screen('E');
        pc.type(c.keys);
        try {
            trap.run([&] { platform::raise_failure(c.code); });
            ADD_FAILURE() << "the program went on";
        } catch (const platform::EndProgram& e) {
            EXPECT_EQ(e.status, c.status);
        } catch (const platform::Failure& f) {
            ADD_FAILURE() << "failure " << f.code << " on the way out";
        }
        EXPECT_FALSE(trap.installed());
        EXPECT_FALSE(pc.machine().gfx.shown());
        EXPECT_TRUE(pc.machine().text.key_row());
        EXPECT_FALSE(pc.machine().channels.is_open(2));
        EXPECT_FALSE(pc.machine().channels.is_open(1));
        EXPECT_FALSE(pc.machine().printer.busy());
        EXPECT_EQ(pc.machine().channels.undelivered_printout(), 57);
    }
    unsetenv("MECH_PRINTER");
}

// A failure while a graphics screen is shown is reported on the text screen.
TEST_F(TrapTest, FailureInAPlotIsReportedOnTheTextScreen) {
    pc.machine().gfx.screen('V');
    pc.type("3\n");
    mech::graphsub_trap().run([] { platform::raise_failure(6); });
    EXPECT_FALSE(pc.machine().gfx.shown());
    EXPECT_EQ(pc.row(2), "          Error #  6   Overflow");
}

TEST_F(TrapTest, FailureTexts) {
    EXPECT_EQ(mech::error_message_text(11), "Division by Zero");
    EXPECT_EQ(mech::error_message_text(76), "Path not found");
    EXPECT_EQ(mech::error_message_text(1000), "Unknown error");
    for (int code : {3, 4, 19, 20, 39, 50, 56})
        EXPECT_NE(mech::error_message_text(code), "Unknown error");
}

// The abort-or-retry question after an open.
TEST_F(TrapTest, DiskErrorChoice) {
    struct Case {
        float code, flag;
        const char* keys;
        float choice, code_after;
        std::string shown;  // a line expected on the screen, "" for an empty screen
    };
    const Case cases[] = {
        {53, 1, "", 1, 1, ""},
        {64, 0, "", 1, 1, ""},
        {0, 0, "", 2, 0, ""},
        {71, 1, "2\nx", 2, 71, "  Check disk drive before proceeding"},
        {57, 1, "7\nx1\n", 1, 57, "                                        Improper Response"},
        {61, 1, "1\n", 1, 61, "           2 - Retry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        pc::cls();
        float code = c.code, flag = c.flag, choice = 0;
        pc.type(c.keys);
        mech::disk_error_choice(code, flag, choice);
        EXPECT_EQ(choice, c.choice);
        EXPECT_EQ(code, c.code_after);
        EXPECT_EQ(flag, 0);
        EXPECT_FALSE(pc.keys_left());
        if (c.shown.empty()) {
            EXPECT_TRUE(rows().empty());
        } else {
            EXPECT_NE(pc.transcript().find(c.shown + "\n"), std::string::npos) << pc.transcript();
        }
    }
}

// The layout of the abort-or-retry question, with a refused answer and a retry.
TEST_F(TrapTest, DiskErrorChoiceLayout) {
    float code = 71, flag = 1, choice = 0;
    pc.type("3\nx2\nx");
    mech::disk_error_choice(code, flag, choice);
    std::vector<std::string> expected = {
        "",
        "           1 - Abort",
        "",
        "           2 - Retry",
        "",
        "? 3",
        "                                        Improper Response",
        "",
        "? 2",
        "",
        "  Check disk drive before proceeding",
        "",
        "                    Press Any Key to Continue"};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(choice, 2);
}

// An open checked by disk_error_choice is not spoilt by an earlier failure: the
// code and the flag are cleared right before the open.
TEST_F(TrapTest, CheckedOpenAfterAnEarlierFileNotFound) {
    std::ofstream("THERE.IP4") << "x\r\n";
    session().last_error_code = 53;
    session().disk_error_flag = 1;
    EXPECT_TRUE(
        mech::open_checked_file(mech::comsub1_trap(), 2, "THERE.IP4", platform::OpenMode::Input));
    EXPECT_TRUE(pc.machine().channels.is_open(2));
    EXPECT_TRUE(rows().empty());
}

// A missing file: the trap's message, then abort without a question, and the flag
// is down again so that the next dialog is not blocked.
TEST_F(TrapTest, CheckedOpenOfAMissingFileAborts) {
    pc.type("x");
    EXPECT_FALSE(
        mech::open_checked_file(mech::comsub1_trap(), 2, "MISSING.IP4", platform::OpenMode::Input));
    EXPECT_EQ(pc.row(6), "There are no files that I can read on disk C:");
    EXPECT_EQ(session().disk_error_flag, 0);
    EXPECT_FALSE(pc.machine().channels.is_open(2));
    EXPECT_FALSE(pc.keys_left());
}

// Drive not ready (a socket stands where the file should be): answer 2 opens the
// file again once the user has seen to the drive.
TEST_F(TrapTest, CheckedOpenRetriesAfterDriveNotReady) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string path = (dir_ / "OUT.IP4").string();
    ASSERT_LT(path.size(), sizeof(addr.sun_path));
    std::strcpy(addr.sun_path, path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

    pc.type("x2\nx");
    // The last key ("Check disk drive before proceeding") is where the drive is fixed.
    pc.presenter().before_key = [&] {
        if (pc.presenter().keys.size() == 1) std::filesystem::remove(path);
    };
    EXPECT_TRUE(
        mech::open_checked_file(mech::comsub1_trap(), 1, "OUT.IP4", platform::OpenMode::Output));
    ::close(fd);
    EXPECT_TRUE(pc.machine().channels.is_open(1));
    EXPECT_NE(pc.transcript().find("Disk not Ready - is drive empty or door open?"),
              std::string::npos);
    EXPECT_NE(pc.transcript().find("  Check disk drive before proceeding"), std::string::npos);
    EXPECT_EQ(session().disk_error_flag, 0);
}

// Answer 1 to the abort-or-retry question after a disk failure gives up.
TEST_F(TrapTest, CheckedOpenAbortAfterDriveNotReady) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string path = (dir_ / "OUT.IP4").string();
    std::strcpy(addr.sun_path, path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    pc.type("x1\n");
    EXPECT_FALSE(
        mech::open_checked_file(mech::comsub1_trap(), 1, "OUT.IP4", platform::OpenMode::Output));
    ::close(fd);
    EXPECT_FALSE(pc.machine().channels.is_open(1));
    EXPECT_FALSE(pc.keys_left());
}

}  // namespace
