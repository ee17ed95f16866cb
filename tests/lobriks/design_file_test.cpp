// The cam design file read back into a program that held another design: every
// summary, legend and natural frequency is the saved design's own, the smoothed
// torque the file cannot carry is not offered, a field outside what its dialog
// takes refuses the whole file, and a full disk under the file offers Abort or
// Retry.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/plot_frame.h"
#include "fresh_cam.h"
#include "lobriks/forces.h"
#include "lobriks/listing.h"
#include "lobriks/plot.h"
#include "lobriks/plot_legend.h"
#include "lobriks/print.h"
#include "lobriks/print_heading.h"
#include "platform/console.h"
#include "support/crlf_lines.h"
#include "support/file_size_limit.h"

namespace {

using lobriks::cam;

void (*const examples[])() = {
    lobriks::cam_load_example_single_dwell, lobriks::cam_load_example_double_dwell,
    lobriks::cam_load_example_four_dwell, lobriks::cam_load_example_second_four_dwell};

// The legend shows the clock: the same time for both programs.
class FixedClock {
public:
    FixedClock() { setenv("MECH_CLOCK", "01-02-2027 10:20:30", 1); }
    ~FixedClock() { unsetenv("MECH_CLOCK"); }
};

// Item 8 over the entire cam: mass and spring rate as given, the other answers
// their defaults, k = 0.25.
void run_item_8(test::FreshCam& fresh, const std::string& mass = "",
                const std::string& spring = "") {
    const std::string mode_answer = cam().flags.torque_present == 1 ? "\n" : "";
    fresh.pc.type("E\n" + mass + "\n" + spring + "\n\n\nk\n\n\n" + mode_answer + "k0.25\n");
    lobriks::compute_follower_forces();
    ASSERT_FALSE(fresh.pc.keys_left());
}

// DISPLAY/SAVE to the disk file NAME (.MAC and .CAM).
void save_design(test::FreshCam& fresh, const std::string& name) {
    fresh.pc.type("2\n\nn\n\n" + name + "\n\nk");
    lobriks::cam_display_and_save();
    ASSERT_FALSE(fresh.pc.keys_left());
}

// INPUT 2 from the file NAME.CAM, with the key after the read (or the refusal) and
// the listing's key (left over after a refusal).
void read_design(test::FreshCam& fresh, const std::string& name) {
    fresh.pc.type("2\n\nn\n\n" + name + "\n\nkk");
    lobriks::cam_input_menu();
    fresh.pc.presenter().keys.clear();
}

// The rows that a routine leaves on a cleared screen.
std::vector<std::string> rows_of(test::FreshCam& fresh, void (*show)()) {
    fresh.pc.machine().text.cls();
    show();
    return fresh.pc.rows();
}

// The lines of the force table (PRINT 7, rows 0 and 360 only) under its rows.
std::vector<std::string> force_table_tail(test::FreshCam& fresh) {
    fresh.pc.type("7\nE\n360\n\nk");
    std::vector<std::string> tail;
    fresh.pc.presenter().before_key = [&] {
        if (!tail.empty() || fresh.pc.screen().find("Maximum Value") == std::string::npos) return;
        bool after = false;
        for (const std::string& row : fresh.pc.rows()) {
            if (row.find("Minimum Value") != std::string::npos) after = true;
            if (after) tail.push_back(row);
        }
    };
    fresh.pc.type("k\n");
    lobriks::cam_print_menu();
    fresh.pc.presenter().before_key = nullptr;
    return tail;
}

// What the design shows about itself: the two geometry summaries, the legend in
// the three graphics modes and the lines under the force table.
std::vector<std::string> what_it_shows(test::FreshCam& fresh) {
    lobriks::CamModule& m = cam();
    std::vector<std::string> all;
    auto add = [&](const std::vector<std::string>& rows) {
        all.insert(all.end(), rows.begin(), rows.end());
    };
    add(rows_of(fresh, lobriks::show_pressure_angle_summary));
    add(rows_of(fresh, lobriks::show_curvature_summary));
    for (const char* mode : {"C", "E", "V"}) {
        m.config.screen_mode = mode;
        mech::set_graphics_screen(mode, 0);
        add(rows_of(fresh, lobriks::cam_draw_plot_legend));
        pc::m().gfx.screen(0);
    }
    m.config.screen_mode = "E";
    add(force_table_tail(fresh));
    return all;
}

TEST(CamDesignFile, AReadDesignShowsItsOwnSummariesLegendsAndNaturalFrequency) {
    ScratchDir scratch("lobriks-file");
    FixedClock clock;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("example " + std::to_string(k + 3));
        std::vector<std::string> saved;
        float wn = 0;
        {
            test::FreshCam fresh;
            lobriks::reset_for_new_input();
            examples[k]();
            run_item_8(fresh);
            saved = what_it_shows(fresh);
            wn = cam().wn;
            save_design(fresh, "SAVED");
        }
        test::FreshCam fresh;
        lobriks::reset_for_new_input();
        examples[(k + 1) % 4]();
        run_item_8(fresh, "0.5", "300");
        read_design(fresh, "SAVED");
        ASSERT_EQ(cam().design_file_incompatible, 0);
        std::vector<std::string> shown = what_it_shows(fresh);
        // the file holds no damping: the damped frequency is left out after a read
        std::vector<std::string> expected;
        for (const std::string& line : saved)
            if (line.find("Damped Natural Frequency") == std::string::npos)
                expected.push_back(line);
        EXPECT_EQ(shown, expected);
        const lobriks::CamDesign& d = cam().design;
        EXPECT_NEAR(cam().wn, std::sqrt(double(d.spring_k) / d.mass), 1e-6 * wn);
    }
}

