// Input: the keyboard entry's refusals and its fresh dwell levels, the clearing of
// every result row by new input, and the values a design file must hold before it
// is taken over.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fresh_cam.h"
#include "lobriks/design_file.h"

namespace {

using lobriks::cam;

// The script is one run of keystrokes matched to the prompts in order. Each refused type answer
// ("x", "dwell") is followed by a bare "k" that answers the pause after the message, and " d "
// shows that blanks and lower case are accepted.
TEST(CamInput, KeyboardEntryTakesOnlyTheFourTypeLettersAndClearsOtherSegmentsLevels) {
    test::FreshCam fresh;
    lobriks::CamModule& m = cam();
    // Stale levels go into segment 2, which is entered again as a dwell, and into segment 5, which
    // lies past the two segments typed. The clearing must therefore reach beyond the new segment
    // count.
    m.segments.lift(2) = 7;  // from an earlier design
    m.segments.offset(2) = 3;
    m.segments.offset(5) = 1;
    fresh.pc.type(
        "-5\n2\n180\n180\n"
        "x\nk"
        "r\n"
        "dwell\nk"
        " d \n"
        "-2\n\n");
    lobriks::cam_enter_design_data();
    // Leftover keys would mean that the dialogue asked fewer questions than the script answers, so
    // the values below could have come from the wrong prompts.
    EXPECT_FALSE(fresh.pc.keys_left());
    // The typed -5 is stored without its sign, and the cube follows the stored value: 5 * 5 * 5 =
    // 125, not -125.
    EXPECT_EQ(m.design.omega, 5);
    EXPECT_EQ(m.design.omega_cubed, 125);
    EXPECT_EQ(m.segments.type_letter(1), "R");
    EXPECT_EQ(m.segments.type_letter(2), "D");
    EXPECT_EQ(m.segments.function_label(2), "D");
    // The lift was typed as -2; its sign is dropped too.
    EXPECT_EQ(m.segments.lift(1), 2);
    EXPECT_EQ(m.segments.lift(2), 0);
    EXPECT_EQ(m.segments.offset(2), 0);
    EXPECT_EQ(m.segments.offset(5), 0);
    // Segment 2 starts where segment 1 ends, at 180, and ends at 180 + 180 = 360.
    EXPECT_EQ(m.segments.start_angle(2), 180);
    EXPECT_EQ(m.segments.end_angle(2), 360);
    EXPECT_NE(fresh.pc.transcript().find("Improper Response"), std::string::npos);
}

TEST(CamInput, SegmentAnglesAreAskedAgainUntilTheyAreWholeAndAddUpTo360) {
    test::FreshCam fresh;
    // 90.5 and 0 are refused one by one, each with a key to go on. Then 100 + 100 = 200 fails the
    // sum, and after another key both angles are asked again.
    fresh.pc.type(
        "1\n2\n"
        "90.5\nk"
        "0\nk"
        "100\n100\n"
        "k"
        "\n260\n"
        "r\nd\n\n\n");
    lobriks::cam_enter_design_data();
    const std::string all = fresh.pc.transcript();
    EXPECT_NE(all.find(" Beta MUST be an INTEGER"), std::string::npos);
    EXPECT_NE(all.find("Beta cannot be > 360 or < 1"), std::string::npos);
    EXPECT_NE(all.find("The Sum of your Betas is < > 360 degrees - please re-enter"),
              std::string::npos);
    EXPECT_NE(all.find("Beta =   180"), std::string::npos);  // offered after the refused 0
    // The empty answer in the second round keeps the 100 from the first, and 100 + 260 = 360 is
    // accepted.
    EXPECT_EQ(cam().segments.beta_deg(1), 100);
    EXPECT_EQ(cam().segments.beta_deg(2), 260);
}

TEST(CamInput, NewInputClearsEveryResultRowRowZeroIncluded) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_second_four_dwell();  // a cycloid at row 0: jerk there
    // Without a nonzero jerk here the zero checks below would prove nothing about clearing.
    ASSERT_NE(lobriks::result(lobriks::kind_j, 0), 0);
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_double_dwell();  // starts with a dwell, which leaves row 0
    for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(lobriks::result(kind, 0), 0) << kind;
    EXPECT_EQ(cam().design.preload, 173);
    EXPECT_FLOAT_EQ(cam().design.roller_radius, 0.6f);
}

