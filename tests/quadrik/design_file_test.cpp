// The four-bar design file: written and read back for every built-in example, the
// version check, files that end early, and drive, directory and name taken from a
// file only when they stay on their drive.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "common/error_trap.h"
#include "common/numeric.h"
#include "support/scripted_pc.h"
#include "common/shared.h"
#include "linkage/geometry.h"
#include "linkage/linkage_trap.h"
#include "platform/numfmt.h"
#include "support/scratch_folder.h"
#include "quadrik/design.h"
#include "quadrik/design_file.h"
#include "quadrik/error_trap.h"
#include "quadrik/examples.h"
#include "quadrik/menu_items.h"
#include "fresh_four_bar.h"
#include "support/crlf_lines.h"
#include "support/design_file_snapshot.h"
#include "support/run_settings_cases.h"

namespace {

using platform::OpenMode;
using quadrik::fb;

using test::expect_same;
using test::Snapshot;

// Copies the program's state into labelled texts and numbers, so a test can compare the state
// before and after a read in one call. The results flag and the texts of the coupler distance and
// angle are left out: reading clears the flag and rebuilds the texts, so the tests check those on
// their own.
Snapshot snapshot() {
    const quadrik::FourBarModule& m = fb();
    const quadrik::LinkageDesign& d = m.design;
    const quadrik::SynthesisData& s = d.synthesis;
    const mech::SharedSession& ss = mech::session();
    Snapshot r;
    r.texts = {{"file_name", m.file_name},
               {"user_name", m.identity.user_name},
               {"date", m.identity.date},
               {"time", m.identity.time},
               {"drive", ss.drive_name},
               {"subdirectory", ss.subdirectory_name},
               {"range_start", d.motion.range_start_text},
               {"range_final", d.motion.range_final_text},
               {"range_step", d.motion.range_step_text},
               {"assembly_text", d.assembly_text},
               {"trace", d.trace_option},
               {"pause", d.pause_option},
               {"suppress", d.suppress_links_option},
               {"centrode", d.centrode_option},
               {"autoscale", d.autoscale_option},
               {"angle_range", m.config.angle_range},
               {"description", d.description},
               {"grashof", d.grashof_flag}};
    // The labels count from 1 to 15, so the loop does not start at 0.
    for (int i = 1; i <= 15; ++i)
        r.texts.push_back({"label " + std::to_string(i), m.config.unit_labels(i)});
    const mech::CrankMotion& c = d.motion;
    r.numbers = {{"design_number", m.identity.design_number},
                 {"l1", d.l1},
                 {"l2", d.l2},
                 {"l3", d.l3},
                 {"l4", d.l4},
                 {"distance", d.coupler_distance},
                 {"angle", d.coupler_angle},
                 {"p21x", s.p21x},
                 {"p21y", s.p21y},
                 {"p31x", s.p31x},
                 {"p31y", s.p31y},
                 {"alpha2", s.alpha2},
                 {"alpha3", s.alpha3},
                 {"beta2", s.beta2},
                 {"beta3", s.beta3},
                 {"gamma2", s.gamma2},
                 {"gamma3", s.gamma3},
                 {"o2x", s.o2x},
                 {"o2y", s.o2y},
                 {"o4x", s.o4x},
                 {"o4y", s.o4y},
                 {"theta2_first", s.theta2_first},
                 {"theta2_last", s.theta2_last},
                 {"synthesis_angle", s.coupler_angle_deg},
                 {"time_start", c.time_start},
                 {"time_final", c.time_final},
                 {"time_step", c.time_step},
                 {"theta2_at_time_zero", c.theta2_at_time_zero},
                 {"omega2", c.omega2},
                 {"crank_alpha2", c.alpha2},
                 {"assembly_code", d.assembly_code},
                 {"assembly_sign", d.assembly_sign},
                 {"mode", d.calculation_mode},
                 {"link_or_point", d.link_or_point_choice},
                 {"plot_style", d.plot_style},
                 {"print_step", d.print_step}};
    // The link lengths are kept a second time in this table beside l1 to l4. Taking both shows
    // whether a read updated one and forgot the other.
    for (int i = 1; i <= 4; ++i)
        r.numbers.push_back({"length " + std::to_string(i), m.four_bar_link_lengths(i)});
    return r;
}

using test::join;
using test::lines_of;

// Gives the tests a scripted machine and a scratch folder in which the path C:NAME.IP4 and the
// plain file name NAME.IP4 mean the same file. A test can therefore save through the program, edit
// the lines as text and load them again.
class DesignFile : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_four_bar_program();
        quadrik::FourBarModule& m = fb();
        const char* labels[] = {"Deg",   "Rad/Sec",   "Rad/Sec^2", "Sec",  "Deg",
                                "in",    "in/sec",    "in/sec^2",  "blob", "lb",
                                "in-lb", "blob-in^2", "lb/in",     "HP",   "in^3"};
        // The array counts from 0 and the labels from 1: label 6 is labels[5], "in", which
        // load_other_design later changes to "mm".
        for (int i = 1; i <= 15; ++i) m.config.unit_labels(i) = labels[i - 1];
        m.identity.user_name = "Bob";
        m.identity.design_number = 7;
        m.identity.date = "01-02-2027";
        m.identity.time = "10:20:30";
        // A stock of Enter presses answers whatever key waits come up while a test loads examples
        // or reads files. A test that needs a particular answer must clear these first, since keys
        // are taken in order.
        pc.type(std::string(200, '\n'));
    }

    // Writes the design to NAME.IP4 as the listing does.
    std::string save(const std::string& name) {
        fb().file_path = "C:" + name + ".IP4";
        // The writer gets no channel argument, so the file has to be open on channel 1 before it
        // is called. The reader below finds its file on channel 2 in the same way.
        machine().channels.open(1, fb().file_path, OpenMode::Output, {.replace_safely = true});
        EXPECT_TRUE(quadrik::four_bar_write_design_file());
        // Closed before the file is read back, so that the text returned is the finished file.
        machine().channels.close_all();
        return read_file(name + ".IP4");
    }
    // Reads NAME.IP4 as the input menu does; the reader's failure flag.
    float load(const std::string& name) {
        fb().file_path = "C:" + name + ".IP4";
        machine().channels.open(2, fb().file_path, OpenMode::Input);
        // Starts at a value that is neither success (0) nor failure (1), so a reader that forgets
        // to set the flag fails the checks.
        float flag = -1;
        quadrik::four_bar_read_design_file(flag);
        // Not reached when the reader throws; a test that expects a throw has to close the
        // channels itself.
        machine().channels.close_all();
        return flag;
    }
    // A design unlike any of the examples.
    void load_other_design() {
        // Changes values in the design, the synthesis data, the identity and the configuration, so
        // that a read which skips one of these groups leaves a visible difference. In the tests of
        // refused files the same values show that nothing was overwritten.
        quadrik::four_bar_load_example_chebyshev();
        quadrik::LinkageDesign& d = fb().design;
        d.l1 = 11, d.coupler_angle = 2, d.motion.time_final = 9, d.description = "other";
        d.synthesis.o2x = 42;
        fb().identity.user_name = "Someone else";
        fb().config.angle_range = "abs";
        fb().config.unit_labels(6) = "mm";
        // Called after l1 has become 11, so the table of lengths agrees with the changed design.
        // Mind the order of the arguments: l1 comes after l4.
        mech::store_link_lengths(d.l2, d.l3, d.l4, d.l1, d.coupler_distance,
                                 fb().four_bar_link_lengths);
        // Set to 1 so that both outcomes can be told apart: a successful read must clear it, a
        // refused one must leave it.
        fb().results_valid_flag = 1;
    }
    platform::Machine& machine() { return pc.machine(); }
    bool screen_shows(const std::string& text) const {
        return pc.transcript().find(text) != std::string::npos;
    }

    ScriptedPc pc;
};

