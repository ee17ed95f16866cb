// The four-bar plots and tables on a scripted machine: the Cayley diagram fills
// its coupler triangles only where they have an inside (a folded, flat triangle
// must not flood the screen), the vector tables read the rows of the frame and
// point chosen, and the PRINT and PLOT menus and the point and link prompts end
// their last line before the empty lines of the prompt below them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/shared.h"
#include "linkage/linkage_trap.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"
#include "quadrik/examples.h"
#include "quadrik/menu_items.h"
#include "quadrik/plot.h"
#include "quadrik/print.h"
#include "support/scripted_pc.h"

namespace {

using quadrik::fb;

class PlotOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        mech::session() = mech::SharedSession{};
        mech::session().program_name = "QUADRIK";
        mech::colours() = mech::ColourScheme{};
        mech::ColourScheme& c = mech::colours();
        c.menu_colour = 4;
        c.sidebar_colour = 14;
        c.text_colour = 9;
        c.label_colour = 15;
        c.background_colour = 0;
        mech::install_error_trap();
        mech::install_graph_error_trap();
        mech::install_linkage_error_trap();
        quadrik::install_four_bar_error_trap();
        fb().config.screen_mode = "V";
        fb().config.monitor_type = "M";
        quadrik::four_bar_output_choice().current_title =
            "    Cayley Diagram  - Showing Three Cognates";
        // the picture is kept as it stands when the diagram waits for its key
        pc.presenter().before_key = [this] {
            if (pc.machine().gfx.shown()) picture = pc.machine().gfx.pixels();
        };
    }
    long count(int colour) const { return std::count(picture.begin(), picture.end(), colour); }
    // Draws the diagram of the current design and keeps the picture it waits on.
    void draw_diagram() {
        quadrik::four_bar_refresh_cognates();
        fb().results_valid_flag = 1;
        picture.clear();
        pc.type("k");
        quadrik::draw_cayley_diagram();
        ASSERT_FALSE(picture.empty());
    }

    ScriptedPc pc;
    std::vector<uint8_t> picture;
};

TEST_F(PlotOutputTest, CayleyDiagramFillsOnlyTrianglesWithAnInside) {
    const struct {
        const char* name;
        void (*load)();
        bool filled;
    } cases[] = {
        {"testlink, coupler angle 50", quadrik::four_bar_load_example_testlink, true},
        {"hoeckens, coupler angle 0", quadrik::four_bar_load_example_hoeckens, false},
        {"watts, coupler angle 0", quadrik::four_bar_load_example_watts, false},
        {"chebyshev, coupler angle 0", quadrik::four_bar_load_example_chebyshev, false},
    };
    for (const char* mode : {"V", "E", "C"}) {
        fb().config.screen_mode = mode;
        const bool mono = std::string(mode) == "C";  // every colour is drawn as 1
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode) + " " + c.name);
            c.load();
            draw_diagram();
            if (HasFatalFailure()) return;
            EXPECT_FALSE(pc.machine().gfx.shown());  // back to the text screen
            for (int colour : mono ? std::vector<int>{1} : std::vector<int>{4, 14, 9}) {
                if (c.filled) EXPECT_GT(count(colour), 500) << colour;  // a filled triangle
                else EXPECT_LT(count(colour), 4000) << colour;  // lines only
            }
            EXPECT_GT(count(0), static_cast<long>(picture.size()) / 2);  // never flooded
        }
    }
}

// Nearly flat triangles: an unguarded fill from their centroids, which fall just off
// the drawn sides, ran over the whole screen in these modes.
TEST_F(PlotOutputTest, CayleyDiagramOfANearlyFlatCouplerNeverFloods) {
    const struct {
        const char* mode;
        double degrees;
    } cases[] = {{"V", 0.212}, {"E", 0.276}, {"E", 2.249}, {"C", 0.02}, {"C", 0.074}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.degrees));
        fb().config.screen_mode = c.mode;
        quadrik::four_bar_load_example_hoeckens();
        fb().design.coupler_angle = static_cast<float>(c.degrees / mech::degrees_per_radian);
        draw_diagram();
        if (HasFatalFailure()) return;
        EXPECT_GT(count(0), static_cast<long>(picture.size()) / 2);
    }
}

TEST_F(PlotOutputTest, CayleyDiagramWithoutResultsShowsTheNoDataMessage) {
    quadrik::four_bar_load_example_testlink();
    quadrik::four_bar_refresh_cognates();
    fb().results_valid_flag = 0;
    pc.type("k");
    quadrik::draw_cayley_diagram();
    EXPECT_NE(pc.transcript().find("No Data To Display, Print or Plot"), std::string::npos);
    EXPECT_FALSE(pc.machine().gfx.shown());
}

// The screen rows of a menu or prompt answered with Enter.
struct MenuRows {
    const char* name;
    void (*setup)();
    void (*run)();
    std::vector<std::pair<int, std::string>> rows;
};

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

TEST_F(PlotOutputTest, MenusAndPromptsEndTheirLastLineBeforeThePrompt) {
    const std::string exit_line = blanks(30) + " <Ret> - EXIT";
    const std::string choice = blanks(50) + "Choice ?";
    const std::string accepts = blanks(10) + " <Return> Accepts Value of   3";
    const MenuRows cases[] = {
        {"PRINT SELECT",
         [] { fb().results_valid_flag = 1; },
         quadrik::four_bar_print_menu,
         {{2, blanks(20) + "PRINT SELECT"},
          {18, blanks(20) + " 8 -  Mechanical Advantage"},
          {19, ""},
          {20, exit_line},
          {21, choice}}},
        {"PLOT SELECT",
         [] { fb().results_valid_flag = 1; },
         quadrik::four_bar_plot_menu,
         {{1, blanks(19) + "PLOT SELECT"},
          {19, blanks(20) + " 9 - Circle and Centerpoint Circles"},
          {21, blanks(20) + "10 - Cayley Diagram"},
          {22, ""},
          {23, exit_line},
          {24, choice}}},
        {"point prompt",
         [] {
             quadrik::four_bar_output_choice().result_item = 4;
             fb().design.point_choice = 3;
         },
         [] { quadrik::four_bar_choose_point(false); },
         {{8, blanks(19) + "Which Point do you want ?"},
          {14, blanks(24) + " 3 - Coupler Point"},
          {15, ""},
          {16, ""},
          {17, accepts},
          {18, ""},
          {19, choice}}},
        {"link prompt",
         [] {
             quadrik::four_bar_output_choice().result_item = 2;
             fb().design.link_or_point_choice = 1;
         },
         quadrik::four_bar_choose_link,
         {{6, blanks(24) + " Select Link"},
          {12, blanks(19) + " 4 - Link 4"},
          {13, ""},
          {14, ""},
          {15, ""},
          {16, accepts},
          {17, ""},
          {18, choice}}},
    };
    for (const MenuRows& c : cases) {
        SCOPED_TRACE(c.name);
        quadrik::four_bar_load_example_testlink();
        c.setup();
        pc.type("\n");
        c.run();
        EXPECT_FALSE(pc.keys_left());
        for (const auto& [row, text] : c.rows) EXPECT_EQ(pc.row(row), text) << "row " << row;
    }
}

}  // namespace
