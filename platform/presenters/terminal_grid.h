// The screen as terminal character cells: the text screen cell for cell, or the
// graphics screen in Unicode braille (2 x 4 dots a cell), each cell with a glyph and
// its colours. Built fresh for each redraw by the terminal presenter, which then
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
    const TermCell& at(int row, int col) const { return cells[static_cast<size_t>(row) * cols + col]; }
};

// The text screen, 80 x 25 (or 30) cells.
TermGrid text_grid(const Machine& m);

// The graphics screen on scale x 80 columns by scale x the text rows. At scale 1 the
// characters on the text screen are shown as characters over the picture.
TermGrid graphics_grid(const Machine& m, int scale);

// The largest whole scale (at least 1) at which 80 x rows cells fit the terminal.
int graphics_scale(int term_cols, int term_rows, int text_rows);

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