struct Example {
    const char* name;
    void (*load)();
    const char* description;  // empty: the example's own
    const char* user;
};

// The last row loads Roberts again but with commas in the description and the user name: "Smith,
// J." must come back as one text and not be split at the comma.
const Example examples[] = {
    {"Testlink", quadrik::four_bar_load_example_testlink, "", "Bob"},
    {"Hoeckens", quadrik::four_bar_load_example_hoeckens, "", "Bob"},
    {"Roberts", quadrik::four_bar_load_example_roberts, "", "Bob"},
    {"Watts", quadrik::four_bar_load_example_watts, "", "Bob"},
    {"Chebychv", quadrik::four_bar_load_example_chebyshev, "", "Bob"},
    {"Commas", quadrik::four_bar_load_example_roberts, "Roberts, with a comma", "Smith, J."},
};

TEST_F(DesignFile, EveryExampleReadsBackAsItWasWritten) {
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        quadrik::FourBarModule& m = fb();
        e.load();
        m.file_name = e.name;
        m.identity.user_name = e.user;
        if (*e.description) m.design.description = e.description;
        mech::CrankMotion& c = m.design.motion;
        // These three times are exact binary fractions, while the -0.7 below is not, so the trip
        // through the file is tried with both kinds of number.
        c.time_start = 0.5f, c.time_final = 2.25f, c.time_step = 0.125f;
        c.theta2_at_time_zero = -0.7f;
        m.design.trace_option = "Y";
        m.config.angle_range = "180";
        // The session's drive is A: only while the file is written. It is set back to C: before
        // the load, so the A: found afterwards must have come from the file, and the reader does
        // not stop to ask for a floppy disk.
        mech::session().drive_name = "A:";
        mech::session().subdirectory_name = "\\WORK\\";
        m.results_valid_flag = 1;
        const Snapshot written = snapshot();
        const std::vector<std::string> lines = lines_of(save(e.name));
        // An assertion that ends the test, because the checks below index lines up to 67. Indices
        // count from 0, so the 74 lines are 0 to 73.
        ASSERT_EQ(lines.size(), 74u);
        EXPECT_EQ(lines[0], "QUADRIK");
        EXPECT_EQ(lines[1], "5.1");
        EXPECT_EQ(lines[67], " 1 ");  // the results flag as it was
        for (int i : {32, 33, 34}) EXPECT_EQ(lines[size_t(i)], "");

        load_other_design();
        mech::session().drive_name = "C:";
        mech::session().subdirectory_name = "";
        EXPECT_EQ(load(e.name), 0);
        expect_same(written, snapshot());
        // The file says 1, but the flag must be 0 after reading: results calculated for the design
        // that was in memory do not belong to the one just read.
        EXPECT_EQ(fb().results_valid_flag, 0);
        const quadrik::LinkageDesign& d = fb().design;
        EXPECT_EQ(d.coupler_distance_text, platform::format_free_number(d.coupler_distance));
        // The angle is held in radians and its text in degrees, rounded by round1 before it is
        // formatted. An angle of 2 is about 114.59 degrees before that rounding.
        EXPECT_EQ(d.coupler_angle_text,
                  platform::format_free_number(mech::round1(float(d.coupler_angle * 57.29577951))));
        EXPECT_TRUE(screen_shows("File C:" + std::string(e.name) + ".IP4 successfully read"));
    }
}

