// Channels 1 to 3 on disk files and the screen: what is written (free-format
// numbers, quoted items, zones, CR LF), how items and lines read back, the
// failures of opening and reading, and the safe replacement of design files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "platform/machine.h"
#include "platform/presenter.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

using namespace platform;
namespace fs = std::filesystem;

class ChannelFiles : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        machine_ = std::make_unique<Machine>(make_headless_presenter());
    }
    void TearDown() override {
        machine_.reset();
        ScratchFolder::TearDown();
    }
    Channels& channels() { return machine_->channels; }

    std::unique_ptr<Machine> machine_;
};

TEST_F(ChannelFiles, WrittenItemsReadBackWhole) {
    Channels& ch = channels();
    ch.open(1, "DESIGN.IP4", OpenMode::Output);
    ch[1].write_line("LINKS");
    ch[1].write_line("Smith, J.");
    ch[1].write_line("\"quoted\" text");
    ch[1].write_line("inch\"es");
    ch[1].write_line(0.0f);
    ch[1].write_line(-1.5f);
    ch[1].write_line(12345678.0f);
    ch[1].write_line("");
    ch.close(1);
    EXPECT_TRUE(ch.last_close_ok(1));

    EXPECT_EQ(read_file("DESIGN.IP4"),
              "LINKS\r\n\"Smith, J.\"\r\n\"'quoted' text\"\r\ninch\"es\r\n 0 \r\n-1.5 \r\n"
              " 1.234568E+07 \r\n\r\n");

    ch.open(2, "design.ip4", OpenMode::Input);
    EXPECT_EQ(ch[2].read_item(), "LINKS");
    EXPECT_EQ(ch[2].read_item(), "Smith, J.");
    EXPECT_EQ(ch[2].read_item(), "'quoted' text");
    EXPECT_EQ(ch[2].read_item(), "inch\"es");
    EXPECT_EQ(ch[2].read_number(), 0.0);
    EXPECT_EQ(ch[2].read_number(), -1.5);
    EXPECT_FLOAT_EQ(float(ch[2].read_number()), 12345680.0f);
    EXPECT_FALSE(ch[2].at_end());
    EXPECT_EQ(ch[2].read_number(), 0.0);  // an empty line reads as 0
    EXPECT_TRUE(ch[2].at_end());
    EXPECT_EQ(failure_of([&] { ch[2].read_item(); }), 62);
    ch.close(2);
}

TEST_F(ChannelFiles, ItemsEndAtCommasAndLineEndsWhateverTheLineEnds) {
    write_file("MIXED.DAT",
               "  12 , -3.5e1,  two words  \r\n"  // numbers and a text, CR LF
               "\"a, b\" ignored, c\n"  // quoted item, the rest up to the comma skipped
               "7 8\n"  // a number ends at a blank
               "\n"  // empty line
               "whole, line \"kept\"\r"  // a lone CR ends a line too
               "last");  // no line end at the end
    Channels& ch = channels();
    ch.open(2, "MIXED.DAT", OpenMode::Input);
    Channel& in = ch[2];
    EXPECT_EQ(in.read_number(), 12.0);
    EXPECT_EQ(in.read_number(), -35.0);
    EXPECT_EQ(in.read_item(), "two words");
    EXPECT_EQ(in.read_item(), "a, b");
    EXPECT_EQ(in.read_item(), "c");
    EXPECT_EQ(in.read_number(), 7.0);
    EXPECT_EQ(in.read_number(), 8.0);
    EXPECT_EQ(in.read_item(), "");
    EXPECT_EQ(in.read_line(), "whole, line \"kept\"");
    EXPECT_EQ(in.read_line(), "last");
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(failure_of([&] { in.read_line(); }), 62);
    EXPECT_EQ(failure_of([&] { in.read_number(); }), 62);
}

