// The headless presenter and run_program: the screens written to standard output,
// keys from standard input, the end of input, snapshots of graphics screens, and
// the exit status and message of each way a program ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/failure.h"
#include "platform/machine.h"

namespace {

namespace fs = std::filesystem;
using platform::char_key;
using platform::ext_key;

// A machine on the headless presenter, reading `input` and writing to `out`.
struct HeadlessMachine {
    std::istringstream in;
    std::ostringstream out;
    platform::Machine m;
    explicit HeadlessMachine(const std::string& input)
        : in(input), m(platform::make_headless_presenter(in, out)) {}
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    return lines;
}

// A scratch folder that is the current directory while it lives.
struct ScratchDir {
    fs::path old = fs::current_path();
    fs::path dir;
    ScratchDir() {
        std::string tmpl = (fs::temp_directory_path() / "mech-headless-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        fs::current_path(dir);
    }
    ~ScratchDir() {
        fs::current_path(old);
        fs::remove_all(dir);
    }
};

TEST(Headless, EachWaitWritesTheScreenWithTrailingBlanksRemoved) {
    HeadlessMachine h("xy");
    h.m.text.print("Hello   ");
    h.m.text.locate(25, 80);
    h.m.text.print("!");
    EXPECT_EQ(h.m.keys.wait_key(), char_key('x'));
    h.m.text.locate(2, 3);
    h.m.text.print("two");
    EXPECT_EQ(h.m.keys.wait_key(), char_key('y'));

    std::vector<std::string> lines = lines_of(h.out.str());
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], "=== screen 1 ===");
    EXPECT_EQ(lines[1], "Hello");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[25], std::string(79, ' ') + "!");
    EXPECT_EQ(lines[26], "=== screen 2 ===");
    EXPECT_EQ(lines[28], "  two");
}

// A poll takes the next key of the script (no frame, it is no wait), so that a
// loop that polls until a key comes ends where the script says; after the end
// of the script a poll ends the run as a wait does, instead of polling forever.
TEST(Headless, PollingTakesTheNextScriptKeyAndEndsWithTheScript) {
    HeadlessMachine h("a\x1b[Bz");
    EXPECT_EQ(h.m.keys.poll(), char_key('a'));
    EXPECT_EQ(h.m.keys.wait_key(), ext_key(platform::scan::Down));
    EXPECT_EQ(h.m.keys.poll(), char_key('z'));
    EXPECT_THROW(h.m.keys.poll(), platform::InputEnded);
    EXPECT_THROW(h.m.keys.poll(), platform::InputEnded);
    // Only the wait wrote a screen.
    EXPECT_NE(h.out.str().find("=== screen 1 ==="), std::string::npos);
    EXPECT_EQ(h.out.str().find("=== screen 2 ==="), std::string::npos);
}

TEST(Headless, TheEndOfInputEndsTheWait) {
    HeadlessMachine h("ab\r\x1b");
    EXPECT_EQ(h.m.keys.line_input(""), "ab");
    EXPECT_EQ(h.m.keys.wait_key(), char_key(27));  // a lone ESC at the end is Escape
    EXPECT_THROW(h.m.keys.wait_key(), platform::InputEnded);
    EXPECT_THROW(h.m.keys.input_number("n"), platform::InputEnded);
}

TEST(Headless, ModeVScreensHave30RowsAndCanBeSnapshot) {
    ScratchDir scratch;
    setenv("MECH_SNAPSHOT_DIR", scratch.dir.c_str(), 1);
    HeadlessMachine h("");
    h.m.frame();  // text screen: no picture
    h.m.gfx.screen('V');
    h.m.gfx.line(0, 0, 100, 100, 15);
    h.m.present();
    h.m.delay_loop(1000);
    h.m.shutdown();
    h.m.shutdown();  // only once
    unsetenv("MECH_SNAPSHOT_DIR");

    std::vector<std::string> lines = lines_of(h.out.str());
    ASSERT_EQ(lines.size(), 26u + 31u);
    EXPECT_EQ(lines[26], "=== screen 2 ===");
    EXPECT_FALSE(fs::exists(scratch.dir / "screen-1.png"));
    EXPECT_TRUE(fs::exists(scratch.dir / "screen-2.png"));
}

TEST(Machine, DelayLoopShowsThePictureThenPauses) {
    struct Counting : platform::Presenter {
        int presents = 0, slept = 0;
        void frame(const platform::Machine&) override {}
        void present(const platform::Machine&) override { ++presents; }
        std::optional<platform::Key> read_key(const platform::Machine&, bool) override {
            return {};
        }
        void sleep_ms(const platform::Machine&, int ms) override { slept += ms; }
        void finish(const platform::Machine&) override {}
        std::string name() const override { return "counting"; }
    };
    struct Case {
        double count;
        int ms;
    } cases[] = {{1000, 40}, {0, 0}, {-5, 0}, {std::nan(""), 0}, {1e12, 10000}};
    for (const Case& c : cases) {
        auto p = std::make_unique<Counting>();
        Counting* counting = p.get();
        platform::Machine m(std::move(p));
        m.delay_loop(c.count);
        EXPECT_EQ(counting->presents, 1) << c.count;
        EXPECT_EQ(counting->slept, c.ms) << c.count;
    }
}

