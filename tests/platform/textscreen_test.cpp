// The text screen: wrapping, scrolling, print zones, tabs, locate, colours, the
// key row, and the drawing of text cells on a shown graphics screen.
#include <gtest/gtest.h>

#include "test_presenter.h"

namespace {

using platform::TextScreen;

// Drives a machine's text screen through its printing and cursor calls, then checks the cells, the
// cursor and, in the last test, the pixels drawn from them. GoogleTest builds a new fixture for
// each test, so each starts from a fresh machine, installed as the running one until the test
// ends. Within a test the calls build on each other: the cursor, colours and key row carry over
// from step to step. The screen reference is bound to the machine declared just before it, so that
// order of members must stay.
class TextScreenTest : public ::testing::Test {
protected:
    test::TestMachine tm;
    TextScreen& t = tm.m.text;
    std::string row(int r) const { return tm.row(r); }
};

TEST_F(TextScreenTest, WrapsAtColumn80WithoutAnEmptyRowAfterAFullRow) {
    t.print(std::string(80, 'a'));
    EXPECT_EQ(t.row(), 1);  // the cursor waits in column 80
    t.newline();
    t.print("b");
    EXPECT_EQ(row(2), "b");

    t.cls();
    // 85 characters are 80 on row 1 and five on row 2, which leaves the cursor in column 6.
    t.print(std::string(85, 'x'));
    EXPECT_EQ(row(1), std::string(80, 'x'));
    EXPECT_EQ(row(2), "xxxxx");
    EXPECT_EQ(t.row(), 2);
    EXPECT_EQ(t.column(), 6);
}

TEST_F(TextScreenTest, ScrollsPastTheLastRow) {
    for (int r = 1; r <= 25; ++r) {
        t.locate(r, 1);
        t.print("row " + std::to_string(r));
    }
    t.print("!");  // writing on the last row does not scroll
    EXPECT_EQ(row(1), "row 1");
    t.newline();
    EXPECT_EQ(row(1), "row 2");
    EXPECT_EQ(row(24), "row 25!");
    EXPECT_EQ(row(25), "");
    EXPECT_EQ(t.row(), 25);

    // A full last row wraps into a scroll with the next character.
    t.locate(25, 1);
    // The first 80 fill row 25; the 81st scrolls them up to row 24 and lands alone on row 25.
    t.print(std::string(81, 'z'));
    EXPECT_EQ(row(24), std::string(80, 'z'));
    EXPECT_EQ(row(25), "z");
}

TEST_F(TextScreenTest, KeyRowStaysWhileTextScrollsAboveIt) {
    t.set_key_row(true);
    const std::string labels = row(25);
    // The labels stand 8 columns apart: the second starts at offset 8, the tenth at 9 * 8 = 72.
    EXPECT_EQ(labels.substr(0, 9), "1       2");
    EXPECT_EQ(labels.substr(72), "10");
    // With the key row on, the last row text can reach is 24, so 30 is cut to 24 and the newline
    // below scrolls rows 1 to 24 alone.
    t.locate(30, 1);
    EXPECT_EQ(t.row(), 24);
    t.print("last");
    t.newline();
    EXPECT_EQ(row(23), "last");
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(row(25), labels);
    t.cls();
    EXPECT_EQ(row(25), labels);
    t.set_key_row(false);
    EXPECT_EQ(row(25), "");
}

TEST_F(TextScreenTest, KeyRowOnWithTheCursorOnTheLastRowMovesTextUp) {
    t.locate(25, 1);
    t.print("bottom");
    t.set_key_row(true);
    EXPECT_EQ(row(24), "bottom");
    EXPECT_EQ(t.row(), 24);
}

TEST_F(TextScreenTest, PrintZonesOf14Columns) {
    struct Case {
        int start_col;
        int row, col;  // where the next text lands
    } cases[] = {
        {1, 1, 15},  {3, 1, 15},  {14, 1, 15}, {15, 1, 29},
        {42, 1, 43}, {56, 1, 57}, {57, 2, 1},  {80, 2, 1},
    };
    // Zones start at columns 1, 15, 29, 43 and 57. From 14 the next start is 15, but from 15 it is
    // 29; from 57 on, the move goes to the next line.
    for (const Case& c : cases) {
        t.cls();
        t.locate(1, c.start_col);
        t.next_zone();
        EXPECT_EQ(t.row(), c.row) << "from column " << c.start_col;
        EXPECT_EQ(t.column(), c.col) << "from column " << c.start_col;
    }
    t.cls();
    t.print("A");
    t.next_zone();
    t.print("B");
    t.next_zone();
    t.print("C");
    EXPECT_EQ(row(1), "A             B             C");
}

TEST_F(TextScreenTest, TabMovesToAColumnOrToTheNextLineWhenPastIt) {
    t.print("abcd");
    t.tab(10);
    t.print("X");
    EXPECT_EQ(row(1), "abcd     X");
    // The cursor is in column 11 after the X, already past 5, so the tab goes to column 5 of row
    // 2.
    t.tab(5);
    t.print("Y");
    EXPECT_EQ(row(2), "    Y");
    t.tab(6);  // already there: stays
    t.print("Z");
    EXPECT_EQ(row(2), "    YZ");

    t.cls();
    t.print(std::string(80, '-'));
    t.tab(3);  // past it after a full row
    EXPECT_EQ(t.row(), 2);
    EXPECT_EQ(t.column(), 3);

    t.cls();
    t.spaces(3);
    t.print("s");
    t.spaces(0);
    t.spaces(-2);
    EXPECT_EQ(row(1), "   s");
}

TEST_F(TextScreenTest, LocateKeepsAZeroCoordinateAndClampsTheRest) {
    struct Case {
        int row, col, want_row, want_col;
    } cases[] = {
        {5, 7, 5, 7}, {0, 9, 5, 9}, {8, 0, 8, 9}, {99, 99, 25, 80}, {-3, -1, 1, 1},
    };
    // The cases run in order on one cursor: {0, 9} keeps row 5 from the case before it, and {8, 0}
    // keeps column 9. Reordering them changes the expected values.
    for (const Case& c : cases) {
        t.locate(c.row, c.col);
        EXPECT_EQ(t.row(), c.want_row) << c.row << "," << c.col;
        EXPECT_EQ(t.column(), c.want_col) << c.row << "," << c.col;
    }
    t.locate(3, 78);
    t.print("abc");
    EXPECT_EQ(row(3).substr(77), "abc");
    EXPECT_EQ(row(4), "");
}

TEST_F(TextScreenTest, LineEndsAndControlCharacters) {
    t.print("one\r\ntwo\rthree\nfour");
    EXPECT_EQ(row(1), "one");
    EXPECT_EQ(row(2), "two");
    EXPECT_EQ(row(3), "three");
    EXPECT_EQ(row(4), "four");
    // This ends the row holding "four"; the line feed that follows must add no second line end, or
    // "five" would land on row 6.
    t.print("\r");
    t.print("\n");  // a CR LF split over two prints is one line end
    t.print("five");
    EXPECT_EQ(row(5), "five");

    t.cls();
    // The tab moves from column 3 to column 9, the next multiple of 8 plus one; the bell is
    // counted and takes no cell.
    t.print("ab\tc\a");
    EXPECT_EQ(row(1), "ab      c");
    EXPECT_EQ(t.beeps(), 1);
}

TEST_F(TextScreenTest, ColoursGoWithTheCellsAndClsUsesTheBackground) {
    t.color(14, 1);
    t.print("A");
    // A colour of -1 keeps the current one, so B stays 14 on the new background 4.
    t.color(-1, 4);
    t.print("B");
    t.color(3, -1);
    t.print("C");
    EXPECT_EQ(t.cell(1, 1), (platform::Cell{'A', 14, 1}));
    EXPECT_EQ(t.cell(1, 2), (platform::Cell{'B', 14, 4}));
    EXPECT_EQ(t.cell(1, 3), (platform::Cell{'C', 3, 4}));
    t.cls();
    EXPECT_EQ(t.cell(10, 40).bg, 4);
    EXPECT_EQ(t.row(), 1);
    EXPECT_EQ(t.column(), 1);
    // Cells outside the screen read as blanks and writes there are ignored.
    t.put_cell(0, 1, 'x');
    t.put_cell(26, 1, 'x');
    EXPECT_EQ(t.cell(26, 81).ch, ' ');
}

TEST_F(TextScreenTest, TextIsDrawnOnAShownGraphicsScreen) {
    platform::Graphics& g = tm.m.gfx;
    g.screen('V');
    EXPECT_EQ(t.rows(), 30);
    t.locate(30, 1);
    t.print("H");
    // Tells whether a text cell has a pixel that is not colour 0. Rows and columns count from 1
    // and pixels from 0, so column 2 covers x 8 to 15.
    auto cell_lit = [&](int row, int col) {
        const int h = g.cell_height();
        for (int y = (row - 1) * h; y < row * h; ++y)
            for (int x = (col - 1) * 8; x < col * 8; ++x)
                if (g.pixel(x, y) != 0) return true;
        return false;
    };
    EXPECT_TRUE(cell_lit(30, 1));
    EXPECT_FALSE(cell_lit(30, 2));
    // Scrolling redraws the rows that changed.
    t.newline();
    // The H must show up one row higher and its old pixels on row 30 must be gone.
    EXPECT_TRUE(cell_lit(29, 1));
    EXPECT_FALSE(cell_lit(30, 1));
    g.screen(0);
    EXPECT_EQ(t.rows(), 25);
}

}  // namespace
