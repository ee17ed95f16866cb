// The five-bar design file: a file that the four-bar program exported is read and
// its coupler point lies on the four-bar's coupler curve (by the linkage
// services' four-bar solution of the same design); a design saved is read back
// whole, with its assembly text rebuilt from the code; a short, foreign or
// newer-version file is refused and the design stays as it was; after a read,
// the calculation that follows decides whether there are results.
#include <gtest/gtest.h>

#include <cmath>

#include "support/scripted_pc.h"
#include "linkage/four_bar_kinematics.h"
#include "pentrik/calculate.h"
#include "pentrik/design.h"
#include "pentrik/design_file.h"
#include "pentrik/examples.h"
#include "pentrik/menu_items.h"
#include "common/output.h"
#include "platform/numfmt.h"
#include "support/scratch_folder.h"
#include "support/crlf_lines.h"
#include "support/run_settings_cases.h"
#include "fresh_five_bar.h"

using pentrik::gm;

namespace {

const std::string exported =
    MECH_SOURCE_DIR "/tests/sessions/quadrik-design-file-round-trip/expected-files/DEMO";

class FiveBarFile : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_five_bar_program();
        for (int i = 1; i <= 15; ++i) gm().config.unit_labels(i) = "U" + std::to_string(i);
        gm().identity.user_name = "Ann";
    }
    // Reads a file of the scratch folder through the program's reader.
    float read(const std::string& name) {
        gm().file_path = "C:" + name;
        pc.machine().channels.open(2, gm().file_path, platform::OpenMode::Input);
        float failure_flag = -1;
        pentrik::five_bar_read_design_file(failure_flag);
        pc.machine().channels.close_all();
        return failure_flag;
    }
    void save(const std::string& name) {
        gm().file_path = "C:" + name;
        pc.machine().channels.close_all();
        pc.machine().channels.open(1, gm().file_path, platform::OpenMode::Output);
        EXPECT_TRUE(pentrik::five_bar_save_design_file());
        pc.machine().channels.close_all();
    }
    ScriptedPc pc;
};

// The four-bar's coupler point for crank angle theta2, by the linkage services'
// four-bar solution (the four-bar program's solver).
struct FourBar {
    double l1, l2, l3, l4, rpa, delta, sign;
    bool coupler_point(double theta2, double& x, double& y) const {
        const mech::FourBarMotion m = mech::solve_four_bar({l1, l2, l3, l4}, {theta2, 0, 0}, sign);
        if (m.status != mech::FourBarStatus::solved) return false;
        x = l2 * std::cos(theta2) + rpa * std::cos(m.theta3 + delta);
        y = l2 * std::sin(theta2) + rpa * std::sin(m.theta3 + delta);
        return true;
    }
    // Distance from (px, py) to the coupler curve: at the crank angles where the
    // coupler point can be at distance rpa from the crank pin.
    double distance_to_curve(double px, double py) const {
        const double d = std::hypot(px, py);
        const double a = (l2 * l2 - rpa * rpa + d * d) / (2 * d);
        const double h = std::sqrt(std::max(0.0, l2 * l2 - a * a));
        double best = 1e9;
        for (double side : {1.0, -1.0}) {
            const double ax = a * px / d - side * h * py / d, ay = a * py / d + side * h * px / d;
            double x = 0, y = 0;
            if (coupler_point(std::atan2(ay, ax), x, y))
                best = std::min(best, std::hypot(x - px, y - py));
        }
        return best;
    }
};

TEST_F(FiveBarFile, TheFourBarExportTracesTheFourBarsCouplerCurve) {
    write_file("DEMO.IP5", read_file(exported + ".IP5"));
    const std::vector<std::string> four = test::lines_of(read_file(exported + ".IP4"));
    auto n = [&](int line) { return platform::text_to_number(four.at(size_t(line - 1))); };
    const FourBar fourbar{n(11), n(8), n(9), n(10), n(12), n(13), n(45) == 1 ? -1.0 : 1.0};

    pc.type("\n");
    ASSERT_EQ(read("DEMO.IP5"), 0);
    EXPECT_EQ(gm().design.gear_ratio, 1);
    for (double degrees : {84.0, 90.0, 95.0, 100.0, 108.0}) {
        SCOPED_TRACE(degrees);
        pc.type(platform::format_free_number(static_cast<float>(degrees)) + "\n\n\n");
        pentrik::five_bar_calculate_one_position();
        ASSERT_EQ(gm().results_valid_flag, 1);
        const auto& t = gm().results.point_positions;
        const double px = t(0, 6), py = t(0, 7);
        EXPECT_LT(fourbar.distance_to_curve(px, py), 1e-4 * (fourbar.l1 + fourbar.rpa));
    }
    // Outside that range the exported five-bar does not assemble.
    pc.type("60\n\n\n" + std::string(4, '\n'));
    pentrik::five_bar_calculate_one_position();
    EXPECT_EQ(gm().results_valid_flag, 0);
    EXPECT_EQ(gm().must_reinput_flag, 1);
}

