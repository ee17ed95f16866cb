// Routing of printed output: page control on the screen, the printer and a report
// file, the heading and title lines, the destination menu, the disk-file dialog
// with its listing, subdirectory and confirmation steps, names that would leave
// their drive's folder, a full disk while writing, and the small text routines.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/error_trap.h"
#include "common/output.h"
#include "common/shared.h"
#include "platform/console.h"
#include "support/scripted_pc.h"

using mech::session;
namespace fs = std::filesystem;

namespace {

const std::string title_line =
    "            Table #____  Title ___________________________________________\r\n";

class OutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        session() = mech::SharedSession{};
        mech::colours() = mech::ColourScheme{};
        mech::install_error_trap();
        setenv("MECH_PRINTER", (dir_ / "printer.out").c_str(), 1);
        setenv("MECH_CLOCK", "01-02-2027 10:20:30", 1);
        unsetenv("MECH_DRIVE_A");
        unsetenv("MECH_DRIVE_F");
    }
    void TearDown() override {
        unsetenv("MECH_PRINTER");
        unsetenv("MECH_CLOCK");
        unsetenv("MECH_DRIVE_A");
        unsetenv("MECH_DRIVE_F");
    }

    std::string read(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void open_output(const std::string& device) {
        pc.machine().channels.close(1);
        pc.machine().channels.open(1, device, platform::OpenMode::Output);
    }
    void close_output() { pc.machine().channels.close(1); }
    bool shown(const std::string& line) const {
        return pc.transcript().find(line + "\n") != std::string::npos;
    }
    void dialog(std::string& name, const std::string& ext = "IP4") {
        mech::choose_file_name(name, ext, session().drive_name, session().subdirectory_name);
    }

    ScratchDir scratch_{"mech-output"};
    const fs::path& dir_ = scratch_.path();
    ScriptedPc pc;
};

// Page control: the screen waits after the 21st line, the printer writes the
// table title and a form feed after the 55th, a report file never breaks.
TEST_F(OutputTest, TablePageBreak) {
    struct Case {
        float destination, lines;
        bool breaks;
        std::string printed;
    };
    const Case cases[] = {
        {0, 21, true, ""},  {0, 20, false, ""},  {1, 55, true, "\r\n\r\n" + title_line + "\f\r\n"},
        {1, 54, false, ""}, {2, 200, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.destination) + " " + std::to_string(c.lines));
        fs::remove(dir_ / "printer.out");
        open_output(c.destination == 0 ? "SCRN:" : c.destination == 1 ? "LPT1:" : "REPORT.OP4");
        pc.presenter().keys.clear();
        pc.type("x");
        float lines = c.lines, new_page = 7;
        mech::table_page_break(c.destination, lines, new_page);
        close_output();
        EXPECT_EQ(new_page, c.breaks ? 1 : 0);
        EXPECT_EQ(lines, c.breaks ? 6 : c.lines);
        EXPECT_EQ(pc.keys_left(), !(c.breaks && c.destination == 0));
        EXPECT_EQ(read(dir_ / "printer.out"), c.printed);
        if (c.destination == 2) {
            EXPECT_EQ(read(dir_ / "REPORT.OP4"), "");
        }
    }
}

// The heading comes again after a page break only, with the line count it leaves.
TEST_F(OutputTest, TableRowDoneRepeatsTheHeadingOnANewPage) {
    open_output("SCRN:");
    for (float lines : {20.0f, 21.0f}) {
        SCOPED_TRACE(lines);
        pc.presenter().keys.clear();
        pc.type("x");
        int headings = 0;
        float count = lines;
        mech::table_row_done(0, count, [&] {
            ++headings;
            count = 3;
        });
        EXPECT_EQ(headings, lines == 21 ? 1 : 0);
        EXPECT_EQ(count, lines == 21 ? 3 : 20);
    }
    close_output();
}

TEST_F(OutputTest, EndTableOutput) {
    struct Case {
        float destination, last;
        std::string printed;
    };
    const Case cases[] = {
        {1, 1, "\r\n\r\n\r\n\r\n" + title_line + "\f\r\n"},
        {1, 0, "\r\n\r\n\r\n\r\n" + title_line + "\r\n\r\n\r\n\r\n"},
        {2, 1, ""},
    };
    for (const Case& c : cases) {
        fs::remove(dir_ / "printer.out");
        open_output(c.destination == 1 ? "LPT1:" : "REPORT.OP4");
        mech::end_table_output(c.destination, c.last, "C");
        close_output();
        EXPECT_EQ(read(dir_ / "printer.out"), c.printed);
    }
    open_output("SCRN:");
    pc::println("a table row");
    pc.type("x");
    mech::end_table_output(0, 1, "C");
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(pc.row(1), "");
}

