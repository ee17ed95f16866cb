// The linkage design-file layouts: the five-bar file written and read back through
// its one layout (and a short one refused), the 74-line file and the six-bar
// file's 72-line tail on the same common lines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/design_file_io.h"
#include "linkage/design_file_layout.h"
#include "linkage/five_bar_file.h"
#include "linkage/linkage_trap.h"
#include "support/crlf_lines.h"
#include "support/scripted_pc.h"

namespace {

// The handler ignores the error number and answers Next for each one, so a failed read or write
// does not end the test by itself. The tests then ask ok() whether the whole sequence went
// through.
platform::Trap reader_trap([](int) { return platform::TrapAction::Next; });

// Opened in binary so that line ends come back as they stand on disk. A file that cannot be opened
// gives an empty string, which the line counts in the tests then catch.
std::string file_bytes(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Members are built in order, so the scratch directory exists before the scripted machine and is
// removed after it.
class LinkageDesignFiles : public ::testing::Test {
protected:
    // write_five_bar_design_file is given no trap of its own, unlike DesignFileWriter, so the trap
    // is installed before each test body runs.
    void SetUp() override { mech::install_linkage_error_trap(); }
    platform::Channels& channels() { return pc.machine().channels; }
    ScratchDir scratch_{"mech-linkage-files"};
    ScriptedPc pc;
};

// The values are picked to show up in the text: a comma inside the user name, a negative gear
// ratio, a fraction in l1. program_name keeps its default, which the round trip expects as the
// first line.
mech::FiveBarDesignFile geared_design() {
    mech::FiveBarDesignFile f;
    f.version = "5.1";
    f.file_name = "GEARED";
    f.identity.user_name = "Ann, who designs";
    f.identity.design_number = 4;
    f.identity.date = "01-02-2027";
    f.identity.time = "10:20:30";
    f.l1 = 6.4f, f.l2 = 1, f.l3 = 5, f.l4 = 5, f.l5 = 1;
    f.coupler_distance = 6, f.coupler_angle = 0.7853982f;
    f.gear_ratio = -3, f.phase = 1.047198f;
    f.motion.time_start = 0, f.motion.time_final = 1, f.motion.time_step = 0.1f;
    f.motion.theta2_at_time_zero = 0.5f, f.motion.omega2 = 10, f.motion.alpha2 = -5;
    f.motion.range_start_text = "0";
    f.motion.range_final_text = "360";
    f.motion.range_step_text = "5";
    f.assembly_code = 2, f.calculation_mode = 3;
    // Each label differs, so a layout that slips by one line cannot pass unnoticed.
    for (int i = 1; i <= 15; ++i) f.unit_labels.push_back("label " + std::to_string(i));
    f.description = "Example Linkage #4 from Main Menu - Complex Coupler Curve";
    return f;
}

// Reads a five-bar file into a fresh record: identity, then the body.
bool read_five_bar(const std::string& path, mech::FiveBarDesignFile& f) {
    platform::machine().channels.open(2, path, platform::OpenMode::Input);
    mech::DesignFileReader in(reader_trap, 2);
    // Fifteen blank slots, one for each label line, so the short-file test can index a label even
    // after a failed read.
    f.unit_labels.assign(15, "");
    mech::read_five_bar_file_identity(in, f);
    mech::read_five_bar_file_body(in, f);
    platform::machine().channels.close_all();
    return in.ok();
}

// Floats are compared exactly, without tolerance, so each must survive the trip through text
// unchanged. A field added to the record has to be added here too, or its loss goes unnoticed.
bool same(const mech::FiveBarDesignFile& a, const mech::FiveBarDesignFile& b) {
    return a.program_name == b.program_name && a.version == b.version &&
           a.file_name == b.file_name && a.identity.user_name == b.identity.user_name &&
           a.identity.design_number == b.identity.design_number &&
           a.identity.date == b.identity.date && a.identity.time == b.identity.time &&
           a.l1 == b.l1 && a.l2 == b.l2 && a.l3 == b.l3 && a.l4 == b.l4 && a.l5 == b.l5 &&
           a.coupler_distance == b.coupler_distance && a.coupler_angle == b.coupler_angle &&
           a.gear_ratio == b.gear_ratio && a.phase == b.phase &&
           a.motion.time_start == b.motion.time_start &&
           a.motion.time_final == b.motion.time_final && a.motion.time_step == b.motion.time_step &&
           a.motion.theta2_at_time_zero == b.motion.theta2_at_time_zero &&
           a.motion.omega2 == b.motion.omega2 && a.motion.alpha2 == b.motion.alpha2 &&
           a.motion.range_start_text == b.motion.range_start_text &&
           a.motion.range_final_text == b.motion.range_final_text &&
           a.motion.range_step_text == b.motion.range_step_text &&
           a.assembly_code == b.assembly_code && a.calculation_mode == b.calculation_mode &&
           a.unit_labels == b.unit_labels && a.description == b.description;
}

TEST_F(LinkageDesignFiles, FiveBarFileReadsBackAsWritten) {
    const mech::FiveBarDesignFile written = geared_design();
    // The write call below names no channel, so the file must already be open when it is made.
    channels().open(1, "C:GEARED.IP5", platform::OpenMode::Output);
    EXPECT_TRUE(mech::write_five_bar_design_file(written));
    channels().close_all();
    const std::vector<std::string> lines = test::lines_of(file_bytes("GEARED.IP5"));
    // 27 lines precede the labels, the 15 labels take indexes 27 to 41, and the description takes
    // index 42: 43 lines.
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines[0], "PENTRIK");
    EXPECT_EQ(lines[3], "\"Ann, who designs\"");
    // A positive number has a blank where a minus sign would stand, and a blank after it; compare
    // the gear ratio, "-3 ".
    EXPECT_EQ(lines[7], " 6.4 ");
    EXPECT_EQ(lines[14], "-3 ");
    EXPECT_EQ(lines[25], " 2 ");
    EXPECT_EQ(lines[27], "label 1");
    EXPECT_EQ(lines[42], written.description);

    mech::FiveBarDesignFile read;
    EXPECT_TRUE(read_five_bar("C:GEARED.IP5", read));
    EXPECT_TRUE(same(read, written));
}

TEST_F(LinkageDesignFiles, ShortFiveBarFileIsNotReadWhole) {
    channels().open(1, "C:SHORT.IP5", platform::OpenMode::Output);
    mech::write_five_bar_design_file(geared_design());
    channels().close_all();
    const std::string bytes = file_bytes("SHORT.IP5");
    // Cuts just before the last label, so "label 14" keeps its line end while label 15 and the
    // description are gone. The temporary stream closes at the end of this statement, before the
    // file is read again.
    std::ofstream("SHORT.IP5", std::ios::binary) << bytes.substr(0, bytes.rfind("label 15"));
    mech::FiveBarDesignFile read;
    EXPECT_FALSE(read_five_bar("C:SHORT.IP5", read));
    EXPECT_EQ(read.unit_labels[13], "label 14");
    EXPECT_EQ(read.description, "");  // nothing after the failed item
}

// The 74-line file and the six-bar file share lines 1 to 13 and 36 to 72; the
// six-bar file ends there.
TEST_F(LinkageDesignFiles, SixBarTailEndsAtLine72) {
    mech::LinkageDesignFile f;
    f.program_name = "HEXRIK", f.version = "5.1", f.file_name = "SIX";
    f.l2 = 25, f.l1 = 50;
    f.motion.time_step = 0.05f;
    f.motion.range_step_text = "5";
    f.assembly_code = 7;  // the six-bar's reserved number of line 45
    for (size_t i = 0; i < f.unit_labels.size(); ++i)
        f.unit_labels[i] = "u" + std::to_string(i + 1);
    f.options = {"N", "N", "N", "N", "Y"};
    f.line68_value = 1;
    f.angle_range = "180";
    f.print_step = 10;
    f.description = "not in a six-bar file";
    f.grashof_flag = "Y";
    // Pairs each tail writer with its reader and the line count of the whole file, so both layouts
    // go through the same steps.
    struct Case {
        const char* file;
        void (*tail)(mech::DesignFileWriter&, const mech::LinkageDesignFile&);
        void (*read_tail)(mech::DesignFileReader&, mech::LinkageDesignFile&);
        size_t lines;
    } cases[] = {
        {"C:SIX.IP6", mech::write_linkage_file_tail_72, mech::read_linkage_file_tail_72, 72},
        {"C:FOUR.IP4", mech::write_linkage_file_tail, mech::read_linkage_file_tail, 74}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        channels().open(1, c.file, platform::OpenMode::Output);
        mech::DesignFileWriter out(reader_trap, 1);
        mech::write_linkage_file_head(out, f);
        for (int line = 14; line <= 35; ++line) out.line(float(line));  // the program's block
        c.tail(out, f);
        EXPECT_TRUE(out.ok());
        channels().close_all();
        // Adding 2 drops the "C:" from the name, leaving the plain file name in the scratch
        // directory.
        const std::vector<std::string> lines = test::lines_of(file_bytes(c.file + 2));
        ASSERT_EQ(lines.size(), c.lines);
        // A fraction below 1 is written without a zero before the point.
        EXPECT_EQ(lines[37], " .05 ");  // line 38: time step
        // Held as text, so it has no blanks around it, unlike the number on the next line.
        EXPECT_EQ(lines[43], "5");  // line 44: range step text
        EXPECT_EQ(lines[44], " 7 ");  // line 45
        EXPECT_EQ(lines[46], "u1");  // line 47
        EXPECT_EQ(lines[60], "u15");  // line 61
        EXPECT_EQ(lines[65], "Y");  // line 66
        EXPECT_EQ(lines[67], " 1 ");  // line 68
        EXPECT_EQ(lines[68], "180");  // line 69
        EXPECT_EQ(lines[71], " 10 ");  // line 72
        if (c.lines == 74) {
            EXPECT_EQ(lines[73], "Y");
        }

        channels().open(2, c.file, platform::OpenMode::Input);
        mech::DesignFileReader in(reader_trap, 2);
        mech::LinkageDesignFile back;
        // Writing the head took one call; reading it back takes two, identity first.
        mech::read_linkage_file_identity(in, back);
        mech::read_linkage_file_head(in, back);
        for (int line = 14; line <= 35; ++line) in.skip_number();
        c.read_tail(in, back);
        EXPECT_TRUE(in.ok());
        // With ok() above, this pins the tail's length: reading too few lines would stop short of
        // the end.
        EXPECT_TRUE(channels()[2].at_end());
        channels().close_all();
        EXPECT_EQ(back.l1, 50);
        EXPECT_EQ(back.assembly_code, 7);
        EXPECT_EQ(back.unit_labels, f.unit_labels);
        EXPECT_EQ(back.options, f.options);
        EXPECT_EQ(back.print_step, 10);
        // The six-bar tail does not carry the description, so the fresh record keeps its empty
        // one.
        EXPECT_EQ(back.description, c.lines == 74 ? f.description : "");
    }
}

}  // namespace