TEST_F(FiveBarFile, ASavedDesignIsReadBackWhole) {
    auto& d = gm().design;
    pentrik::five_bar_load_example_simple_coupler_curve();
    d.assembly_code = 2;
    d.calculation_mode = 2;
    d.motion.time_final = 3;
    d.motion.range_start_text = "0";
    d.motion.range_final_text = "3";
    d.motion.range_step_text = ".5";
    gm().file_name = "SAVED";
    gm().identity.design_number = 12;
    save("SAVED.IP5");
    const std::vector<std::string> lines = test::lines_of(read_file("SAVED.IP5"));
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines[7], " 2.5 ");

    const pentrik::GearedDesign saved = d;
    test::fresh_five_bar_program();  // example #4, OPEN, mode 3
    pc.type("\n");
    ASSERT_EQ(read("SAVED.IP5"), 0);
    EXPECT_EQ(d.l1, saved.l1);
    EXPECT_EQ(d.l3, saved.l3);
    EXPECT_EQ(d.gear_ratio, -1);
    EXPECT_EQ(d.phase, saved.phase);
    EXPECT_FLOAT_EQ(d.coupler_angle, saved.coupler_angle);
    EXPECT_EQ(d.coupler_angle_text, " 40");
    EXPECT_EQ(d.motion.time_final, 3);
    EXPECT_EQ(d.motion.range_step_text, ".5");
    EXPECT_EQ(d.calculation_mode, 2);
    EXPECT_EQ(d.description, saved.description);
    EXPECT_EQ(d.assembly_code, 2);
    EXPECT_EQ(d.assembly_text, "CROSSED");
    EXPECT_EQ(d.assembly_sign, 1);
    EXPECT_EQ(gm().file_name, "SAVED");
    EXPECT_EQ(gm().identity.design_number, 12);
    EXPECT_EQ(gm().config.unit_labels(15), "U15");
    EXPECT_EQ(gm().five_bar_link_lengths(1), 2.5f);
}

