// The text screen of the PC: cells, cursor, the print rules (wrap, scroll, zones,
// tabs), colours and the function-key row. Written through by the console
// statements, the output channel on "SCRN:" and the line editor; shown by the
// presenters. While a graphics mode is shown every cell written is drawn there too.
#include "platform/textscreen.h"

#include <algorithm>

#include "platform/graphics.h"

namespace platform {

namespace {
constexpr int MaxRows = 30;
constexpr int KeyLabelWidth = 8;
}  // namespace

// The store holds MaxRows rows from the start, so a change of row count never has to resize it.
TextScreen::TextScreen() : cells_(static_cast<size_t>(MaxRows * Columns)) {}

void TextScreen::set_rows(int rows) {
    // Only 30 is taken as asked; a request for 43 rows, say, gives 25.
    rows_ = rows == MaxRows ? MaxRows : 25;
    std::fill(cells_.begin(), cells_.end(),
              Cell{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)});
    row_ = col_ = 1;
    wrap_pending_ = false;
    draw_key_row();
}

// A position outside the screen reads as one shared static blank, so the reference returned stays
// valid either way.
const Cell& TextScreen::cell(int row, int col) const {
    static const Cell blank{};
    if (row < 1 || row > rows_ || col < 1 || col > Columns) return blank;
    return at(row, col);
}

std::string TextScreen::row_text(int row) const {
    if (row < 1 || row > rows_) return "";
    std::string s(Columns, ' ');
    for (int c = 1; c <= Columns; ++c)
        s[static_cast<size_t>(c - 1)] = static_cast<char>(at(row, c).ch);
    return s;
}

// Trailing spaces are dropped whatever their colours, so a blank row, like a row out of range,
// appends nothing.
void TextScreen::append_row_text(int row, std::string& out) const {
    if (row < 1 || row > rows_) return;
    const Cell* first = &at(row, 1);
    size_t n = Columns;
    while (n > 0 && first[n - 1].ch == ' ') --n;
    const size_t start = out.size();
    out.resize(start + n);
    for (size_t c = 0; c < n; ++c) out[start + c] = static_cast<char>(first[c].ch);
}

// Draws what the cell store holds, so the cell must be written before this is called.
void TextScreen::draw(int row, int col) {
    if (gfx_ && gfx_->shown()) gfx_->draw_text_cell(row, col, at(row, col).ch, at(row, col).fg);
}

