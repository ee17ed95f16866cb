// The plot frame on the framebuffer: viewports by screen mode, windows and their
// guards, axes, tics and grid, scale labels at their text cells, polar axes and
// names, the style menu, the palette entry and the text-row offset.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "common/error_trap.h"
#include "common/plot_frame.h"
#include "common/shared.h"
#include "support/scripted_pc.h"

namespace {

// Both corners belong to the area: the tests read (x1, y1) and (x2, y2) as pixels inside it, and
// one pixel further as outside.
struct Rect {
    int x1, y1, x2, y2;
};

class PlotFrameTest : public ::testing::Test {
protected:
    // The session and the colour scheme are shared by the whole program, so what one test left
    // there would reach the next. The three colours set here differ from one another, so a colour
    // read back tells whether tics, labels or plain text set it. The traps go in after pc, which
    // as a member is already constructed.
    void SetUp() override {
        mech::session() = mech::SharedSession{};
        mech::colours() = mech::ColourScheme{};
        mech::colours().tic_colour = 3;
        mech::colours().label_colour = 4;
        mech::colours().text_colour = 11;
        mech::install_graph_error_trap();
        mech::install_error_trap();
    }
    platform::Graphics& gfx() { return pc.machine().gfx; }
    int at(int x, int y) { return gfx().pixel(x, y); }
    // Text of row r (from 1) starting at column c (from 1).
    std::string cells(int r, int c) {
        // A row shorter than the column asked for gives an empty text, where substr could throw.
        // The result runs on to the end of the row, so a caller that wants one label must cut it
        // to length.
        return pc.row(r).size() >= size_t(c) ? pc.row(r).substr(c - 1) : "";
    }
    ScriptedPc pc;
};

// --- viewports ------------------------------------------------------------------

struct ViewportCase {
    const char* mode;
    // The three viewport functions share this signature, so one table can run them all: the screen
    // mode, then the fill colour.
    void (*open)(const std::string&, float);
    Rect rect;
};

TEST_F(PlotFrameTest, ViewportsClipDrawingAtTheirCornersAndFillOnlyInModeV) {
    // The function decides the columns and the mode decides the rows: the indented viewport starts
    // 30 pixels further right than the plain one, and the polar one spans 145 to 600, while mode E
    // gives rows 53 to 298 for all three.
    const ViewportCase cases[] = {
        {"C", mech::set_plot_viewport, {150, 30, 635, 170}},
        {"E", mech::set_plot_viewport, {150, 53, 635, 298}},
        {"V", mech::set_plot_viewport, {150, 72, 635, 408}},
        {"C", mech::set_plot_viewport_indented, {180, 30, 635, 170}},
        {"E", mech::set_plot_viewport_indented, {180, 53, 635, 298}},
        {"V", mech::set_plot_viewport_indented, {180, 72, 635, 408}},
        {"C", mech::set_polar_viewport, {145, 30, 600, 170}},
        {"E", mech::set_polar_viewport, {145, 53, 600, 298}},
        {"V", mech::set_polar_viewport, {145, 72, 600, 408}},
    };
    for (const ViewportCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.rect.x1));
        mech::set_graphics_screen(c.mode, 0);
        c.open(c.mode, 2);
        const Rect& r = c.rect;
        // The fill colour 2 is passed in all modes but is expected on the screen only in mode V;
        // in C and E the inside stays 0.
        const bool v = std::string(c.mode) == "V";
        EXPECT_EQ(at(r.x1, r.y1), v ? 2 : 0);
        EXPECT_EQ(at(r.x2, r.y2), v ? 2 : 0);
        EXPECT_EQ(at(r.x1 - 1, r.y1), 0);
        EXPECT_EQ(at(r.x2, r.y2 + 1), 0);
        // A line far past both sides, on the viewport's top row (no window yet).
        gfx().line(-50, 0, 2000, 0, 5);
        // Coordinates count from the viewport's corner here, so x = 0 is its left column. Together
        // the two lines reach three corners, top left, top right and bottom left, which are the
        // ones read below.
        gfx().line(0, -50, 0, 2000, 5);
        const int drawn = std::string(c.mode) == "C" ? 1 : 5;  // mode C draws every colour as 1
        EXPECT_EQ(at(r.x1, r.y1), drawn);
        EXPECT_EQ(at(r.x2, r.y1), drawn);
        EXPECT_EQ(at(r.x1, r.y2), drawn);
        // The lines run on to 2000, so only clipping can keep their colour off the pixel just past
        // the right side and the one just below the bottom.
        EXPECT_NE(at(r.x2 + 1, r.y1), drawn);
        EXPECT_NE(at(r.x1, r.y2 + 1), drawn);
    }
}

