// Report files as output jobs: written through a temporary file, so that a job that
// did not go out whole leaves the old file and is never reported as written; a full
// disk offers Abort or Retry; after a failed open the job's writes are dropped with
// one notice; a job abandoned part-way (a trap's answer 1 or 4, failure 2, the
// input of a headless run ending) leaves the old file byte for byte.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "common/error_trap.h"
#include "common/output.h"
#include "common/shared.h"
#include "support/abandonment.h"
#include "support/file_size_limit.h"
#include "support/scripted_pc.h"

using mech::session;
namespace fs = std::filesystem;

namespace {

const std::string old_report = "the report of yesterday\r\n";
const std::string full = " The Disk in drive C: is full - substitute another";
const std::string not_written = "File C:REPORT.OP4 was NOT written - the file on disk is unchanged";
constexpr int table_lines = 60;

std::string table_line(int i) { return "row " + std::to_string(i) + " of the table"; }

class ReportFile : public ::testing::Test {
protected:
    void SetUp() override {
        session() = mech::SharedSession{};
        mech::install_error_trap();
        std::ofstream(dir_ / "REPORT.OP4", std::ios::binary) << old_report;
    }

    std::string read_report() const {
        std::ifstream in(dir_ / "REPORT.OP4", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The destination menu and the file dialog: a disk file C:[subdirectory]REPORT.OP4;
    // then the keys of what the open brings up.
    void open_report(const std::string& subdirectory_answer = "", const std::string& then = "") {
        pc.type("2\n\nn\n" + subdirectory_answer + "\nREPORT\n\n" + then);
        mech::open_print_destination(destination_, name_, "OP4", session().drive_name,
                                     session().subdirectory_name);
    }
    // A table: each line one write of the job, in two pieces.
    void write_table() {
        for (int i = 0; i < table_lines; ++i) {
            mech::write_output(mech::comsub1_variant(),
                               [&](platform::Channel& c) { c.put(table_line(i)); });
            mech::write_output(mech::comsub1_variant(),
                               [&](platform::Channel& c) { c.put("\r\n"); });
        }
    }
    std::string whole_table() const {
        std::string t;
        for (int i = 0; i < table_lines; ++i) t += table_line(i) + "\r\n";
        return t;
    }
    // The files in the folder: only the old report, no temporary file beside it.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        return names;
    }
    size_t screens_showing(const std::string& text) {
        size_t n = 0;
        for (const std::string& s : pc.presenter().screens) n += s.find(text) != std::string::npos;
        return n;
    }

    ScratchDir scratch_{"mech-report"};
    const fs::path& dir_ = scratch_.path();
    ScriptedPc pc;
    float destination_ = 0;
    std::string name_ = "Quadrik";
};

TEST_F(ReportFile, AFullDiskOffersToGiveUpAndTheOldFileStays) {
    open_report();
    const size_t before = pc.presenter().screens.size();
    {
        test::FileSizeLimit limit(200);
        pc.type("k1\n");  // the full-disk message, Abort
        write_table();
        EXPECT_FALSE(pc.keys_left());
        // the message and the question once, not for every line left
        EXPECT_EQ(pc.presenter().screens.size(), before + 2);
        EXPECT_GE(screens_showing(full), 1u);
        EXPECT_GE(screens_showing(" 1 - Abort"), 1u);
    }
    EXPECT_EQ(read_report(), old_report) << "the old report stays until the job has ended";
    pc.type("k");  // the notice
    mech::print_to_screen(destination_);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(read_report(), old_report);
    EXPECT_EQ(screens_showing(not_written), 1u);
    EXPECT_EQ(pc.presenter().screens.back().find("successfully"), std::string::npos);
}

TEST_F(ReportFile, RetryAfterRoomIsMadeWritesTheWholeJobOnce) {
    open_report();
    auto limit = std::make_unique<test::FileSizeLimit>(200);
    pc.type("k2\nk");  // the message, Retry, "Check disk drive before proceeding"
    pc.presenter().before_key = [&] {
        if (pc.presenter().keys.size() == 1) limit.reset();  // room again
    };
    write_table();
    pc.presenter().before_key = nullptr;
    EXPECT_FALSE(pc.keys_left());
    mech::print_to_screen(destination_);
    EXPECT_EQ(read_report(), whole_table()) << "no line lost, none twice, no row made of two";
    EXPECT_EQ(screens_showing(not_written), 0u);
}

TEST_F(ReportFile, AfterAFailedOpenTheWritesAreDroppedWithOneNotice) {
    // A subdirectory that is not there: the open fails (76) and the user goes on
    // with the next statement.
    open_report("\\NOSUCH\\", "3\n");
    EXPECT_FALSE(pc.keys_left());
    const size_t menus = screens_showing("What would you like to do");
    EXPECT_EQ(menus, 1u);
    write_table();
    EXPECT_EQ(screens_showing("What would you like to do"), menus) << "no menu for a line";
    pc.type("k");
    mech::print_to_screen(destination_);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(screens_showing("File C:\\NOSUCH\\REPORT.OP4 was NOT written"), 1u);
    EXPECT_EQ(read_report(), old_report);
}

// A trap that abandons the job part-way through the table: the old report stays
// byte for byte, no temporary file is left, and nothing says the report was
// written (after answer 1 the next pass says it was not).
class ReportFileAbandoned : public ReportFile, public ::testing::WithParamInterface<Abandonment> {};

TEST_P(ReportFileAbandoned, LeavesTheOldFile) {
    const Abandonment& a = GetParam();
    open_report();
    auto half_a_table_then_the_failure = [&] {
        for (int i = 0; i < table_lines / 2; ++i)
            mech::write_output(mech::comsub1_variant(),
                               [&](platform::Channel& c) { c.put(table_line(i) + "\r\n"); });
        mech::write_output(mech::comsub1_variant(),
                           [&](platform::Channel&) { platform::raise_failure(a.failure); });
    };
    run_abandoned(pc, a, half_a_table_then_the_failure, "k");  // "k": the not-written notice
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(read_report(), old_report);
    EXPECT_EQ(files(), std::vector<std::string>{"REPORT.OP4"});
    EXPECT_EQ(screens_showing(not_written), a.to_main_menu ? 1u : 0u);
    EXPECT_EQ(screens_showing("successfully"), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ReportFileAbandoned, ::testing::ValuesIn(abandonments),
                         abandonment_name);

}  // namespace
