// The four-bar input: the keyboard dialog's defaults, the examples, the cognate
// refresh and choice, and the take-over of the synthesis data.
#include <gtest/gtest.h>

#include <string>

#include "linkage/linkage_trap.h"
#include "quadrik/cognates.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"
#include "quadrik/examples.h"
#include "quadrik/input.h"
#include "quadrik/menu_items.h"
#include "support/scripted_pc.h"

using quadrik::fb;

namespace {

// Each test starts from the testlink example with its cognate table filled, scripts the answers
// through pc before calling the dialog, and then compares the six design values, the texts kept
// beside them and the flags. The module data behind fb() outlive a test, so nothing may rely on
// what an earlier one left there.
class Input : public ::testing::Test {
protected:
    // The order matters: assigning a new module wipes the labels and the design, so both are set
    // after it, and the cognates are refreshed last because row 1 of their table is taken from the
    // loaded design.
    void SetUp() override {
        fb() = quadrik::FourBarModule{};
        quadrik::main_trap().remove();
        mech::linkage_trap().remove();
        fb().config.unit_labels(1) = "Degrees";
        fb().config.unit_labels(6) = "Inches";
        quadrik::four_bar_load_example_testlink();
        quadrik::four_bar_refresh_cognates();
    }
    // The order is that of columns 1 to 6 of the cognate table, so element col - 1 here belongs to
    // column col there. CognateChoice depends on this.
    std::vector<float> design() const {
        const auto& d = fb().design;
        return {d.l1, d.l2, d.l3, d.l4, d.coupler_distance, d.coupler_angle};
    }
    ScriptedPc pc;
};

}  // namespace

// The input menu ends each of its lines; the exit line and the choice prompt
// follow the last item after an empty line each. An empty answer leaves the
// design as it was.
TEST_F(Input, MenuEndsItsLinesBeforeTheChoice) {
    const auto before = design();
    pc.type("\n");
    quadrik::four_bar_input_menu();
    EXPECT_EQ(design(), before);
    const std::string indent(13, ' ');
    const struct {
        int row;
        std::string text;
    } rows[] = {{2, std::string(9, ' ') + "SELECT INPUT METHOD"},
                {4, indent + " 1 - TYPE link lengths from KEYBOARD"},
                {20, indent + " 9 - Choose a COGNATE of current linkage"},
                {21, ""},
                {22, std::string(30, ' ') + " <Ret> - EXIT"},
                {23, std::string(50, ' ') + "Choice ?"}};
    for (const auto& r : rows) EXPECT_EQ(pc.row(r.row), r.text) << "row " << r.row;
}

TEST_F(Input, EnterAtEveryPromptKeepsTheDesign) {
    const auto before = design();
    // This text is set slightly off the stored angle, so that a dialog which merely kept the old
    // text would be noticed.
    fb().design.coupler_angle_text = "50.0001";
    pc.type("\n\n\n\n\n\n");
    quadrik::four_bar_enter_design_data();
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(design(), before);
    // A text made from a number has a blank in the sign place, while a typed answer is kept as
    // typed, such as "4.5" in the next test.
    EXPECT_EQ(fb().design.coupler_angle_text, " 50");  // rebuilt from the radians
    EXPECT_EQ(fb().design.coupler_distance_text, " 10");  // as the cognate refresh left it
    EXPECT_NE(pc.transcript().find("           <Return> Accepts Value of   2   Inches"),
              std::string::npos);
}