TEST_F(DesignFile, AnAssemblyCodeOfTwoIsCrossed) {
    quadrik::four_bar_load_example_testlink();
    std::vector<std::string> lines = lines_of(save("CODE"));
    // Only the line of the code is edited, so the sign and the text checked below have to agree
    // with a code that was put in by hand.
    lines[44] = " 2 ";
    write_file("CODE.IP4", join(lines));
    EXPECT_EQ(load("CODE"), 0);
    EXPECT_EQ(fb().design.assembly_code, 2);
    EXPECT_EQ(fb().design.assembly_sign, 1);
    EXPECT_EQ(fb().design.assembly_text, "CROSSED");
}

TEST_F(DesignFile, RunSettingsThatNoRunCanUseRefuseTheWholeFile) {
    quadrik::four_bar_load_example_testlink();
    fb().design.calculation_mode = 3;
    const std::vector<std::string> good = lines_of(save("GOOD"));
    // Ties the line numbers used below to the real layout. If the writer gains or loses a line
    // before this one, the test stops here instead of editing the wrong settings.
    ASSERT_EQ(good[43], fb().design.motion.range_step_text);
    for (const test::RunSettingCase& c : test::run_setting_cases({{46, 71}, {45}, 38, 44, 5})) {
        SCOPED_TRACE(c.what);
        write_file("EDITED.IP4", join(test::edited(good, c)));
        load_other_design();
        const Snapshot before = snapshot();
        // A refused_line of 0 marks an edit that the reader must accept; for such a case the load
        // is the whole check.
        if (c.refused_line == 0) {
            EXPECT_EQ(load("EDITED"), 0);
            continue;
        }
        EXPECT_EQ(load("EDITED"), 1);
        EXPECT_EQ(pc.row(10), test::refusal_of("C:EDITED.IP4"));
        EXPECT_EQ(pc.row(12), test::refusal_reason(c));
        // One bad setting refuses the file as a whole, so even the good values that stand before
        // it must not have reached the design.
        expect_same(before, snapshot());
        EXPECT_EQ(fb().results_valid_flag, 1);
    }
}