// The examples are roller cams: one loaded after a flat-faced follower was chosen is
// analysed as it is in a fresh program.
TEST(CamInput, EveryExampleSetsItsOwnRollerFollower) {
    void (*const examples[])() = {
        lobriks::cam_load_example_single_dwell, lobriks::cam_load_example_double_dwell,
        lobriks::cam_load_example_four_dwell, lobriks::cam_load_example_second_four_dwell};
    for (auto example : examples) {
        std::vector<float> fresh_rows;
        {
            test::FreshCam fresh;
            lobriks::reset_for_new_input();
            example();
            for (int i = 0; i <= 360; ++i) {
                fresh_rows.push_back(lobriks::result(lobriks::kind_pressure, i));
                fresh_rows.push_back(lobriks::result(lobriks::kind_curvature, i));
            }
        }
        test::FreshCam fresh;
        // The flat face is set before the reset and the load, so the reference rows can be matched
        // only if one of these two steps brings the roller back.
        cam().design.follower_type = 2;  // as item 6 leaves it after a flat face
        lobriks::reset_for_new_input();
        example();
        EXPECT_EQ(cam().design.follower_type, 1);
        std::vector<float> rows;
        for (int i = 0; i <= 360; ++i) {
            rows.push_back(lobriks::result(lobriks::kind_pressure, i));
            rows.push_back(lobriks::result(lobriks::kind_curvature, i));
        }
        // The comparison is exact, over 2 * 361 = 722 floats with pressure and curvature
        // alternating. The same steps on the same input must give identical values, and a NaN in
        // any row would fail it.
        EXPECT_EQ(rows, fresh_rows);
        // A flat face has pressure angle 0 at every degree, so a nonzero extreme shows that the
        // roller analysis ran.
        EXPECT_NE(cam().extremes.largest_pressure, 0);
    }
}

TEST(CamDesignFileValues, AFileIsTakenOverOnlyWithValidValuesForItsSegments) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_four_dwell();
    // The unchanged design must pass first; otherwise the refusals below could come from the
    // example itself and not from the changes.
    ASSERT_TRUE(lobriks::cam_design_values_valid(cam()));
    using Change = std::function<void(lobriks::CamModule&)>;
    const std::pair<const char*, Change> bad[] = {
        {"no segments", [](lobriks::CamModule& m) { m.design.segment_count = 0; }},
        {"nine segments", [](lobriks::CamModule& m) { m.design.segment_count = 9; }},
        {"a part segment", [](lobriks::CamModule& m) { m.design.segment_count = 2.5f; }},
        {"a zero angle", [](lobriks::CamModule& m) { m.segments.beta_deg(2) = 0; }},
        {"angles off 360", [](lobriks::CamModule& m) { m.segments.beta_deg(2) = 41; }},
        {"a part angle",
         [](lobriks::CamModule& m) {
             // 40.5 + 39.5 = 80, the same as two angles of 40, so a check of the sum alone would
             // not notice the fractions.
             m.segments.beta_deg(2) = 40.5f;
             m.segments.beta_deg(4) = 39.5f;
         }},
        {"a type word", [](lobriks::CamModule& m) { m.segments.type_letter(3) = "FALL"; }},
        {"19 conditions", [](lobriks::CamModule& m) { m.conditions.coefficient(5, 0) = 19; }},
        {"an order of 4", [](lobriks::CamModule& m) { m.conditions.order(7, 2) = 4; }},
        {"a part order", [](lobriks::CamModule& m) { m.conditions.order(5, 6) = 1.5f; }},
        {"print step 0", [](lobriks::CamModule& m) { m.design.print_step = 0; }},
        {"follower type 3", [](lobriks::CamModule& m) { m.design.follower_type = 3; }},
        {"current segment 9", [](lobriks::CamModule& m) { m.design.current_segment = 9; }},
        {"current segment 0", [](lobriks::CamModule& m) { m.design.current_segment = 0; }},
        {"a start angle off the angles before",
         [](lobriks::CamModule& m) { m.segments.start_angle(3) = 1e9f; }},
        {"an end angle off its start and angle",
         [](lobriks::CamModule& m) { m.segments.end_angle(8) = 400; }},
    };
    for (const auto& [what, change] : bad) {
        // Each change works on its own copy, so the faults do not pile up and the loaded design
        // stays valid for the next case.
        lobriks::CamModule copy = cam();
        change(copy);
        EXPECT_FALSE(lobriks::cam_design_values_valid(copy)) << what;
    }
    lobriks::CamModule shorter = cam();
    shorter.design.segment_count = 1;  // blocks past the count may hold anything
    shorter.segments.beta_deg(1) = 360;
    shorter.segments.end_angle(1) = 360;
    shorter.design.current_segment = 1;
    shorter.segments.type_letter(2) = "??";
    EXPECT_TRUE(lobriks::cam_design_values_valid(shorter));
}

}  // namespace
