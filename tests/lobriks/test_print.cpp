// The print item's table rows: a print step below 1 prints every row of the
// range (it never stalls), and the pictures of the result kinds.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fresh_cam.h"
#include "lobriks/print.h"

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
        if (line.size() == 52 && line.substr(47) == "1.000" && line.find("Value") == std::string::npos)
            ++rows;  // the dwell at 1
    EXPECT_EQ(rows, 41);
}

TEST(CamPrint, EachKindHasItsPicture) {
    test::FreshCam fresh;
    struct Case {
        float kind, value;
        const char* text;
    };
    const Case cases[] = {{0, 90, "            90"},      {1, 0.4567f, "         0.457"},
                          {2, -12.345f, "        -12.35"}, {3, 1234.56f, "        1234.6"},
                          {4, 69465.9f, "      6.95E+04"}, {9, 0.001f, "      1.00E-03"}};
    for (const Case& c : cases) {
        float code = 0;
        lobriks::cam_print_format_code(c.kind, code);
        fresh.pc.machine().text.cls();
        lobriks::cam_print_table_value(c.value, code, 0);
        EXPECT_EQ(fresh.pc.row(1), c.text) << "kind " << c.kind;
    }
}

}  // namespace
