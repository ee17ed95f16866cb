// The print item's table rows: a print step below 1 prints every row of the
// range (it never stalls), and the pictures of the result kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fresh_cam.h"
#include "lobriks/dialogs.h"
#include "lobriks/listing.h"
#include "lobriks/plot.h"
#include "lobriks/print.h"
#include "support/file_size_limit.h"

namespace {

std::vector<std::string> file_lines(const std::string& name) {
    std::ifstream in(name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(CamPrint, AStepBelowOnePrintsEveryRowOfTheRange) {
    ScratchDir scratch("lobriks-print");
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_four_dwell();
    // displacement over segment 2 (50..90 degrees), step 0, to the file STEP.OUT
    fresh.pc.type("1\nC\n2\n0\n2\n\nn\n\nSTEP\n\nk\n");
    lobriks::cam_print_menu();
    EXPECT_FALSE(fresh.pc.keys_left());
    EXPECT_EQ(lobriks::cam().design.print_step, 1);
    int rows = 0;
    for (const std::string& line : file_lines("STEP.OUT"))
        if (line.size() == 52 && line.substr(47) == "1.000" &&
            line.find("Value") == std::string::npos)
            ++rows;  // the dwell at 1
    EXPECT_EQ(rows, 41);
}

TEST(CamPrint, EachKindHasItsPicture) {
    test::FreshCam fresh;
    struct Case {
        float kind, value;
        const char* text;
    };
    const Case cases[] = {{0, 90, "            90"},       {1, 0.4567f, "         0.457"},
                          {2, -12.345f, "        -12.35"}, {3, 1234.56f, "        1234.6"},
                          {4, 69465.9f, "      6.95E+04"}, {9, 0.001f, "      1.00E-03"}};
    for (const Case& c : cases) {
        float code = 0;
        lobriks::cam_print_format_code(c.kind, code);
        fresh.pc.machine().text.cls();
        lobriks::out_line(
            [&](platform::Channel& ch) { lobriks::cam_print_table_value(ch, c.value, code, 0); });
        EXPECT_EQ(fresh.pc.row(1), c.text) << "kind " << c.kind;
    }
}

}  // namespace

// A full disk under a table or a listing: the user is asked once to give up or
// retry; after giving up nothing more goes out, the old file stays, the job is
// reported as not written, and the listing writes no design file after it.
class CamFullDisk : public ::testing::Test {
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
    ScratchDir scratch_{"lobriks-full"};
    test::FreshCam fresh_;
    const std::string old_ = "the file of yesterday\r\n";
    const std::string full_ = " The Disk in drive C: is full - substitute another";
};

TEST_F(CamFullDisk, ATableIsGivenUpOnceAndTheOldFileStays) {
    std::ofstream("FULL.OUT", std::ios::binary) << old_;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_four_dwell();
    // the s-v-a-j table of the entire cam, every row, to FULL.OUT; the end-of-table
    // key, the full-disk message and Abort, the notice, then leave the menu
    fresh_.pc.type("9\nE\n1\n2\n\nn\n\nFULL\n\n");
    {
        test::FileSizeLimit limit(600);
        fresh_.pc.type("k1\nk\n\n");
        lobriks::cam_print_menu();
    }
    EXPECT_FALSE(fresh_.pc.keys_left()) << "asked once, not for every line left";
    EXPECT_EQ(read("FULL.OUT"), old_);
    EXPECT_GE(screens_showing(full_), 1u);
    EXPECT_EQ(screens_showing("File C:FULL.OUT was NOT written - the file on disk is unchanged"),
              1u);
}

TEST_F(CamFullDisk, AListingGivenUpWritesNoDesignFile) {
    std::ofstream("FULL.MAC", std::ios::binary) << old_;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_four_dwell();
    fresh_.pc.type("2\n\nn\n\nFULL\n\n");
    {
        test::FileSizeLimit limit(100);
        fresh_.pc.type("k1\nk");
        lobriks::cam_display_and_save();
    }
    EXPECT_FALSE(fresh_.pc.keys_left()) << "asked once, not for every line left";
    EXPECT_EQ(read("FULL.MAC"), old_);
    EXPECT_FALSE(std::filesystem::exists("FULL.CAM"));
    EXPECT_GE(screens_showing(full_), 1u);
    EXPECT_EQ(screens_showing("successfully written"), 0u);
}

// The extremes under a table and the scale of a plot of one segment come from that
// segment's rows, not from a row of another segment.
TEST(CamPrint, TheExtremesOfASegmentAreThoseOfItsOwnRows) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_four_dwell();
    lobriks::CamModule& m = lobriks::cam();
    m.range_start = 50;  // segment 2, the dwell at 1 (its first row the rise's end)
    m.range_end = 90;
    struct Case {
        float kind, smallest, largest;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{2, 0, 0}, Case{3, 0, 0}}) {
        m.plot.kind = c.kind;
        lobriks::cam_find_plot_extremes();
        EXPECT_NEAR(m.plot.smallest, c.smallest, 1e-3) << "kind " << c.kind;
        EXPECT_NEAR(m.plot.largest, c.largest, 1e-3) << "kind " << c.kind;
        EXPECT_NEAR(m.plot.scale, std::max(std::fabs(c.smallest), std::fabs(c.largest)), 1e-3);
    }
}
