// The graphics screen: modes, palette, viewport and world window, the drawing
// primitives checked pixel by pixel, text cells, and the PNG picture.
#include <algorithm>
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>

#include "platform/graphics.h"
#include "platform/textscreen.h"
#include "support/scratch_folder.h"

using platform::Graphics;
using platform::TextScreen;

namespace {

constexpr double Pi = std::numbers::pi;

class GraphicsTest : public ::testing::Test {
protected:
    GraphicsTest() {
        g.attach_text(&t);
        t.attach_graphics(&g);
    }

    // Pixels of colour c in the absolute rectangle (corners inclusive).
    int count(int c, int x1 = 0, int y1 = 0, int x2 = 639, int y2 = -1) const {
        if (y2 < 0) y2 = g.height() - 1;
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += g.pixel(x, y) == c;
        return n;
    }
    // Pixels that are not 0 outside the absolute rectangle.
    int lit_outside(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < 640; ++x)
                if (x < x1 || x > x2 || y < y1 || y > y2) n += g.pixel(x, y) != 0;
        return n;
    }

    TextScreen t;
    Graphics g;
};

TEST_F(GraphicsTest, ModesSetSizeCellsAndTextRows) {
    struct Case {
        char mode;
        int height, cell, rows;
    };
    for (Case c : {Case{'C', 200, 8, 25}, Case{'E', 350, 14, 25}, Case{'V', 480, 16, 30}}) {
        SCOPED_TRACE(c.mode);
        g.screen(c.mode);
        EXPECT_TRUE(g.shown());
        EXPECT_EQ(g.mode(), c.mode);
        EXPECT_EQ(g.height(), c.height);
        EXPECT_EQ(g.pixels().size(), size_t(640) * c.height);
        EXPECT_EQ(g.cell_height(), c.cell);
        EXPECT_EQ(t.rows(), c.rows);
        EXPECT_DOUBLE_EQ(g.last_x(), 320);
        EXPECT_DOUBLE_EQ(g.last_y(), c.height / 2);
    }
    g.screen(0);
    EXPECT_FALSE(g.shown());
    EXPECT_EQ(t.rows(), 25);
}

TEST_F(GraphicsTest, SwitchingResetsScreenViewportWindowAndPalette) {
    g.screen('V');
    g.view(100, 100, 200, 200, 3, 4);
    g.window(0, 0, 1, 1);
    g.palette(2, 63);
    t.locate(5, 5);
    t.print("X");
    g.screen('E');
    EXPECT_EQ(count(0), 640 * 350);
    EXPECT_EQ(t.row_text(5).find('X'), std::string::npos);
    EXPECT_EQ(t.row(), 1);
    g.pset(5, 7, 15);  // physical pixels of the whole screen again
    EXPECT_EQ(g.pixel(5, 7), 15);
    EXPECT_EQ(g.rgb(2), 0x00AA00u);
}

TEST_F(GraphicsTest, UnknownModeChangesNothing) {
    g.screen('V');
    g.pset(1, 1, 7);
    g.screen('X');
    EXPECT_EQ(g.mode(), 'V');
    EXPECT_EQ(g.pixel(1, 1), 7);
}

TEST_F(GraphicsTest, PaletteValueIsBlueGreenRed) {
    g.screen('V');
    struct Case {
        long value;
        uint32_t rgb;
    };
    for (Case c : {Case{63, 0xFF0000}, Case{63 * 256, 0x00FF00}, Case{63 * 65536, 0x0000FF},
                   Case{42 * 65536 + 42 * 256 + 42, 0xAAAAAA}, Case{21, 0x550000}, Case{0, 0}}) {
        g.palette(9, c.value);
        EXPECT_EQ(g.rgb(9), c.rgb) << c.value;
    }
    // Levels above 63 and entries outside 0..15 leave the palette as it is.
    g.palette(9, 64);
    g.palette(16, 63);
    g.palette(-1, 63);
    EXPECT_EQ(g.rgb(9), 0u);
    EXPECT_EQ(g.rgb(6), 0xAA5500u);  // the default brown
    EXPECT_EQ(g.rgb(15), 0xFFFFFFu);
    g.palette_reset();
    EXPECT_EQ(g.rgb(9), 0x5555FFu);
}

