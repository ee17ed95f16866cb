// The five-bar export: the geared five-bar read back from the exported file traces
// the four-bar's coupler curve (every built-in example and chosen cognates), the
// file has 43 lines whatever the result tables hold, and a file that could not be
// written whole is never reported as written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cmath>

#include "common/error_trap.h"
#include "support/scripted_pc.h"
#include "common/shared.h"
#include "linkage/four_bar_kinematics.h"
#include "linkage/geometry.h"
#include "linkage/linkage_trap.h"
#include "platform/numfmt.h"
#include "support/scratch_folder.h"
#include "quadrik/design.h"
#include "quadrik/design_file.h"
#include "quadrik/error_trap.h"
#include "quadrik/examples.h"
#include "quadrik/five_bar_export.h"
#include "quadrik/menu_items.h"
#include "support/file_size_limit.h"
#include "fresh_four_bar.h"
#include "support/crlf_lines.h"

namespace {

using platform::OpenMode;
using quadrik::fb;

using test::lines_of;

// The geared five-bar as its file gives it.
struct GearedFiveBar {
    double l1, l2, l3, l4, l5, rpa, delta, ratio, phase, code;
};

GearedFiveBar from_file(const std::vector<std::string>& lines) {
    auto n = [&](int line) { return platform::text_to_number(lines.at(size_t(line - 1))); };
    return {n(8), n(9), n(10), n(11), n(12), n(13), n(14), n(15), n(16), n(26)};
}

struct Point {
    double x, y;
};

// The coupler point of the five-bar at driver angle theta2 in assembly mode code
// (1 OPEN, 2 CROSSED), by the closed-form position solution of the five-bar
// program; false when the links cannot connect.
bool five_bar_coupler_point(const GearedFiveBar& g, double theta2, int code, Point& p) {
    const double theta5 = theta2 * g.ratio + g.phase;
    const double ax = g.l2 * std::cos(theta2), ay = g.l2 * std::sin(theta2);
    const double cx = g.l5 * std::cos(theta5) + g.l1, cy = g.l5 * std::sin(theta5);
    const double s = -2 * g.l2 * g.l1 * std::cos(theta2) -
                     2 * (g.l2 * std::cos(theta2) - g.l1) * g.l5 * std::cos(theta5) -
                     2 * g.l2 * g.l5 * std::sin(theta2) * std::sin(theta5);
    const double sum = g.l2 * g.l2 + g.l5 * g.l5 + g.l1 * g.l1 + s;
    const double j = sum + g.l3 * g.l3 - g.l4 * g.l4;
    const double a3 = j - 2 * g.l3 * (ax - cx), b3 = 4 * g.l3 * (ay - cy),
                 c3 = j + 2 * g.l3 * (ax - cx);
    // A point where the two couplers lie in line has a discriminant of 0, which the
    // rounding of a four-bar solved in single precision can leave just below 0.
    const double d3 = b3 * b3 - 4 * a3 * c3;
    if (d3 < -1e-6 * (b3 * b3 + std::fabs(4 * a3 * c3)) || a3 == 0) return false;
    const double root = std::sqrt(std::max(0.0, d3));
    const double n3 = code == 1 ? -b3 + root : -b3 - root;
    const double theta3 = 2 * std::atan2(n3, 2 * a3);
    p = {ax + g.rpa * std::cos(theta3 + g.delta), ay + g.rpa * std::sin(theta3 + g.delta)};
    return true;
}

// The driver angles at which the five-bar's first coupler can reach point p.
std::vector<double> driver_angles_reaching(const GearedFiveBar& g, Point p) {
    const double d = std::hypot(p.x, p.y);
    if (d == 0) return {};
    const double a = (g.l2 * g.l2 - g.l3 * g.l3 + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, g.l2 * g.l2 - a * a));
    const double mx = a * p.x / d, my = a * p.y / d;
    return {std::atan2(my + h * p.x / d, mx - h * p.y / d),
            std::atan2(my - h * p.x / d, mx + h * p.y / d)};
}

