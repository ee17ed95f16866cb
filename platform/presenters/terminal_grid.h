// The screen as terminal character cells: the text screen cell for cell, or the
// graphics screen in Unicode braille (2 x 4 dots a cell) scaled to the terminal,
// with the text screen's characters over it, each cell with a glyph and its colours. Built fresh for each redraw by the terminal presenter, which then
// writes only the cells that changed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Machine;

struct TermCell {
    std::string glyph = " ";  // UTF-8, one column wide
    uint32_t fg = 0xAAAAAA, bg = 0;  // 0xRRGGBB
    bool operator==(const TermCell&) const = default;
};

struct TermGrid {
    int cols = 0, rows = 0;
    std::vector<TermCell> cells;  // row by row
    const TermCell& at(int row, int col) const {
        return cells[static_cast<size_t>(row) * cols + col];
    }
};

// The text screen, 80 x 25 (or 30) cells.
TermGrid text_grid(const Machine& m);

struct GridSize {
    int cols = 0, rows = 0;
    bool operator==(const GridSize&) const = default;
};

// The size of the graphics grid on a terminal (of at least 80 x 24): the largest
// one with the screen's shape (80 columns to the text rows) that fits, and never
// less than 80 columns: on a terminal with fewer rows than the text screen the
// picture is squeezed to the rows there are. No finer than one pixel a dot.
GridSize graphics_size(int term_cols, int term_rows, int text_rows, int width, int height);

// The grid row (from 0) of each text row (index row - 1) on a graphics grid of
// grid_rows rows: each row with text keeps its order and a grid row of its own, as
// near its place in the picture as the rows allow; rows without text go to their
// place.
std::vector<int> text_row_places(const Machine& m, int grid_rows);

// The graphics screen in braille on a grid of the given size, with the characters
// of the text screen over it as characters: each row at its text_row_places row,
// each run of text (words apart by fewer than three blanks, those blanks blank)
// from its place in the picture on. The pixels of the cells that hold characters
// are not drawn as dots.
TermGrid graphics_grid(const Machine& m, GridSize size);

// The nearest colour of the 256-colour palette (its 6x6x6 cube or grey ramp).
int colour_256(uint32_t rgb);

// Writes cells to the terminal with escape sequences: the colours only when they
// change, and the cells that differ from what the terminal shows as runs, each
// with one cursor move.
class CellWriter {
public:
    explicit CellWriter(bool truecolour) : truecolour_(truecolour) {}
    // What differs between the grid shown and the new one; all of the new one,
    // after clearing the terminal, when their sizes differ (then true).
    bool changes(std::string& out, const TermGrid& shown, const TermGrid& grid);
    static void move_to(std::string& out, int row, int col);
    // The terminal's colours are not known (after it was cleared or reset).
    void forget_pen() { fg_ = bg_ = Unknown; }

private:
    static constexpr uint32_t Unknown = 0xFFFFFFFF;
    void colours(std::string& out, uint32_t fg, uint32_t bg);
    bool truecolour_;
    uint32_t fg_ = Unknown, bg_ = Unknown;
};

}  // namespace platform