TEST_F(GraphicsTest, ModeCDrawsEveryColourButZeroAsOne) {
    g.screen('C');
    for (int c : {1, 2, 5, 14, 15}) {
        g.pset(c, 0, c);
        EXPECT_EQ(g.pixel(c, 0), 1) << c;
    }
    g.line(0, 5, 20, 5, 9);
    EXPECT_EQ(count(1, 0, 5, 639, 5), 21);
    g.line(0, 5, 20, 5, 0);
    EXPECT_EQ(count(0, 0, 5, 639, 5), 640);
    g.palette(1, 63);  // the two colours stay black and white
    EXPECT_EQ(g.rgb(0), 0x000000u);
    EXPECT_EQ(g.rgb(1), 0xFFFFFFu);
    t.color(14, 0);
    t.locate(3, 1);
    t.print("#");
    EXPECT_GT(count(1, 0, 16, 7, 23), 0);
    EXPECT_EQ(count(14), 0);
}

TEST_F(GraphicsTest, LineStyleIsReadFromTheTopBitAlongTheMajorAxis) {
    g.screen('V');
    // 0xFF00: 8 pixels on, 8 off, from the start point, whichever way the line runs.
    g.line(10, 10, 50, 10, 15, 0xFF00);
    for (int x = 10; x <= 50; ++x) EXPECT_EQ(g.pixel(x, 10), ((x - 10) / 8) % 2 == 0 ? 15 : 0) << x;
    g.line(50, 20, 10, 20, 15, 0xFF00);
    for (int x = 10; x <= 50; ++x) EXPECT_EQ(g.pixel(x, 20), ((50 - x) / 8) % 2 == 0 ? 15 : 0) << x;
    // A steep line counts its pixels along y.
    g.line(100, 100, 103, 131, 12, 0xFF00);
    EXPECT_EQ(count(12), 16);
    EXPECT_EQ(count(12, 0, 100, 639, 107), 8);
    EXPECT_EQ(count(12, 0, 116, 639, 123), 8);
    // 0xF33C: 4 on, 2 off, 2 on, 2 off, 2 on, 2 off, 4 on... (bits from the top).
    g.line(0, 30, 15, 30, 9, 0xF33C);
    std::string seen;
    for (int x = 0; x < 16; ++x) seen += g.pixel(x, 30) ? '#' : '.';
    EXPECT_EQ(seen, "####..##..####..");
}

TEST_F(GraphicsTest, SolidLinesIncludeBothEndsAndLineToContinues) {
    g.screen('V');
    g.line(5, 5, 5, 5, 3);
    EXPECT_EQ(count(3), 1);
    g.line(100, 50, 140, 70, 4);
    EXPECT_EQ(g.pixel(100, 50), 4);
    EXPECT_EQ(g.pixel(140, 70), 4);
    EXPECT_EQ(count(4), 41);
    g.line_to(140, 90, 5);
    EXPECT_EQ(count(5, 140, 70, 140, 90), 21);
    EXPECT_DOUBLE_EQ(g.last_x(), 140);
    EXPECT_DOUBLE_EQ(g.last_y(), 90);
}

TEST_F(GraphicsTest, FarAwayLinePointsKeepTheirDirection) {
    g.screen('V');
    g.line(-1e9, -1e9, 100, 100, 6);  // the diagonal through the corner
    EXPECT_EQ(g.pixel(0, 0), 6);
    EXPECT_EQ(g.pixel(50, 50), 6);
    EXPECT_EQ(g.pixel(100, 100), 6);
    EXPECT_EQ(count(6), 101);
    g.line(-1e7, 10, 639, 10, 7, 0xFF00);  // the style phase counts from the far start
    for (int x = 0; x < 640; x += 37)
        EXPECT_EQ(g.pixel(x, 10), ((x + 10000000) / 8) % 2 == 0 ? 7 : 0) << x;
}

