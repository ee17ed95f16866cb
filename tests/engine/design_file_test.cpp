// The INP design file: every example written, read back over another design and
// written again gives the same bytes; files that are short, of another program or
// version, or hold a cylinder count or firing order the tables cannot hold are
// refused with the design (and its banks) as it was, as is a W engine whose
// cylinders do not make three banks or a vee or opposed engine of an odd
// cylinder count, and a file with a line that is not a number, not finite or a
// value the keyboard dialogs do not take (the refusal names the line, also for
// the hidden mode's user name); a balanced V8 read back is not called unbalanced; a version "5.2" without the
// point is read without its last lines; names that would leave the drive stay.
#include <gtest/gtest.h>

#include "engine/calculate.h"
#include "engine/design_file.h"
#include "engine/input.h"
#include "fresh_engine.h"
#include "support/crlf_lines.h"
#include "support/scratch_folder.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;
using platform::OpenMode;
using test::join;

class EngineDesignFile : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_engine_program();
        em().user_name = "Bob";
        em().current_date = "01-02-2027";
        em().current_time = "10:20:30";
        pc.type(std::string(100, '\n'));
    }
    std::string save(const std::string& name) {
        em().file_path = "C:" + name + ".INP";
        machine().channels.close_all();
        machine().channels.open(1, em().file_path, OpenMode::Output, {.replace_safely = true});
        EXPECT_TRUE(engine::engine_write_design_file());
        machine().channels.close_all();
        return read_file(name + ".INP");
    }
    float load(const std::string& name) {
        em().file_path = "C:" + name + ".INP";
        machine().channels.open(2, em().file_path, OpenMode::Input);
        em().design_file_incompatible = -1;
        engine::engine_read_design_file();
        machine().channels.close_all();
        return em().design_file_incompatible;
    }
    void load_other_design() {
        engine::engine_load_example(9);
        engine::EngineModule& m = em();
        m.user_name = "Someone else";
        m.design.engine_kind = 2;
        m.design.kind_text = "Pump";
        m.config.unit_labels(1) = "mm";
        m.config.program_parameter = 144;
        engine::engine_derive_design_data();
    }
    bool screen_shows(const std::string& text) const {
        return pc.transcript().find(text) != std::string::npos;
    }
    platform::Machine& machine() { return pc.machine(); }
    ScriptedPc pc;
};

TEST_F(EngineDesignFile, EveryExampleReadsBackAsItWasWritten) {
    for (int item = 3; item <= 13; ++item) {
        SCOPED_TRACE(item);
        engine::engine_load_example(item);
        em().design.counterweight_mass = 0.125f;
        em().design.speed_choice = 3;
        engine::engine_derive_design_data();
        const std::string name = "EX" + std::to_string(item);
        em().file_name = name;
        const std::string written = save(name);
        const std::vector<std::string> lines = test::lines_of(written);
        const size_t n = size_t(em().design.cylinders);
        ASSERT_EQ(lines.size(), 28 + 3 * n + 20 + 1 + 2 + 3 + 10);
        EXPECT_EQ(lines[0], "ENGINE");
        EXPECT_EQ(lines[1], "5.2.2");
        load_other_design();
        ASSERT_EQ(load(name), 0);
        EXPECT_TRUE(screen_shows("The file C:" + name + ".INP was successfully read"));
        EXPECT_EQ(save(name), written);
        EXPECT_EQ(em().design.size_choice, "b");
    }
}

// One line of the written start-up design (a four-cylinder inline engine) changed,
// or the file cut short; a second line changed too where the case needs it. A
// value the keyboard dialogs would not take names its line.
struct Damage {
    const char* name;
    size_t line;  // from 1; 0 cuts the file after keep lines
    const char* text;
    size_t keep;
    size_t named_line = 0;  // the line the refusal names
    size_t line2 = 0;
    const char* text2 = "";
};