TEST_F(FiveBarFile, AFileNotOfThisProgramOrVersionOrNotWholeLeavesTheDesign) {
    save("GOOD.IP5");
    const std::vector<std::string> good = test::lines_of(read_file("GOOD.IP5"));
    auto file_of = [](std::vector<std::string> lines) {
        std::string bytes;
        for (const auto& l : lines) bytes += l + "\r\n";
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* keys;  // the key of the refusal, after the recovery menu's "go on"
        const char* message;
    };
    std::vector<std::string> foreign = good, newer = good, shorter(good.begin(), good.begin() + 20);
    foreign[0] = "QUADRIK";
    newer[1] = "5.2";
    for (auto& line : foreign)
        if (line == " 6.4 ") line = " 9 ";
    for (auto& line : newer)
        if (line == " 6.4 ") line = " 9 ";
    for (auto& line : shorter)
        if (line == " 6.4 ") line = " 9 ";
    const Case cases[] = {
        {"FOREIGN.IP5", foreign, "\n",
         "This data file is not compatible with this version of PENTRIK"},
        {"NEWER.IP5", newer, "\n", "This data file is not compatible with this version of PENTRIK"},
        {"SHORT.IP5", shorter, "3\n\n", "could not be read whole - the design is unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm().results_valid_flag = 1;
        write_file(c.name, file_of(c.lines));
        pc.type(c.keys);
        EXPECT_EQ(read(c.name), 1);
        EXPECT_FALSE(pc.keys_left());
        EXPECT_NE(pc.transcript().find(c.message), std::string::npos) << pc.transcript();
        EXPECT_EQ(gm().design.l1, 6.4f);
        EXPECT_EQ(gm().file_name, "Pentrik");
        EXPECT_EQ(gm().results_valid_flag, 1);
    }
}

// The input menu's item 2 with the file READ.IP5; keys after the file's name.
struct ReadCase {
    const char* what;
    float l3;  // the first coupler in the file
    float valid, reinput;
    const char* report_key;  // the key after "Links Cannot CONNECT"
};

TEST_F(FiveBarFile, AfterAReadTheCalculationDecidesWhetherThereAreResults) {
    const ReadCase cases[] = {
        {"connects", 5, 1, 0, ""},
        {"cannot connect", 0.5f, 0, 1, "\n"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::fresh_five_bar_program();
        gm().design.calculation_mode = 1;
        gm().design.l3 = c.l3;
        save("READ.IP5");
        gm().design.l3 = 5;
        gm().results_valid_flag = 1;
        gm().must_reinput_flag = 1;
        // item 2, drive, no listing, no subdirectory, the name, confirmed; the
        // file's key; the one-position dialogs; the cannot-connect key
        pc.type(std::string("2\n\nn\n\nREAD\n\n\n\n\n\n") + c.report_key);
        pentrik::five_bar_input_menu();
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(gm().design.l3, c.l3);
        EXPECT_EQ(gm().results_valid_flag, c.valid);
        EXPECT_EQ(gm().must_reinput_flag, c.reinput);
    }
}

TEST_F(FiveBarFile, RunSettingsThatNoRunCanUseRefuseTheWholeFile) {
    ASSERT_EQ(gm().design.calculation_mode, 3);
    save("GOOD.IP5");
    const std::vector<std::string> good = test::lines_of(read_file("GOOD.IP5"));
    ASSERT_EQ(good[24], "5");
    for (const test::RunSettingCase& c : test::run_setting_cases({{27}, {26}, 19, 25, 5})) {
        SCOPED_TRACE(c.what);
        test::fresh_five_bar_program();
        gm().design.l1 = 9;
        gm().results_valid_flag = 1;
        const pentrik::GearedDesign before = gm().design;
        write_file("EDITED.IP5", test::join(test::edited(good, c)));
        pc.presenter().keys.clear();
        pc.type(std::string(5, '\n'));
        if (c.refused_line == 0) {
            EXPECT_EQ(read("EDITED.IP5"), 0);
            EXPECT_EQ(gm().design.l1, 6.4f);
            continue;
        }
        EXPECT_EQ(read("EDITED.IP5"), 1);
        EXPECT_EQ(pc.row(10), test::refusal_of("C:EDITED.IP5"));
        EXPECT_EQ(pc.row(12), test::refusal_reason(c));
        const pentrik::GearedDesign& d = gm().design;
        EXPECT_EQ(d.l1, 9);
        EXPECT_EQ(d.calculation_mode, before.calculation_mode);
        EXPECT_EQ(d.assembly_code, before.assembly_code);
        EXPECT_EQ(d.motion.range_step_text, before.motion.range_step_text);
        EXPECT_EQ(d.motion.time_step, before.motion.time_step);
        EXPECT_EQ(gm().identity.design_number, 0);
        EXPECT_EQ(gm().results_valid_flag, 1);
    }
}

// A file saved after a one-position run keeps that run's texts (step "0"); after
// it is read, the crank-angle dialog offers the step of the last crank-angle range.
TEST_F(FiveBarFile, AfterReadingAOnePositionDesignTheCrankAngleDialogOffersTheLastStep) {
    auto& d = gm().design;
    pc.type("3\n\n\n\n10\n\n");  // CALCULATE: mode 3 by 10
    pentrik::five_bar_calculate();
    pc.type("1\n\n30\n\n\n");  // mode 1 at 30 degrees
    pentrik::five_bar_calculate();
    save("ONE.IP5");
    const std::vector<std::string> lines = test::lines_of(read_file("ONE.IP5"));
    EXPECT_EQ(lines[22], " 30");
    EXPECT_EQ(lines[23], " 30");
    EXPECT_EQ(lines[24], "0");
    EXPECT_EQ(lines[26], " 1 ");
    pc.type("\n");
    ASSERT_EQ(read("ONE.IP5"), 0);
    EXPECT_EQ(d.motion.range_step_text, "0");
    pc.type("3\n\n\n\n\n\n");  // CALCULATE in mode 3, Enter throughout
    pentrik::five_bar_calculate();
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(pc.transcript().find("Division by Zero"), std::string::npos);
    EXPECT_EQ(d.motion.range_step_text, "10");
    EXPECT_EQ(gm().results_valid_flag, 1);
}

// The listing of a time run: the crank angle at time zero under its own words,
// the times under theirs (the range texts of a time run hold the times).
TEST_F(FiveBarFile, ATimeRunListsTheStartAngleAndTheTimeRange) {
    // CALCULATE: mode 2, the assembly, the time range, theta2 at time zero, omega2, alpha2
    pc.type("2\n\n.1\n2\n.1\n30\n\n\n");
    pentrik::five_bar_calculate();
    ASSERT_FALSE(pc.keys_left());
    mech::print_to_screen(gm().output_destination);
    pc.type("k");
    pentrik::five_bar_show_design_data();
    pc.machine().channels.close_all();
    const std::string listing = pc.screen();
    EXPECT_NE(listing.find("Start Theta2 =   30   U1"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Start Time =     .1   Seconds"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Final Time =     2    Seconds"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("Start Theta2 =   .1"), std::string::npos) << listing;
}

}  // namespace