TEST_F(DesignFile, AFileOfAnotherProgramOrVersionIsRefused) {
    quadrik::four_bar_load_example_testlink();
    const std::vector<std::string> good = lines_of(save("GOOD"));
    struct Case {
        const char* what;
        size_t line;
        const char* text;
    };
    // Name and version must match exactly: a change of case, 5.0 in place of 5.1 and an empty
    // version are each refused.
    const Case cases[] = {{"another program", 0, "TORVALEX"},
                          {"lower case name", 0, "quadrik"},
                          {"another version", 1, "5.0"},
                          {"empty version", 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = good;
        lines[c.line] = c.text;
        write_file("OTHER.IP4", join(lines));
        // The file was made from Testlink and the design in memory is now a changed Chebyshev, so
        // a partly applied read would show in the comparison.
        load_other_design();
        const Snapshot before = snapshot();
        EXPECT_EQ(load("OTHER"), 1);
        EXPECT_EQ(pc.row(10), "    This data file is not compatible with this version of QUADRIK");
        expect_same(before, snapshot());
        EXPECT_EQ(fb().results_valid_flag, 1);
    }
}

TEST_F(DesignFile, AFileThatEndsEarlyLeavesTheDesignAsItWas) {
    quadrik::four_bar_load_example_testlink();
    const std::vector<std::string> good = lines_of(save("GOOD"));
    struct Case {
        size_t lines_kept;
        const char* answer;  // to the recovery menu after "Input past end"
    };
    // The cuts run from an empty file to one that lacks just its last line, 73 of 74. That last
    // cut requires the reader to hold back its values until the whole file has been read. Answer 3
    // makes the reader return with its failure flag, answer 1 leaves through ReturnToMainMenu.
    const Case cases[] = {{0, "3\n"},  {1, "3\n"},  {12, "3\n"},
                          {40, "3\n"}, {73, "3\n"}, {40, "1\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines_kept);
        write_file("SHORT.IP4", join({good.begin(), good.begin() + long(c.lines_kept)}));
        load_other_design();
        const Snapshot before = snapshot();
        // The Enter presses queued by SetUp would reach the recovery menu before the answer, so
        // they are dropped and a smaller stock is put behind it.
        pc.presenter().keys.clear();
        pc.type(std::string(c.answer) + std::string(20, '\n'));
        float flag = -1;
        bool to_main_menu = false;
        try {
            flag = load("SHORT");
        } catch (const platform::ReturnToMainMenu&) {
            to_main_menu = true;
            // The exception skipped the close in load, so the file is still open on channel 2.
            machine().channels.close_all();
        }
        EXPECT_TRUE(screen_shows("Input past end"));
        if (c.answer[0] == '1') EXPECT_TRUE(to_main_menu);
        else EXPECT_EQ(flag, 1);
        expect_same(before, snapshot());
        EXPECT_EQ(fb().results_valid_flag, 1);
        EXPECT_FALSE(screen_shows("successfully read"));
    }
}

TEST_F(DesignFile, DriveDirectoryAndNameAreTakenOnlyWhenTheyStayOnTheirDrive) {
    quadrik::four_bar_load_example_testlink();
    const std::vector<std::string> good = lines_of(save("GOOD"));
    struct Case {
        const char* name;
        const char* drive;
        const char* subdirectory;
        bool taken;
    };
    // Drive, directory and name are taken together or not at all: one unfit part, such as
    // "../../x" as the name, also keeps the other two from being used. In the last row the escape
    // \x01 ends before the R, which is no hex digit, so the directory holds a single control
    // character.
    const Case cases[] = {{"Mine", "A:", "\\WORK\\", true},
                          {"Mine", "C:", "\\..\\..\\", false},
                          {"../../x", "C:", "", false},
                          {"Mine", "C:/tmp", "", false},
                          {"Mine", "C:", "\\WO\x01RK\\", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.drive) + c.subdirectory + c.name);
        std::vector<std::string> lines = good;
        lines[2] = c.name;
        lines[30] = c.drive;
        lines[31] = c.subdirectory;
        write_file("PLACE.IP4", join(lines));
        load_other_design();
        fb().file_name = "PLACE";
        mech::session().drive_name = "C:";
        mech::session().subdirectory_name = "\\KEEP\\";
        // A place that is turned down does not fail the read. The flag is still 0 and the design
        // itself is used.
        EXPECT_EQ(load("PLACE"), 0);
        EXPECT_EQ(fb().design.description,
                  "A Grashof Crank Rocker Linkage");  // the design is taken
        EXPECT_EQ(fb().file_name, c.taken ? c.name : "PLACE");
        EXPECT_EQ(mech::session().drive_name, c.taken ? c.drive : "C:");
        EXPECT_EQ(mech::session().subdirectory_name, c.taken ? c.subdirectory : "\\KEEP\\");
    }
}

TEST_F(DesignFile, AFloppyDriveAsksForTheDiskOnLinesOfTheirOwn) {
    quadrik::four_bar_load_example_testlink();
    save("GOOD");
    // Dropped so that the front screen below belongs to this load and not to an earlier key wait.
    pc.presenter().screens.clear();
    // The path still begins with C:, so the question about the disk depends on the session's drive
    // and not on the path. The lower case letter must be recognised as a floppy drive too.
    mech::session().drive_name = "a:";
    EXPECT_EQ(load("GOOD"), 0);
    ASSERT_FALSE(pc.presenter().screens.empty());
    // the first key wait: the disk message and the key prompt one empty line below it
    std::vector<std::string> rows;
    std::istringstream first(pc.presenter().screens.front());
    for (std::string row; std::getline(first, row);) rows.push_back(row);
    // Row 13 is the highest one read below, so at least 14 rows are needed before indexing.
    ASSERT_GE(rows.size(), 14u);
    EXPECT_EQ(rows[9], std::string(14, ' ') + "About to read the input file  C:GOOD.IP4");
    EXPECT_EQ(rows[11], std::string(14, ' ') + "Make sure disk is in drive  a:");
    EXPECT_EQ(rows[12], "");
    EXPECT_EQ(rows[13], std::string(20, ' ') + "Press Any Key to Continue");
}

}  // namespace