class FiveBarExport : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_four_bar_program();
        for (int i = 1; i <= 15; ++i) fb().config.unit_labels(i) = "U" + std::to_string(i);
        fb().identity.user_name = "Bob";
        pc.type(std::string(200, '\n'));
    }
    std::vector<std::string> export_file(const std::string& name) {
        fb().file_path = "C:" + name + ".IP5";
        machine().channels.open(1, fb().file_path, OpenMode::Output, {.replace_safely = true});
        EXPECT_TRUE(quadrik::export_five_bar_design());
        machine().channels.close_all();
        return lines_of(read_file(name + ".IP5"));
    }
    platform::Machine& machine() { return pc.machine(); }
    ScriptedPc pc;
};

struct Case {
    const char* name;
    void (*load)();
    int cognate;
};

const Case cases[] = {
    {"Testlink", quadrik::four_bar_load_example_testlink, 1},
    {"Hoeckens", quadrik::four_bar_load_example_hoeckens, 1},
    {"Roberts", quadrik::four_bar_load_example_roberts, 1},
    {"Watts", quadrik::four_bar_load_example_watts, 1},
    {"Chebychv", quadrik::four_bar_load_example_chebyshev, 1},
    {"Testlink cognate 2", quadrik::four_bar_load_example_testlink, 2},
    {"Testlink cognate 3", quadrik::four_bar_load_example_testlink, 3},
    {"Hoeckens cognate 2", quadrik::four_bar_load_example_hoeckens, 2},
};

TEST_F(FiveBarExport, TheExportedFiveBarTracesTheCouplerCurve) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quadrik::FourBarModule& m = fb();
        quadrik::LinkageDesign& d = m.design;
        c.load();
        quadrik::four_bar_refresh_cognates();
        mech::select_cognate(m.cognate_table, static_cast<float>(c.cognate), d.l2, d.l3, d.l4, d.l1,
                             d.coupler_distance, d.coupler_angle);
        // Result tables of another design must not change the export.
        for (int col = 0; col <= 3; ++col) m.results.link_angles(0, col) = 37.0f * float(col + 1);
        const std::vector<std::string> lines = export_file("EXPORT");
        ASSERT_EQ(lines.size(), 43u);
        m.results.clear();
        EXPECT_EQ(export_file("AGAIN"), lines);
        const GearedFiveBar g = from_file(lines);
        EXPECT_EQ(g.ratio, 1);

        const mech::FourBarLinks links{d.l1, d.l2, d.l3, d.l4};
        const double scale = d.l1 + d.l2 + d.l3 + d.l4;
        int traced = 0, solved = 0;
        for (int deg = 0; deg < 360; deg += 2) {
            const double theta2 = deg / 57.29577951;
            const mech::FourBarMotion motion =
                mech::solve_four_bar(links, {theta2, 1, 0}, d.assembly_sign);
            if (motion.status != mech::FourBarStatus::solved) continue;
            ++solved;
            const double angle = motion.theta3 + d.coupler_angle;
            const Point p{d.l2 * std::cos(theta2) + d.coupler_distance * std::cos(angle),
                          d.l2 * std::sin(theta2) + d.coupler_distance * std::sin(angle)};
            double nearest = 1e30;
            // With a fixed assembly mode the five-bar changes circuit where its two
            // couplers lie in line (the four-bar's crank parallel to its rocker), so
            // each point is looked for in both modes.
            for (double driver : driver_angles_reaching(g, p)) {
                for (int code : {1, 2}) {
                    Point q{};
                    if (five_bar_coupler_point(g, driver, code, q))
                        nearest = std::min(nearest, std::hypot(q.x - p.x, q.y - p.y));
                }
            }
            if (nearest < 2e-4 * scale) ++traced;
            else
                ADD_FAILURE() << "theta2 " << deg << ": the five-bar misses the coupler point by "
                              << nearest;
        }
        EXPECT_GT(solved, 10);
        EXPECT_EQ(traced, solved);
    }
}

