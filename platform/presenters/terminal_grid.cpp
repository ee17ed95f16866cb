// The screen as terminal cells (see terminal_grid.h).
#include "platform/presenters/terminal_grid.h"

#include <algorithm>
#include <array>

#include "platform/machine.h"
#include "platform/presenters/cp437.h"

namespace platform {

namespace {

// Braille dot bits by column (0, 1) and row (0..3) of the cell.
constexpr uint8_t braille_bit[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

// Each palette index as the first index shown in the same colour: in mode "E"
// entry 0 takes the console's background colour, and mode "C" shows every entry
// but 0 in white, so pixels of different indices may look alike.
using ShownColours = std::array<uint8_t, 16>;
ShownColours shown_colours(const Machine& m) {
    ShownColours first{};
    for (int i = 0; i < 16; ++i) {
        int j = 0;
        while (m.gfx.rgb(j) != m.gfx.rgb(i)) ++j;
        first[static_cast<size_t>(i)] = static_cast<uint8_t>(j);
    }
    return first;
}

// Whether a text cell holds a character (drawn as one over the picture).
bool holds_text(const Cell& t) { return t.ch != ' ' && t.ch != 0 && t.ch != 255; }

// The picture's pixels as the grid sees them: each palette index as the first index
// shown in its colour, and the pixels of the text cells that hold characters as the
// background (colour 0), since those characters are drawn as characters.
class PicturePixels {
public:
    explicit PicturePixels(const Machine& m)
        : m_(m),
          shown_(shown_colours(m)),
          w_(m.gfx.width()),
          cell_w_(std::max(1, w_ / TextScreen::Columns)),
          cell_h_(std::max(1, m.gfx.height() / m.text.rows())) {}
    int colour(int x, int y) const {
        const int row = y / cell_h_ + 1, col = x / cell_w_ + 1;
        if (row <= m_.text.rows() && col <= TextScreen::Columns &&
            holds_text(m_.text.cell(row, col)))
            return shown_[0];
        return shown_[m_.gfx.pixels()[static_cast<size_t>(y) * w_ + x] & 15];
    }

private:
    const Machine& m_;
    ShownColours shown_;
    int w_, cell_w_, cell_h_;
};

// One terminal cell of the picture: the commonest colour is the background, the
// next commonest draws the dots that hold any other colour.
TermCell picture_cell(const Machine& m, const PicturePixels& px, const int dot_x[3],
                      const int dot_y[5]) {
    std::array<int, 16> count{};
    for (int y = dot_y[0]; y < dot_y[4]; ++y)
        for (int x = dot_x[0]; x < dot_x[2]; ++x) ++count[px.colour(x, y)];
    const int bg = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    int fg = -1;
    for (int c = 0; c < 16; ++c)
        if (c != bg && count[c] > 0 && (fg < 0 || count[c] > count[fg])) fg = c;

    TermCell cell;
    cell.bg = m.gfx.rgb(bg);
    cell.fg = m.gfx.rgb(fg < 0 ? bg : fg);
    if (fg < 0) return cell;
    uint8_t bits = 0;
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 4; ++dy)
            for (int y = dot_y[dy]; y < dot_y[dy + 1] && !(bits & braille_bit[dx][dy]); ++y)
                for (int x = dot_x[dx]; x < dot_x[dx + 1]; ++x)
                    if (px.colour(x, y) != bg) {
                        bits |= braille_bit[dx][dy];
                        break;
                    }
    if (bits) cell.glyph = utf8_encode(0x2800 + bits);
    return cell;
}

// Words closer than this many blanks stay together as one run of text.
constexpr int run_gap = 3;

// The characters of the text screen over the picture: each row at its place, each
// run of text (with the blanks between its words) from the grid column of its
// first character on.
void overlay_text(const Machine& m, TermGrid& g) {
    const std::vector<int> places = text_row_places(m, g.rows);
    for (int r = 1; r <= m.text.rows(); ++r) {
        const int row = places[static_cast<size_t>(r - 1)];
        int col = 0;  // where the next character of the run goes
        int blanks = run_gap;
        for (int c = 1; c <= TextScreen::Columns; ++c) {
            const Cell& t = m.text.cell(r, c);
            if (!holds_text(t)) {
                ++blanks;
                continue;
            }
            const bool new_run = blanks >= run_gap;
            const int next = new_run ? (c - 1) * g.cols / TextScreen::Columns : col + blanks + 1;
            // The blanks between the words of a run are blank, as they are on the PC.
            for (int k = new_run ? next : col + 1; k <= next && k < g.cols; ++k) {
                TermCell& cell = g.cells[static_cast<size_t>(row) * g.cols + k];
                cell.glyph = k == next ? cp437_to_utf8(t.ch) : " ";
                cell.fg = m.gfx.rgb(t.fg & 15);
                cell.bg = m.gfx.rgb(0);
            }
            col = next;
            blanks = 0;
        }
    }
}

}  // namespace

TermGrid text_grid(const Machine& m) {
    TermGrid g;
    g.cols = TextScreen::Columns;
    g.rows = m.text.rows();
    g.cells.resize(static_cast<size_t>(g.cols) * g.rows);
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c) {
            const Cell& t = m.text.cell(r + 1, c + 1);
            TermCell& cell = g.cells[static_cast<size_t>(r) * g.cols + c];
            cell.glyph = cp437_to_utf8(t.ch);
            cell.fg = m.gfx.rgb(t.fg & 15);
            cell.bg = m.gfx.rgb(t.bg & 7);
        }
    return g;
}