TEST(CamDesignFile, TheDampedFrequencyIsShownAgainOnceItem8HasRun) {
    ScratchDir scratch("lobriks-file");
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_single_dwell();
    run_item_8(fresh);
    save_design(fresh, "WD");
    read_design(fresh, "WD");
    auto damped_lines = [&] {
        int n = 0;
        for (const std::string& line : force_table_tail(fresh))
            n += line.find("Damped Natural Frequency") != std::string::npos;
        return n;
    };
    EXPECT_EQ(damped_lines(), 0);
    run_item_8(fresh);
    EXPECT_EQ(damped_lines(), 1);
}

// The smoothed torque is in the file at rows 0 to 8 only: after a read PRINT and
// PLOT of the torque go to the raw torque without asking, until item 8 runs again.
TEST(CamDesignFile, TheSmoothedTorqueIsNotOfferedAfterARead) {
    ScratchDir scratch("lobriks-file");
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_single_dwell();
    run_item_8(fresh);
    save_design(fresh, "FLY");
    cam().design.torque_kind = 2;
    read_design(fresh, "FLY");
    ASSERT_EQ(cam().design_file_incompatible, 0);
    ASSERT_EQ(cam().flags.flywheel_done, 1);  // as the file keeps it
    const std::string question = "2 - Flywheel Smoothed Torque";

    // PRINT 8 over the entire cam, rows 0 and 360, to the screen
    fresh.pc.type("8\nE\n360\n\nkk\n");
    lobriks::cam_print_menu();
    EXPECT_FALSE(fresh.pc.keys_left());
    std::string all = fresh.pc.transcript();
    EXPECT_EQ(all.find(question), std::string::npos);
    EXPECT_EQ(all.find("Flywheel Torque"), std::string::npos);
    EXPECT_NE(all.find("Camshaft Torque"), std::string::npos);

    // PLOT 8
    fresh.pc.presenter().screens.clear();
    cam().config.screen_mode = "E";
    fresh.pc.type("8\nE\nk\n");
    lobriks::cam_plot_menu();
    EXPECT_FALSE(fresh.pc.keys_left());
    all = fresh.pc.transcript();
    EXPECT_EQ(all.find(question), std::string::npos);
    EXPECT_NE(all.find("Camshaft Torque for Whole Cam"), std::string::npos);

    // item 8 again: the choice is back
    run_item_8(fresh);
    fresh.pc.presenter().screens.clear();
    fresh.pc.type("8\nE\n2\n360\n\nkk\n");
    lobriks::cam_print_menu();
    EXPECT_FALSE(fresh.pc.keys_left());
    EXPECT_NE(fresh.pc.transcript().find(question), std::string::npos);
    EXPECT_NE(fresh.pc.transcript().find("Flywheel Torque"), std::string::npos);
}

// --- fields held to what their dialogs take -------------------------------------

std::vector<std::string> read_lines(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return test::lines_of(std::string(std::istreambuf_iterator<char>(in), {}));
}