TEST_F(ChannelFiles, AnEmptyFileIsAtItsEndAtOnce) {
    write_file("EMPTY.DAT", "");
    channels().open(3, "EMPTY.DAT", OpenMode::Input);
    EXPECT_TRUE(channels()[3].at_end());
    EXPECT_EQ(failure_of([&] { channels()[3].read_item(); }), 62);
}

TEST_F(ChannelFiles, ZonesTabsAndNumbersFollowTheColumn) {
    Channels& ch = channels();
    ch.open(1, "REPORT.OP4", OpenMode::Output);
    Channel& out = ch[1];
    out.text("ab");
    out.next_zone();
    EXPECT_EQ(out.column(), 15);
    out.number(2.5f);
    out.next_zone();
    out.text("x");
    out.tab(10);  // past column 10: a new line first
    out.text("y");
    out.newline();
    out.tab(3);
    out.text("z");
    ch.close(1);
    EXPECT_EQ(read_file("REPORT.OP4"),
              "ab            "
              " 2.5          x\r\n         y\r\n  z");
}

TEST_F(ChannelFiles, AppendAddsToTheEnd) {
    write_file("LOG.OUT", "one\r\n");
    channels().open(1, "LOG.OUT", OpenMode::Append);
    channels()[1].write_line("two");
    channels().close(1);
    EXPECT_EQ(read_file("LOG.OUT"), "one\r\ntwo\r\n");
}

TEST_F(ChannelFiles, OpeningFailures) {
    fs::create_directory("SUB");
    Channels& ch = channels();
    struct Case {
        int channel;
        const char* name;
        OpenMode mode;
        int code;
    } cases[] = {
        {0, "X.DAT", OpenMode::Output, 52},        {4, "X.DAT", OpenMode::Output, 52},
        {2, "MISSING.IP4", OpenMode::Input, 53},   {2, "NODIR\\X.IP4", OpenMode::Input, 76},
        {1, "NODIR\\X.IP4", OpenMode::Output, 76}, {1, "..\\X.IP4", OpenMode::Output, 64},
        {1, "SUB", OpenMode::Output, 75},          {1, "SCRN:", OpenMode::Input, 54},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failure_of([&] { ch.open(c.channel, c.name, c.mode); }), c.code) << c.name;
        EXPECT_FALSE(ch.is_open(1));
        EXPECT_FALSE(ch.is_open(2));
    }
    ch.open(1, "X.DAT", OpenMode::Output);
    EXPECT_EQ(failure_of([&] { ch.open(1, "Y.DAT", OpenMode::Output); }), 55);
    EXPECT_EQ(failure_of([&] { ch[1].read_item(); }), 54);
    EXPECT_EQ(failure_of([&] { ch[2]; }), 52);
    write_file("IN.DAT", "1\r\n");
    ch.open(2, "IN.DAT", OpenMode::Input);
    EXPECT_EQ(failure_of([&] { ch[2].text("x"); }), 54);
    ch.close_all();
    EXPECT_FALSE(ch.is_open(1));
    EXPECT_FALSE(ch.is_open(2));
}

TEST_F(ChannelFiles, SafeReplaceSwapsTheFileOnlyOnCloseAndLeavesNoTemporary) {
    write_file("QUADRIK.CON", "old\r\n");
    Channels& ch = channels();
    ch.open(3, "quadrik.con", OpenMode::Output, OpenOptions{true});
    ch[3].write_line("C");
    EXPECT_EQ(read_file("QUADRIK.CON"), "old\r\n");  // untouched while writing
    ch.close(3);
    EXPECT_TRUE(ch.last_close_ok(3));
    EXPECT_EQ(read_file("QUADRIK.CON"), "C\r\n");
    EXPECT_EQ(folder_names(), std::vector<std::string>{"QUADRIK.CON"});
}

