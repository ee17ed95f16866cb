// The shared animation frame: the autoscaled window, the colours by screen mode,
// and the step loop (order, passes, the picture shown before it is erased, the
// caption and key wait of the last or paused picture, the delay), and the
// linkage autoscale rule and margin.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "linkage/animation_frame.h"
#include "support/scripted_pc.h"

namespace {

// Three points over three steps: x = 10 p + i, y = -p - i.
void positions(int p, int i, float& x, float& y) {
    x = static_cast<float>(10 * p + i);
    y = static_cast<float>(-p - i);
}

TEST(AnimationWindow, FitsTheCountedPointsAndMargin) {
    struct Case {
        const char* name;
        int first_point;
        bool pivots;
        float l1;
        std::vector<std::array<float, 2>> extra;
        float min, max;
    };
    const Case cases[] = {
        // all points, the pivots (0, 0) and (l1, 0) too: x 0..22, y -4..0
        {"links", 0, true, 30, {}, -4 - 1.5f, 30 + 1.5f},
        // the coupler point only (point 2): x 20..22, y -4..-2
        {"coupler only", 2, false, 30, {}, -4 - 1.5f, 22 + 1.5f},
        // a ground below the positions pulls the lower bound
        {"negative ground", 2, true, -50, {}, -50 - 1.5f, 22 + 1.5f},
        // a further pivot counts with its y as well as its x: above, then below
        {"pivot above", 2, true, 10, {{5, 60}}, -4 - 1.5f, 60 + 1.5f},
        {"pivot below", 2, true, 10, {{15, -70}, {1, 2}}, -70 - 1.5f, 22 + 1.5f},
        // without the pivots the further ones do not count either
        {"pivots off", 2, false, 10, {{5, 60}}, -4 - 1.5f, 22 + 1.5f},
    };
    // The start point's y lies beyond every other coordinate: it still counts.
    {
        mech::AnimationWindowRule rule;
        rule.last_point = 0;
        rule.last_step = 1;
        float low = 0, high = 0;
        auto tall_start = [](int, int i, float& x, float& y) {
            x = static_cast<float>(i);
            y = i == 0 ? 40.0f : -40.0f;
        };
        mech::autoscale_animation_window(tall_start, rule, low, high);
        EXPECT_FLOAT_EQ(low, -40);
        EXPECT_FLOAT_EQ(high, 40);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mech::AnimationWindowRule rule;
        rule.start_point = 2;
        rule.first_point = c.first_point;
        rule.last_point = 2;
        rule.last_step = 2;
        rule.include_pivots = c.pivots;
        rule.l1 = c.l1;
        rule.extra_pivots = c.extra;
        rule.margin = 1.5f;
        float low = 0, high = 0;
        mech::autoscale_animation_window(positions, rule, low, high);
        EXPECT_FLOAT_EQ(low, c.min);
        EXPECT_FLOAT_EQ(high, c.max);
    }
}

TEST(AnimationColours, ByScreenMode) {
    int draw = -1, erase = -1;
    for (const char* mode : {"E", "V"}) {
        mech::animation_colours(mode, 11, 1, draw, erase);
        EXPECT_EQ(draw, 11);
        EXPECT_EQ(erase, 1);
    }
    mech::animation_colours("C", 11, 1, draw, erase);
    EXPECT_EQ(draw, 3);
    EXPECT_EQ(erase, 0);
}

// A presenter that notes what was drawn each time the picture is shown, and
// the pauses asked for.
class Recorder : public ScriptedPresenter {
public:
    std::vector<std::string> shown;  // the drawing log at each present
    std::vector<int> sleeps;
    std::string* log = nullptr;
    void present(const platform::Machine&) override { shown.push_back(*log); }
    void sleep_ms(const platform::Machine&, int ms) override { sleeps.push_back(ms); }
};

struct Loop {
    Recorder* recorder = new Recorder;
    platform::Machine machine{std::unique_ptr<platform::Presenter>(recorder)};
    std::string log;  // "d<i>" for a drawn picture, "e<i>" for an erased one
    Loop() {
        recorder->log = &log;
        platform::install_machine(&machine);
    }
    ~Loop() { platform::install_machine(nullptr); }
    void keys(int n) {
        for (int k = 0; k < n; ++k) recorder->keys.push_back(platform::char_key('x'));
    }
    mech::AnimationRun run(int last_step) {
        mech::AnimationRun r;
        r.last_step = last_step;
        r.draw_colour = 7;
        r.erase_colour = 0;
        r.draw_figure = [this](int i, int c) {
            log += (c == 7 ? "d" : "e") + std::to_string(i) + " ";
        };
        r.crank_angle = [](int i) { return 10.0f * static_cast<float>(i) + 0.4f; };
        return r;
    }
};

TEST(AnimationSteps, DrawShowEraseInOrder) {
    struct Case {
        const char* name;
        int last_step;
        bool reverse, pause;
        std::string order;
        int key_waits;
        const char* caption;
    };
    const Case cases[] = {
        {"forward", 2, false, false, "d0 e0 d1 e1 d2 e2 ", 1, "Theta2 =  20"},
        {"reverse", 2, true, false, "d2 e2 d1 e1 d0 e0 ", 1, "Theta2 =  0"},
        {"paused", 2, false, true, "d0 e0 d1 e1 d2 e2 ", 3, "Theta2 =  20"},
        {"one position", 0, false, false, "d0 e0 ", 1, "Theta2 =  0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop loop;
        loop.keys(c.key_waits);
        mech::AnimationRun r = loop.run(c.last_step);
        r.reverse = c.reverse;
        r.pause = c.pause;
        r.after_step = [&](int i) { loop.log += "a" + std::to_string(i) + " "; };
        mech::run_animation_steps(r);
        std::string without_after;
        for (size_t k = 0; k < loop.log.size();) {
            size_t end = loop.log.find(' ', k) + 1;
            if (loop.log[k] != 'a') without_after += loop.log.substr(k, end - k);
            k = end;
        }
        EXPECT_EQ(without_after, c.order);
        EXPECT_TRUE(loop.recorder->keys.empty());
        EXPECT_EQ(static_cast<int>(loop.recorder->screens.size()), c.key_waits);
        // The last wait shows the caption of the last picture of the order, at
        // row 4, column 3.
        std::istringstream last(loop.recorder->screens.back());
        std::string row;
        for (int r = 1; r <= 4; ++r) std::getline(last, row);
        EXPECT_EQ(row, std::string("  ") + c.caption);
        // Each picture is shown drawn, after its own draw pass and before its erase.
        const int pictures = c.last_step + 1;
        ASSERT_EQ(static_cast<int>(loop.recorder->shown.size()), pictures);
        for (int k = 0; k < pictures; ++k) {
            const std::string& at = loop.recorder->shown[static_cast<size_t>(k)];
            const int i = c.reverse ? c.last_step - k : k;
            const std::string drawn = "d" + std::to_string(i) + " ";
            EXPECT_EQ(at.substr(at.size() - drawn.size()), drawn);
        }
        EXPECT_NE(loop.log.find("e0 a0 "), std::string::npos);  // after both passes
    }
}

// The delay of both passes is one pause of the shown picture; none for 0.
TEST(AnimationSteps, DelayHoldsTheShownPicture) {
    for (float count : {0.0f, 1000.0f}) {
        Loop loop;
        loop.keys(1);
        mech::AnimationRun r = loop.run(3);
        r.wait_loop_count = count;
        mech::run_animation_steps(r);
        const std::vector<int>& sleeps = loop.recorder->sleeps;
        if (count == 0) {
            EXPECT_TRUE(sleeps.empty());
        } else {
            ASSERT_EQ(sleeps.size(), 4u);
            for (int ms : sleeps)
                EXPECT_EQ(ms,
                          static_cast<int>(2 * count * platform::Machine::delay_unit_us / 1000));
        }
    }
}

TEST(LinkageWindowRule, TheSuppressAnswerChoosesPointsAndPivots) {
    struct Case {
        const char* answer;
        int first_point;
        bool pivots;
    };
    for (const Case& c : std::vector<Case>{{"Y", 3, false},
                                           {"y", 3, false},
                                           {"N", 0, true},
                                           {"n", 0, true},
                                           {"", 0, false},
                                           {"YES", 0, false}}) {
        SCOPED_TRACE(c.answer);
        const mech::AnimationWindowRule rule = mech::linkage_window_rule(c.answer, 3, 5, 12, 7.5f);
        EXPECT_EQ(rule.start_point, 2);
        EXPECT_EQ(rule.first_point, c.first_point);
        EXPECT_EQ(rule.last_point, 5);
        EXPECT_EQ(rule.last_step, 12);
        EXPECT_EQ(rule.include_pivots, c.pivots);
        EXPECT_FLOAT_EQ(rule.l1, 7.5f);
        EXPECT_FLOAT_EQ(rule.margin, 0);
    }
}

TEST(LinkageWindowRule, MarginIsAQuarterOfTheLengthsSummedOverFour) {
    platform::Table1<float> lengths{0, 7};
    for (int k = 0; k <= 7; ++k) lengths(k) = static_cast<float>(k);
    EXPECT_FLOAT_EQ(mech::link_length_margin(lengths, 4), 0.25f * 10 / 4);  // 1..4, not 0
    EXPECT_FLOAT_EQ(mech::link_length_margin(lengths, 7), 0.25f * 28 / 4);
}

TEST(AnimationPositions, ReadsThePointsOfAProgramsPositionFunction) {
    struct At {
        double x, y;
    };
    const mech::AnimationPositions read = mech::animation_positions([](int p, int i) {
        return At{p + 0.5, -i * 2.0};
    });
    float x = 0, y = 0;
    read(3, 4, x, y);
    EXPECT_FLOAT_EQ(x, 3.5f);
    EXPECT_FLOAT_EQ(y, -8);
}

}  // namespace