TEST_F(GraphicsTest, WorldWindowMapsOntoViewportWithYUpward) {
    g.screen('V');
    g.view(100, 100, 300, 200);
    g.window(-10, -10, 10, 10);
    struct Case {
        double x, y;
        int px, py;
    };
    for (Case c : {Case{-10, -10, 100, 200}, Case{10, 10, 300, 100}, Case{0, 0, 200, 150},
                   Case{-10, 10, 100, 100}, Case{5, -5, 250, 175}}) {
        g.pset(c.x, c.y, 15);
        EXPECT_EQ(g.pixel(c.px, c.py), 15) << c.x << "," << c.y;
    }
    EXPECT_EQ(count(15), 5);
    // Corners given the other way round give the same mapping.
    g.window(10, 10, -10, -10);
    g.pset(-10, -10, 2);
    EXPECT_EQ(g.pixel(100, 200), 2);
    // A window without width is ignored.
    g.window(3, 0, 3, 1);
    g.pset(10, 10, 3);
    EXPECT_EQ(g.pixel(300, 100), 3);
    // Without a window, physical pixels of the viewport, rounded half to even.
    g.window_reset();
    g.pset(2.5, 3.5, 4);
    EXPECT_EQ(g.pixel(102, 104), 4);
    g.pset(0.4, -0.4, 5);
    EXPECT_EQ(g.pixel(100, 100), 5);
}

TEST_F(GraphicsTest, ViewportFillsBordersAndClips) {
    g.screen('V');
    g.view(10, 10, 20, 20, 3, 5);
    EXPECT_EQ(count(3), 11 * 11);
    EXPECT_EQ(g.pixel(9, 9), 5);
    EXPECT_EQ(g.pixel(21, 15), 5);
    EXPECT_EQ(count(5), 12 * 4);
    g.line(-50, 5, 50, 5, 9);  // relative to the viewport and clipped to it
    EXPECT_EQ(count(9), 11);
    EXPECT_EQ(count(9, 10, 15, 20, 15), 11);
    g.view_reset();
    g.pset(0, 0, 9);
    EXPECT_EQ(g.pixel(0, 0), 9);
}

TEST_F(GraphicsTest, BoxOutlineAndFilled) {
    g.screen('E');
    g.box(10, 10, 20, 15, 4, false);
    EXPECT_EQ(count(4), 2 * 11 + 2 * 4);
    EXPECT_EQ(count(0, 11, 11, 19, 14), 9 * 4);
    g.box(40, 30, 30, 20, 2, true);  // corners in any order
    EXPECT_EQ(count(2), 11 * 11);
    g.box(-1e9, -1e9, 1e9, 1e9, 6, true);
    EXPECT_EQ(count(6), 640 * 350);
}

TEST_F(GraphicsTest, CircleIsRoundOnTheScreenAndLeavesCursorAtCentre) {
    struct Case {
        char mode;
        int vertical;  // pixels for a horizontal radius of 100
    };
    for (Case c : {Case{'C', 42}, Case{'E', 73}, Case{'V', 100}}) {
        SCOPED_TRACE(c.mode);
        g.screen(c.mode);
        const int cy = g.height() / 2;
        g.circle(320, cy, 100, 15);
        const int lit = c.mode == 'C' ? 1 : 15;
        EXPECT_EQ(g.pixel(420, cy), lit);
        EXPECT_EQ(g.pixel(220, cy), lit);
        EXPECT_EQ(g.pixel(320, cy - c.vertical), lit);
        EXPECT_EQ(g.pixel(320, cy + c.vertical), lit);
        EXPECT_EQ(count(lit, 0, 0, 639, cy - c.vertical - 1), 0);
        EXPECT_EQ(count(lit, 421, 0, 639, g.height() - 1), 0);
        EXPECT_EQ(count(lit, 300, cy - 10, 340, cy + 10), 0);  // hollow
        EXPECT_DOUBLE_EQ(g.last_x(), 320);
        EXPECT_DOUBLE_EQ(g.last_y(), cy);
    }
}