TEST_F(ChannelFiles, SafeReplaceThatIsNeverClosedKeepsTheOldFile) {
    write_file("DESIGN.IP4", "old\r\n");
    channels().open(1, "DESIGN.IP4", OpenMode::Output, OpenOptions{true});
    channels()[1].write_line("half of a new design");
    machine_.reset();  // the run ends without closing the channel
    EXPECT_EQ(read_file("DESIGN.IP4"), "old\r\n");
    EXPECT_EQ(folder_names(), std::vector<std::string>{"DESIGN.IP4"});
}

using test::FileSizeLimit;

TEST_F(ChannelFiles, AFailedWriteKeepsTheOldFileAndTellsTheCaller) {
    write_file("DESIGN.IP4", "old design\r\n");
    Channels& ch = channels();
    {
        FileSizeLimit limit(64);
        ch.open(1, "DESIGN.IP4", OpenMode::Output, OpenOptions{true});
        ch[1].write_line("first line");
        EXPECT_TRUE(ch[1].written_whole());
        EXPECT_EQ(failure_of([&] { ch[1].write_line(std::string(100, 'x')); }), 61);
        EXPECT_FALSE(ch[1].written_whole());
        ch[1].write_line("more");  // later writes that fit do not make it whole again
        EXPECT_FALSE(ch[1].written_whole());
        ch.close(1);
    }
    EXPECT_FALSE(ch.last_close_ok(1));
    EXPECT_EQ(read_file("DESIGN.IP4"), "old design\r\n");
    EXPECT_EQ(folder_names(), std::vector<std::string>{"DESIGN.IP4"});

    // The next save that succeeds replaces it and reports so.
    ch.open(1, "DESIGN.IP4", OpenMode::Output, OpenOptions{true});
    ch[1].write_line("new design");
    ch.close(1);
    EXPECT_TRUE(ch.last_close_ok(1));
    EXPECT_EQ(read_file("DESIGN.IP4"), "new design\r\n");
}

// A trap that retries a failed write (the user changed disks) makes the file whole
// again; one that goes on with the next statement leaves it incomplete.
TEST_F(ChannelFiles, ATrapDecidesWhetherAFailedWriteLeavesTheFileIncomplete) {
    struct Case {
        TrapAction answer;
        bool saved;
        const char* content;
    } cases[] = {
        {TrapAction::Retry, true, "first line\r\nsecond line of the design\r\n"},
        {TrapAction::Next, false, "old design\r\n"},
    };
    Channels& ch = channels();
    for (const Case& c : cases) {
        write_file("DESIGN.IP4", "old design\r\n");
        auto limit = std::make_unique<FileSizeLimit>(20);
        int failures = 0;
        Trap trap([&](int code) {
            EXPECT_EQ(code, 61);
            ++failures;
            limit.reset();  // room on the disk again
            return c.answer;
        });
        ch.open(1, "DESIGN.IP4", OpenMode::Output, OpenOptions{true});
        trap.run([&] { ch[1].write_line("first line"); });
        trap.run([&] { ch[1].write_line("second line of the design"); });
        ch.close(1);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(ch.last_close_ok(1), c.saved);
        EXPECT_EQ(read_file("DESIGN.IP4"), c.content);
    }
}

TEST_F(ChannelFiles, AFailedWriteTakesBackOnlyItsOwnPart) {
    struct Case {
        OpenMode mode;
        const char* after;
    } cases[] = {
        {OpenMode::Append, "earlier report\r\nafter\r\n"},
        {OpenMode::Output, "after\r\n"},
    };
    Channels& ch = channels();
    for (const Case& c : cases) {
        write_file("REPORT.OUT", "earlier report\r\n");
        FileSizeLimit limit(40);
        ch.open(1, "REPORT.OUT", c.mode);
        EXPECT_EQ(failure_of([&] { ch[1].write_line(std::string(50, 'x')); }), 61);
        ch[1].write_line("after");  // a retry after the failure finds the file as it was
        ch.close(1);
        EXPECT_EQ(read_file("REPORT.OUT"), c.after);
    }
}