TEST_F(FiveBarExport, ItemsAreWrittenOnePerLineWithSignAndTrailingBlank) {
    quadrik::four_bar_load_example_roberts();
    fb().file_name = "Roberts";
    fb().identity.design_number = 3;
    fb().design.description = "Roberts, exported";
    const std::vector<std::string> lines = export_file("ROBERTS");
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines[0], "PENTRIK");
    EXPECT_EQ(lines[1], "5.1");
    EXPECT_EQ(lines[2], "Roberts");
    EXPECT_EQ(lines[4], " 3 ");
    EXPECT_EQ(lines[7], " 2 ");  // ground
    EXPECT_EQ(lines[8], " 1 ");  // driver crank: the coupler point distance
    EXPECT_EQ(lines[9], " 1 ");  // first coupler: the crank
    EXPECT_EQ(lines[13], " 0 ");  // coupler point angle
    EXPECT_EQ(lines[14], " 1 ");  // gear ratio
    EXPECT_EQ(lines[22], "29");  // range texts as they are
    EXPECT_EQ(lines[25], " 1 ");  // OPEN
    EXPECT_EQ(lines[27], "U1");
    EXPECT_EQ(lines[41], "U15");
    EXPECT_EQ(lines[42], "\"Roberts, exported\"");
    EXPECT_EQ(lines[15].front(), '-');  // the phase of the Roberts linkage is negative
    EXPECT_EQ(lines[15].back(), ' ');
}

using test::FileSizeLimit;

bool any_screen_shows(const std::vector<std::string>& screens, const std::string& text) {
    for (const std::string& s : screens)
        if (s.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(FiveBarExport, DesignFilesNotWrittenWholeAreNotReportedAsWritten) {
    quadrik::four_bar_load_example_testlink();
    write_file("FULL.IP4", "old four-bar\r\n");
    write_file("FULL.IP5", "old five-bar\r\n");
    fb().file_name = "FULL";
    fb().output_destination = 2;
    machine().channels.open(1, "SCRN:", OpenMode::Output);
    {
        FileSizeLimit limit(150);
        quadrik::four_bar_show_design_data();
    }
    machine().channels.close_all();
    const std::vector<std::string>& screens = pc.presenter().screens;
    EXPECT_EQ(read_file("FULL.IP4"), "old four-bar\r\n");
    EXPECT_EQ(read_file("FULL.IP5"), "old five-bar\r\n");
    EXPECT_FALSE(any_screen_shows(screens, "successfully written"));
    EXPECT_TRUE(any_screen_shows(screens, "File C:FULL.IP4 was NOT written"));
    EXPECT_TRUE(any_screen_shows(screens, "File C:FULL.IP5 was NOT written"));
}

TEST_F(FiveBarExport, TheWritersStopAtTheFirstLineThatDidNotFit) {
    quadrik::four_bar_load_example_testlink();
    const std::string full = " The Disk in drive C: is full - substitute another";
    struct Case {
        const char* path;
        bool (*write)();
    };
    const Case cases[] = {{"C:FULL.IP5", quadrik::export_five_bar_design},
                          {"C:FULL.IP4", quadrik::four_bar_write_design_file}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fb().file_path = c.path;
        machine().channels.open(1, c.path, OpenMode::Output, {.replace_safely = true});
        const size_t before = pc.presenter().screens.size();
        {
            FileSizeLimit limit(100);
            EXPECT_FALSE(c.write());
        }
        machine().channels.close_all();
        EXPECT_FALSE(machine().channels.last_close_ok(1));
        // One full-disk message and its key, not one for every line left.
        ASSERT_EQ(pc.presenter().screens.size(), before + 1);
        EXPECT_NE(pc.presenter().screens.back().find(full), std::string::npos);
    }
    EXPECT_TRUE(folder_names().empty());
}

}  // namespace