void TextScreen::clear_row(int row) {
    const Cell blank{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
    for (int c = 1; c <= Columns; ++c) {
        // A cell already blank in the current colours needs no redraw.
        if (at(row, c) == blank) continue;
        at(row, c) = blank;
        draw(row, c);
    }
}

void TextScreen::cls() {
    const Cell blank{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
    if (gfx_ && gfx_->shown()) gfx_->clear();
    // The first row, then copies of it.
    std::fill_n(cells_.begin(), Columns, blank);
    for (int r = 2; r <= last_text_row(); ++r)
        std::copy_n(cells_.begin(), Columns, cells_.begin() + size_t(r - 1) * Columns);
    row_ = col_ = 1;
    wrap_pending_ = false;
    // The loop above stops at the last text row, so the key row is rewritten separately, in the
    // current colours.
    draw_key_row();
}

// A zero leaves that coordinate alone. The pending wrap is cancelled even by locate(0, 0), so the
// next character overwrites the cursor's cell instead of starting a new row.
void TextScreen::locate(int row, int col) {
    if (row != 0) row_ = std::clamp(row, 1, last_text_row());
    if (col != 0) col_ = std::clamp(col, 1, Columns);
    wrap_pending_ = false;
}

void TextScreen::scroll_up() {
    const int last = last_text_row();
    if (!gfx_ || !gfx_->shown()) {  // nothing to draw: the rows move up whole
        std::copy(cells_.begin() + Columns, cells_.begin() + size_t(last) * Columns,
                  cells_.begin());
        clear_row(last);
        return;
    }
    for (int r = 1; r < last; ++r) {
        for (int c = 1; c <= Columns; ++c) {
            // Going downwards, row r + 1 is still unchanged when it is compared and copied; only
            // cells that differ are drawn.
            if (at(r, c) == at(r + 1, c)) continue;
            at(r, c) = at(r + 1, c);
            draw(r, c);
        }
    }
    clear_row(last);
}

void TextScreen::newline() {
    wrap_pending_ = false;
    col_ = 1;
    if (row_ >= last_text_row()) {
        row_ = last_text_row();
        scroll_up();
    } else {
        ++row_;
    }
}

bool TextScreen::drawn() const { return gfx_ && gfx_->shown(); }

// A character in the last column leaves the cursor there with the wrap pending; the row changes
// only when another character comes, so filling the bottom row does not scroll by itself. Pass
// drawn as true only when drawn() holds, because gfx_ is then used without a check.
void TextScreen::put_char(unsigned char ch, bool drawn) {
    if (wrap_pending_) newline();
    at(row_, col_) = Cell{ch, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
    if (drawn) gfx_->draw_text_cell(row_, col_, ch, at(row_, col_).fg);
    if (col_ == Columns) wrap_pending_ = true;
    else ++col_;
}

void TextScreen::put_char(unsigned char ch) { put_char(ch, drawn()); }

namespace {

// The characters print() acts on rather than writes.
bool is_print_control(unsigned char ch) {
    return ch == '\r' || ch == '\n' || ch == 7 || ch == '\t' || ch == 12;
}

}  // namespace

// Writes up to the row's end or the next control character and returns the index of the first
// character not written. The caller must ensure that no wrap is pending and that text[from] is no
// control character: otherwise nothing may be consumed and print() would not advance.
size_t TextScreen::put_run(const std::string& text, size_t from, bool drawn) {
    const size_t end = std::min(text.size(), from + static_cast<size_t>(Columns - col_ + 1));
    const auto fg = static_cast<uint8_t>(fg_), bg = static_cast<uint8_t>(bg_);
    Cell* const cells = &at(row_, 1) - 1;  // cells[c] is column c
    const char* const chars = text.data();
    int col = col_;
    size_t k = from;
    for (; k < end; ++k, ++col) {
        const auto ch = static_cast<unsigned char>(chars[k]);
        if (ch < ' ' && is_print_control(ch)) break;
        cells[col] = Cell{ch, fg, bg};
        if (drawn) gfx_->draw_text_cell(row_, col, ch, fg);
    }
    // A filled row must end in the same state as put_char leaves: cursor on the last column, wrap
    // pending.
    if (col > Columns) {
        col_ = Columns;
        wrap_pending_ = true;
    } else {
        col_ = col;
    }
    return k;
}

void TextScreen::print(const std::string& text) {
    const bool shown = drawn();  // printing does not change the screen shown
    for (size_t k = 0; k < text.size();) {
        const unsigned char ch = static_cast<unsigned char>(text[k]);
        // A run of characters that fits on the row goes in as put_char would put
        // each of them.
        if (!wrap_pending_ && !is_print_control(ch)) {
            k = put_run(text, k, shown);
            after_cr_ = false;
            continue;
        }
        ++k;
        // The flag is a member, so a carriage return ending one call and a line feed opening the
        // next still make one new line.
        const bool was_cr = after_cr_;
        after_cr_ = false;
        switch (ch) {
            case '\r':
                newline();
                after_cr_ = true;
                break;
            case '\n':
                if (!was_cr) newline();
                break;
            case 7: beep(); break;
            case '\t': {
                const int column = wrap_pending_ ? Columns + 1 : col_;
                // Stops are at columns 9, 17 and so on: from column 3 the target is 9 (six
                // spaces), from column 9 it is 17. With a wrap pending both values are Columns +
                // 1, so nothing is written.
                const int target = std::min(((column - 1) / 8 + 1) * 8 + 1, Columns + 1);
                spaces(target - column);
                break;
            }
            case 12:  // page breaks belong to the printer
                break;
            // Reached only with a wrap pending: put_char starts the new row, and the following
            // characters can go in as a run.
            default: put_char(ch, shown);
        }
    }
}

void TextScreen::next_zone() {
    const int column = wrap_pending_ ? Columns + 1 : col_;
    const int next = next_zone_start(column);
    if (next > LastZoneStart) newline();
    else spaces(next - column);
}

void TextScreen::spaces(int n) {
    for (int i = 0; i < n; ++i) put_char(' ');
}

// The skipped cells are overwritten with spaces. tab(10) from column 4 writes six; from column 12
// it starts a new row and writes nine.
void TextScreen::tab(int n) {
    n = std::clamp(n, 1, Columns);
    const int column = wrap_pending_ ? Columns + 1 : col_;
    if (column > n) {
        newline();
        spaces(n - 1);
    } else {
        spaces(n - column);
    }
}

// A negative value keeps that colour. Cells already written keep theirs.
void TextScreen::color(int fg, int bg) {
    if (fg >= 0) fg_ = fg % 16;
    if (bg >= 0) bg_ = bg % 8;
    if (bg >= 0 && gfx_) gfx_->console_background(bg);
}

void TextScreen::set_key_row(bool on) {
    if (on && !key_row_ && row_ == rows_) {
        // This comes before key_row_ is set, while the bottom row still scrolls as text; the
        // cursor then follows its line up.
        scroll_up();  // the last row is about to become the key row
        row_ = rows_ - 1;
    }
    if (!on && key_row_) {
        key_row_ = false;
        clear_row(rows_);
        return;
    }
    key_row_ = on;
    draw_key_row();
}

void TextScreen::draw_key_row() {
    if (!key_row_) return;
    for (int c = 1; c <= Columns; ++c) {
        // Column 9 gives label 2 at offset 0 and shows its digit; column 10 is offset 1, past the
        // number, and shows a space.
        const int label = (c - 1) / KeyLabelWidth + 1;
        const int offset = (c - 1) % KeyLabelWidth;
        const std::string number = std::to_string(label);
        const unsigned char ch =
            offset < static_cast<int>(number.size())
                ? static_cast<unsigned char>(number[static_cast<size_t>(offset)])
                : ' ';
        at(rows_, c) = Cell{ch, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
        draw(rows_, c);
    }
}

// Leaves the cursor and any pending wrap alone, and may write to the key row.
void TextScreen::put_cell(int row, int col, unsigned char ch) {
    if (row < 1 || row > rows_ || col < 1 || col > Columns) return;
    at(row, col) = Cell{ch, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
    draw(row, col);
}

}  // namespace platform
