// The configuration file: its exact 21-line layout, reading it back, short files,
// the first-start dialogs in order, the default colours and the help topics that
// rewrite the file (or, for the colours, do not).
#include <gtest/gtest.h>

#include "common/config.h"
#include "common/error_trap.h"
#include "common/help.h"
#include "common/shared.h"
#include "common/units.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"
#include "support/scripted_pc.h"

using namespace mech;

namespace {

// Runs the reader and writer of the configuration file, the first-start dialogs and the help menu
// against real files in a scratch folder, with all keys queued before each call. The results are
// checked as file text, as settings in cfg and the global session and colours, and as the screens
// shown. The text below is the file for the first set of units; it serves as the expected output
// and, with its end cut off, as a damaged input. The fixture resets the globals and removes the
// trap, and the help tests build on it.
const char* const linkage_file_system_1 =
    "C\r\nM\r\n360\r\n 0 \r\nDegrees\r\nRadians/Sec\r\nRadians/Sec^2\r\nInches/Sec\r\n"
    "Inches/Sec^2\r\nInches\r\nDimensionless\r\nDimensionless\r\nPound-Inches\r\nPounds\r\n"
    "Pound-Inches\r\nLb - Sec^2 / Inch = 'Blobs'\r\nInch - Lb - Sec^2\r\nRadians/Sec^3\r\n"
    "Inches/Sec^3\r\n 0 \r\n 0 \r\n";

// Counts line ends, so a last line without one would not be counted.
int line_count(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

std::string line(const std::string& text, int number) {
    size_t start = 0;
    for (int i = 1; i < number; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

}  // namespace

class ConfigFile : public ScratchFolder {
protected:
    ScriptedPc pc;
    ProgramConfig cfg;

    void SetUp() override {
        ScratchFolder::SetUp();
        session() = SharedSession{};
        colours() = ColourScheme{};
        // The trap is global and one test installs it, so it is removed both before and after each
        // test.
        comsub1_trap().remove();
        cfg.unit_labels = UnitLabels{0, 15};
    }
    void TearDown() override {
        comsub1_trap().remove();
        ScratchFolder::TearDown();
    }
    void read() {
        read_config_file("QUADRIK", cfg.screen_mode, cfg.monitor_type, cfg.angle_range,
                         cfg.unit_labels, 15, cfg.program_parameter);
    }
    std::string all_screens() const { return pc.transcript(); }
};

TEST_F(ConfigFile, WritesTheExactLayout) {
    fill_linkage_unit_labels(1, cfg.unit_labels, 15);
    pc.type("k");
    write_config_file("QUADRIK", "C", "M", "360", cfg.unit_labels, 15, 0);
    EXPECT_EQ(read_file("QUADRIK.CON"), linkage_file_system_1);
    EXPECT_EQ(pc.row(10), "Will now store your selected configuration on disk for future use");
    EXPECT_EQ(pc.row(12), "You can change it at any time from within the program - Use Help menu");

    // The last two lines aren't arguments of the writer; it takes them from the global colours and
    // session.
    colours().inverse_video = 1;
    session().wait_loop_count = 1500;
    pc.type("k");
    write_config_file("QUADRIK", "V", "M", "abs", cfg.unit_labels, 15, -2.5f);
    std::string text = read_file("QUADRIK.CON");
    EXPECT_EQ(line_count(text), 21);
    EXPECT_EQ(line(text, 1), "V");
    EXPECT_EQ(line(text, 3), "abs");
    // A negative number has its minus where a positive one has a blank, so both forms keep the
    // blank at the end.
    EXPECT_EQ(line(text, 4), "-2.5 ");
    EXPECT_EQ(line(text, 20), " 1 ");
    EXPECT_EQ(line(text, 21), " 1500 ");
}

TEST_F(ConfigFile, ReadsEveryItemBackAndAsksNothing) {
    // Fifteen different labels, so that a reader off by one line would give a wrong first or last
    // label.
    write_file(
        "QUADRIK.CON",
        "E\r\nC\r\n180\r\n 7 \r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL\r\n"
        "M\r\nN\r\nO\r\n 1 \r\n 250 \r\n");
    read();
    EXPECT_TRUE(pc.presenter().screens.empty());
    EXPECT_EQ(cfg.screen_mode, "E");
    EXPECT_EQ(cfg.monitor_type, "C");
    EXPECT_EQ(cfg.angle_range, "180");
    EXPECT_EQ(cfg.program_parameter, 7);
    EXPECT_EQ(cfg.unit_labels(1), "A");
    EXPECT_EQ(cfg.unit_labels(15), "O");
    EXPECT_EQ(colours().inverse_video, 1);
    EXPECT_EQ(session().wait_loop_count, 250);
    EXPECT_EQ(session().config_missing_flag, 0);
    EXPECT_FALSE(pc.machine().channels.is_open(3));
}

// A full disk while storing the configuration: the message, then Abort (the old
// file stays, nothing more is asked) or Retry (the file is written whole once
// there is room again).
TEST_F(ConfigFile, FullDiskOffersToGiveUpOrRetry) {
    const std::string old_file = "old configuration\r\n";
    const std::string full = " The Disk in drive C: is full - substitute another";
    // The fixture has removed the trap; without it there would be no full-disk message to answer.
    install_error_trap();
    fill_linkage_unit_labels(1, cfg.unit_labels, 15);
    {
        SCOPED_TRACE("abort");
        write_file("QUADRIK.CON", old_file);
        // Enough for the 19 bytes of the old file but not for the new one, so the write fails part
        // of the way through.
        test::FileSizeLimit limit(100);
        pc.type("kk1\n");  // the notice, the full-disk message, Abort
        write_config_file("QUADRIK", "C", "M", "360", cfg.unit_labels, 15, 0);
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(read_file("QUADRIK.CON"), old_file);
        EXPECT_NE(all_screens().find(full), std::string::npos);
        EXPECT_NE(all_screens().find(" 1 - Abort"), std::string::npos);
    }
    {
        SCOPED_TRACE("retry");
        write_file("QUADRIK.CON", old_file);
        // Held by pointer so that the limit can be lifted in the middle of the call.
        auto limit = std::make_unique<test::FileSizeLimit>(100);
        pc.type("kk2\nk");  // the notice, the message, Retry, "Check disk drive", key
        pc.presenter().before_key = [&] {
            // Five keys are queued. When only the last is left, Retry has been chosen and the
            // program waits at the disk check, so the next write finds room.
            if (pc.presenter().keys.size() == 1) limit.reset();  // room again
        };
        write_config_file("QUADRIK", "C", "M", "360", cfg.unit_labels, 15, 0);
        // The hook refers to the local limit, which is gone after this block.
        pc.presenter().before_key = nullptr;
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(read_file("QUADRIK.CON"), linkage_file_system_1);
    }
    EXPECT_TRUE(folder_names().size() == 1) << "no temporary file is left";
}

TEST_F(ConfigFile, MissingLastLineIsReadSilently) {
    std::string text = linkage_file_system_1;
    // The line is three characters and its line end two, five in all.
    text.erase(text.size() - 5);  // drop " 0 \r\n" of the wait loop count
    write_file("QUADRIK.CON", text);
    // A value that isn't in the file, so finding it again shows that the missing line changed
    // nothing, although the missing flag is raised.
    session().wait_loop_count = 77;
    read();
    EXPECT_TRUE(pc.presenter().screens.empty());
    EXPECT_EQ(session().wait_loop_count, 77);
    EXPECT_EQ(session().config_missing_flag, 1);
    EXPECT_EQ(cfg.unit_labels(15), "Inches/Sec^3");
}

TEST_F(ConfigFile, MissingLastTwoLinesGivesOneErrorReport) {
    std::string text = linkage_file_system_1;
    text.erase(text.size() - 10);
    write_file("QUADRIK.CON", text);
    pc.type("3\n");  // the recovery menu: go on with the next statement
    read();
    std::string screens = all_screens();
    size_t first = screens.find("62");
    ASSERT_NE(first, std::string::npos) << screens;
    // Two lines are missing but only one report appears: the last line's absence stays silent, as
    // in the test above.
    EXPECT_EQ(pc.presenter().screens.size(), 1u) << screens;
    EXPECT_FALSE(pc.keys_left());
}

TEST_F(ConfigFile, FirstStartRunsTheDialogsInOrderAndWritesTheFile) {
    pc.type("\n\n\nk");  // resolution 1, angle range 1, units 1, the notice
    read();
    const auto& screens = pc.presenter().screens;
    // Three dialogs and the notice. Resolution 1 asks for no monitor, yet the monitor type ends up
    // as M.
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_NE(screens[0].find("Graphics Screen Resolution Selection"), std::string::npos);
    EXPECT_NE(screens[1].find("Angle Range Selection"), std::string::npos);
    EXPECT_NE(screens[2].find("This program deals only in 'pure' numbers"), std::string::npos);
    EXPECT_NE(screens[3].find("Will now store your selected configuration"), std::string::npos);
    EXPECT_EQ(read_file("QUADRIK.CON"), linkage_file_system_1);
    EXPECT_EQ(cfg.monitor_type, "M");
}

TEST_F(ConfigFile, FirstStartWithInverseMonochrome) {
    // VGA, monochrome, black on white by default, angle range abs, units 3
    pc.type("3\n2\n\n3\n3\nk");
    read();
    EXPECT_NE(pc.presenter().screens[1].find("Color/Monochrome Monitor Selection"),
              std::string::npos);
    EXPECT_NE(pc.presenter().screens[2].find(" <Return> Accepts Value of  2"), std::string::npos);
    std::string text = read_file("QUADRIK.CON");
    EXPECT_EQ(line(text, 1), "V");
    EXPECT_EQ(line(text, 2), "M");
    EXPECT_EQ(line(text, 3), "abs");
    EXPECT_EQ(line(text, 13), "Newton-Meters");
    EXPECT_EQ(line(text, 20), " 1 ");

    // Wiping the scheme first shows that the inverse setting comes back from the file. It then
    // gives 4 on 7, the values the table below expects for M with inverse 1.
    colours() = ColourScheme{};
    read();
    set_default_colours(cfg.monitor_type);
    EXPECT_EQ(colours().text_colour, 4);
    EXPECT_EQ(colours().background_colour, 7);
}

TEST_F(ConfigFile, ImproperResolutionAsksAgain) {
    pc.type("4\nk2\n1\n");  // 4 is out of range; then EGA and a colour monitor
    std::string mode, monitor;
    choose_screen_resolution(mode, monitor);
    // Screen 0 is the first question and screen 1 the refusal of the 4, which the k dismisses
    // before the question returns.
    EXPECT_NE(pc.presenter().screens[1].find("Improper response - please re-enter"),
              std::string::npos);
    EXPECT_EQ(mode, "E");
    EXPECT_EQ(monitor, "C");
    EXPECT_EQ(colours().inverse_video, 0);
}

TEST(DefaultColours, ByMonitorAndDisplayMode) {
    struct Case {
        const char* monitor;
        float inverse, text, background, sidebar, link, title, menu;
    } cases[] = {{"C", 0, 1, 7, 14, 11, 6, 4}, {"C", 1, 1, 7, 14, 11, 6, 4},
                 {"M", 0, 7, 0, 7, 7, 7, 7},   {"M", 1, 4, 7, 4, 4, 4, 4},
                 {"M", 2, 9, 9, 9, 9, 9, 9},   {"X", 0, 9, 9, 9, 9, 9, 9}};
    for (const Case& c : cases) {
        ColourScheme& s = colours();
        // Every colour starts at 9, so the rows that expect 9 show that an unknown monitor or an
        // inverse value of 2 leaves the scheme untouched. For monitor C the inverse value makes no
        // difference.
        s = ColourScheme{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, c.inverse};
        set_default_colours(c.monitor);
        EXPECT_EQ(s.text_colour, c.text) << c.monitor << c.inverse;
        EXPECT_EQ(s.background_colour, c.background) << c.monitor << c.inverse;
        EXPECT_EQ(s.sidebar_colour, c.sidebar) << c.monitor << c.inverse;
        EXPECT_EQ(s.link_colour, c.link) << c.monitor << c.inverse;
        EXPECT_EQ(s.title_colour, c.title) << c.monitor << c.inverse;
        EXPECT_EQ(s.menu_colour, c.menu) << c.monitor << c.inverse;
    }
    // This test has no fixture to reset the global scheme for the next one.
    colours() = ColourScheme{};
}

class HelpMenu : public ConfigFile {
protected:
    // Kept apart from cfg.program_parameter, so a test can see whether a topic changed what it was
    // handed.
    float argument7 = 0;
    void help() {
        help_menu("QUADRIK", cfg.screen_mode, cfg.angle_range, cfg.monitor_type, cfg.unit_labels,
                  15, argument7);
    }
};

TEST_F(HelpMenu, AngleRangeTopicRewritesTheFileWithArgumentSeven) {
    fill_linkage_unit_labels(1, cfg.unit_labels, 15);
    // Topic 6, choice 2 for 180, the key for the notice, and an empty answer to leave the menu.
    pc.type("6\n2\nk\n");
    help();
    EXPECT_EQ(argument7, 1);
    EXPECT_EQ(cfg.angle_range, "180");
    std::string text = read_file("QUADRIK.CON");
    EXPECT_EQ(line_count(text), 21);
    EXPECT_EQ(line(text, 3), "180");
    EXPECT_EQ(line(text, 4), " 1 ");
}

TEST_F(HelpMenu, UnitsAndDelayTopicsRewriteTheFile) {
    // The file is rewritten whole from these labels, so they must be filled in before a topic
    // stores them.
    fill_linkage_unit_labels(1, cfg.unit_labels, 15);
    pc.type("7\n2\nk8\n1000\nk\n");
    help();
    std::string text = read_file("QUADRIK.CON");
    EXPECT_EQ(line(text, 10), "Feet");
    EXPECT_EQ(line(text, 21), " 1000 ");
    EXPECT_EQ(argument7, 0);
}

TEST_F(HelpMenu, ColoursChangeForTheRunOnly) {
    cfg.screen_mode = "E";
    // background 1, foreground 1 (warned), foreground 14, six colours kept, grey 20
    pc.type("9\n1\n1\nk14\n\n\n\n\n\n\n20\n\n");
    help();
    EXPECT_EQ(colours().background_colour, 1);
    EXPECT_EQ(colours().text_colour, 14);
    EXPECT_EQ(session().background_grey, 20);
    EXPECT_EQ(pc.machine().text.fg(), 14);
    EXPECT_EQ(pc.machine().text.bg(), 1);
    EXPECT_NE(pc.transcript().find("Warning - background = foreground =  1  won't see anything"),
              std::string::npos);
    // The colour topic wrote no configuration file, so its choices last no longer than the run.
    EXPECT_TRUE(folder_names().empty());

    pc.type("5\n1\nk\n");  // the resolution topic brings the defaults back
    help();
    EXPECT_EQ(colours().text_colour, 7);
    EXPECT_EQ(colours().background_colour, 0);
}

TEST_F(HelpMenu, TopicLinesEndTheirRowsBeforeTheExitLine) {
    // The empty answer leaves at once, and the menu stays on the screen to be read row by row.
    pc.type("\n");
    help();
    struct Row {
        int row;
        std::string text;
    } rows[] = {{3, std::string(9, ' ') + " Help is available on these topics"},
                {6, std::string(11, ' ') + " 1 - General Program Use"},
                {20, std::string(11, ' ') + " 8 - Slowing Animations on Fast Computers"},
                {21, ""},
                {22, std::string(30, ' ') + " <Ret> - EXIT"},
                {23, std::string(50, ' ') + "Choice ?"}};
    for (const Row& r : rows) EXPECT_EQ(pc.row(r.row), r.text) << "row " << r.row;
}

TEST_F(HelpMenu, LetterLeavesUnknownNumberIsImproper) {
    // 12 is no topic and gets the improper response, which k dismisses; the letter q then leaves
    // the menu.
    pc.type("12\nkq\n");
    help();
    std::string screens = pc.transcript();
    EXPECT_NE(screens.find(std::string(40, ' ') + "Improper Response"), std::string::npos);
    EXPECT_NE(pc.screen().find(" Help is available on these topics"), std::string::npos);
    EXPECT_FALSE(pc.keys_left());
}

TEST_F(HelpMenu, HelpTextFromTheCurrentDirectoryElseTheSuite) {
    std::string own;
    for (int i = 1; i <= 30; ++i) own += "own line " + std::to_string(i) + "\r\n";
    // The scratch folder has no help file yet, so the suite's own text appears.
    pc.type("1\nk\n");
    help();
    std::string suite_screen = pc.presenter().screens.at(1);
    EXPECT_NE(suite_screen.find("QUADRIK - Four-Bar Linkage Analyser"), std::string::npos)
        << suite_screen;

    write_file("QUADRIK.HLP", own);
    // With the earlier screens dropped, index 0 is the menu again and index 1 the help text.
    pc.presenter().screens.clear();
    pc.type("1\nk\n");
    help();
    std::string own_screen = pc.presenter().screens.at(1);
    EXPECT_NE(own_screen.find("own line 23\n"), std::string::npos);
    EXPECT_EQ(own_screen.find("own line 24"), std::string::npos);
    EXPECT_FALSE(pc.machine().channels.is_open(2));
}