const Damage damages[] = {
    {"CountAboveTwelve", 10, " 13 ", 0},
    {"CountZero", 10, " 0 ", 0},
    {"CountFraction", 10, " 2.5 ", 0},
    {"FiringOrderZero", 31, " 0 ", 0},
    {"FiringOrderAboveCount", 34, " 5 ", 0},
    {"ForeignProgram", 1, "QUADRIK", 0},
    {"OlderVersion", 2, "5.1", 0},
    {"Short", 0, "", 30},
    {"OnlyTwoLines", 0, "", 2},
    {"Empty", 0, "", 0},
    {"WEngineOfFourCylinders", 8, " 4 ", 0},
    {"BoreNotANumber", 12, "abc", 0, 12},
    {"BoreEmpty", 12, "", 0, 12},
    {"BoreZero", 12, " 0 ", 0, 12},
    {"BoreGivingAStrokeTooLarge", 12, " 1E-20 ", 0, 12},
    {"DesignNumberNotANumber", 5, "seven", 0, 5},
    {"EngineTypeFive", 8, " 5 ", 0, 8},
    {"DisplacementNegative", 9, "-100 ", 0, 9},
    {"CountNotANumber", 10, "four", 0, 10},
    {"InlineVeeAngleAbove180", 11, " 200 ", 0, 11},
    {"VeeAngleNotAMultipleOfThree", 8, " 2 ", 0, 11, 11, " 100 "},
    {"OpposedAngleNot180", 8, " 3 ", 0, 11, 11, " 90 "},
    {"RatioBelowOne", 13, " .5 ", 0, 13},
    {"RatioOfOne", 13, " 1 ", 0, 13},
    {"PistonMassNegative", 14, "-1 ", 0, 14},
    {"IdleSpeedInfinite", 19, " 3.402823E+38 ", 0, 19},
    {"FrictionTooLarge", 21, " 5000 ", 0, 21},
    {"CycleThree", 24, " 3 ", 0, 24},
    {"FourRodsPerCrankpin", 25, " 4 ", 0, 25},
    {"CounterweightTooLarge", 26, "-3.4E+38 ", 0, 26},
    {"PhaseAngleAbove360", 32, " 400 ", 0, 32},
    {"PowerAngle5000", 30, " 5000 ", 0, 30},
    {"PowerAngleNotANumber", 33, "NaN", 0, 33},
    {"PressureFactorZero", 61, " 0 ", 0, 61},
    {"EngineKindThree", 64, " 3 ", 0, 64},
    {"SpeedChoiceFive", 65, " 5 ", 0, 65},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedFile : public EngineDesignFile, public ::testing::WithParamInterface<Damage> {
protected:
    // Reading past the end reaches the main module's trap: the user goes on ("3").
    void SetUp() override {
        EngineDesignFile::SetUp();
        for (int k = 0; k < 50; ++k) pc.type("3\n");
    }
};

TEST_P(DamagedFile, IsRefusedWithTheDesignAsItWas) {
    const Damage& d = GetParam();
    em().file_name = "GOOD";
    std::vector<std::string> lines = test::lines_of(save("GOOD"));
    ASSERT_EQ(lines[60], " 1 ");  // the pressure factor
    if (d.line > 0) lines[d.line - 1] = d.text;
    else lines.resize(d.keep);
    if (d.line2 > 0) lines[d.line2 - 1] = d.text2;
    write_file("BAD.INP", join(lines));
    load_other_design();
    em().file_name = "OTHER";
    const std::string before = save("OTHER");
    const float bank_of_last = em().cylinder.bank_number(12);
    ASSERT_EQ(bank_of_last, 2);
    EXPECT_EQ(load("BAD"), 1);
    EXPECT_FALSE(screen_shows("successfully read"));
    if (d.named_line > 0) {
        EXPECT_TRUE(screen_shows("File C:BAD.INP cannot be taken - the design is unchanged"));
        EXPECT_TRUE(screen_shows("\n    Line " + std::to_string(d.named_line) + " "))
            << pc.transcript();
    }
    EXPECT_EQ(save("OTHER"), before);
    EXPECT_EQ(em().cylinder.bank_number(12), bank_of_last);
}

// A file of the hidden mode's user name is checked alike: its power-stroke angle
// of 5000 is refused and the user name stays.
TEST_F(EngineDesignFile, HiddenModeFileIsCheckedAlike) {
    em().file_name = "GOOD";
    std::vector<std::string> lines = test::lines_of(save("GOOD"));
    lines[3] = "kwz";
    lines[29] = " 5000 ";
    write_file("HIDDEN.INP", join(lines));
    EXPECT_EQ(load("HIDDEN"), 1);
    EXPECT_TRUE(screen_shows("\n    Line 30 must be from 0 to 720\n"));
    EXPECT_EQ(em().user_name, "Bob");
    EXPECT_EQ(em().cylinder.power_angle(2), 540);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

// The inline five made a vee or an opposed engine: its banks cannot be halves.
TEST_F(EngineDesignFile, VeeOrOpposedEngineOfOddCylindersIsRefused) {
    for (const char* type : {" 2 ", " 3 "}) {
        SCOPED_TRACE(type);
        engine::engine_load_example(11);
        engine::engine_derive_design_data();
        em().file_name = "FIVE";
        std::vector<std::string> lines = test::lines_of(save("FIVE"));
        lines[7] = type;
        write_file("ODD.INP", join(lines));
        load_other_design();
        em().file_name = "OTHER";
        const std::string before = save("OTHER");
        EXPECT_EQ(load("ODD"), 1);
        EXPECT_EQ(save("OTHER"), before);
        EXPECT_EQ(em().cylinder.bank_number(12), 2);
    }
}

TEST_F(EngineDesignFile, VersionWithoutThePointIsReadWithoutItsLastLines) {
    em().design.engine_kind = 2;
    em().file_name = "OLD";
    std::vector<std::string> lines = test::lines_of(save("OLD"));
    lines[1] = "5.2";
    lines.resize(lines.size() - 13);
    write_file("OLD.INP", join(lines));
    em().design.engine_kind = 1;
    EXPECT_EQ(load("OLD"), 0);
    EXPECT_EQ(em().design.engine_kind, 1);  // not in the file: kept
}

TEST_F(EngineDesignFile, NamesThatLeaveTheDriveAreNotTaken) {
    em().file_name = "GOOD";
    std::vector<std::string> lines = test::lines_of(save("GOOD"));
    const size_t drive_line = lines.size() - 15;
    lines[2] = "..\\..\\X";
    lines[drive_line + 1] = "\\..\\";
    write_file("ESCAPE.INP", join(lines));
    em().file_name = "ESCAPE";
    mech::session().subdirectory_name = "";
    EXPECT_EQ(load("ESCAPE"), 0);
    EXPECT_EQ(em().file_name, "ESCAPE");
    EXPECT_EQ(mech::session().subdirectory_name, "");
}

// The V8 balanced by its default counterweights, saved with seven digits and read
// back, calculated (keeping the file's counterweight) and assembled: no warning.
TEST_F(EngineDesignFile, BalancedVeeEightReadBackIsNotCalledUnbalanced) {
    engine::EngineModule& m = em();
    engine::engine_load_example(8);
    engine::engine_derive_design_data();
    m.design.speed_choice = 3;
    engine::LumpedMasses& lm = m.design.masses;
    lm.rod_mass_at_crankpin = lm.single_rod_mass_at_crankpin * m.design.rods_per_crankpin;
    lm.crankpin_mass = lm.rod_mass_at_crankpin + lm.crank_mass_at_crankpin;
    engine::set_counterweight_defaults();
    em().file_name = "V8";
    save("V8");
    load_other_design();
    ASSERT_EQ(load("V8"), 0);
    m.last_input_method = 2;
    engine::engine_derive_design_data();
    m.flags.data_entered = 1;
    machine().channels.open(1, "SCRN:", OpenMode::Output);
    engine::engine_calculate();
    ASSERT_EQ(m.design.rods_per_crankpin, 2);
    ASSERT_NE(m.design.counterweight_radius, m.design.crank_radius);  // the file's seven digits
    test::balance_and_assemble(pc);
    ASSERT_EQ(m.flags.assembled, 1);
    EXPECT_FALSE(screen_shows("You have not exactly balanced"));
}

}  // namespace