// A design-file name that is a named pipe or a device is refused at once, whatever
// the mode (opening a pipe without a writer or reader would wait for good).
TEST_F(ChannelFiles, NamesThatAreNoRegularFileAreRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo("PIPE.IP4", 0600), 0);
    setenv("MECH_DRIVE_D", "/dev", 1);
    struct Case {
        const char* name;
        OpenMode mode;
        bool safe;
    } cases[] = {
        {"PIPE.IP4", OpenMode::Input, false},  {"pipe.ip4", OpenMode::Output, false},
        {"PIPE.IP4", OpenMode::Append, false}, {"PIPE.IP4", OpenMode::Output, true},
        {"D:full", OpenMode::Output, false},   {"D:null", OpenMode::Input, false},
    };
    Channels& ch = channels();
    for (const Case& c : cases) {
        EXPECT_EQ(failure_of([&] { ch.open(1, c.name, c.mode, OpenOptions{c.safe}); }), 75)
            << c.name;
        EXPECT_FALSE(ch.is_open(1));
    }
    unsetenv("MECH_DRIVE_D");
    EXPECT_EQ(folder_names(), std::vector<std::string>{"PIPE.IP4"});
}

// Past the process's file-size limit a write is a full disk (61), not the end of the
// program by its signal, and the design file that was there stays. Run in a child
// process, which has the signal's default action.
TEST_F(ChannelFiles, AFileSizeLimitIsAFullDiskAndKeepsTheOldFile) {
    write_file("DESIGN.IP4", "old design\r\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit lim{};
        ::getrlimit(RLIMIT_FSIZE, &lim);
        lim.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &lim);
        int code = 0;
        try {
            channels().open(1, "DESIGN.IP4", OpenMode::Output, OpenOptions{true});
            for (int i = 0; i < 10; ++i) channels()[1].write_line(std::string(50, 'x'));
        } catch (const Failure& f) {
            code = f.code;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 61);
    EXPECT_EQ(read_file("DESIGN.IP4"), "old design\r\n");
}

// A statement that writes a line in pieces fails at its line end; the trap's retry
// writes the whole line once, going on leaves none of its pieces for later.
TEST_F(ChannelFiles, AFailedStatementTakesBackAllOfItsPieces) {
    struct Case {
        TrapAction answer;
        const char* content;
    } cases[] = {
        {TrapAction::Retry, "first line\r\nsecond line\r\nthird\r\n"},
        {TrapAction::Next, "first line\r\nthird\r\n"},
    };
    Channels& ch = channels();
    for (const Case& c : cases) {
        auto limit = std::make_unique<FileSizeLimit>(20);
        Trap trap([&](int code) {
            EXPECT_EQ(code, 61);
            limit.reset();
            return c.answer;
        });
        ch.open(1, "REPORT.OUT", OpenMode::Output);
        trap.run([&] { ch[1].write_line("first line"); });
        trap.run([&] {
            ch[1].text("second");
            ch[1].text(" line");
            ch[1].newline();
        });
        trap.run([&] { ch[1].write_line("third"); });
        ch.close(1);
        EXPECT_EQ(read_file("REPORT.OUT"), c.content);
    }
}

