// The printer channel's delivery of print jobs and the clock.
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "platform/devices.h"
#include "platform/machine.h"
#include "platform/presenter.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

using namespace platform;
namespace fs = std::filesystem;

class PrinterJobs : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        machine_ = std::make_unique<Machine>(make_headless_presenter());
    }
    void TearDown() override {
        machine_.reset();
        ScratchFolder::TearDown();
    }
    // One job on "LPT1:", closed; returns the printer's notice.
    std::string print_job(const std::string& text) {
        Channels& ch = machine_->channels;
        ch.open(1, "LPT1:", OpenMode::Output);
        ch[1].text(text);
        ch[1].newline();
        ch.close(1);
        return ch.printer_notice();
    }
    std::unique_ptr<Machine> machine_;
};

TEST_F(PrinterJobs, EachJobIsAppendedToTheNamedPrinterFileWithItsFormFeeds) {
    setenv("MECH_PRINTER", (dir_ / "printout.txt").c_str(), 1);
    EXPECT_EQ(print_job("page one\r\n\f"), "");
    EXPECT_EQ(read_file("printout.txt"), "page one\r\n\f\r\n");
    print_job("page two");
    EXPECT_EQ(read_file("printout.txt"), "page one\r\n\f\r\npage two\r\n");
    EXPECT_FALSE(machine_->printer.busy());
}

TEST_F(PrinterJobs, WithoutPrinterOrSpoolerTheJobGoesToAFileAndSaysSo) {
    setenv("PATH", "", 1);
    EXPECT_EQ(print_job("table"), "Printout saved in LPT1.TXT");
    EXPECT_EQ(read_file("LPT1.TXT"), "table\r\n");
}

TEST_F(PrinterJobs, AJobThatCannotBeDeliveredIsFailure57) {
    setenv("MECH_PRINTER", (dir_ / "no-such-folder" / "printout.txt").c_str(), 1);
    EXPECT_EQ(failure_of([&] { print_job("lost?"); }), 57);
    EXPECT_TRUE(machine_->printer.busy());
}

// A printer file on a full disk: the failure says so (61) and the file holds the job
// whole or not at all. A retry once there is room delivers it once; going on gives
// it up, so that it does not come again with the next job.
TEST_F(PrinterJobs, AFullPrinterFileTakesAJobWholeOrNotAtAll) {
    struct Case {
        TrapAction answer;
        const char* after_failure;
        const char* at_end;
    } cases[] = {
        {TrapAction::Retry,
         "earlier\r\n"
         "a long table\r\n",
         "earlier\r\na long table\r\nnext\r\n"},
        {TrapAction::Next, "earlier\r\n", "earlier\r\nnext\r\n"},
    };
    setenv("MECH_PRINTER", (dir_ / "printout.txt").c_str(), 1);
    Channels& ch = machine_->channels;
    for (const Case& c : cases) {
        write_file("printout.txt", "earlier\r\n");
        auto limit = std::make_unique<test::FileSizeLimit>(16);
        std::string seen;
        Trap trap([&](int code) {
            EXPECT_EQ(code, 61);
            seen = read_file("printout.txt");
            limit.reset();
            return c.answer;
        });
        ch.open(1, "LPT1:", OpenMode::Output);
        ch[1].write_line("a long table");
        trap.run([&] { ch.close(1); });
        EXPECT_EQ(seen, "earlier\r\n");  // nothing of the job while the disk is full
        EXPECT_EQ(read_file("printout.txt"), c.after_failure);
        EXPECT_FALSE(ch.is_open(1));
        print_job("next");
        EXPECT_EQ(read_file("printout.txt"), c.at_end);
    }
    setenv("MECH_PRINTER", "/dev/full", 1);
    EXPECT_EQ(failure_of([&] { print_job("table"); }), 61);
}