TEST_F(OutputTest, OutputHeadingWithTheFixedClock) {
    open_output("HEAD.OP4");
    mech::print_output_heading("QUADRIK", "Ann Lee", 3, "5.1", "E");
    mech::print_output_heading("QUADRIK", "Ann Lee", -1, "5.1", "C");
    close_output();
    EXPECT_EQ(read(dir_ / "HEAD.OP4"),
              "  QUADRIK 5.1    Ann Lee   Design #  3   01-02-2027  at  10:20\r\n"
              "  QUADRIK 5.1    Ann Lee   Design # -1   01-02-2027  at  10:20\r\n");
}

// The heading of a listing or table page names the session's program and leaves
// the sidebar colour for the lines after it, except in mode "C".
TEST_F(OutputTest, HeadingInTableColours) {
    session().program_name = "HEXRIK";
    mech::colours().text_colour = 14;
    mech::colours().sidebar_colour = 11;
    for (const char* mode : {"E", "V", "C"}) {
        SCOPED_TRACE(mode);
        pc.machine().text.color(2, 0);
        open_output("HEAD.OP6");
        mech::print_heading_in_table_colours("Ann Lee", 3, "5.1", mode);
        close_output();
        EXPECT_EQ(read(dir_ / "HEAD.OP6"),
                  "  HEXRIK 5.1    Ann Lee   Design #  3   01-02-2027  at  10:20\r\n");
        EXPECT_EQ(pc.machine().text.fg(), std::string(mode) == "C" ? 2 : 11);
    }
}

TEST_F(OutputTest, FigureTitleUnderThePlot) {
    const std::string title =
        "  Figure #____    Title ______________________________________________________";
    pc.machine().gfx.screen('E');
    mech::print_figure_title("E");
    EXPECT_EQ(pc.row(25), title);
    pc.machine().gfx.screen('V');
    mech::print_figure_title("V");
    EXPECT_EQ(pc.row(30), title);
}

// The whole dialog on drive A: with the listing, a subdirectory, a name of ten
// letters and the confirmation accepted by an empty answer.
TEST_F(OutputTest, FileDialogWithListing) {
    fs::create_directories(dir_ / "floppy" / "DES");
    std::ofstream(dir_ / "floppy" / "DES" / "CRANK.IP4") << "x";
    setenv("MECH_DRIVE_A", (dir_ / "floppy").c_str(), 1);
    std::string name = "Quadrik";
    pc.type("a\n\n\\DES\\\nxLONGERNAME\n\n");
    dialog(name);
    EXPECT_EQ(name, "LONGERNA");
    EXPECT_EQ(session().drive_name, "a:");
    EXPECT_EQ(session().subdirectory_name, "\\DES\\");
    EXPECT_EQ(session().disk_error_flag, 0);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_TRUE(shown("Make sure disk is in drive a:"));
    EXPECT_NE(pc.transcript().find("CRANK   .IP4"), std::string::npos) << pc.transcript();
    EXPECT_TRUE(shown(" The prefix \\DES\\ will be prepended to the filename that you type"));
    EXPECT_TRUE(shown("                   a:\\DES\\LONGERNA.IP4"));
    EXPECT_EQ(pc.row(1), "");  // the screen is cleared at the end
}

