// The cam plots read off the picture: the value axis's bottom label and the angle
// axis's first label stand whole side by side in every mode, and a long user name
// stops short of the top value label.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fresh_cam.h"
#include "lobriks/plot.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace {

using lobriks::cam;

// The character whose glyph the text cell (row, column, from 1) of the picture
// shows, or '?' when it shows none.
char picture_cell(int row, int col) {
    const platform::Graphics& g = pc::m().gfx;
    const int h = g.cell_height();
    for (int ch = 32; ch < 127; ++ch) {
        const uint8_t* glyph = platform::font_glyph(h, static_cast<unsigned char>(ch));
        bool same = true;
        for (int r = 0; r < h && same; ++r)
            for (int b = 0; b < 8 && same; ++b) {
                const bool ink = g.pixel((col - 1) * 8 + b, (row - 1) * h + r) != 0;
                same = ink == ((glyph[r] & (0x80 >> b)) != 0);
            }
        if (same) return static_cast<char>(ch);
    }
    return '?';
}

std::string picture_cells(int row, int first, int last) {
    std::string s;
    for (int c = first; c <= last; ++c) s += picture_cell(row, c);
    return s;
}

// PLOT item 7 of the entire cam, with the force rows 0 except one of the given
// size; look() runs while the plot waits for its key.
void plot_force(test::FreshCam& fresh, const char* mode, float size,
                const std::function<void()>& look) {
    lobriks::CamModule& m = cam();
    m.config.screen_mode = mode;
    m.flags.forces_computed = 1;
    for (int i = 0; i <= 361; ++i) lobriks::result(lobriks::kind_force, i) = 0;
    lobriks::result(lobriks::kind_force, 100) = size;
    bool looked = false;
    fresh.pc.presenter().before_key = [&] {
        if (looked || !pc::m().gfx.shown()) return;
        looked = true;
        look();
    };
    fresh.pc.type("7\nE\nk\n");
    lobriks::cam_plot_menu();
    fresh.pc.presenter().before_key = nullptr;
    EXPECT_TRUE(looked);
    EXPECT_FALSE(fresh.pc.keys_left());
}

TEST(CamPlotLabels, TheBottomValueLabelAndTheFirstAngleLabelStandWholeInEveryMode) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_four_dwell();
    struct Case {
        float size;
        const char* label;  // the bottom label, "-" and the scale's text
    };
    for (const char* mode : {"C", "E", "V"}) {
        const int row = std::string(mode) == "V" ? 25 : 21;
        for (const Case& c : {Case{47, "- 47"}, Case{600, "- 600"}, Case{700106, "- 700106"}}) {
            SCOPED_TRACE(std::string("mode ") + mode + ", scale " + c.label);
            const int width = static_cast<int>(std::string(c.label).size());
            plot_force(fresh, mode, c.size, [&] {
                // the label ends at column 19, the angle axis's " 0" takes 20 and 21
                EXPECT_EQ(picture_cells(row, 20 - width, 21), std::string(c.label) + " 0");
                EXPECT_EQ(fresh.pc.row(row).substr(19 - width, width + 2),
                          std::string(c.label) + " 0");
            });
        }
    }
}

TEST(CamPlotLabels, ALongUserNameStopsShortOfTheTopValueLabel) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_four_dwell();
    cam().user_name = "Alexander Wilhelmsen";
    for (const char* mode : {"C", "E"}) {
        SCOPED_TRACE(mode);
        plot_force(fresh, mode, 600, [&] {
            // the name in columns 2 to 14; the label " 600" from column 16
            EXPECT_EQ(picture_cells(5, 2, 14), "Alexander Wil");
            EXPECT_NE(picture_cells(5, 15, 15), "h");
            EXPECT_EQ(picture_cells(5, 16, 19), " 600");
            const std::string after = picture_cells(5, 20, 21);
            EXPECT_TRUE(after == "??" || after == "  ") << after;
        });
    }
    // mode V has the name on a row of its own
    plot_force(fresh, "V", 600,
               [&] { EXPECT_EQ(picture_cells(8, 2, 21), "Alexander Wilhelmsen"); });
}

}  // namespace
