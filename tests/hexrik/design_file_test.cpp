// The six-bar design file and the design's texts: a design written and read back
// (a 0.25-degree step included), files refused whole (short, foreign, newer,
// unknown type) with the design unchanged, a four-bar file read for stage one,
// the range texts that derived data leave alone, the type question, and the step
// that the crank-angle dialog offers after a one-position four-bar file is read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/error_trap.h"
#include "common/shared.h"
#include "hexrik/calculate.h"
#include "hexrik/design.h"
#include "hexrik/design_file.h"
#include "hexrik/error_trap.h"
#include "hexrik/examples.h"
#include "hexrik/input.h"
#include "hexrik/solver.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "support/crlf_lines.h"
#include "support/design_file_snapshot.h"
#include "support/fresh_program.h"
#include "support/offered_step_cases.h"
#include "support/run_settings_cases.h"
#include "support/scratch_folder.h"
#include "support/scripted_pc.h"

namespace {

using hexrik::hx;
using platform::OpenMode;

// The range texts are in degrees and the numeric range fields in radians; this converts between
// the two.
constexpr double degrees_per_radian = 57.29577951;

using test::expect_same;
using test::join;
using test::Snapshot;

// A text as read back: reading skips leading blanks.
std::string read_back(const std::string& text) {
    // For a text that is empty or all blanks the search gives npos, and substr would throw on it.
    // Taking the smaller of npos and the size gives an empty text instead, while \" 5\" becomes
    // \"5\".
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Copies by value what a file must restore or a refusal must leave alone: identity, design,
// motion, run settings and labels. The copy stays as it was when the module changes, so two of
// them can be compared around a load. A new field of the design file needs an entry here, or these
// tests will not notice its loss.
Snapshot snapshot() {
    const hexrik::SixBarModule& m = hx();
    const hexrik::TwoStageDesign& d = m.design;
    Snapshot r;
    const mech::CrankMotion& c = d.motion;
    r.texts = {{"file", m.file_name},
               {"user", m.identity.user_name},
               {"date", m.identity.date},
               {"time", m.identity.time},
               {"title", d.title},
               {"type", d.six_bar_type},
               {"start", read_back(c.range_start_text)},
               {"final", read_back(c.range_final_text)},
               {"step", read_back(c.range_step_text)},
               {"stage 1", d.stage_one.text},
               {"stage 2", d.stage_two.text},
               {"trace", d.trace_option},
               {"pause", d.pause_option},
               {"suppress", d.suppress_links_option},
               {"carried 1", d.carried_option1},
               {"carried 2", d.carried_option2},
               {"angle range", m.config.angle_range}};
    for (int i = 1; i <= 15; ++i)
        r.texts.push_back({"label " + std::to_string(i), m.config.unit_labels(i)});
    // The last entry is derived from the design instead of being one of its fields. It catches a
    // load that restores the links but does not bring the derived data up to date.
    r.numbers = {{"design number", m.identity.design_number},
                 {"l1", d.l1},
                 {"l2", d.l2},
                 {"l3", d.l3},
                 {"l4", d.l4},
                 {"l4'", d.l4_prime},
                 {"delta4", d.delta4},
                 {"l5", d.l5},
                 {"l6", d.l6},
                 {"x6", d.x6},
                 {"y6", d.y6},
                 {"p3", d.p3},
                 {"delta3", d.delta3},
                 {"p5", d.p5},
                 {"delta5", d.delta5},
                 {"sign 1", d.stage_one.sign},
                 {"sign 2", d.stage_two.sign},
                 {"time start", c.time_start},
                 {"time final", c.time_final},
                 {"time step", c.time_step},
                 {"theta2 at 0", c.theta2_at_time_zero},
                 {"omega2", c.omega2},
                 {"alpha2", c.alpha2},
                 {"range start", c.range_start},
                 {"range final", c.range_final},
                 {"range step", c.range_step},
                 {"mode", d.calculation_mode},
                 {"link or point", d.link_or_point_choice},
                 {"plot style", d.plot_style},
                 {"print step", d.print_step},
                 {"ground 2-6", hx().derived.ground26_length}};
    return r;
}

class SixBarFile : public ScratchFolder {
protected:
    // The module behind hx() outlives a test, so it is reset here before the identity and labels
    // are set. The fixed date and time make the saved identity predictable.
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_program(hx(), "HEXRIK", mech::install_error_trap,
                            mech::install_linkage_error_trap, hexrik::install_six_bar_error_trap,
                            [] { mech::shared_point_limit = 120; });
        hexrik::SixBarModule& m = hx();
        // A different text for each label shows a label that is read back into the wrong place.
        for (int i = 1; i <= 15; ++i) m.config.unit_labels(i) = "unit " + std::to_string(i);
        m.identity.user_name = "Bob";
        m.identity.design_number = 7;
        m.identity.date = "01-02-2027";
        m.identity.time = "10:20:30";
        // A stock of Enter keys answers the prompts met while saving and loading. Tests that count
        // keys or give particular answers must clear it first, or these Enters would be taken
        // before their own.
        pc.type(std::string(50, '\n'));
    }
    // The writer expects channel 1 to be open already. The channels are closed before the file is
    // read back, so that the returned bytes are those of the finished file.
    std::string save(const std::string& name) {
        hx().file_path = "C:" + name + ".IP6";
        pc.machine().channels.open(1, hx().file_path, OpenMode::Output, {.replace_safely = true});
        EXPECT_TRUE(hexrik::six_bar_write_design_file());
        pc.machine().channels.close_all();
        return read_file(name + ".IP6");
    }
    // The reader takes its input from channel 2, opened here, and reports through the flag: 0 for
    // a file accepted and 1 for one refused. The start value -1 is neither, so a reader that
    // returned without setting the flag would fail the test.
    float load(const std::string& name) {
        hx().file_path = "C:" + name + ".IP6";
        pc.machine().channels.open(2, hx().file_path, OpenMode::Input);
        float flag = -1;
        hexrik::six_bar_read_design_file(flag);
        pc.machine().channels.close_all();
        return flag;
    }
    // Puts values in the module that differ from those saved, such as alpha2 of 3 against -2.5 and
    // the angle range \"abs\" against \"180\". Without this a load that skipped a field would
    // still compare equal.
    void load_other_design() {
        hexrik::six_bar_load_example_watt_watts_stage();
        hx().identity.user_name = "Someone else";
        hx().design.motion.alpha2 = 3;
        hx().config.angle_range = "abs";
    }
    bool screen_shows(const std::string& text) const {
        return pc.transcript().find(text) != std::string::npos;
    }
    ScriptedPc pc;
};

TEST_F(SixBarFile, ADesignReadsBackAsItWasWritten) {
    struct Case {
        void (*load)();
        const char* step_text;
    };
    for (const Case c : {Case{hexrik::six_bar_load_example_single_dwell, "0.25"},
                         Case{hexrik::six_bar_load_example_watt_two_coupler_curves, "10"}}) {
        c.load();
        hexrik::TwoStageDesign& d = hx().design;
        hx().file_name = "DEMO";
        d.motion.alpha2 = -2.5f;
        // The comma must come back as part of the title; a reader that splits its input at commas
        // would cut the text after \"Two\".
        d.title = "Two, with a comma";
        // The two stages get different codes, signs and texts, so a reader that exchanged them
        // would be noticed.
        d.stage_one = {2, 1, "CROSSED"};
        d.stage_two = {1, -1, "OPEN"};
        d.motion.range_step_text = c.step_text;
        d.motion.range_step = static_cast<float>(std::stod(c.step_text) / degrees_per_radian);
        // These times are exact in binary and need at most three decimals, so rounding on the way
        // through the file cannot blur the comparison.
        d.motion.time_start = 0.5f, d.motion.time_final = 2.25f, d.motion.time_step = 0.125f;
        d.trace_option = "Y";
        hx().config.angle_range = "180";
        // Set to 1 so that the 0 checked after loading must come from the reader: results
        // calculated for the former design do not belong to the one just read.
        hx().results_valid_flag = 1;
        const Snapshot written = snapshot();
        const std::vector<std::string> lines = test::lines_of(save("DEMO"));
        ASSERT_EQ(lines.size(), 72u);
        EXPECT_EQ(lines[0], "HEXRIK");
        EXPECT_EQ(lines[14], d.six_bar_type);
        EXPECT_EQ(lines[43], c.step_text);
        EXPECT_EQ(lines[67], " 1 ");

        load_other_design();
        EXPECT_EQ(load("DEMO"), 0);
        expect_same(written, snapshot());
        EXPECT_EQ(hx().results_valid_flag, 0);
        EXPECT_TRUE(screen_shows("File C:DEMO.IP6 successfully read"));
    }
    // The quarter-degree step reads back as 19 steps to 5 degrees, not as 0 (whole
    // degrees) or as 0.229 degrees (radians rounded to 3 decimals).
    hexrik::six_bar_load_example_single_dwell();
    hx().design.motion.range_step_text = "0.25";
    hx().design.motion.range_final_text = "5";
    save("QUARTER");
    load_other_design();
    ASSERT_EQ(load("QUARTER"), 0);
    // Four Enters accept what the dialog offers, so the step goes from the file through the dialog
    // into the run. Row 20 must then hold 20 x 0.25 = 5 degrees.
    pc.type("\n\n\n\n");
    hexrik::six_bar_calculate_crank_angles();
    EXPECT_EQ(hx().six_bar_step_count, 20);
    EXPECT_EQ(hx().design.motion.range_step_text, "0.25");
    EXPECT_NEAR(hx().results.link_angles(20, 0), 5, 1e-4);
}

TEST_F(SixBarFile, ARefusedFileLeavesTheDesignAsItWas) {
    hexrik::six_bar_load_example_watt_two_coupler_curves();
    hx().file_name = "GOOD";
    const std::vector<std::string> good = test::lines_of(save("GOOD"));
    // Takes a line number counted from 1 and changes a copy of the good file, so a case differs
    // from an acceptable file in that one line.
    auto with_line = [&](size_t line, const std::string& text) {
        std::vector<std::string> l = good;
        l[line - 1] = text;
        return join(l);
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"SHORT", join({good.begin(), good.begin() + 40}),
         "could not be read whole - the design is unchanged"},
        {"EMPTY", "", "could not be read whole - the design is unchanged"},
        {"FOREIGN", with_line(1, "PENTRIK"),
         "This data file is not compatible with this version of HEXRIK"},
        {"NEWER", with_line(2, "5.2"),
         "This data file is not compatible with this version of HEXRIK"},
        {"TYPEX", with_line(15, "x"),
         "This data file is not compatible with this version of HEXRIK"},
        {"TYPEEMPT", with_line(15, ""),
         "This data file is not compatible with this version of HEXRIK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(std::string(c.name) + ".IP6", c.bytes);
        // The module now holds a design other than the one in the file, so a reader that stored
        // lines before finding the fault would change the snapshot.
        load_other_design();
        hx().file_name = "OTHER";
        const Snapshot before = snapshot();
        // a file that ends early is failure 62: "go on with the next statement"
        pc.presenter().keys.clear();
        pc.type(std::string(c.message).find("whole") != std::string::npos ? "\n3\n\n" : "\n\n");
        EXPECT_EQ(load(c.name), 1);
        // The number of keys is part of the check: a prompt too few would leave one in the queue.
        EXPECT_FALSE(pc.keys_left());
        pc.type(std::string(10, '\n'));
        expect_same(before, snapshot());
        EXPECT_TRUE(screen_shows(c.message));
    }
    // A lower-case type is the type.
    write_file("LOWER.IP6", with_line(15, "w"));
    hexrik::six_bar_load_example_single_dwell();
    EXPECT_EQ(load("LOWER"), 0);
    EXPECT_EQ(hx().design.six_bar_type, "W");
}

TEST_F(SixBarFile, AFourBarFileGivesStageOneAndTheSettings) {
    hexrik::six_bar_load_example_watt_two_coupler_curves();
    std::vector<std::string> lines = {"QUADRIK",    "5.1",      "FOURBAR", "Ann", " 3 ",
                                      "05-06-2027", "11:12:13", " 1 ",     " 4 ", " 3.5 ",
                                      " 4.5 ",      " 2 ",      " .5 "};
    for (int k = 14; k <= 30; ++k) lines.push_back(" 9 ");
    for (const char* t : {"A:", "\\SUB DIR\\", "", "", ""}) lines.push_back(t);
    for (const char* t :
         {" .1 ", " 2 ", " .1 ", " .2 ", " 7 ", " -1 ", "10", "100", "5", " 2 ", " 3 "})
        lines.push_back(t);
    for (int k = 1; k <= 15; ++k) lines.push_back("label " + std::to_string(k));
    for (const char* t :
         {"Y", "Y", "N", "Y", "N", " 2 ", " 1 ", "abs", " 3 ", " 3 ", " 5 ", "A four-bar", "Y"})
        lines.push_back(t);
    // The parts add up to 13 + 17 + 5 + 11 + 15 + 13 = 74 lines, two more than a six-bar file has.
    // A wrong count here means that the later values stand in the wrong lines.
    ASSERT_EQ(lines.size(), 74u);
    write_file("FOURBAR.IP6", join(lines));
    // A copy, not a reference, because the load writes into hx().design.
    const hexrik::TwoStageDesign before = hx().design;
    EXPECT_EQ(load("FOURBAR"), 0);
    const hexrik::TwoStageDesign& d = hx().design;
    EXPECT_EQ(d.l2, 1);
    EXPECT_EQ(d.l3, 4);
    EXPECT_EQ(d.l4, 3.5f);
    EXPECT_EQ(d.l1, 4.5f);
    EXPECT_EQ(d.p3, 2);
    EXPECT_EQ(d.delta3, 0.5f);
    EXPECT_EQ(d.motion.omega2, 7);
    EXPECT_EQ(d.motion.alpha2, -1);
    EXPECT_EQ(d.motion.range_start_text, "10");
    // The file gives the step as the text \"5\" in degrees; the numeric field must follow it in
    // radians, about 0.0873.
    EXPECT_NEAR(d.motion.range_step, 5 / degrees_per_radian, 1e-7);
    EXPECT_EQ(hx().config.angle_range, "abs");
    EXPECT_EQ(hx().config.unit_labels(6), "label 6");
    EXPECT_EQ(d.print_step, 5);
    EXPECT_EQ(hx().identity.user_name, "Ann");
    // the six-bar part stays
    EXPECT_EQ(d.six_bar_type, before.six_bar_type);
    EXPECT_EQ(d.title, before.title);
    EXPECT_EQ(d.l5, before.l5);
    EXPECT_EQ(d.x6, before.x6);
    EXPECT_EQ(d.p5, before.p5);
    EXPECT_EQ(d.stage_one.code, before.stage_one.code);
    EXPECT_EQ(d.stage_two.code, before.stage_two.code);
    EXPECT_EQ(hx().six_bar_link_lengths(2), 1);  // derived data rebuilt
}

TEST_F(SixBarFile, DerivedDataLeaveTheRangeTextsAlone) {
    hexrik::six_bar_load_example_single_dwell();
    EXPECT_EQ(hx().design.motion.range_step_text, " 5");  // an example makes them from radians
    hexrik::TwoStageDesign& d = hx().design;
    d.motion.range_step_text = "0.25";
    d.motion.range_final_text = "2.5";
    // The numeric step still stands for the example's 5 degrees while its text says 0.25. Deriving
    // that rebuilt the texts from the radians would bring back \" 5\" and lose what was typed.
    hexrik::six_bar_derive_design_data();
    EXPECT_EQ(d.motion.range_step_text, "0.25");
    EXPECT_EQ(d.motion.range_final_text, "2.5");
    // after a time run the texts hold the times, also after the Grashof report
    pc.type("\n\n\n\n\n\n");  // time range, theta2, omega2, alpha2
    hexrik::six_bar_calculate_time_steps();
    // Copied before the report runs, since d refers to the live design and would show a changed
    // text on both sides of the comparison.
    const std::string start = d.motion.range_start_text, final_time = d.motion.range_final_text;
    hexrik::six_bar_report_stage_one_grashof();
    EXPECT_EQ(d.motion.range_start_text, start);
    EXPECT_EQ(d.motion.range_final_text, final_time);
    EXPECT_EQ(final_time, " 1");
}

TEST_F(SixBarFile, TheTypeQuestionGoesOnOnlyWithWOrS) {
    hexrik::six_bar_load_example_single_dwell();
    // The Enters queued by SetUp would otherwise be read before the \"x\".
    pc.presenter().keys.clear();
    // "x" is asked again with "x" shown, an empty answer on "x" too; "s" is "S"
    pc.type("x\n\ns\n");
    // The remaining questions are answered with Enter, which keeps the values of the example.
    pc.type(std::string(20, '\n'));
    hexrik::six_bar_enter_design_data();
    EXPECT_EQ(hx().design.six_bar_type, "S");
    const std::string t = pc.transcript();
    EXPECT_NE(t.find("Accepts Value of  x"), std::string::npos);
    size_t questions = 0;
    // Moving one character past a match lets the search find the next one. At least three are
    // expected: the first question, the one after \"x\" and the one after the empty answer.
    for (size_t at = 0;
         (at = t.find("Watts Linkage (w) or Stephensons (s) ?", at)) != std::string::npos; ++at)
        ++questions;
    EXPECT_GE(questions, 3u);
    EXPECT_EQ(t.find("Second CRANK Length"), std::string::npos);  // Stephenson: no arm of link 4
}

// The stage codes stand in lines 26 and 27; line 45 is reserved, and a four-bar
// file's code there is not taken, so it is not checked.
TEST_F(SixBarFile, RunSettingsThatNoRunCanUseRefuseTheWholeFile) {
    hexrik::six_bar_load_example_watt_two_coupler_curves();
    hx().design.calculation_mode = 3;
    const std::vector<std::string> good = test::lines_of(save("GOOD"));
    ASSERT_EQ(good[43], hx().design.motion.range_step_text);
    for (const test::RunSettingCase& c : test::run_setting_cases({{46, 71}, {26, 27}, 38, 44, 5})) {
        SCOPED_TRACE(c.what);
        write_file("EDITED.IP6", join(test::edited(good, c)));
        load_other_design();
        const Snapshot before = snapshot();
        pc.presenter().keys.clear();
        pc.type(std::string(5, '\n'));
        // Zero marks an edit that must be accepted, so the load has to give 0 and the checks of
        // the refusal are skipped.
        if (c.refused_line == 0) {
            EXPECT_EQ(load("EDITED"), 0);
            continue;
        }
        EXPECT_EQ(load("EDITED"), 1);
        EXPECT_EQ(pc.row(10), test::refusal_of("C:EDITED.IP6"));
        EXPECT_EQ(pc.row(12), test::refusal_reason(c));
        // The loaded design differs from the one in the file, so this also shows that no setting
        // was stored before the refusal.
        expect_same(before, snapshot());
    }
    std::vector<std::string> four_bar = good;  // with a four-bar block of lines 14 to 35
    four_bar[0] = "QUADRIK";
    for (size_t i = 13; i < 35; ++i) four_bar[i] = " 0 ";
    four_bar[30] = "C:", four_bar[31] = "";
    four_bar[44] = " 3 ";
    write_file("FOURBAR.IP6", join(four_bar));
    pc.presenter().keys.clear();
    pc.type(std::string(5, '\n'));
    EXPECT_EQ(load("FOURBAR"), 0) << pc.screen();
}

// A four-bar file saved after a one-position run holds the range texts of that
// run, the step "0" with mode 1. After it is read, the crank-angle dialog offers
// the step of the last crank-angle range (an example's or the dialog's), so that
// Enter throughout runs; a 0 that the user types is still the division by zero
// of the range dialog.
TEST_F(SixBarFile, AfterReadingAOnePositionFourBarFileTheCrankAngleDialogOffersTheLastStep) {
    hexrik::six_bar_load_example_single_dwell();
    std::vector<std::string> one = test::lines_of(save("SIX"));  // a four-bar block, 14 to 35
    one[0] = "QUADRIK";
    for (size_t i = 13; i < 35; ++i) one[i] = " 0 ";
    one[30] = "C:", one[31] = "";
    one[41] = " 30", one[42] = " 30", one[43] = "0";  // the range texts, lines 42 to 44
    one[45] = one[70] = " 1 ";  // one position, lines 46 and 71
    write_file("ONE.IP6", join(one));
    // This reference stays good when start() assigns a new module, since the assignment replaces
    // the contents of the same object.
    const hexrik::TwoStageDesign& d = hx().design;
    // Resets the whole module, so that a step remembered from the case before cannot be the one
    // offered in this case.
    auto start = [&] {
        hx() = hexrik::SixBarModule{};
        hexrik::six_bar_load_example_single_dwell();
        pc.presenter().keys.clear();
    };
    // A failed ASSERT leaves this lambda but not the test that calls it. The checks make sure the
    // file really brought in step \"0\" and mode 1, without which the dialog would have nothing to
    // replace.
    auto read_one_position_file = [&] {
        pc.type("\n\n");  // the keys of "About to read" and of "successfully read"
        ASSERT_EQ(load("ONE"), 0) << pc.screen();
        ASSERT_EQ(d.motion.range_step_text, "0");
        ASSERT_EQ(d.calculation_mode, 1);
    };
    for (const test::OfferedStepCase& c : test::offered_step_cases) {
        SCOPED_TRACE(c.what);
        start();
        // A copy, because the runs and the load below overwrite the live text.
        const std::string example_step = d.motion.range_step_text;
        ASSERT_EQ(example_step, " 5");
        if (c.range_step) {
            pc.type(test::crank_range_answers(c.range_step));
            hexrik::six_bar_calculate_crank_angles();
        }
        // A time run puts times into the range texts. The dialog must still offer the last
        // crank-angle step afterwards, not a time step.
        if (c.time_run_after) {
            pc.type(test::time_run_answers);
            hexrik::six_bar_calculate_time_steps();
        }
        read_one_position_file();
        pc.type("\n\n\n\n");  // Enter throughout
        EXPECT_NO_THROW(hexrik::six_bar_calculate_crank_angles());
        // The four Enters must be used up exactly; an error menu in between would need keys of its
        // own.
        EXPECT_FALSE(pc.keys_left());
        const std::string all = pc.transcript();
        const std::string offered = test::step_to_offer(c, example_step);
        EXPECT_EQ(all.find("Division by Zero"), std::string::npos) << all;
        EXPECT_EQ(test::step_offered(all), offered);
        // The offered step must also be stored, replacing the \"0\" from the file.
        EXPECT_EQ(d.motion.range_step_text, offered);
        EXPECT_EQ(hx().six_bar_step_count, 0);  // from 30 to 30: one row
        EXPECT_EQ(hx().results_valid_flag, 1);
        EXPECT_NEAR(hx().results.link_angles(0, 0), 30, 1e-3);
    }
    // A typed 0: failure 11 in the linkage module's trap, and "go on" keeps it.
    start();
    read_one_position_file();
    // Enter keeps the start and the final angle, 0 is typed as the step, 3 goes on from the error
    // menu, and the last Enter answers the question that remains.
    pc.type("\n\n0\n3\n\n");
    hexrik::six_bar_calculate_crank_angles();
    EXPECT_FALSE(pc.keys_left());
    const std::string all = pc.transcript();
    EXPECT_NE(all.find("Division by Zero"), std::string::npos);
    EXPECT_NE(all.find("Trapped in module LINKSUBS"), std::string::npos);
    EXPECT_EQ(d.motion.range_step_text, "0");
}

}  // namespace