TEST(Machine, MechDisplayForcesTheHeadlessPresenter) {
    setenv("MECH_DISPLAY", "headless", 1);
    EXPECT_EQ(platform::choose_presenter()->name(), "headless");
}

// Runs a routine through run_program with standard output and error captured.
struct RunResult {
    int status;
    std::string out, err;
};

RunResult run(void (*routine)()) {
    setenv("MECH_DISPLAY", "headless", 1);
    std::ostringstream out, err;
    std::streambuf* old_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* old_err = std::cerr.rdbuf(err.rdbuf());
    const int status = platform::run_program("TESTPROG", routine);
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    return {status, out.str(), err.str()};
}

TEST(RunProgram, EachWayOutHasItsStatusAndMessage) {
    struct Case {
        const char* what;
        void (*routine)();
        int status;
        std::string message;
    } cases[] = {
        {"normal end", [] { platform::machine().text.print("done"); }, 0, ""},
        {"end program", [] { throw platform::EndProgram{4}; }, 4, ""},
        {"input ended", [] { throw platform::InputEnded{}; }, 3, "TESTPROG: input ended\n"},
        {"untrapped failure", [] { platform::raise_failure(11); }, 1,
         "Division by Zero in TESTPROG\n"},
        {"escaped return to the menu", [] { throw platform::ReturnToMainMenu{}; }, 1, ""},
    };
    for (const Case& c : cases) {
        RunResult r = run(c.routine);
        EXPECT_EQ(r.status, c.status) << c.what;
        if (!c.message.empty()) {
            EXPECT_EQ(r.err, c.message) << c.what;
        }
        if (c.status == 1) {
            EXPECT_FALSE(r.err.empty()) << c.what;
        }
        // The last screen is written on every way out.
        EXPECT_EQ(r.out.rfind("=== screen 1 ===\n", 0), 0u) << c.what;
    }
}

std::string first_line(const fs::path& file) {
    std::ifstream f(file);
    std::string content;
    std::getline(f, content);
    return content;
}

// Files are closed on the way out. One written through a temporary file was not
// finished when the run ended in the middle of it: it keeps nothing, and the old
// file stays; a plain file keeps what was written to it.
TEST(RunProgram, FilesAreClosedOnTheWayOut) {
    ScratchDir scratch;
    std::ofstream(scratch.dir / "RESULT.TXT") << "old\n";
    RunResult r = run([] {
        platform::Channels& ch = platform::machine().channels;
        ch.open(1, "RESULT.TXT", platform::OpenMode::Output, platform::OpenOptions{true});
        ch[1].text("half of it");
        ch.open(2, "PLAIN.TXT", platform::OpenMode::Output);
        ch[2].text("kept");
        platform::raise_failure(5);
    });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(first_line(scratch.dir / "RESULT.TXT"), "old");
    EXPECT_EQ(first_line(scratch.dir / "PLAIN.TXT"), "kept");
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(scratch.dir)) files += !e.is_directory();
    EXPECT_EQ(files, 2u) << "no temporary file is left";
}

// A printout still in progress at the end that cannot be delivered (its printer
// file is in a missing folder): the run ends with its own status, and one line
// says that the printout was not delivered.
TEST(RunProgram, APrintoutThatCannotBeDeliveredAtTheEndIsSaid) {
    ScratchDir scratch;
    setenv("MECH_PRINTER", (scratch.dir / "no-such-folder" / "printout.txt").c_str(), 1);
    struct Case {
        void (*routine)();
        int status;
    } cases[] = {
        {[] {
             platform::machine().channels.open(1, "LPT1:", platform::OpenMode::Output);
             platform::machine().channels[1].write_line("table");
             throw platform::EndProgram{0};
         },
         0},
        {[] {
             platform::machine().channels.open(3, "LPT1:", platform::OpenMode::Output);
             platform::machine().channels[3].write_line("table");
             throw platform::InputEnded{};
         },
         3},
    };
    for (const Case& c : cases) {
        RunResult r = run(c.routine);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find("TESTPROG: the printout was not delivered (Device I/O error)\n"),
                  std::string::npos)
            << r.err;
    }
    unsetenv("MECH_PRINTER");
    // A printout delivered says nothing.
    setenv("MECH_PRINTER", (scratch.dir / "printout.txt").c_str(), 1);
    RunResult r = run(cases[0].routine);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(first_line(scratch.dir / "printout.txt"), "table\r");
    unsetenv("MECH_PRINTER");
}

}  // namespace