// Written lines wait and go out in blocks, yet a full disk still fails the statement
// whose line does not fit, whatever waits before it or went out in earlier blocks,
// and even when the statement's own lines filled a block that went out: when the
// trap's handler runs, the file holds exactly the lines of the statements before;
// a retry writes the statement's lines once, going on leaves them out.
TEST_F(ChannelFiles, AFullDiskFailsTheStatementWhoseLineDoesNotFit) {
    constexpr int lines = 4000, width = 42;  // 168,000 bytes, over two blocks of 64 KB
    auto line = [](int i) {
        std::string text = "line " + std::to_string(i);
        return text + std::string(size_t(width - 2) - text.size(), '.');
    };
    auto lines_from_to = [&](int first, int end) {
        std::string text;
        for (int i = first; i < end; ++i) text += line(i) + "\r\n";
        return text;
    };
    struct Case {
        const char* what;
        rlim_t limit;
        int per_statement;  // lines written by one guarded statement
        TrapAction answer;
        bool safe;
    } cases[] = {
        {"mid-line, early", 1000, 1, TrapAction::Retry, false},
        {"mid-line, early", 1000, 1, TrapAction::Next, false},
        {"exactly at a line end", 30 * width, 1, TrapAction::Next, false},
        {"after two blocks went out", 150000, 1, TrapAction::Retry, false},
        {"after two blocks went out", 150000, 1, TrapAction::Next, false},
        {"a statement of a thousand lines", 150000, 1000, TrapAction::Retry, false},
        {"a statement of a thousand lines", 150000, 1000, TrapAction::Next, false},
        {"safely replaced", 150000, 1, TrapAction::Retry, true},
        {"safely replaced", 150000, 1, TrapAction::Next, true},
    };
    Channels& ch = channels();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) +
                     (c.answer == TrapAction::Retry ? ", retried" : ", gone on"));
        write_file("TABLE.OUT", "old table\r\n");
        // The first statement with a line past the limit, and where its lines start.
        const int failing_line = int(c.limit / width) / c.per_statement * c.per_statement;
        const int failing_end = std::min(failing_line + c.per_statement, lines);
        auto limit = std::make_unique<FileSizeLimit>(c.limit);
        int failures = 0, statement = 0, failed_at = -1;
        Trap trap([&](int code) {
            EXPECT_EQ(code, 61);
            ++failures;
            failed_at = statement;
            if (!c.safe) {
                EXPECT_EQ(read_file("TABLE.OUT"), lines_from_to(0, failing_line));
            }
            limit.reset();  // room on the disk again
            return c.answer;
        });
        ch.open(1, "TABLE.OUT", OpenMode::Output, OpenOptions{c.safe});
        for (statement = 0; statement < lines; statement += c.per_statement)
            trap.run([&] {
                for (int i = statement; i < statement + c.per_statement; ++i)
                    ch[1].write_line(line(i));
            });
        ch.close(1);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(failed_at, failing_line);
        const bool retried = c.answer == TrapAction::Retry;
        std::string expected = lines_from_to(0, lines);
        if (!retried) expected = lines_from_to(0, failing_line) + lines_from_to(failing_end, lines);
        if (c.safe && !retried) expected = "old table\r\n";
        EXPECT_EQ(read_file("TABLE.OUT"), expected);
        EXPECT_EQ(ch.last_close_ok(1), retried);  // gone on: the file is not whole
    }
}

// Text without its line end waits for it; the close writes what waits.
TEST_F(ChannelFiles, APieceWithoutItsLineEndGoesOutAtTheClose) {
    Channels& ch = channels();
    ch.open(1, "PART.OUT", OpenMode::Output);
    ch[1].text("no line end");
    ch.close(1);
    EXPECT_TRUE(ch.last_close_ok(1));
    EXPECT_EQ(read_file("PART.OUT"), "no line end");
}

TEST_F(ChannelFiles, TheScreenChannelPrintsOnTheTextScreen) {
    Channels& ch = channels();
    ch.open(1, "scrn:", OpenMode::Output);
    ch[1].text("AB");
    ch[1].newline();
    ch[1].text("C\fD");
    ch[1].next_zone();
    EXPECT_EQ(ch[1].column(), 15);
    ch[1].number(-2.0f);
    ch[1].put("\nE");
    ch.close(1);
    EXPECT_EQ(machine_->text.row_text(1).substr(0, 3), "AB ");
    EXPECT_EQ(machine_->text.row_text(2).substr(0, 18), "CD            -2  ");
    EXPECT_EQ(machine_->text.row_text(3).substr(0, 2), "E ");
}