// The directory question and the confirmation, answer by answer.
TEST_F(OutputTest, FileDialogAnswers) {
    struct Case {
        const char* what;
        const char* drive;
        const char* keys;
        const char* name_after;
        const char* subdirectory_after;
        int drive_questions;
    };
    const Case cases[] = {
        // "n" on drive C: asks for the subdirectory
        {"n on C:", "C:", "\nn\n\\SUB\\\nreport\n\n", "report", "\\SUB\\", 1},
        // "n" on drive A: keeps the old subdirectory without asking
        {"n on A:", "A:", "\nn\nreport\ny\n", "report", "\\OLD\\", 1},
        // the word yes shows no listing and asks for no subdirectory
        {"yes", "C:", "\nyes\n\n\n", "Quadrik", "\\OLD\\", 1},
        // an answer beginning with n starts again at the drive question
        {"no", "C:", "\nn\n\none\nNo\n\nn\n\ntwo\nok\n", "two", "\\OLD\\", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc.presenter().screens.clear();
        session().drive_name = c.drive;
        session().subdirectory_name = "\\OLD\\";
        std::string name = "Quadrik";
        pc.type(c.keys);
        dialog(name);
        EXPECT_EQ(name, c.name_after);
        EXPECT_EQ(session().subdirectory_name, c.subdirectory_after);
        EXPECT_FALSE(pc.keys_left());
        int drive_questions = 0;
        for (const std::string& s : pc.presenter().screens)
            if (s.find("Please define the drive letter you wish to write to") != std::string::npos)
                ++drive_questions;
        EXPECT_EQ(drive_questions, c.drive_questions);
    }
}

// A listing that finds no file says so and goes on to the file name, so that a
// first file can be saved with the default answers.
TEST_F(OutputTest, ListingWithoutFilesGoesOnToTheFileName) {
    std::string name = "Quadrik";
    pc.type("\n\n\nxFIRST\n\n");  // drive, "see the directory", subdirectory, key, name, y
    dialog(name, "DT4");
    EXPECT_EQ(name, "FIRST");
    EXPECT_EQ(session().disk_error_flag, 0);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_TRUE(shown("There are no files that I can read on disk C:"));

    // Through the destination menu with every default: the report file is opened.
    float destination = 0;
    open_output("SCRN:");
    pc.type("2\n\n\n\nx\n\n");
    mech::open_print_destination(destination, name, "DT4", session().drive_name,
                                 session().subdirectory_name);
    EXPECT_EQ(session().disk_error_flag, 0);
    pc.machine().channels[1].text("listing");
    close_output();
    EXPECT_EQ(read(dir_ / "FIRST.DT4"), "listing");
}

// A drive, subdirectory or name that would leave the drive's folder is refused
// with the trap's bad-name message, and the dialog gives up.
TEST_F(OutputTest, NamesOutsideTheDriveAreRefused) {
    struct Case {
        const char* keys;
        const char* message;
    };
    const Case cases[] = {
        {"\nn\n\\..\\\nx\n\nk", "There are no files that I can read on disk C:\\..\\"},
        {"/\nn\nx\n\nk", "There are no files that I can read on disk /:"},
        {"\nn\n\n..\\UP\n\nk", "There are no files that I can read on disk C:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        session().drive_name = "C:";
        session().subdirectory_name = "";
        std::string name = "Quadrik";
        pc.type(c.keys);
        dialog(name);
        EXPECT_EQ(session().disk_error_flag, 1);
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(pc.row(2), "          Error #  64   Bad File Name");
        EXPECT_EQ(pc.row(6), c.message);
    }
}

TEST_F(OutputTest, SubdirectoryQuestion) {
    struct Case {
        const char* keys;
        const char* after;
        bool backslash_message;
    };
    const Case cases[] = {
        {"SUB\nx\n", "SUB", true},  // no backslashes: message, an empty answer keeps it
        {"none\n", "", false},
        {"NONE\n", "", false},
        {"None\nxNONE\n", "", true},  // only the exact words erase
        {"\\A\\B\\\n", "\\A\\B\\", false},
        {"\n", "\\OLD\\", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        pc.presenter().screens.clear();
        std::string sub = "\\OLD\\";
        pc.type(c.keys);
        mech::choose_subdirectory(sub);
        EXPECT_EQ(sub, c.after);
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(shown("       Need \\Backslashes\\ fore and aft!   Please retype"),
                  c.backslash_message);
    }
}

TEST_F(OutputTest, DestinationMenuRefusesSeven) {
    float destination = 0;
    pc.type("7\nx\n");
    mech::choose_print_destination(destination);
    EXPECT_EQ(destination, 1);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_TRUE(shown("                                        Improper Response"));
    EXPECT_TRUE(shown("           <Return> Accepts Value of   1"));
}

// The destination opened: the screen (the disk-error flag of an earlier failure
// no longer blocks it), the printer after its notice, a report file.
TEST_F(OutputTest, OpenPrintDestination) {
    std::string name = "Quadrik";
    float destination = 2;
    session().disk_error_flag = 1;
    pc.type("0\n");
    mech::open_print_destination(destination, name, "DT4", session().drive_name,
                                 session().subdirectory_name);
    EXPECT_EQ(destination, 0);
    EXPECT_EQ(session().disk_error_flag, 0);
    pc::cls();
    pc.machine().channels[1].write_line("on the screen");
    EXPECT_EQ(pc.row(1), "on the screen");

    pc.type("1\nx");
    mech::open_print_destination(destination, name, "DT4", session().drive_name,
                                 session().subdirectory_name);
    EXPECT_TRUE(shown("                  Make sure printer is ON and A/B switch set"));
    pc.machine().channels[1].write_line("printed");
    mech::print_to_screen(destination);
    EXPECT_EQ(read(dir_ / "printer.out"), "printed\r\n");

    pc.type("2\n\nn\n\nRUN1\n\n");
    mech::open_print_destination(destination, name, "DT4", session().drive_name,
                                 session().subdirectory_name);
    EXPECT_EQ(destination, 2);
    EXPECT_EQ(pc.row(7), "                   Writing C:RUN1.DT4");
    pc.machine().channels[1].write_line("listed");
    mech::print_to_screen(destination);
    EXPECT_EQ(destination, 0);
    EXPECT_EQ(read(dir_ / "RUN1.DT4"), "listed\r\n");
    EXPECT_FALSE(pc.keys_left());
}

// The screen before a report file is written: on drive A: or B: the file is named
// at row 6 and the user is asked for the disk at row 10, column 15; on other
// drives only the "Writing" line.
TEST_F(OutputTest, DiskFileNoticeByDrive) {
    setenv("MECH_DRIVE_A", dir_.c_str(), 1);
    setenv("MECH_DRIVE_B", dir_.c_str(), 1);
    struct Case {
        const char* drive;
        const char* keys;
        std::vector<std::pair<int, std::string>> rows;
    };
    const Case cases[] = {
        {"a",
         "\nn\nRUN1\n\nx",
         {{6, "About to write the output file  a:RUN1.DT4"},
          {10, "              Make sure disk is in drive a:"},
          {12, "                    Press Any Key to Continue"},
          {14, "                   Writing a:RUN1.DT4"}}},
        {"B",
         "\nn\nRUN1\n\nx",
         {{6, "About to write the output file  B:RUN1.DT4"},
          {10, "              Make sure disk is in drive B:"}}},
        {"d", "\nn\n\nRUN1\n\n", {{6, ""}, {7, "                   Writing d:RUN1.DT4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive);
        std::string name = "Quadrik";
        float destination = 0;
        pc.type(std::string("2\n") + c.drive + c.keys);
        mech::open_print_destination(destination, name, "DT4", session().drive_name,
                                     session().subdirectory_name);
        for (const auto& [row, text] : c.rows) EXPECT_EQ(pc.row(row), text) << row;
        EXPECT_FALSE(pc.keys_left());
        EXPECT_TRUE(pc.machine().channels.is_open(1));
        mech::print_to_screen(destination);
    }
    unsetenv("MECH_DRIVE_B");
}

// Without a printer file the printout goes to the spooler, or without one is kept
// in a file; either way, and when the spooler refuses it, the user is told in one
// line when the output goes back to the screen.
TEST_F(OutputTest, WhereThePrintoutWentIsSaid) {
    struct Case {
        const char* spooler;  // the stand-in lp's script, nullptr for none
        const char* notice;
    } cases[] = {
        {nullptr, "Printout saved in LPT1.TXT"},
        {"/bin/cat > /dev/null\n", "Printout sent to the print spooler (lp)"},
        {"/bin/cat > /dev/null\necho 'lp: Unable to print.' >&2\nexit 1\n",
         "Printout refused by the spooler: lp: Unable to print."},
    };
    const char* old_path = getenv("PATH");
    std::string saved = old_path ? old_path : "";
    unsetenv("MECH_PRINTER");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        std::filesystem::remove(dir_ / "lp");
        if (c.spooler) {
            std::ofstream(dir_ / "lp") << "#!/bin/sh\n" << c.spooler;
            std::filesystem::permissions(dir_ / "lp", std::filesystem::perms::owner_all);
        }
        setenv("PATH", dir_.c_str(), 1);
        pc.presenter().screens.clear();
        float destination = 1;
        open_output("LPT1:");
        pc.machine().channels[1].write_line("printed");
        pc.type("x");
        pc::println("the screen of the table");
        mech::print_to_screen(destination);
        setenv("PATH", saved.c_str(), 1);
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(pc.machine().channels.printer_notice(), c.notice);
        // The notice waits for its key on a screen of its own, and the caller draws
        // its next screen (the print menu) on a clean one.
        ASSERT_EQ(pc.presenter().screens.size(), 1u);
        const std::string& waited = pc.presenter().screens[0];
        EXPECT_NE(waited.find(c.notice), std::string::npos) << waited;
        EXPECT_EQ(waited.find("the screen of the table"), std::string::npos) << waited;
        EXPECT_TRUE(pc.rows().empty());
        EXPECT_TRUE(pc.machine().channels.is_open(1));
        EXPECT_FALSE(pc.machine().printer.busy());
        // Going back to the screen again says nothing more.
        mech::print_to_screen(destination);
        EXPECT_EQ(pc.presenter().screens.size(), 1u);
    }
}

TEST_F(OutputTest, TableStep) {
    struct Case {
        const char* keys;
        float after;
        float before = 10;
    };
    // A step kept from a design file below 1 (or not a number) would never move a
    // table loop on: it becomes 1 as a typed one does.
    const Case cases[] = {{"\n", 10},      {"0.5\n", 1}, {"2.5\n", 2.5f}, {"-3\n", 1},
                          {"4\n", 4},      {"\n", 1, 0}, {"\n", 1, -2},   {"\n", 1, NAN},
                          {"\n", 1, 0.5f}, {"3\n", 3, 0}};
    for (const Case& c : cases) {
        float step = c.before;
        pc.type(c.keys);
        mech::choose_table_step(step);
        EXPECT_EQ(step, c.after) << c.keys;
    }
    EXPECT_EQ(pc.row(8), "       Select step size for printing table ( 1 = all values ) ?");
}

TEST_F(OutputTest, NumberTexts) {
    std::string text;
    float scale = 0;
    mech::format_scaled_integer(2.5f, text, scale);
    EXPECT_EQ(text, " 3");
    EXPECT_EQ(scale, 1);
    scale = 100;
    mech::format_scaled_integer(-0.015f, text, scale);
    EXPECT_EQ(text, "-1");
    mech::format_round1(0.04f, text);
    EXPECT_EQ(text, " 0");
    mech::format_round1(-1.25f, text);
    EXPECT_EQ(text, "-1.2");
    mech::format_round1(12.35f, text);
    EXPECT_EQ(text, " 12.4");
}

// A full disk while the heading is written: the message and a key, and the same
// line is written again; a disk that stays full repeats the message. Needs a small
// file system of its own (mounting is allowed to root only).
TEST_F(OutputTest, FullDiskWhileWritingIsRetried) {
    fs::path disk = dir_ / "disk";
    fs::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    struct Unmount {
        fs::path p;
        ~Unmount() { ::umount(p.c_str()); }
    } unmount{disk};
    setenv("MECH_DRIVE_F", disk.c_str(), 1);
    session().drive_name = "F:";
    open_output("F:REPORT.OP4");
    {
        std::ofstream filler(disk / "FILLER", std::ios::binary);
        std::string block(1024, 'x');
        for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
    }
    pc.type("xx");
    // The second key is pressed after the user has made room on the disk.
    pc.presenter().before_key = [&] {
        if (pc.presenter().keys.size() == 1) fs::remove(disk / "FILLER");
    };
    mech::print_output_heading("QUADRIK", "Ann", 1, "5.1", "C");
    close_output();
    EXPECT_FALSE(pc.keys_left());
    ASSERT_EQ(pc.presenter().screens.size(), 2u);
    for (const std::string& s : pc.presenter().screens)
        EXPECT_NE(s.find(" The Disk in drive F: is full - substitute another\n"),
                  std::string::npos);
    EXPECT_EQ(read(disk / "REPORT.OP4"),
              "  QUADRIK 5.1    Ann   Design #  1   01-02-2027  at  10:20\r\n");
    EXPECT_EQ(session().disk_error_flag, 1);
}

}  // namespace