TEST_F(PlotFrameTest, ScreensByModeAndUnknownModeChangesNothing) {
    const struct {
        const char* mode;
        // bottom is the last row of the viewport, not of the screen: in mode C they are the same
        // row (199 of 200), while E and V keep one row below it (349 and 479).
        int height, bottom;
    } cases[] = {{"C", 200, 199}, {"E", 350, 348}, {"V", 480, 478}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        mech::set_plot_screen(c.mode, 2);
        EXPECT_EQ(gfx().mode(), c.mode[0]);
        EXPECT_EQ(gfx().height(), c.height);
        gfx().line(-50, c.bottom, 2000, c.bottom, 5);  // clipped to the viewport's last row
        // Compared with 0 and not with 5, because mode C draws colour 5 as 1.
        EXPECT_NE(at(0, c.bottom), 0);
        EXPECT_NE(at(639, c.bottom), 0);
        gfx().line(-50, c.bottom + 1, 2000, c.bottom + 1, 5);
        // In mode C the next row would be 200, which is past the screen, so there is no pixel to
        // read.
        if (c.bottom + 1 < c.height) {
            EXPECT_EQ(at(0, c.bottom + 1), 0);  // neither drawn nor filled
        }
    }
    mech::set_graphics_screen("V", 6);
    // Opposite corners of the 640 by 480 screen: the colour given to set_graphics_screen covers it
    // from end to end.
    EXPECT_EQ(at(0, 0), 6);
    EXPECT_EQ(at(639, 479), 6);

    // Leaves graphics first, so that shown() would turn true if either call with the unknown mode
    // opened a screen.
    gfx().screen(0);
    mech::set_graphics_screen("X", 1);
    mech::set_plot_screen("X", 1);
    EXPECT_FALSE(gfx().shown());
}

// --- windows, axes and tics ----------------------------------------------------------

// Column of world x in the plot viewport of the mode with window x from -0.1 xmax
// to 1.05 xmax.
int pixel_column(double x, double xmax) {
    // The window is 1.15 xmax wide and spread over 485 pixel steps, 150 to 635. For xmax = 100, x
    // = 0 lies 10 / 115 * 485 = 42.2 steps in, which gives column 192; x = 100 gives 463.9 steps
    // and column 614.
    return 150 + static_cast<int>(std::lround((x + 0.1 * xmax) / (1.15 * xmax) * 485));
}

