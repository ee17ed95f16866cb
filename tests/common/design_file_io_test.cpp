// The shared design-file reading and writing, on a small layout of its own and
// with only the shared services: a file written and read back whole, a short file
// that leaves the design as it was, a write that fails on a full disk and leaves
// the old file, a write abandoned part-way by a trap that leaves it too, the
// opening of a file to read after the file dialog, and the
// check of names read from a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "common/design_file_io.h"
#include "common/error_trap.h"
#include "common/shared.h"
#include "support/abandonment.h"
#include "support/file_size_limit.h"
#include "support/scripted_pc.h"

using mech::session;

namespace {

// A design of some program: its file is the name, a count, a label and a value.
struct Design {
    std::string name = "Cam-1";
    float count = 3;
    std::string label = "Inches, mostly";
    float value = -0.25f;
    bool operator==(const Design&) const = default;
};

platform::Trap main_trap;

bool write_design(const Design& d) {
    mech::DesignFileWriter out(main_trap, 1);
    out.line(d.name);
    out.line(d.count);
    out.line(d.label);
    out.line(d.value);
    return out.ok();
}

// Reads the file on channel 2 into a scratch record and takes it over whole.
bool read_design(Design& d, const std::string& path) {
    mech::DesignFileReader in(main_trap, 2);
    Design scratch;
    in.text(scratch.name);
    in.number(scratch.count);
    in.text(scratch.label);
    in.number(scratch.value);
    if (!mech::read_whole_or_refuse(in, path)) return false;
    d = scratch;
    return true;
}

std::string file_bytes(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

size_t files_in(const std::filesystem::path& folder) {
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        (void)e;
        ++files;
    }
    return files;
}

bool screens_show(const ScriptedPc& pc, const std::string& text) {
    return pc.transcript().find(text) != std::string::npos;
}

class DesignFileIo : public ::testing::Test {
protected:
    void SetUp() override {
        session() = mech::SharedSession{};
        session().file_extension = "CAM";
        mech::install_trap_variant(mech::main_module_variant(
            "LOBRIKS", &main_trap, [] { return std::string("CAM1"); },
            [] { return std::string("C"); }, [] { throw platform::EndProgram{0}; }));
    }
    ScratchDir scratch_{"mech-design-file"};
    ScriptedPc pc;
};

TEST_F(DesignFileIo, WholeFileWrittenAndReadBack) {
    const Design written{"Cam-2", 8, "Inches, mostly", 1.5f};
    EXPECT_EQ(
        mech::write_file_whole(main_trap, 1, "C:CAM2.CAM", [&] { return write_design(written); }),
        mech::WriteOutcome::Written);
    EXPECT_EQ(file_bytes("CAM2.CAM"), "Cam-2\r\n 8 \r\n\"Inches, mostly\"\r\n 1.5 \r\n");
    EXPECT_TRUE(screens_show(pc, "File C:CAM2.CAM successfully written"));
    EXPECT_FALSE(pc.keys_left());

    Design d;
    ASSERT_TRUE(mech::open_checked_file(main_trap, 2, "C:CAM2.CAM", platform::OpenMode::Input));
    EXPECT_TRUE(read_design(d, "C:CAM2.CAM"));
    pc.machine().channels.close_all();
    EXPECT_EQ(d, written);
}

// A file that ends early: input past end reaches the module's trap; when the user
// goes on, the reader stops, the file is refused and the design is unchanged.
TEST_F(DesignFileIo, ShortFileLeavesTheDesign) {
    std::ofstream("SHORT.CAM", std::ios::binary) << "Other\r\n 5 \r\n";
    Design d;
    const Design before = d;
    ASSERT_TRUE(mech::open_checked_file(main_trap, 2, "C:SHORT.CAM", platform::OpenMode::Input));
    pc.type("3\n\n");  // the recovery menu: go on; then the refusal's key
    EXPECT_FALSE(read_design(d, "C:SHORT.CAM"));
    pc.machine().channels.close_all();
    EXPECT_EQ(d, before);
    EXPECT_TRUE(screens_show(pc, "Error #  62   Input past end of file"));
    EXPECT_EQ(pc.row(10), "    File C:SHORT.CAM could not be read whole - the design is unchanged");
    EXPECT_FALSE(pc.keys_left());  // one failure reported, not one for each item left
}

// A number beyond single precision reads as the largest single: a reader that
// checks its numbers refuses the file at the first such line.
TEST_F(DesignFileIo, ANumberBeyondSinglePrecisionIsRefusedAtItsLine) {
    struct Case {
        const char* count;
        const char* value;
        int refused_line;  // 0: taken
    };
    const Case cases[] = {{" 1E+39 ", "-.25 ", 2},
                          {" 3 ", "-1D+99 ", 4},
                          {" 1E39", " 1E39", 2},
                          {" 3.402823E+38 ", "-3.402823E+38 ", 0},
                          {" 1E-50 ", " 0 ", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::ofstream("BIG.CAM", std::ios::binary) << "Other\r\n"
                                                   << c.count << "\r\nmm\r\n"
                                                   << c.value << "\r\n";
        ASSERT_TRUE(mech::open_checked_file(main_trap, 2, "C:BIG.CAM", platform::OpenMode::Input));
        mech::DesignFileReader in(main_trap, 2);
        Design scratch;
        in.text(scratch.name);
        in.number(scratch.count);
        in.text(scratch.label);
        in.number(scratch.value);
        pc.machine().channels.close_all();
        ASSERT_TRUE(in.ok());
        EXPECT_EQ(in.line(), 4);
        EXPECT_EQ(in.first_non_finite_line(), c.refused_line);
        if (c.refused_line != 0) pc.type("\n");  // the refusal's key
        EXPECT_EQ(mech::numbers_finite_or_refuse(in, "C:BIG.CAM"), c.refused_line == 0);
        if (c.refused_line == 0) continue;
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(pc.row(10), "    File C:BIG.CAM cannot be used - the design is unchanged");
        EXPECT_EQ(pc.row(12), "    Line " + std::to_string(c.refused_line) +
                                  ": the number is not a finite number");
    }
}

// A full disk while writing: the trap's message, then "was NOT written", and the
// file that was there is as it was; no temporary file stays behind.
TEST_F(DesignFileIo, FailedWriteLeavesTheOldFile) {
    std::ofstream("FULL.CAM", std::ios::binary) << "old cam\r\n";
    pc.type("\n\n");  // the full-disk message's key, then the not-written key
    mech::WriteOutcome outcome;
    {
        test::FileSizeLimit limit(10);
        outcome = mech::write_file_whole(main_trap, 1, "C:FULL.CAM", [] {
            return write_design(Design{std::string(40, 'x'), 1, "a", 2});
        });
    }
    EXPECT_EQ(outcome, mech::WriteOutcome::NotWritten);
    EXPECT_EQ(file_bytes("FULL.CAM"), "old cam\r\n");
    EXPECT_TRUE(screens_show(pc, " The Disk in drive C: is full - substitute another"));
    EXPECT_TRUE(
        screens_show(pc, "File C:FULL.CAM was NOT written - the file on disk is unchanged"));
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(files_in(scratch_.path()), 1u);
}

// A number that is not finite is never written: the writer names its line, the
// file is given up, the old file stays byte for byte and no temporary file is left.
TEST_F(DesignFileIo, NumberThatIsNotFiniteIsRefusedAndTheOldFileStays) {
    struct Case {
        const char* what;
        float count, value;
        int line;
    } cases[] = {
        {"infinite count", std::numeric_limits<float>::infinity(), 1, 2},
        {"value not a number", 3, std::nanf(""), 4},
        {"minus infinity", 3, -std::numeric_limits<float>::infinity(), 4},
    };
    for (const Case& c : cases) {
        std::ofstream("OLD.CAM", std::ios::binary) << "old cam\r\n";
        ScriptedPc pc;  // a machine of its own for each case: its screens are the case's
        pc.type("\n");  // the not-written key
        const mech::WriteOutcome outcome = mech::write_file_whole(main_trap, 1, "C:OLD.CAM", [&] {
            return write_design(Design{"Cam-4", c.count, "a", c.value});
        });
        EXPECT_EQ(outcome, mech::WriteOutcome::NotWritten) << c.what;
        EXPECT_EQ(file_bytes("OLD.CAM"), "old cam\r\n") << c.what;
        EXPECT_EQ(files_in(scratch_.path()), 1u) << c.what;
        EXPECT_TRUE(screens_show(
            pc, "Line " + std::to_string(c.line) + " of the file is not a finite number"))
            << c.what;
        EXPECT_TRUE(
            screens_show(pc, "File C:OLD.CAM was NOT written - the file on disk is unchanged"))
            << c.what;
        EXPECT_FALSE(pc.keys_left()) << c.what;
    }
}

// A trap that abandons the writing part-way (answer 1 or 4, failure 2, the input
// ending): the old file stays byte for byte, no temporary file is left, and nothing
// says the file was written.
class DesignFileAbandoned : public DesignFileIo,
                            public ::testing::WithParamInterface<Abandonment> {};

TEST_P(DesignFileAbandoned, LeavesTheOldFile) {
    const Abandonment& a = GetParam();
    std::ofstream("OLD.CAM", std::ios::binary) << "old cam\r\n";
    run_abandoned(pc, a, [&] {
        mech::write_file_whole(main_trap, 1, "C:OLD.CAM", [&] {
            mech::DesignFileWriter out(main_trap, 1);
            out.line("Cam-3");
            out.line(4.0f);
            main_trap.run([&] { platform::raise_failure(a.failure); });
            out.line("the rest");
            return out.ok();
        });
    });
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(file_bytes("OLD.CAM"), "old cam\r\n");
    EXPECT_EQ(files_in(scratch_.path()), 1u);
    EXPECT_FALSE(screens_show(pc, "successfully written"));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, DesignFileAbandoned, ::testing::ValuesIn(abandonments),
                         abandonment_name);

// Opening a file to read: the dialog's name and the extension make the path and
// channel 2 reads it; the channels closed before are all of them or channel 2 only.
TEST_F(DesignFileIo, OpenToReadAfterTheDialog) {
    std::ofstream("CAM2.CAM", std::ios::binary) << "Cam-2\r\n 8 \r\nmm\r\n 1.5 \r\n";
    for (auto close : {mech::CloseBeforeRead::AllChannels, mech::CloseBeforeRead::InputChannel}) {
        session().file_extension = "DT4";
        pc.machine().channels.open(1, "OTHER.TXT", platform::OpenMode::Output);
        std::string name = "Cam-1", path;
        pc.type("\nn\n\nCAM2\n\n");  // drive, no listing, subdirectory, name, confirm
        ASSERT_TRUE(mech::open_design_file_to_read(main_trap, "CAM", name, path, close));
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(name, "CAM2");
        EXPECT_EQ(path, "C:CAM2.CAM");
        EXPECT_EQ(session().file_extension, "CAM");
        EXPECT_EQ(pc.machine().channels.is_open(1), close == mech::CloseBeforeRead::InputChannel);
        Design d;
        EXPECT_TRUE(read_design(d, path));
        EXPECT_EQ(d, (Design{"Cam-2", 8, "mm", 1.5f}));
        pc.machine().channels.close_all();
    }
}

// A dialog that gives up opens nothing and leaves no disk error behind.
TEST_F(DesignFileIo, OpenToReadAfterAFailedDialog) {
    mech::install_error_trap();  // the dialog's own trap reports the bad name
    std::string name = "Cam-1", path = "before";
    pc.type("\nn\n\\..\\\nx\n\nk");  // a subdirectory that leaves the drive
    EXPECT_FALSE(mech::open_design_file_to_read(main_trap, "CAM", name, path));
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(session().disk_error_flag, 0);
    EXPECT_EQ(path, "before");
    EXPECT_FALSE(pc.machine().channels.is_open(2));
}

// The notice before reading: on the floppy drives only, with a key.
TEST_F(DesignFileIo, FloppyReadNoticeByDrive) {
    struct Case {
        const char* drive;
        bool shown;
    };
    for (const Case& c : {Case{"A:", true}, Case{"b:", true}, Case{"C:", false}, Case{"d:", false},
                          Case{"", false}}) {
        SCOPED_TRACE(c.drive);
        pc.machine().text.cls();
        if (c.shown) pc.type("x");
        mech::show_floppy_read_notice("A:CAM2.CAM", c.drive);
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(pc.row(10),
                  c.shown ? "              About to read the input file  A:CAM2.CAM" : "");
        EXPECT_EQ(
            pc.row(12),
            c.shown ? "              Make sure disk is in drive  " + std::string(c.drive) : "");
    }
}

TEST(DesignFileNames, StayOnTheirDrive) {
    struct Case {
        std::string drive, subdirectory, name, extension;
        bool stays;
    } cases[] = {
        {"C:", "", "ENGINE", "INP", true},      {"A:", "\\WORK\\", "EX9-3", "CAM", true},
        {"C:", "..\\", "ENGINE", "INP", false}, {"C:", "\\WORK\\..\\..\\", "X", "CAM", false},
        {"C:", "", "etc/passwd", "IP5", false}, {"C:", "", "bad\x01name", "IP6", false},
        {"C:", "", "NAME", "I/P", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mech::stays_on_its_drive(c.drive, c.subdirectory, c.name, c.extension), c.stays)
            << c.drive << c.subdirectory << c.name << "." << c.extension;
}

}  // namespace