void write_lines(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(name, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
}

TEST(CamDesignFile, AFieldOutsideWhatItsDialogTakesRefusesTheWholeFile) {
    ScratchDir scratch("lobriks-file");
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_four_dwell();
    run_item_8(fresh);
    save_design(fresh, "GOOD");
    const std::vector<std::string> good = read_lines("GOOD.CAM");
    ASSERT_EQ(good.size(), 4417u);

    // the design held when each bad file is read
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_single_dwell();
    const float omega = cam().design.omega, lift = cam().design.lift_span;

    // lines from 1; block b starts at line 10 + 478 b
    const int block1 = 10 + 478, results_of = 115;
    struct Case {
        const char* what;
        int line;
        const char* text;
    };
    const Case cases[] = {
        {"omega 0", 8, " 0 "},
        {"omega not a number", 8, "abc"},
        {"omega 1E+40", 8, "1E+40"},
        {"omega negative", 8, "-5"},
        {"omega too small", 8, " .00001 "},
        {"omega too large", 8, " 1000001 "},
        {"segment count a word", 9, "eight"},
        {"a rise lift below 0", block1 + 3, "-1"},
        {"an offset not a number", block1, "x"},
        {"a displacement not a number", block1 + results_of + 100, "1.2.3"},
        {"a torque NaN", 10 + 478 * 8 + results_of + 50, "%NaN"},
        {"a condition theta past the segment end", 10 + 478 * 5 + 8 + 5 * 1, " 1.5 "},
        {"a flag of one half", 4397 + 5, " .5 "},
        {"follower type 3", 4397 + 2, " 3 "},
        {"a spring without mass", 4397 + 16, " 0 "},
        {"a negative spring rate", 4397 + 17, "-132"},
        {"a print step of 0", 4397 + 15, " 0 "},
        {"an empty user name", 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = good;
        lines[c.line - 1] = c.text;
        write_lines("BAD.CAM", lines);
        read_design(fresh, "BAD");
        EXPECT_EQ(cam().design_file_incompatible, 1);
        EXPECT_EQ(cam().design.omega, omega);
        EXPECT_EQ(cam().design.lift_span, lift);
        EXPECT_EQ(cam().design_number, 1);
    }

    // the file itself, an empty number line (0) and blanks around a number are taken
    std::vector<std::string> lines = good;
    lines[10 + 478 * 8 + results_of + 50 - 1] = "";
    lines[8 - 1] = "   18.85   ";
    write_lines("GOOD2.CAM", lines);
    for (const char* name : {"GOOD", "GOOD2"}) {
        SCOPED_TRACE(name);
        read_design(fresh, name);
        EXPECT_EQ(cam().design_file_incompatible, 0);
        EXPECT_FLOAT_EQ(cam().design.omega, 18.85f);
        EXPECT_EQ(cam().design_number, 2);
    }
}

// A file written before these checks still reads: the round-trip session's file.
TEST(CamDesignFile, AnEarlierFileStillReads) {
    ScratchDir scratch("lobriks-file");
    std::filesystem::copy_file(
        std::string(MECH_SOURCE_DIR) +
            "/tests/sessions/lobriks-design-file-round-trip/expected-files/DEMO.CAM",
        "DEMO.CAM");
    test::FreshCam fresh;
    read_design(fresh, "DEMO");
    EXPECT_EQ(cam().design_file_incompatible, 0);
    EXPECT_EQ(cam().design.segment_count, 8);
}

// --- a full disk under the design file ---------------------------------------------

class CamDesignFileFullDisk : public ::testing::Test {
protected:
    std::string read(const char* name) const {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    size_t screens_showing(const std::string& text) {
        size_t n = 0;
        for (const std::string& s : fresh_.pc.presenter().screens)
            n += s.find(text) != std::string::npos;
        return n;
    }
    // The times the full-disk message waited for its key (the Abort or Retry
    // question follows on the same screen).
    size_t full_disk_messages() {
        size_t n = 0;
        for (const std::string& s : fresh_.pc.presenter().screens)
            n += s.find(full_) != std::string::npos && s.find("1 - Abort") == std::string::npos;
        return n;
    }
    void SetUp() override {
        std::ofstream("FULL.CAM", std::ios::binary) << old_;
        lobriks::reset_for_new_input();
        lobriks::cam_load_example_four_dwell();
    }
    ScratchDir scratch_{"lobriks-full"};
    test::FreshCam fresh_;
    const std::string old_ = "the design of yesterday\r\n";
    const std::string full_ = " The Disk in drive C: is full - substitute another";
    // the listing (about 1.3 KB) fits, the design file (about 23 KB) does not
    static constexpr rlim_t room = 4000;
};

TEST_F(CamDesignFileFullDisk, AbortGivesTheFileUpAndTheOldOneStays) {
    fresh_.pc.type("2\n\nn\n\nFULL\n\n");
    {
        test::FileSizeLimit limit(room);
        // the message's key, Abort, the notice's key
        fresh_.pc.type("k1\nk");
        lobriks::cam_display_and_save();
    }
    EXPECT_FALSE(fresh_.pc.keys_left());
    EXPECT_EQ(read("FULL.CAM"), old_);
    EXPECT_GT(read("FULL.MAC").size(), 500u);
    EXPECT_EQ(full_disk_messages(), 1u);
    EXPECT_EQ(screens_showing("File C:FULL.CAM was NOT written - the file on disk is unchanged"),
              1u);
}

TEST_F(CamDesignFileFullDisk, RetryWritesTheFileOnceThereIsRoom) {
    fresh_.pc.type("2\n\nn\n\nFULL\n\n");
    std::unique_ptr<test::FileSizeLimit> limit = std::make_unique<test::FileSizeLimit>(room);
    // the message's key and Retry; the disk is changed while "Check disk drive" waits
    fresh_.pc.type("k2\n");
    fresh_.pc.presenter().before_key = [&] {
        if (fresh_.pc.screen().find("Check disk drive before proceeding") != std::string::npos)
            limit.reset();
    };
    fresh_.pc.type("kk");
    lobriks::cam_display_and_save();
    fresh_.pc.presenter().before_key = nullptr;
    limit.reset();
    EXPECT_FALSE(fresh_.pc.keys_left());
    EXPECT_EQ(full_disk_messages(), 1u);
    EXPECT_EQ(screens_showing("File C:FULL.CAM successfully written"), 1u);
    EXPECT_EQ(read_lines("FULL.CAM").size(), 4417u);
}

}  // namespace