GridSize graphics_size(int term_cols, int term_rows, int text_rows, int width, int height) {
    const int columns = TextScreen::Columns;
    const int rows =
        std::max(1, std::min({term_rows, term_cols * text_rows / columns, height / 4}));
    const int cols =
        std::min({term_cols, std::max(columns, rows * columns / text_rows), width / 2});
    return GridSize{std::max(1, cols), rows};
}

std::vector<int> text_row_places(const Machine& m, int grid_rows) {
    const int text_rows = m.text.rows();
    std::vector<int> place(static_cast<size_t>(text_rows));
    std::vector<size_t> with_text;
    for (int r = 0; r < text_rows; ++r) {
        // The grid row that holds the middle of the text row.
        place[static_cast<size_t>(r)] =
            std::min(grid_rows - 1, (2 * r + 1) * grid_rows / (2 * text_rows));
        for (int c = 1; c <= TextScreen::Columns; ++c)
            if (holds_text(m.text.cell(r + 1, c))) {
                with_text.push_back(static_cast<size_t>(r));
                break;
            }
    }
    // Rows with text that would share a grid row move apart: down from the top,
    // then up from the bottom, so that the last one stays on the grid.
    for (size_t i = 1; i < with_text.size(); ++i)
        place[with_text[i]] = std::max(place[with_text[i]], place[with_text[i - 1]] + 1);
    for (size_t i = with_text.size(); i-- > 0;) {
        const int below = i + 1 < with_text.size() ? place[with_text[i + 1]] - 1 : grid_rows - 1;
        place[with_text[i]] = std::clamp(std::min(place[with_text[i]], below), 0, grid_rows - 1);
    }
    return place;
}

TermGrid graphics_grid(const Machine& m, GridSize size) {
    const int w = m.gfx.width(), h = m.gfx.height();
    TermGrid g;
    g.cols = size.cols;
    g.rows = size.rows;
    g.cells.resize(static_cast<size_t>(g.cols) * g.rows);
    if (m.gfx.pixels().size() < static_cast<size_t>(w) * h) return g;
    const int dots_x = g.cols * 2, dots_y = g.rows * 4;
    const PicturePixels px(m);
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c) {
            int dot_x[3], dot_y[5];
            for (int i = 0; i < 3; ++i) dot_x[i] = (c * 2 + i) * w / dots_x;
            for (int i = 0; i < 5; ++i) dot_y[i] = (r * 4 + i) * h / dots_y;
            g.cells[static_cast<size_t>(r) * g.cols + c] = picture_cell(m, px, dot_x, dot_y);
        }
    overlay_text(m, g);
    return g;
}

int colour_256(uint32_t rgb) {
    const int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
    auto level = [](int v) { return v < 48 ? 0 : v < 115 ? 1 : (v - 35) / 40; };
    const int lr = level(r), lg = level(g), lb = level(b);
    auto value = [](int l) { return l == 0 ? 0 : 55 + 40 * l; };
    const int cube_err = (value(lr) - r) * (value(lr) - r) + (value(lg) - g) * (value(lg) - g) +
                         (value(lb) - b) * (value(lb) - b);
    const int avg = (r + g + b) / 3;
    const int grey = avg > 238 ? 23 : (avg - 3) / 10 < 0 ? 0 : (avg - 3) / 10;
    const int gv = 8 + 10 * grey;
    const int grey_err = (gv - r) * (gv - r) + (gv - g) * (gv - g) + (gv - b) * (gv - b);
    if (grey_err < cube_err) return 232 + grey;
    return 16 + 36 * lr + 6 * lg + lb;
}

void CellWriter::move_to(std::string& out, int row, int col) {
    out += "\033[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

void CellWriter::colours(std::string& out, uint32_t fg, uint32_t bg) {
    if (fg == fg_ && bg == bg_) return;
    auto part = [&](int base, uint32_t c) {
        if (truecolour_)
            return "\033[" + std::to_string(base) + ";2;" + std::to_string((c >> 16) & 255) + ";" +
                   std::to_string((c >> 8) & 255) + ";" + std::to_string(c & 255) + "m";
        return "\033[" + std::to_string(base) + ";5;" + std::to_string(colour_256(c)) + "m";
    };
    if (fg != fg_) out += part(38, fg);
    if (bg != bg_) out += part(48, bg);
    fg_ = fg;
    bg_ = bg;
}

namespace {

// The symbols of U+2600 to U+27BF (the PC's faces, suits, notes and sun), which
// some terminals draw two columns wide; after one the next position is set again.
bool may_be_wide(const std::string& glyph) {
    return glyph.size() == 3 && static_cast<unsigned char>(glyph[0]) == 0xE2 &&
           static_cast<unsigned char>(glyph[1]) >= 0x98 &&
           static_cast<unsigned char>(glyph[1]) <= 0x9E;
}

}  // namespace

bool CellWriter::changes(std::string& out, const TermGrid& shown, const TermGrid& grid) {
    const bool full = shown.cols != grid.cols || shown.rows != grid.rows ||
                      shown.cells.size() != grid.cells.size();
    if (full) {
        out += "\033[0m\033[H\033[2J";
        forget_pen();
    }
    for (int r = 0; r < grid.rows; ++r) {
        bool in_place = false;  // the terminal's cursor is where the next cell goes
        for (int c = 0; c < grid.cols; ++c) {
            const TermCell& cell = grid.at(r, c);
            if (!full && cell == shown.at(r, c)) {
                in_place = false;
                continue;
            }
            if (!in_place) move_to(out, r, c);
            colours(out, cell.fg, cell.bg);
            out += cell.glyph;
            in_place = !may_be_wide(cell.glyph) && c + 1 < grid.cols;
        }
    }
    return full;
}

}  // namespace platform