TEST_F(PlotFrameTest, AxesTicsAndGridInEveryMode) {
    const struct {
        const char* mode;
        int top, bottom;
        // In mode C both are 1 because that mode has one drawing colour; in the others the tics
        // take the colour 3 from SetUp and so can be told from the axis.
        int tic, axis;
    } cases[] = {{"C", 30, 170, 1, 1}, {"E", 53, 298, 3, 6}, {"V", 72, 408, 3, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        mech::set_graphics_screen(c.mode, 0);
        mech::set_plot_viewport(c.mode, 0);
        // Both are variables because set_plot_window takes them by reference and may change them:
        // a scale of 0 is widened, and one_point becomes 1 for a run of a single position.
        float ymax = 5, one_point = 0;
        mech::set_plot_window(100, ymax, one_point);
        ASSERT_EQ(one_point, 0);
        mech::draw_plot_axes(100, ymax);
        // The tics must come after the axes. The tic at y = 0 lies on the x axis, and the count of
        // 21 below needs its pixel in the tic colour; in mode V an axis drawn later would cover it
        // with 6.
        mech::draw_tic_marks(100, ymax, c.mode);
        const int middle = (c.top + c.bottom) / 2;
        const int y_axis = pixel_column(0, 100);
        // the x axis along the middle row from 0 to xmax, the y axis down its column
        EXPECT_EQ(at(y_axis + 30, middle), c.axis);
        EXPECT_EQ(at(pixel_column(99, 100), middle), c.axis);
        // x = 102 is still inside the window, which goes on to 105, so an empty pixel here shows
        // that the axis itself ends at xmax.
        EXPECT_EQ(at(pixel_column(102, 100), middle), 0);
        EXPECT_EQ(at(y_axis, c.top + 20), c.axis);
        // 21 tics, 2 units long, from -ymax to ymax
        int tics = 0;
        // Column 196, for x = 1, is four pixels right of the y axis and crosses the tics halfway
        // along. With ymax = 5 they stand 0.5 apart from -5 to 5, which makes 21.
        for (int y = c.top; y <= c.bottom; ++y)
            if (at(pixel_column(1, 100), y) == c.tic) ++tics;
        EXPECT_EQ(tics, 21);
        EXPECT_EQ(at(pixel_column(3, 100), c.top + 5), 0);
        // dashed verticals at the quarter points: partly drawn, partly not
        for (double x : {25.0, 50.0, 75.0, 100.0}) {
            int drawn = 0, rows = 0;
            // This covers 81 rows around the middle, so the checks below ask for more than 27
            // drawn pixels and fewer than 81. That holds for a dashed line wherever its dashes
            // happen to begin, but not for a solid or a missing one.
            for (int y = middle - 40; y <= middle + 40; ++y, ++rows)
                if (at(pixel_column(x, 100), y) != 0) ++drawn;
            EXPECT_GT(drawn, rows / 3) << x;
            EXPECT_LT(drawn, rows) << x;
        }
        // Halfway between the grid lines at 25 and 50, and 20 rows off the x axis, nothing may be
        // drawn.
        EXPECT_EQ(at(pixel_column(37.5, 100), middle - 20), 0);
    }
}

// The tics and the x labels belong to the module that every program has; the
// windows to the plot module.
TEST_F(PlotFrameTest, AnOverflowingScaleReachesTheTrapOfItsModule) {
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers; values passed
        // by reference have to be locals inside them.
        void (*draw)();
        const char* module;
    } cases[] = {
        {"tic marks", [] { mech::draw_tic_marks(10, 3.4e38f, "V"); }, "COMSUB1"},
        {"x labels", [] { mech::draw_x_axis_labels("-3E38", "3E38", "V"); }, "COMSUB1"},
        {"plot window",
         [] {
             // This is just under the largest float, so the value itself is valid and widening it
             // by a twentieth for the window is already too much.
             float y = 3.4e38f, one = 0;
             mech::set_plot_window(10, y, one);
         },
         "GRAPHSUB"},
        {"polar window",
         [] {
             float r = 3.4e38f;
             mech::set_polar_window(r);
         },
         "GRAPHSUB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases expect COMSUB1 and two GRAPHSUB, so the screens of the case before must go, or
        // its trap text could satisfy the search below.
        pc.presenter().screens.clear();
        mech::set_graphics_screen("V", 0);
        mech::set_plot_viewport("V", 0);
        // The answer has to be waiting before the draw, because the trap asks for it inside the
        // call. Answer 3 goes on with the next statement, so the function returns to the loop; the
        // check for leftover keys shows that the trap really asked.
        pc.type("3\n");
        c.draw();
        EXPECT_NE(pc.transcript().find(std::string("Trapped in module ") + c.module),
                  std::string::npos)
            << pc.transcript();
        EXPECT_FALSE(pc.keys_left());
    }
}

TEST_F(PlotFrameTest, TicMarksEndForAStepTooSmallToMoveOn) {
    mech::set_graphics_screen("V", 0);
    mech::set_plot_viewport("V", 0);
    float ymax = 5, one_point = 0;
    mech::set_plot_window(10, ymax, one_point);
    mech::draw_tic_marks(10, 1e-44f, "V");  // ymax / 10 is no step at all: it returns
    const auto& px = pc.machine().gfx.pixels();
    // Counts the pixels in the tic colour from SetUp over the whole screen. The value is a uint8_t
    // to match the pixel type.
    const auto tic_pixels = [&] { return std::count(px.begin(), px.end(), uint8_t{3}); };
    const auto after_tiny = tic_pixels();
    // The window keeps its scale of 5, so these tics fall at visible heights. A loop that took the
    // negative end as already reached would draw nothing and leave the count as it was.
    mech::draw_tic_marks(10, -5, "V");  // a negative scale counts downward and still draws
    EXPECT_GT(tic_pixels(), after_tiny);
}

TEST_F(PlotFrameTest, OnePointRunShowsBothMessagesWaitsAndSetsNoWindow) {
    mech::set_graphics_screen("E", 0);
    mech::set_plot_viewport("E", 0);
    // One key for the wait after the messages. It must be typed first, and keys_left() below shows
    // that it was used.
    pc.type("x");
    float ymax = 3, one_point = 0;
    // An xmax of 0 is what marks the run as a single position; the answer comes back in one_point,
    // not as a return value.
    mech::set_plot_window(0, ymax, one_point);
    EXPECT_EQ(one_point, 1);
    EXPECT_FALSE(pc.keys_left());
    // The text is not cut to length here, so the check also fails if anything follows the message
    // on its row.
    EXPECT_EQ(cells(13, 6),
              "Only 1 data point was calculated - No curve to plot - Use print menu.");
    EXPECT_EQ(cells(15, 6),
              "You can plot the velocity and acceleration vectors for the one position.");
}

TEST_F(PlotFrameTest, ZeroEverywhereWidensTheScaleAndSaysSo) {
    mech::set_graphics_screen("V", 0);
    mech::set_plot_viewport("V", 0);
    float ymax = 0, one_point = 0;
    mech::set_plot_window(10, ymax, one_point);
    EXPECT_EQ(one_point, 0);
    // The caller's own scale is changed, so the axes and labels drawn after it can use the same
    // value as the window.
    EXPECT_FLOAT_EQ(ymax, 0.001f);
    EXPECT_EQ(cells(13, 30), "Variable is Zero Everywhere - Nothing to Plot");
    // window (-1, -0.001)-(10.5, 0.001): its corners are the viewport's corners
    gfx().pset(10.5, 0.001, 7);
    // World y grows upward: +0.001 lands on the top row 72 and -0.001 on the bottom row 408. In x
    // the window runs from -0.1 * 10 = -1 to 1.05 * 10 = 10.5.
    gfx().pset(-1, -0.001, 7);
    EXPECT_EQ(at(635, 72), 7);
    EXPECT_EQ(at(150, 408), 7);
}

TEST_F(PlotFrameTest, PolarWindowOfRadiusZero) {
    mech::set_graphics_screen("V", 0);
    mech::set_polar_viewport("V", 0);
    float radius = 0;
    mech::set_polar_window(radius);
    EXPECT_FLOAT_EQ(radius, 0.01f);
    // The zero radius was raised to 0.01, and the window reaches 1.365 radii to each side and 1.05
    // up and down: 0.01365 and 0.0105. These two points are therefore its corners.
    gfx().pset(0.01365, 0.0105, 7);
    gfx().pset(-0.01365, -0.0105, 7);
    EXPECT_EQ(at(600, 72), 7);
    EXPECT_EQ(at(145, 408), 7);
}

// --- labels at their cells ---------------------------------------------------------

TEST_F(PlotFrameTest, ScaleLabelsAndPolarNamesAtTheirCells) {
    struct Expect {
        // Both count from 1, as cells() does.
        int row, col;
        const char* text;
    };
    // The blank in " 5" is part of the label passed in, and the lower label puts a minus in front
    // of the whole text, which gives "- 5".
    const struct {
        const char* mode;
        std::vector<Expect> cells;
    } cases[] = {
        {"C",
         {{5, 18, " 5"},
          {13, 22, "0"},
          {21, 17, "- 5"},
          {22, 25, "0"},
          {22, 36, " 90"},
          {22, 49, " 180"},
          {22, 62, " 270"},
          {22, 76, "360"}}},
        {"V",
         {{6, 18, " 5"},
          {15, 22, "0"},
          {25, 17, "- 5"},
          {26, 25, "0"},
          {26, 36, " 90"},
          {26, 49, " 180"},
          {26, 62, " 270"},
          {26, 76, "360"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        mech::set_graphics_screen(c.mode, 0);
        mech::draw_y_axis_labels(" 5", c.mode);
        // Only the two ends are passed, as text. The three labels between them are worked out at
        // the quarters: 360 / 4 = 90, then 180 and 270.
        mech::draw_x_axis_labels("0", "360", c.mode);
        for (const Expect& e : c.cells) {
            // The five x labels share one row, so the text found at a column is cut to the length
            // of the label expected there.
            const std::string got = cells(e.row, e.col).substr(0, std::string(e.text).size());
            EXPECT_EQ(got, e.text) << e.row << "," << e.col;
        }
    }

    const struct {
        const char* mode;
        std::vector<Expect> cells;
    } polar[] = {
        {"E",
         {{14, 71, " 2.5"},
          {14, 19, "- 2.5"},
          {22, 46, "- 2.5"},
          {4, 48, " 2.5"},
          {12, 70, "Tangent"},
          {2, 45, "Radial"}}},
        {"V",
         {{16, 71, " 2.5"},
          {16, 19, "- 2.5"},
          {26, 46, "- 2.5"},
          {5, 48, " 2.5"},
          {15, 70, "Tangent"},
          {4, 45, "Radial"}}},
    };
    for (const auto& c : polar) {
        SCOPED_TRACE(std::string("polar ") + c.mode);
        mech::set_graphics_screen(c.mode, 0);
        mech::set_polar_viewport(c.mode, 0);
        float radius = 2.5f;
        // The window is set before the axes because they are drawn in its units; the radius goes
        // on from here to draw_polar_axes, since the window may have changed it.
        mech::set_polar_window(radius);
        mech::draw_polar_axis_names("Tangent", "Radial", c.mode);
        // The one label is printed at four places, the ends of both axes, with a minus at the left
        // and bottom ends.
        mech::draw_polar_axes(radius, " 2.5", c.mode);
        for (const Expect& e : c.cells) {
            const std::string got = cells(e.row, e.col).substr(0, std::string(e.text).size());
            EXPECT_EQ(got, e.text) << e.row << "," << e.col;
        }
    }
}

TEST_F(PlotFrameTest, LabelColoursByMode) {
    mech::set_graphics_screen("C", 0);
    // The text colour stays set from call to call, so one check after the four drawing calls
    // covers them together.
    pc.machine().text.color(7, 0);
    mech::draw_y_axis_labels(" 1", "C");
    mech::draw_x_axis_labels("0", "4", "C");
    mech::draw_tic_marks(4, 1, "C");
    mech::draw_polar_axes(1, " 1", "C");
    EXPECT_EQ(pc.machine().text.fg(), 7);  // mode C sets no colour

    mech::set_graphics_screen("E", 0);
    mech::draw_y_axis_labels(" 1", "E");
    EXPECT_EQ(pc.machine().text.fg(), 11);  // back to the text colour
    mech::set_graphics_screen("V", 0);
    mech::draw_y_axis_labels(" 1", "V");
    EXPECT_EQ(pc.machine().text.fg(), 4);  // the label colour stays
    mech::draw_x_axis_labels("0", "4", "V");
    EXPECT_EQ(pc.machine().text.fg(), 4);
    // The label colour 4 is still set from the calls before, so reading 3 afterwards shows that
    // the tics set their own colour and leave it.
    mech::draw_tic_marks(4, 1, "V");
    EXPECT_EQ(pc.machine().text.fg(), 3);
}

// --- style menu, palette, row offset ----------------------------------------------------

TEST_F(PlotFrameTest, PolarStyleMenu) {
    const struct {
        // An "x" after a refused number feeds the key wait, not the menu. In "7\nx\n" the 7 is
        // refused, x ends the wait and the empty answer takes the value offered, which after a
        // refusal is 1 and no longer the starting 2.
        const char* keys;
        float start, result;
    } cases[] = {{"\n", 2, 2}, {"3\n", 2, 3}, {"7\nx\n", 2, 1}, {"0\nx3\n", 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        pc.type(c.keys);
        float style = c.start;
        mech::choose_polar_plot_style(style);
        EXPECT_EQ(style, c.result);
        EXPECT_FALSE(pc.keys_left()) << pc.transcript();
    }
    pc.type("9\nx\n");
    float style = 2;
    mech::choose_polar_plot_style(style);
    EXPECT_NE(pc.transcript().find("Improper Response"), std::string::npos);
    // The refusal is looked for in everything shown so far, but the new offer must stand on the
    // screen as it is now.
    EXPECT_NE(pc.screen().find(" <Return> Accepts Value of   1"), std::string::npos);
}

TEST_F(PlotFrameTest, PolarStyleMenuEndsItsLinesBeforeTheTwoEmptyLines) {
    pc.type("\n");
    float style = 2;
    mech::choose_polar_plot_style(style);
    const std::string indent(19, ' ');
    const struct {
        int row;
        std::string text;
    } rows[] = {{8, indent + " 1 - Plot Complete Polar Vectors"},
                {10, indent + " 2 - Plot Envelope of Vector Tips (Hodograph)"},
                {12, indent + " 3 - Plot Vector Tips Only"},
                {13, ""},
                {14, ""},
                {15, ""},
                {16, ""},
                {17, std::string(10, ' ') + " <Return> Accepts Value of   2"},
                {18, ""},
                {19, std::string(50, ' ') + "Choice ?"}};
    // Whole rows are compared, so a stray character in an empty row or after a text fails as well.
    for (const auto& r : rows) EXPECT_EQ(pc.row(r.row), r.text) << "row " << r.row;
}

TEST_F(PlotFrameTest, PaletteLevelOutOfRangeBecomes32) {
    mech::set_graphics_screen("V", 0);
    // Only blue is out of range. The three go by reference, and the corrected level is handed back
    // to the caller.
    float blue = 70, green = 10, red = 10;
    mech::set_palette_rgb(0, blue, green, red);
    EXPECT_EQ(blue, 32);
    EXPECT_EQ(green, 10);
    // Read before the next line sets the same entry directly. The palette number is blue * 65536 +
    // green * 256 + red, here 2099722 for 32, 10 and 10, and both ways must give the same colour.
    const uint32_t got = gfx().rgb(0);
    gfx().palette(0, 32L * 65536 + 10 * 256 + 10);
    EXPECT_EQ(got, gfx().rgb(0));
    // 42 lies above 32 and must stay, which shows that 32 is a replacement for a bad level and not
    // an upper limit.
    float grey = 42, g2 = 42, g3 = 42;
    mech::set_palette_rgb(0, grey, g2, g3);
    EXPECT_EQ(grey, 42);
}

TEST_F(PlotFrameTest, TextRowOffset) {
    const struct {
        const char* mode;
        // The start of 9 is no mode's own offset, so a 9 left at the end means that the unknown
        // mode X wrote nothing.
        float start, result;
    } cases[] = {{"C", 9, 0}, {"E", 9, 0}, {"V", 9, 3}, {"X", 9, 9}};
    for (const auto& c : cases) {
        float offset = c.start;
        mech::text_row_offset(c.mode, offset);
        EXPECT_EQ(offset, c.result) << c.mode;
    }
}

}  // namespace
