// The PC's text screen: 80 columns by 25 rows (30 while mode "V" graphics is shown),
// each cell a character and a colour pair, with the cursor and the print rules
// (zones of 14 columns, wrapping at column 80, scrolling at the bottom).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Graphics;

// Print zones: 14 columns wide, from column 1. On an 80-column line (the screen,
// the printer) the last zone starts at column 57; moving on from it begins a new
// line. A file line has no width, so its zones go on.
constexpr int ZoneWidth = 14;
constexpr int LastZoneStart = 57;
// The column where the zone after the one holding `column` starts.
constexpr int next_zone_start(int column) {
    return (column - 1) / ZoneWidth * ZoneWidth + ZoneWidth + 1;
}

struct Cell {
    unsigned char ch = ' ';
    uint8_t fg = 7;  // 0..15
    uint8_t bg = 0;  // 0..7
    bool operator==(const Cell&) const = default;
};

class TextScreen {
public:
    static constexpr int Columns = 80;

    TextScreen();

    // The graphics screen that text is also drawn on while a graphics mode is shown.
    void attach_graphics(Graphics* g) { gfx_ = g; }

    int rows() const { return rows_; }  // 25, or 30 in mode "V"
    void set_rows(int rows);  // used by Graphics when the mode changes
    int row() const { return row_; }  // cursor, from 1
    int column() const { return col_; }  // cursor, from 1
    // True when the last character went into column 80: the next one starts a new row.
    bool wrap_pending() const { return wrap_pending_; }
    const Cell& cell(int row, int col) const;  // from 1
    std::string row_text(int row) const;  // the characters of one row, trailing blanks kept
    // The characters of one row without its trailing blanks, appended to `out`.
    void append_row_text(int row, std::string& out) const;

    // Clears the screen in the current background colour; cursor to 1,1. A shown
    // graphics screen is cleared too.
    void cls();
    // Places the cursor; 0 leaves that coordinate as it is. Out-of-range values are
    // clamped (the programs never rely on the PC's failure 5 here).
    void locate(int row, int col);
    // Writes text at the cursor, wrapping at column 80 and scrolling past the last row.
    // A character written in column 80 leaves the cursor there; the wrap happens with
    // the next character, so a full row followed by a line end gives no empty row.
    // Control characters: CR, LF and a CR LF pair end the line, 7 beeps, 9 moves to
    // the next multiple of 8 columns, a form feed (12) shows nothing; the others are shown.
    void print(const std::string& text);
    // Ends the line: cursor to column 1 of the next row, scrolling if needed.
    void newline();
    // Moves to the next print zone (columns 1, 15, 29, 43, 57); past the last zone,
    // to the next line.
    void next_zone();
    // n blanks.
    void spaces(int n);
    // Moves to column n; when the cursor is past it, first to a new line.
    void tab(int n);

    // A value below 0 leaves that colour as it is. In graphics mode "E" the
    // background colour is the screen's background too.
    void color(int fg, int bg);
    int fg() const { return fg_; }
    int bg() const { return bg_; }

    // The bottom row of function-key labels. While it is on, the last row is kept
    // for it and text scrolls above it.
    void set_key_row(bool on);
    bool key_row() const { return key_row_; }

    void beep() { ++beeps_; }
    int beeps() const { return beeps_; }

    // Direct cell write used by the line editor's redraw (no cursor movement).
    void put_cell(int row, int col, unsigned char ch);

private:
    int last_text_row() const { return key_row_ ? rows_ - 1 : rows_; }
    void scroll_up();
    void draw(int row, int col);
    void draw_key_row();
    void clear_row(int row);
    bool drawn() const;  // a cell written is drawn on the graphics screen too
    void put_char(unsigned char ch);
    void put_char(unsigned char ch, bool drawn);
    // Puts text[from..] up to a control character or the row's end; the index after it.
    size_t put_run(const std::string& text, size_t from, bool drawn);
    Cell& at(int row, int col) {
        return cells_[static_cast<size_t>((row - 1) * Columns + (col - 1))];
    }
    const Cell& at(int row, int col) const {
        return cells_[static_cast<size_t>((row - 1) * Columns + (col - 1))];
    }

    Graphics* gfx_ = nullptr;
    int rows_ = 25;
    int row_ = 1, col_ = 1;
    int fg_ = 7, bg_ = 0;
    bool key_row_ = false;
    int beeps_ = 0;
    bool wrap_pending_ = false;  // the last character went into column 80
    bool after_cr_ = false;  // the last character printed was a CR
    std::vector<Cell> cells_;
};

}  // namespace platform