TEST_F(PrinterJobs, AnEmptyJobPrintsNothing) {
    setenv("MECH_PRINTER", (dir_ / "printout.txt").c_str(), 1);
    machine_->channels.open(1, "LPT1:", OpenMode::Output);
    machine_->channels.close(1);
    EXPECT_FALSE(fs::exists(dir_ / "printout.txt"));
}

TEST_F(ScratchFolder, TheClockIsFixedByMechClockElseTheLocalTime) {
    setenv("MECH_CLOCK", "07-04-1991 09:05:30", 1);
    EXPECT_EQ(clock_date(), "07-04-1991");
    EXPECT_EQ(clock_time(), "09:05:30");

    for (const char* malformed : {"", "7-4-1991 9:05:30", "07/04/1991 09:05:30", "07-04-1991"}) {
        setenv("MECH_CLOCK", malformed, 1);
        EXPECT_TRUE(std::regex_match(clock_date(), std::regex("[01][0-9]-[0-3][0-9]-[0-9]{4}")))
            << malformed;
        EXPECT_TRUE(std::regex_match(clock_time(), std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
            << malformed;
    }
}

// A stand-in spooler on the search path: it keeps its arguments and its input, and
// says what a refusing spooler says.
TEST_F(PrinterJobs, TheSpoolerGetsTheJobOnItsInputAndNothingOfTheUsersInItsArguments) {
    fs::create_directory("bin");
    write_file("bin/lp",
               "#!/bin/sh\necho \"$@\" > \"$LP_DIR/args\"\n/bin/cat > \"$LP_DIR/job\"\n"
               "echo request id\nexit $LP_STATUS\n");
    fs::permissions("bin/lp", fs::perms::owner_all);
    setenv("PATH", (dir_ / "bin").c_str(), 1);
    setenv("LP_DIR", dir_.c_str(), 1);
    setenv("LP_STATUS", "0", 1);

    // Its own messages must not reach our standard output (the headless transcript).
    testing::internal::CaptureStdout();
    EXPECT_EQ(print_job("a; rm -rf $HOME \f"), "Printout sent to the print spooler (lp)");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(read_file("job"), "a; rm -rf $HOME \f\r\n");
    EXPECT_EQ(read_file("args"), "-s\n");
    EXPECT_FALSE(machine_->printer.busy());
    unsetenv("LP_DIR");
    unsetenv("LP_STATUS");
}

// A job the spooler refuses: one line with what it said (its first line with
// text), and the job is given up, since sending it again gets the same answer. A
// spooler that cannot be run at all is a device fault (57) that keeps the job.
TEST_F(PrinterJobs, ARefusedJobSaysWhatTheSpoolerSaid) {
    struct Case {
        std::string script;
        std::string notice;
    } cases[] = {
        {"/bin/cat > /dev/null\necho >&2\necho '  lp: The printer or class does not exist.  ' >&2\n"
         "echo 'second line' >&2\nexit 1\n",
         "Printout refused by the spooler: lp: The printer or class does not exist."},
        {"/bin/cat > /dev/null\nexit 2\n", "Printout refused by the spooler (lp said nothing)"},
        {"/bin/cat > /dev/null\necho lp: " + std::string(100, 'x') + "\nexit 1\n",
         "Printout refused by the spooler: lp: " + std::string(40, 'x') + "..."},
    };
    fs::create_directory("bin");
    setenv("PATH", (dir_ / "bin").c_str(), 1);
    for (const Case& c : cases) {
        write_file("bin/lp", "#!/bin/sh\n" + c.script);
        fs::permissions("bin/lp", fs::perms::owner_all);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(print_job("refused"), c.notice);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_LE(c.notice.size(), 80u);
        EXPECT_FALSE(machine_->printer.busy());
    }
    write_file("bin/lp", "#!/no/such/shell\n");
    EXPECT_EQ(failure_of([&] { print_job("kept"); }), 57);
    EXPECT_TRUE(machine_->printer.busy());
}