TEST_F(GraphicsTest, CircleRadiusIsInWorldXUnits) {
    g.screen('V');
    g.view(0, 0, 400, 400);
    g.window(0, 0, 100, 10);  // 4 pixels per unit across, 40 up
    g.circle(50, 5, 10, 14);  // 40 pixels each way
    EXPECT_EQ(g.pixel(240, 200), 14);
    EXPECT_EQ(g.pixel(200, 160), 14);
    EXPECT_EQ(count(14, 0, 0, 400, 159), 0);
}

TEST_F(GraphicsTest, CircleIsClippedToTheViewport) {
    g.screen('V');
    g.view(100, 50, 199, 149);
    g.circle(0, 0, 30, 11);  // centred on the viewport's corner
    EXPECT_EQ(g.pixel(130, 50), 11);
    EXPECT_EQ(g.pixel(100, 80), 11);
    EXPECT_GT(count(11), 30);
    EXPECT_EQ(lit_outside(100, 50, 199, 149), 0);
    g.filled_circle(99, 99, 20, 12);
    EXPECT_EQ(g.pixel(199, 149), 12);
    EXPECT_EQ(lit_outside(100, 50, 199, 149), 0);
}

TEST_F(GraphicsTest, ArcRunsCounterClockwiseFromStartToEnd) {
    g.screen('V');
    const int cx = 320, cy = 240, r = 50;
    // Whether the arc passes the middle of each quadrant (35 pixels out each way).
    auto passes = [&](int sx, int sy) {
        const int x = cx + 35 * sx, y = cy + 35 * sy;
        return count(10, x - 1, y - 1, x + 1, y + 1) > 0;
    };
    struct Case {
        double start, end;
        bool ne, nw, sw, se;
    };
    for (Case c :
         {Case{0, Pi / 2, true, false, false, false}, Case{Pi / 2, Pi, false, true, false, false},
          Case{3 * Pi / 2, Pi / 2, true, false, false, true},  // through angle 0
          Case{-Pi, -3 * Pi / 2, false, false, true, false},  // sizes of the angles
          Case{0, 2 * Pi, true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        g.clear();
        g.arc(cx, cy, r, 10, c.start, c.end);
        EXPECT_EQ(passes(1, -1), c.ne);
        EXPECT_EQ(passes(-1, -1), c.nw);
        EXPECT_EQ(passes(-1, 1), c.sw);
        EXPECT_EQ(passes(1, 1), c.se);
        EXPECT_EQ(count(10, cx - 5, cy - 5, cx + 5, cy + 5), 0);  // no radius lines
        EXPECT_DOUBLE_EQ(g.last_x(), cx);
        EXPECT_DOUBLE_EQ(g.last_y(), cy);
    }
    g.clear();
    g.arc(cx, cy, r, 10, 0, Pi / 2);
    EXPECT_EQ(g.pixel(cx + r, cy), 10);  // both ends are drawn
    EXPECT_EQ(g.pixel(cx, cy - r), 10);
}

TEST_F(GraphicsTest, FilledCircleCoversItsOutline) {
    g.screen('E');
    g.circle(320, 175, 60, 3);
    const int outline = count(3);
    g.filled_circle(320, 175, 60, 3);
    EXPECT_GT(count(3), outline * 10);
    EXPECT_EQ(g.pixel(320, 175), 3);
    EXPECT_EQ(g.pixel(381, 175), 0);
    EXPECT_EQ(g.pixel(320, 175 - 44), 3);  // 60 x 0.7292 rounds to 44
    EXPECT_EQ(g.pixel(320, 175 - 45), 0);
}

TEST_F(GraphicsTest, PaintFillsUpToTheBorderColour) {
    g.screen('V');
    g.box(100, 100, 200, 150, 4, false);
    g.line(150, 101, 150, 140, 4);  // a wall with a gap at the bottom
    g.pset(120, 120, 2);  // a pixel of the fill colour inside
    g.box(170, 110, 180, 120, 9, false);  // another colour is painted over
    g.paint(110, 110, 2, 4);
    EXPECT_EQ(count(2, 101, 101, 149, 149), 49 * 49);
    EXPECT_EQ(count(2, 151, 101, 199, 149), 49 * 49);
    EXPECT_EQ(count(2, 150, 141, 150, 149), 9);
    EXPECT_EQ(count(4), 2 * 101 + 2 * 49 + 40);
    EXPECT_EQ(count(9), 0);
    EXPECT_EQ(lit_outside(100, 100, 200, 150), 0);
}

TEST_F(GraphicsTest, PaintFillsAConcaveShapeWithBorderEqualToFill) {
    g.screen('E');
    g.circle(320, 175, 80, 6);
    g.circle(320, 175, 40, 6);
    g.paint(320 + 60, 175, 6, 6);  // the ring only
    EXPECT_EQ(g.pixel(320 - 60, 175), 6);
    EXPECT_EQ(g.pixel(320, 175 - 44), 6);
    EXPECT_EQ(g.pixel(320, 175), 0);
    EXPECT_EQ(g.pixel(320, 175 + 10), 0);
    EXPECT_EQ(g.pixel(320 + 100, 175), 0);
}

TEST_F(GraphicsTest, PaintDoesNothingFromTheBorderOrOutsideTheViewport) {
    g.screen('V');
    g.view(100, 100, 300, 300);
    g.box(10, 10, 50, 50, 4, false);
    const auto before = g.pixels();
    g.paint(10, 30, 2, 4);  // on the border
    g.paint(-20, -20, 2, 4);  // left of and above the viewport
    g.paint(250, 30, 2, 4);  // right of it
    EXPECT_EQ(g.pixels(), before);
    g.paint(100, 100, 2, 4);  // outside the box: fills the viewport only
    EXPECT_EQ(count(2), 201 * 201 - 41 * 41);
    EXPECT_EQ(lit_outside(100, 100, 300, 300), 0);
}

TEST_F(GraphicsTest, TextCellIsDrawnWholeAndCoversEarlierText) {
    struct Case {
        char mode;
        int h;
    };
    for (Case c : {Case{'E', 14}, Case{'V', 16}, Case{'C', 8}}) {
        SCOPED_TRACE(c.mode);
        g.screen(c.mode);
        const int x0 = 2 * 8, y0 = 1 * c.h;  // row 2, column 3
        const int fg = c.mode == 'C' ? 1 : 14;
        g.box(0, 0, 639, 3 * c.h, 3, true);
        g.draw_text_cell(2, 3, 'W', 14);
        const int cell = 8 * c.h;
        const int x1 = x0 + 7, y1 = y0 + c.h - 1;
        EXPECT_EQ(count(fg, x0, y0, x1, y1) + count(0, x0, y0, x1, y1), cell);
        EXPECT_GT(count(fg, x0, y0, x1, y1), 8);
        EXPECT_EQ(g.pixel(x0 - 1, y0), c.mode == 'C' ? 1 : 3);  // neighbours untouched
        EXPECT_EQ(g.pixel(x0, y0 + c.h), c.mode == 'C' ? 1 : 3);
        // A later character replaces the earlier one completely.
        g.draw_text_cell(2, 3, '.', 14);
        const auto dot = g.pixels();
        g.clear();
        g.draw_text_cell(2, 3, '.', 14);
        for (int y = y0; y < y0 + c.h; ++y)
            for (int x = x0; x < x0 + 8; ++x)
                ASSERT_EQ(dot[size_t(y) * 640 + x], g.pixel(x, y)) << x << "," << y;
        g.draw_text_cell(2, 3, ' ', 14);
        EXPECT_EQ(count(0, x0, y0, x0 + 7, y0 + c.h - 1), cell);
    }
}

TEST_F(GraphicsTest, TextPrintedInAGraphicsModeAppearsInItsCell) {
    g.screen('V');
    t.color(12, 0);
    t.locate(30, 80);  // the last cell of mode V's 30 rows
    t.print("H");
    EXPECT_GT(count(12, 632, 464, 639, 479), 0);
    EXPECT_EQ(lit_outside(632, 464, 639, 479), 0);
}

TEST_F(GraphicsTest, FontsHaveTheBoxAndBlockCharacters) {
    for (int h : {8, 14, 16}) {
        for (unsigned char ch : {0xB3, 0xC4, 0xC9, 0xDB, 0xDC, 0xDF, 0xB0, 0xB2}) {
            const uint8_t* glyph = platform::font_glyph(h, ch);
            int lit = 0;
            for (int r = 0; r < h; ++r) lit += __builtin_popcount(glyph[r]);
            EXPECT_GT(lit, 0) << h << " " << int(ch);
        }
        const uint8_t* full = platform::font_glyph(h, 0xDB);  // the full block
        for (int r = 0; r < h; ++r) EXPECT_EQ(full[r], 0xFF) << h;
        const uint8_t* blank = platform::font_glyph(h, ' ');
        for (int r = 0; r < h; ++r) EXPECT_EQ(blank[r], 0) << h;
    }
}

// In mode "E" the console's background colour is the screen's background: what is
// drawn shows on it, and drawing in it erases. The other modes keep black.
TEST_F(GraphicsTest, ModeETakesItsBackgroundFromTheConsoleColours) {
    struct Case {
        char mode;
        bool follows;
    } cases[] = {{'E', true}, {'V', false}, {'C', false}};
    for (const Case& c : cases) {
        g.screen(c.mode);
        t.color(14, 7);
        EXPECT_EQ(g.rgb(0) == g.rgb(7), c.follows) << c.mode;
        if (!c.follows) continue;
        g.line(0, 10, 100, 10, 1);
        EXPECT_NE(g.rgb(g.pixel(50, 10)), g.rgb(0));
        g.line(0, 10, 100, 10, 7);  // the erase pass
        EXPECT_EQ(g.rgb(g.pixel(50, 10)), g.rgb(0));
        t.color(-1, 1);
        EXPECT_EQ(g.rgb(0), g.rgb(1));
    }
    g.screen(0);
    EXPECT_EQ(g.rgb(0), 0x000000u);  // the text screen is black again
}

// Every character of the PC's set has its own glyph in every font: only the blanks
// (0, 32, 255) are empty, and none but '?' itself looks like the '?' that stands in
// for a character a font lacks. Two glyphs the smaller fonts lack in the system's
// preferred font are checked by shape: the three bars of 0xF0 and the bar of 0xA9.
TEST_F(GraphicsTest, EveryCharacterHasAGlyphInEveryFont) {
    auto same = [](const uint8_t* a, const uint8_t* b, int h) { return std::equal(a, a + h, b); };
    for (int h : {8, 14, 16}) {
        const uint8_t* question = platform::font_glyph(h, '?');
        for (int ch = 0; ch < 256; ++ch) {
            const uint8_t* glyph = platform::font_glyph(h, static_cast<unsigned char>(ch));
            const bool blank = ch == 0 || ch == ' ' || ch == 255;
            EXPECT_EQ(std::all_of(glyph, glyph + h, [](uint8_t r) { return r == 0; }), blank)
                << h << " " << ch;
            if (ch != '?') {
                EXPECT_FALSE(same(glyph, question, h)) << h << " " << ch;
            }
        }
        const uint8_t* bars = platform::font_glyph(h, 0xF0);
        int runs = 0;
        for (int r = 0; r < h; ++r) runs += bars[r] != 0 && (r == 0 || bars[r - 1] == 0);
        EXPECT_EQ(runs, 3) << h;
        const uint8_t* hook = platform::font_glyph(h, 0xA9);
        EXPECT_EQ(*std::max_element(hook, hook + h,
                                    [](uint8_t a, uint8_t b) {
                                        return __builtin_popcount(a) < __builtin_popcount(b);
                                    }) &
                      0xC0,
                  0xC0)
            << h;
    }
}

// The same small picture in each mode, inside a viewport: a dashed line, a circle
// cut by the viewport's edge and a flood fill inside a box. Mode "C" draws every
// colour but 0 as 1, so there the circle and the fill meet borders of their own
// colour; the fill must still stop at its box.
TEST_F(GraphicsTest, EachPrimitiveInEachMode) {
    struct Case {
        char mode;
        int vertical;  // rows of a circle of horizontal radius 30
    };
    for (Case c : {Case{'C', 13}, Case{'E', 22}, Case{'V', 30}}) {
        SCOPED_TRACE(c.mode);
        g.screen(c.mode);
        auto lit = [&](int colour) { return c.mode == 'C' ? 1 : colour; };
        g.view(100, 50, 299, 149);
        g.line(10, 20, 41, 20, 2, 0xF0F0);
        for (int x = 110; x <= 141; ++x)
            EXPECT_EQ(g.pixel(x, 70), ((x - 110) / 4) % 2 == 0 ? lit(2) : 0) << x;

        g.circle(0, 50, 30, 5);  // centred on the viewport's left edge
        EXPECT_EQ(g.pixel(130, 100), lit(5));
        EXPECT_EQ(g.pixel(100, 100 - c.vertical), lit(5));
        EXPECT_EQ(g.pixel(100, 100 + c.vertical), lit(5));
        EXPECT_EQ(lit_outside(100, 50, 299, 149), 0);

        g.box(50, 10, 90, 40, 4, false);  // absolute 150,60 to 190,90
        const auto before = g.pixels();
        g.paint(70, 25, 6, 4);
        EXPECT_EQ(count(lit(6), 151, 61, 189, 89), 39 * 29);
        for (int y = 0; y < g.height(); ++y) {
            for (int x = 0; x < 640; ++x) {
                if (x <= 150 || x >= 190 || y <= 60 || y >= 90) {
                    ASSERT_EQ(g.pixel(x, y), before[size_t(y) * 640 + x]) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(GraphicsTest, DrawingOnTheTextScreenOrWithBadValuesFailsNothing) {
    g.screen('V');
    g.screen(0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    g.line(0, 0, 639, 399, 15, 0xF33C);
    g.circle(100, 100, 50, 3);
    g.paint(100, 100, 3, 3);
    g.draw_text_cell(25, 80, 'A', 7);
    g.draw_text_cell(0, 0, 'A', 7);
    g.draw_text_cell(100, 200, 'A', 7);
    g.pset(nan, 1, 3);
    g.line(inf, 0, 10, 10, 3);
    g.circle(10, 10, 1e300, 3);
    g.filled_circle(10, 10, -5, 99);
    g.arc(10, 10, 5, -1, nan, 1);
    g.box(nan, 0, 1, 1, 3, true);
    g.window(nan, 0, 1, 1);
    g.view(-100, -100, 10000, 10000, 2, 3);
    g.paint(1e300, -1e300, 2, 3);
    EXPECT_FALSE(g.shown());
    EXPECT_EQ(g.pixels().size(), size_t(640) * 480);
}

class PngFile : public ScratchFolder {};

TEST_F(PngFile, ScreenIsWrittenAsRgbThroughThePalette) {
    Graphics g;
    g.screen('E');
    g.palette(0, 42 * 65536 + 42 * 256 + 42);
    g.pset(3, 2, 12);
    ASSERT_TRUE(g.write_png("shot.png"));

    std::FILE* f = std::fopen("shot.png", "rb");
    ASSERT_NE(f, nullptr);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<unsigned char> data;
    bool read = png_image_begin_read_from_stdio(&image, f);
    if (read) {
        image.format = PNG_FORMAT_RGB;
        data.resize(PNG_IMAGE_SIZE(image));
        read = png_image_finish_read(&image, nullptr, data.data(), 0, nullptr);
    }
    std::fclose(f);
    ASSERT_TRUE(read) << image.message;
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 350u);
    auto at = [&](int x, int y) {
        const unsigned char* p = &data[(size_t(y) * 640 + x) * 3];
        return uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
    };
    EXPECT_EQ(at(0, 0), 0xAAAAAAu);
    EXPECT_EQ(at(3, 2), 0xFF5555u);
}

TEST_F(PngFile, UnwritablePathIsReported) {
    Graphics g;
    g.screen('C');
    EXPECT_FALSE(g.write_png("no-such-folder/shot.png"));
    EXPECT_FALSE(platform::write_rgb_png("short.png", 2, 2, {0, 0, 0}));
    EXPECT_FALSE(std::filesystem::exists("short.png"));
}

}  // namespace