TEST_F(Input, TypedDesignIsStoredWithItsLengthArray) {
    // The ground link is asked for fourth: 3, 9 and 8 go to l2, l3 and l4, then 10 goes to l1. The
    // angle is typed in degrees and stored in radians, so -30 becomes about -0.5236.
    pc.type("3\n9\n8\n10\n4.5\n-30\n");
    quadrik::four_bar_enter_design_data();
    const auto& d = fb().design;
    EXPECT_EQ(design(),
              (std::vector<float>{10, 3, 9, 8, 4.5f, static_cast<float>(-30 / 57.29577951)}));
    EXPECT_EQ(d.coupler_distance_text, "4.5");
    EXPECT_EQ(d.coupler_angle_text, "-30");
    // Slot 0 holds the coupler distance and slots 1 to 4 hold l1 to l4.
    const auto& a = fb().four_bar_link_lengths;
    EXPECT_EQ((std::vector<float>{a(0), a(1), a(2), a(3), a(4)}),
              (std::vector<float>{4.5f, 10, 3, 9, 8}));
}

TEST_F(Input, ExamplesSetTheirGeometryAndKeepTheRest) {
    auto& d = fb().design;
    // These two are set before loading so that an example which reset the motion data would show
    // up below.
    d.motion.time_final = 9;
    d.motion.alpha2 = 3;
    quadrik::four_bar_load_example_chebyshev();
    EXPECT_EQ(fb().file_name, "Chebychv");
    EXPECT_EQ(design(), (std::vector<float>{2, 2.5f, 1, 2.5f, 0.5f, 0}));
    EXPECT_EQ(d.assembly_sign, 1);
    EXPECT_EQ(d.assembly_text, "CROSSED");
    // The three texts are joined for one comparison: "37", "90" and "2" give "37902".
    EXPECT_EQ(d.motion.range_start_text + d.motion.range_final_text + d.motion.range_step_text,
              "37902");
    EXPECT_EQ(d.synthesis.theta2_first, 38);
    EXPECT_EQ(d.motion.time_final, 9);
    EXPECT_EQ(d.motion.alpha2, 3);
    EXPECT_EQ(fb().four_bar_link_lengths(1), 2);
}

TEST_F(Input, CognateChoice) {
    const auto original = design();
    EXPECT_EQ(fb().current_cognate, 1);
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(fb().cognate_table(1, col), original[col - 1]);
    fb().results_valid_flag = 1;
    pc.type("5\n2\n");  // out of range: asked again without a message
    quadrik::four_bar_choose_cognate();
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(fb().current_cognate, 2);
    EXPECT_EQ(fb().results_valid_flag, 0);
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(design()[col - 1], fb().cognate_table(2, col));
    // Row 1 must still hold the first design after cognate 2 is taken, or choosing 1 below could
    // not bring back exactly the same values.
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(fb().cognate_table(1, col), original[col - 1]);
    EXPECT_EQ(pc.transcript().find("Improper"), std::string::npos);
    pc.type("1\n");
    quadrik::four_bar_choose_cognate();
    EXPECT_EQ(design(), original);
    EXPECT_NE(pc.transcript().find("The current Linkage is Cognate  2"), std::string::npos);
}

TEST_F(Input, SynthesisDataOfTheStartUpDesignAreTakenOver) {
    // Set to 1 so that the drop to 0 checked below is seen to come from the take-over.
    fb().results_valid_flag = 1;
    quadrik::four_bar_take_synthesis_result();
    const auto& d = fb().design;
    EXPECT_FLOAT_EQ(d.coupler_angle, 1.45f);
    // 1.45 radians is about 83.08 degrees, which the text gives as 83.
    EXPECT_EQ(d.coupler_angle_text, " 83");
    EXPECT_EQ(d.motion.range_start_text, " 30");
    EXPECT_EQ(d.motion.range_final_text, " 120");
    // The range from 30 to 120 degrees is covered in two steps: 90 / 2 = 45.
    EXPECT_EQ(d.motion.range_step_text, " 45");
    EXPECT_EQ(fb().results_valid_flag, 0);
    EXPECT_EQ(fb().circles_available_flag, 0);
    fb().synthesis_type = 1;  // two positions: one step over the whole range
    quadrik::four_bar_take_synthesis_result();
    EXPECT_EQ(d.motion.range_step_text, " 90");
}
