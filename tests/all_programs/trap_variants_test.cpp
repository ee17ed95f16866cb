// The trap variants of every program's modules side by side: the four-bar
// analyser's as it installs them (QUADRIK, the linkage services' LINKSUBS and the
// shared services' COMSUB1 and GRAPHSUB), and those of the five other programs'
// modules (TORVALEX, PENTRIK, HEXRIK, ENGINE, LOBRIKS, Zarksub2, ENGISUBS, CAMSUBS,
// PORTSUBS): each on the disk failures (message, flag, retried or not), on a
// failure that gets the recovery menu (the whole report, the menu words, the
// prompt spacing) and on the answers that end the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/error_trap.h"
#include "common/shared.h"
#include "common/trap_variants.h"
#include "linkage/linkage_trap.h"
#include "platform/numfmt.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"
#include "support/scripted_pc.h"
#include "engine/error_trap.h"
#include "hexrik/error_trap.h"
#include "lobriks/error_trap.h"
#include "pentrik/error_trap.h"
#include "torvalex/error_trap.h"

using mech::session;
using platform::TrapAction;

namespace {

// Feeds failure codes to every trap variant, with the answers queued beforehand on a scripted
// console, and compares the returned action, the session's flags and the rows on the screen with
// expected ones. Two tables hold a builder for each variant and the module line it must print.
// Some tests call run_trap on a freshly built variant, which needs no installation. Others raise
// the failure inside Trap::run and need the variant installed first, as an earlier ending may have
// removed the trap. Session, colours and the four-bar data are global, so the fixture sets them
// again before each test.
const std::string note =
    "Please note the error number and look it up in the table of error numbers";
const std::string key_line = "                    Press Any Key to Continue";

// One trap serves all variants of the first table: the main modules get it through hooks().trap,
// the others as a builder argument. Installing the next variant therefore takes over from the one
// before.
platform::Trap module_trap;
// Set by the end_program hook alone. Both ways of ending throw EndProgram, so this flag is what
// tells a main module's end routine from another module's own bail-out.
bool program_ended = false;

// Stands in for what a program hands its main module's trap. The name Design1 reappears in the
// expected disk messages, so the two have to change together.
mech::MainModuleHooks hooks() {
    mech::MainModuleHooks h;
    h.trap = &module_trap;
    h.file_name = [] { return "Design1"; };
    h.screen_mode = [] { return "E"; };
    // Throwing after noting the call unwinds out of the trap as a real end would, without stopping
    // the test process. Status 0 differs from the 1 expected after failure 2.
    h.end_program = [] {
        program_ended = true;
        throw platform::EndProgram{0};
    };
    return h;
}

// One table row: how to get a variant and the exact module line of its report, leading blanks
// included, since rows are compared character by character.
struct Variant {
    const char* name;
    // A plain function pointer, so the builders can't capture anything and reach the trap through
    // the file's globals. Each call builds the variant anew.
    mech::TrapVariant (*build)();
    std::string module_line;
    bool main;  // a main module (hooks) or another module (its own bail-out)
};

// The five other programs' modules, built with the hooks above.
const Variant program_variants[] = {
    {"TORVALEX", [] { return mech::dynamics_main_trap_variant(hooks()); },
     "  Error encountered in Main Module TORVALEX", true},
    {"PENTRIK", [] { return mech::five_bar_main_trap_variant(hooks()); },
     "    Error encountered in main module PENTRIK", true},
    {"HEXRIK", [] { return mech::six_bar_main_trap_variant(hooks()); },
     "  Error encountered in main module HEXRIK", true},
    {"ENGINE", [] { return mech::engine_main_trap_variant(hooks()); },
     "   Error encountered in main module ENGINE", true},
    {"LOBRIKS", [] { return mech::cam_main_trap_variant(hooks()); },
     "   Error encountered in main module LOBRIKS", true},
    {"Zarksub2", [] { return mech::dynamics_solver_trap_variant(&module_trap); },
     "               Trapped in module Zarksub2", false},
    {"ENGISUBS", [] { return mech::engine_sub_trap_variant(&module_trap); },
     "              Trapped in module ENGISUBS", false},
    {"CAMSUBS", [] { return mech::camsubs_trap_variant(&module_trap); },
     "             Trapped in module CAMSUBS", false},
    {"PORTSUBS", [] { return mech::portsubs_trap_variant(&module_trap); },
     "             Trapped in module PORTSUBS", false},
};

// The four-bar analyser's modules, as it installs them.
const Variant four_bar_variants[] = {
    {"COMSUB1", [] { return mech::comsub1_variant(); }, "               Trapped in module COMSUB1",
     false},
    {"GRAPHSUB", [] { return mech::graphsub_variant(); },
     "               Trapped in module GRAPHSUB", false},
    {"LINKSUBS", [] { return mech::linkage_variant(); },
     "               Trapped in module LINKSUBS", false},
    {"QUADRIK", [] { return quadrik::four_bar_trap_variant(); },
     "  Error encountered in main module QUADRIK", true},
};

// Looks through both tables, comparing the text of the names. The reference stays valid because
// the tables live as long as the program.
const Variant& variant(const std::string& name) {
    for (const Variant& v : program_variants)
        if (name == v.name) return v;
    for (const Variant& v : four_bar_variants)
        if (name == v.name) return v;
    // A mistyped name in a case table stops the test here instead of checking some other variant.
    throw std::logic_error("no variant " + name);
}

// Texts placed from a column, each further one at the next 14-column zone.
std::string zoned(int column, const std::vector<std::string>& items) {
    // Columns count from 1, so column 10 means 9 blanks before the first text.
    std::string line(size_t(column - 1), ' ');
    for (size_t i = 0; i < items.size(); ++i) {
        // Moves on to the next multiple of 14. From column 10, "Array Space" ends at length 20; 20
        // / 14 + 1 is 2, so the line grows to 28 and the next text starts in column 29. A line
        // already at a multiple of 14 still moves a whole zone further.
        if (i > 0) line.resize((line.size() / 14 + 1) * 14, ' ');
        line += items[i];
    }
    // Drops trailing blanks, such as the one a printed number ends with, to match the rows of the
    // screen. For a line of blanks alone the search gives npos, npos + 1 is 0, and the line
    // becomes empty.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The text keeps the blank in the sign's place and the one after the number, which is why callers
// join it to "bytes" without a space. Whole numbers pass through float exactly up to 16777216.
std::string printed(long n) { return platform::printed_number(float(n)); }

class TrapVariants : public ::testing::Test {
protected:
    // Puts back all global state the traps read or change. Drive, subdirectory and extension are
    // the pieces from which the expected disk messages are made.
    void SetUp() override {
        session() = mech::SharedSession{};
        session().drive_name = "A:";
        session().subdirectory_name = "\\WORK\\";
        session().file_extension = "IP6";
        session().shared_screen_mode = "V";
        mech::colours() = mech::ColourScheme{};
        // The foreground that the colour tests look for after a trap has restored the colours;
        // they set 3 beforehand to tell the two apart.
        mech::colours().text_colour = 14;
        mech::colours().background_colour = 1;
        program_ended = false;
        // The four-bar variant takes its file name from here and not from hooks(). The same name
        // lets QUADRIK share the message text of the other main modules.
        quadrik::fb().file_name = "Design1";
        // The bail-out test leaves the main and linkage traps removed, so all four are installed
        // again and the tests can run in any order.
        mech::install_error_trap();
        mech::install_graph_error_trap();
        mech::install_linkage_error_trap();
        quadrik::install_four_bar_error_trap();
    }
    std::vector<std::string> rows() const { return pc.rows(); }
    ScriptedPc pc;
};

// The disk failures: each variant's message, whether the failing statement is
// tried again and whether disk_error_flag is raised.
TEST_F(TrapVariants, DiskFailures) {
    // A missing file has three wordings: the main modules give the full name with drive and
    // subdirectory, with_ext gives the extension and stops at the drive, and can_read gives the
    // place but no name.
    const std::string main_file = "There are no files with the name Design1.IP6 on disk A:\\WORK\\";
    const std::string with_ext = "There are no files with the extension IP6 on disk A:";
    const std::string can_read = "There are no files that I can read on disk A:\\WORK\\";
    // The leading blank belongs to the message. TORVALEX indents by two blanks in all, so its row
    // spells the text out; putting two more in front of this string would make three.
    const std::string full = " The Disk in drive A: is full - substitute another";
    const std::string io = "Device I/O error- bad drive or disk - try another drive";
    const std::string ready = "Disk not Ready - is drive empty or door open?";
    struct Case {
        const char* variant;
        int code;
        std::string message;
        TrapAction action;
        float flag;
    };
    // Retrying and flagging are independent: CAMSUBS retries a full disk with the flag raised,
    // Zarksub2 with the flag at 0. Code 71 splits the modules further, being retried by Zarksub2
    // and ENGISUBS but not by CAMSUBS and PORTSUBS.
    const Case cases[] = {
        {"TORVALEX", 53, "  " + main_file, TrapAction::Next, 1},
        {"TORVALEX", 64, "  " + main_file, TrapAction::Next, 1},
        {"TORVALEX", 61, "  The Disk in drive A: is full - substitute another", TrapAction::Next,
         1},
        {"TORVALEX", 57, "  " + io, TrapAction::Next, 1},
        {"TORVALEX", 71, "  " + ready, TrapAction::Next, 1},
        {"PENTRIK", 53, main_file, TrapAction::Next, 1},
        {"PENTRIK", 61, full, TrapAction::Next, 1},
        {"PENTRIK", 71, ready, TrapAction::Next, 1},
        {"HEXRIK", 64, main_file, TrapAction::Next, 1},
        {"HEXRIK", 61, full, TrapAction::Next, 1},
        {"HEXRIK", 57, io, TrapAction::Next, 1},
        {"ENGINE", 53, main_file, TrapAction::Next, 1},
        {"ENGINE", 61, full, TrapAction::Next, 1},
        {"ENGINE", 71, ready, TrapAction::Next, 1},
        {"LOBRIKS", 53, main_file, TrapAction::Next, 1},
        {"LOBRIKS", 61, full, TrapAction::Next, 1},
        {"LOBRIKS", 57, io, TrapAction::Next, 1},
        {"Zarksub2", 53, with_ext, TrapAction::Next, 0},
        {"Zarksub2", 64, with_ext, TrapAction::Next, 0},
        {"Zarksub2", 61, full, TrapAction::Retry, 0},
        {"Zarksub2", 57, io, TrapAction::Next, 0},
        {"Zarksub2", 71, ready, TrapAction::Retry, 0},
        {"ENGISUBS", 53, with_ext, TrapAction::Next, 0},
        {"ENGISUBS", 61, full, TrapAction::Retry, 0},
        {"ENGISUBS", 57, io, TrapAction::Next, 0},
        {"ENGISUBS", 71, ready, TrapAction::Retry, 0},
        {"CAMSUBS", 53, can_read, TrapAction::Next, 1},
        {"CAMSUBS", 61, full, TrapAction::Retry, 1},
        {"CAMSUBS", 57, io, TrapAction::Next, 1},
        {"CAMSUBS", 71, ready, TrapAction::Next, 1},
        {"PORTSUBS", 64, can_read, TrapAction::Next, 1},
        {"PORTSUBS", 61, full, TrapAction::Retry, 1},
        {"PORTSUBS", 71, ready, TrapAction::Next, 1},
        {"QUADRIK", 53, main_file, TrapAction::Next, 1},
        {"QUADRIK", 64, main_file, TrapAction::Next, 1},
        {"QUADRIK", 61, full, TrapAction::Next, 1},
        {"QUADRIK", 57, io, TrapAction::Next, 1},
        {"QUADRIK", 71, ready, TrapAction::Next, 1},
        {"LINKSUBS", 53, with_ext, TrapAction::Next, 0},
        {"LINKSUBS", 64, with_ext, TrapAction::Next, 0},
        {"LINKSUBS", 61, full, TrapAction::Next, 0},
        {"LINKSUBS", 57, io, TrapAction::Next, 0},
        {"LINKSUBS", 71, ready, TrapAction::Next, 0},
        {"COMSUB1", 53, can_read, TrapAction::Next, 1},
        {"COMSUB1", 61, full, TrapAction::Retry, 1},
        {"GRAPHSUB", 53, with_ext, TrapAction::Next, 0},
        {"GRAPHSUB", 61, full, TrapAction::Next, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.code));
        const Variant& v = variant(c.variant);
        // Starting from 1 gives the rows that expect 0 their force, since a variant that left the
        // flag alone would fail them.
        session().disk_error_flag = 1;  // cleared on entry
        // One key for the wait at the end of the message; the check below that no key is left
        // shows that the trap took it.
        pc.type("x");
        EXPECT_EQ(mech::run_trap(v.build(), c.code), c.action);
        EXPECT_EQ(session().disk_error_flag, c.flag);
        EXPECT_EQ(session().last_error_code, c.code);
        EXPECT_FALSE(pc.keys_left());
        const std::string number = "          Error #  " + std::to_string(c.code) + "   " +
                                   mech::error_message_text(c.code);
        // The head comes in three forms: a main module shows no error number for a disk failure,
        // CAMSUBS puts its module line right under the number, and the rest leave an empty row
        // between the two.
        std::vector<std::string> head;
        if (v.main) head = {"", v.module_line, ""};
        else if (v.name == std::string("CAMSUBS")) head = {"", number, v.module_line, ""};
        else head = {"", number, "", v.module_line, ""};
        head.insert(head.end(), {c.message, "", key_line});
        // Compares the whole screen, so an extra or missing empty row fails too, and so would rows
        // left over from the previous case.
        EXPECT_EQ(pc.rows(), head);
    }
}

// A statement that fails with a full disk under a retrying trap runs again until
// the disk has room; under a main module's trap it is not tried again.
TEST_F(TrapVariants, RetriedDiskFailure) {
    for (const char* name : {"Zarksub2", "ENGISUBS", "CAMSUBS", "PORTSUBS", "ENGINE"}) {
        SCOPED_TRACE(name);
        mech::install_trap_variant(variant(name).build());
        int runs = 0;
        // One key for each of the two failures a retrying trap meets.
        pc.type("xx");
        module_trap.run([&] {
            // Runs 1 and 2 fail and run 3 gets through, so a retrying trap ends with runs at 3.
            // Under ENGINE the first failure moves on to the next statement and runs stays at 1.
            if (++runs <= 2) platform::raise_failure(61);
        });
        EXPECT_EQ(runs, variant(name).main ? 1 : 3);
        // ENGINE uses only one of the two keys; the other must not answer a later prompt.
        pc.presenter().keys.clear();
    }
}

// The whole report of a failure that gets the recovery menu, answered with 3.
TEST_F(TrapVariants, ReportOfAnotherFailure) {
    // The expected figures come from the same source as the report's, so this test checks where
    // they are placed and not how large they are.
    const platform::MemoryFigures f = platform::memory_figures();
    const std::string number = "          Error #  11   Division by Zero";
    const std::string free_line = printed(f.free_bytes) + "bytes of free memory";
    const std::string there_are = zoned(15, {"There are " + free_line});
    const std::vector<std::string> headings = {"Array Space", "Stack Space", "String Space"};
    const std::vector<std::string> figures = {printed(f.array_space), printed(f.stack_space),
                                              printed(f.text_space)};
    // Joined into a single item, the three figures skip the 14-column zones and are parted only by
    // their own blanks. ENGINE prints them this way below headings that do use the zones.
    const std::string figures_in_line = zoned(10, {figures[0] + figures[1] + figures[2]});
    const std::string menu1 = "  1 - Return to main menu and keep program running";
    const std::string ie2 = "  2 - Resume where error occurred (ie. try again)";
    const std::string ie3 = "  3 - Resume at next statement (ie. ignore and proceed)";
    const std::string ie4 = "  4 - Bail out of this program (ie. give up)";
    // The answer is echoed behind the prompt, so the last expected row ends with the 3 typed
    // below.
    const std::string prompt = "  What would you like to do ? 3";
    using Rows = std::vector<std::string>;
    // The report between the head and the menu.
    const Rows note_first = {
        number, "", "    " + note, "", there_are, "", zoned(10, headings), "", zoned(10, figures),
        ""};
    // The modules that use this form give no memory figures, only the error number and the note.
    const Rows short_report = {"", "Error #  11", "", note};
    struct Case {
        const char* variant;
        Rows rows;
    };
    auto main_head = [](const char* name) { return Rows{"", variant(name).module_line, ""}; };
    // Strings the pieces together in order, so that variants sharing a head or a memory block
    // differ only in the pieces named in their case.
    auto join = [](std::initializer_list<Rows> parts) {
        Rows all;
        for (const Rows& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const Rows four_bar_report = {number, "",  free_line, "", zoned(1, headings), zoned(1, figures),
                                  "",     note};
    const Rows cam_sub_memory = {"", "Error #  11", "", "", free_line, ""};
    const Case cases[] = {
        {"TORVALEX",
         join({main_head("TORVALEX"),
               note_first,
               {"", menu1, "", ie2, "", ie3, "",
                "  4 - Bail out of this program (ie. give up and lose data)", "", prompt}})},
        {"PENTRIK", join({main_head("PENTRIK"),
                          four_bar_report,
                          {"", menu1, "", ie2, "", ie3, "", ie4, "", prompt}})},
        {"HEXRIK", join({main_head("HEXRIK"),
                         four_bar_report,
                         {"", menu1, "", ie2, "", ie3, "", ie4, "", "", prompt}})},
        {"ENGINE", join({main_head("ENGINE"),
                         {number, "", "    " + note, "", there_are, "", zoned(10, headings), "",
                          figures_in_line, ""},
                         {"", menu1, "", ie2, "", ie3, "", ie4, "", "", prompt}})},
        {"LOBRIKS", join({main_head("LOBRIKS"),
                          note_first,
                          {"", menu1, "", ie2, "", ie3, "", ie4, "", "", prompt}})},
        {"Zarksub2", join({{"", number, "", variant("Zarksub2").module_line, ""},
                           short_report,
                           {"", menu1, "", ie2, "", ie3, "", ie4, "", prompt}})},
        {"ENGISUBS", join({{"", number, "", variant("ENGISUBS").module_line, ""},
                           short_report,
                           {"", menu1, "", "  2 - Resume where error occurred (i.e., try again)",
                            "", "  3 - Resume at next statement (i.e., ignore and proceed)", "",
                            "  4 - Bail out of this program (i.e., give up)", "", "", prompt}})},
        {"CAMSUBS", join({{"", number, variant("CAMSUBS").module_line, ""},
                          cam_sub_memory,
                          {zoned(1, headings), "", zoned(1, figures), note},
                          {"", menu1, "", ie2, "", ie3, "", ie4, "", prompt}})},
        {"PORTSUBS", join({{"", number, "", variant("PORTSUBS").module_line, ""},
                           cam_sub_memory,
                           {"", zoned(1, headings), "", zoned(1, figures), note},
                           {"", menu1, "", ie2, "", ie3, "", ie4, "", "", prompt}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        pc.type("3\n");
        EXPECT_EQ(mech::run_trap(variant(c.variant).build(), 11), TrapAction::Next);
        // A report longer than the screen has scrolled its first lines away.
        const size_t shown = std::min<size_t>(c.rows.size(), 24);
        EXPECT_EQ(pc.rows(), Rows(c.rows.end() - long(shown), c.rows.end()));
        EXPECT_EQ(session().last_error_code, 11);
    }
}

// The empty lines before a repeated prompt: one in every variant but LOBRIKS,
// which asks again right below.
TEST_F(TrapVariants, RepeatedPrompt) {
    for (const Variant& v : program_variants) {
        SCOPED_TRACE(v.name);
        // 5 is not on the menu and brings the prompt back; 2 then asks for another try, hence
        // Retry.
        pc.type("5\n2\n");
        EXPECT_EQ(mech::run_trap(v.build(), 6), TrapAction::Retry);
        std::vector<std::string> r = pc.rows();
        // Taking the last three rows below needs at least three, so a shorter screen ends the test
        // here.
        ASSERT_GE(r.size(), 3u);
        std::vector<std::string> tail(r.end() - 3, r.end());
        // With an empty row between the prompts the three rows are 5, empty, 2. Without it they
        // are some earlier row, 5, 2, so the first prompt is looked for one place further down.
        if (v.name == std::string("LOBRIKS")) EXPECT_EQ(tail[1], "  What would you like to do ? 5");
        else EXPECT_EQ(tail[0], "  What would you like to do ? 5");
        EXPECT_EQ(tail[2], "  What would you like to do ? 2");
    }
}

// Answer 1 abandons everything back to the main menu; answer 4 ends the program:
// a main module through its program's end routine, another module through its
// own trap (removed, key row on, files closed); failure 2 ends it after the report.
TEST_F(TrapVariants, AnswersThatLeave) {
    for (const Variant& v : program_variants) {
        SCOPED_TRACE(v.name);
        mech::install_trap_variant(v.build());
        pc.type("1\n");
        // Answer 1 leaves by an exception that passes through run. The trap isn't installed again
        // before the answer 4 below, which relies on its still being in place.
        EXPECT_THROW(module_trap.run([] { platform::raise_failure(5); }),
                     platform::ReturnToMainMenu);

        // A printout in progress that cannot be delivered does not stop the end.
        program_ended = false;
        // Turned off so that finding it on afterwards can only be the bail-out's work.
        pc.machine().text.set_key_row(false);
        pc.machine().channels.open(2, "OPEN.TXT", platform::OpenMode::Output);
        // The folder in this path doesn't exist, so the printout on channel 1 can't be delivered
        // when the channel is closed.
        setenv("MECH_PRINTER", "/nonexistent/printout.txt", 1);
        pc.machine().channels.open(1, "LPT1:", platform::OpenMode::Output);
        pc.machine().channels[1].write_line("half a table");
        pc.type("4\n");
        EXPECT_THROW(module_trap.run([] { platform::raise_failure(5); }), platform::EndProgram);
        EXPECT_EQ(program_ended, v.main);
        // For a main module the cleaning up belongs to its end routine, and the hook here only
        // throws. The trap, key row and channels are therefore checked for the other modules
        // alone.
        if (!v.main) {
            EXPECT_FALSE(module_trap.installed());
            EXPECT_TRUE(pc.machine().text.key_row());
            EXPECT_FALSE(pc.machine().channels.is_open(2));
            EXPECT_FALSE(pc.machine().channels.is_open(1));
            // The lost printout is kept as code 57, the device I/O failure of the disk table, and
            // doesn't replace the EndProgram on its way out.
            EXPECT_EQ(pc.machine().channels.undelivered_printout(), 57);
        }
        // After a main variant both channels are still open, and the next turn of the loop opens
        // the same numbers again.
        pc.machine().channels.discard_all();
        unsetenv("MECH_PRINTER");

        // The bail-out of the modules that aren't main has removed the trap, so it must go back
        // before another failure is raised.
        mech::install_trap_variant(v.build());
        // Caught by hand because the status matters: 1 after failure 2, against the hook's 0. No
        // answer is queued, as this failure offers no menu.
        try {
            module_trap.run([] { platform::raise_failure(2); });
            ADD_FAILURE() << "the program went on";
        } catch (const platform::EndProgram& e) {
            EXPECT_EQ(e.status, 1);
        }
        EXPECT_FALSE(module_trap.installed());
    }
}

// The colours after a trap: the main modules restore them with the program's own
// screen mode, Zarksub2 and ENGISUBS with shared_screen_mode, CAMSUBS and
// PORTSUBS leave them as they are.
TEST_F(TrapVariants, ColoursAfterTheReport) {
    for (const Variant& v : program_variants) {
        SCOPED_TRACE(v.name);
        // Differs from the scheme's 14 on 1, so the foreground shows whether the trap restored the
        // colours.
        pc.machine().text.color(3, 0);
        pc.type("x");
        mech::run_trap(v.build(), 57);
        const bool left = v.name == std::string("CAMSUBS") || v.name == std::string("PORTSUBS");
        EXPECT_EQ(pc.machine().text.fg(), left ? 3 : 14);
    }
}

// The four-bar main module's report of a failure that gets the recovery menu.
TEST_F(TrapVariants, FourBarMainModuleReport) {
    pc.type("3\n");
    EXPECT_EQ(quadrik::main_trap().installed(), true);
    float angle = 7;
    // The trap turns the division into failure 11. Answer 3 goes on with the next statement, so
    // nothing is assigned and angle keeps its 7.
    quadrik::main_trap().assign(angle, [] { return 1.0f / 0.0f; });
    EXPECT_EQ(angle, 7);
    std::vector<std::string> r = rows();
    // 3 rows of head, 8 of report and 10 of menu. The exact size also guards the row numbers used
    // below.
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
    // 7 and an empty answer are both refused, then 2 tries the statement again.
    pc.type("7\n\n2\n");
    int runs = 0;
    mech::linkage_trap().run([&] {
        // Fails on the first run only, so the second try asked for by the 2 completes and runs
        // ends at 2.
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
    // Two empty rows come before the first prompt, but the repeated prompts follow one another
    // directly.
    EXPECT_EQ(r[17], "");
    EXPECT_EQ(r[18], "");
    EXPECT_EQ(r[19], "  What would you like to do ? 7");
    EXPECT_EQ(r[20], "  What would you like to do ?");
    EXPECT_EQ(r[21], "  What would you like to do ? 2");
}

// Answer 4 in each four-bar module ends the program through its own bail-out; the main
// module's end restores the colours of its own screen mode, the linkage one
// leaves them.
TEST_F(TrapVariants, FourBarBailOut) {
    struct Case {
        // The functions return references to the installed traps, so each case works on the real
        // trap and not on a copy.
        platform::Trap& (*trap)();
        int fg_after;
    };
    mech::colours().text_colour = 14;
    mech::colours().background_colour = 1;
    quadrik::fb().config.screen_mode = "E";
    const Case cases[] = {{quadrik::main_trap, 14}, {mech::linkage_trap, 3}};
    for (const Case& c : cases) {
        // Set again in each turn, since the first case ends with the foreground restored to 14.
        pc.machine().text.color(3, 0);
        pc.machine().text.set_key_row(false);
        pc.type("4\n");
        EXPECT_THROW(c.trap().run([] { platform::raise_failure(5); }), platform::EndProgram);
        EXPECT_FALSE(c.trap().installed());
        EXPECT_TRUE(pc.machine().text.key_row());
        EXPECT_EQ(pc.machine().text.fg(), c.fg_after);
    }
}

}  // namespace
