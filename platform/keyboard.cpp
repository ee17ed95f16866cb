// The keyboard of the PC: key polling and waiting through the presenter, and the
// line editor behind every INPUT and LINE INPUT of the programs, with the answer
// rules ("? " prompts, "Redo from start", the double-quote rule for commas).
#include "platform/keyboard.h"

#include <algorithm>
#include <cctype>

#include "platform/failure.h"
#include "platform/machine.h"
#include "platform/numfmt.h"

namespace platform {

namespace {

constexpr size_t MaxLineLength = 255;
constexpr int TabWidth = 8;

bool is_word_char(unsigned char c) { return std::isalnum(c) != 0; }

std::string trim_right(const std::string& s) {
    size_t i = s.find_last_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(0, i + 1);
}

// The line being edited and where it stands on the text screen. The text runs
// from the start cell over as many rows as it needs.
class LineEditor {
public:
    explicit LineEditor(TextScreen& t) : t_(t), start_row_(t.row()), start_col_(t.column()) {
        // A prompt that filled its last column leaves the answer for the next row.
        if (t.wrap_pending()) {
            t_.newline();
            start_row_ = t_.row();
            start_col_ = 1;
        }
    }

    // Returns true when the line is accepted.
    bool handle(const Key& k, bool& insert) {
        if (!k.extended()) return handle_char(k.ch, insert);
        switch (k.scan) {
            case scan::Left:
                if (pos_ > 0) --pos_;
                break;
            case scan::Right:
                if (pos_ == line_.size()) add(" ", false);
                else ++pos_;
                break;
            case scan::Home: pos_ = 0; break;
            case scan::End: pos_ = line_.size(); break;
            case scan::CtrlLeft: word_left(); break;
            case scan::CtrlRight: word_right(); break;
            case scan::CtrlEnd: line_.erase(pos_); break;
            case scan::Delete:
                if (pos_ < line_.size()) line_.erase(pos_, 1);
                break;
            case scan::Insert: insert = !insert; break;
            case scan::PrintScreen: break;  // taken care of by the presenter
            default: t_.beep();
        }
        return false;
    }

    // Shows the line and puts the cursor at the editing position.
    void show() {
        make_room(line_.size() + 1);
        for (size_t i = 0; i < std::max(line_.size(), shown_); ++i) {
            const unsigned char ch = i < line_.size() ? static_cast<unsigned char>(line_[i]) : ' ';
            t_.put_cell(row_of(i), col_of(i), ch);
        }
        shown_ = line_.size();
        t_.locate(row_of(pos_), col_of(pos_));
    }

    // Leaves the cursor after the end of the line and ends the line.
    void finish() {
        pos_ = line_.size();
        show();
        t_.newline();
    }

    const std::string& text() const { return line_; }

private:
    bool handle_char(int ch, bool insert) {
        switch (ch) {
            case keycode::Enter: return true;
            case keycode::Backspace:
                if (pos_ > 0) line_.erase(--pos_, 1);
                return false;
            case keycode::Escape:
                line_.clear();
                pos_ = 0;
                return false;
            case keycode::Tab: {
                const size_t column = static_cast<size_t>(start_col_ - 1) + pos_;
                add(std::string(TabWidth - column % TabWidth, ' '), true);
                return false;
            }
            default:
                if (ch < 32) t_.beep();
                else add(std::string(1, static_cast<char>(ch)), insert);
                return false;
        }
    }

    // Inserts or overwrites text at the editing position; a line at its longest beeps.
    void add(const std::string& s, bool insert) {
        for (char c : s) {
            const bool grows = insert || pos_ == line_.size();
            if (grows && line_.size() >= MaxLineLength) {
                t_.beep();
                return;
            }
            if (grows) line_.insert(pos_, 1, c);
            else line_[pos_] = c;
            ++pos_;
        }
    }

    void word_left() {
        while (pos_ > 0 && !is_word_char(static_cast<unsigned char>(line_[pos_ - 1]))) --pos_;
        while (pos_ > 0 && is_word_char(static_cast<unsigned char>(line_[pos_ - 1]))) --pos_;
    }

    void word_right() {
        while (pos_ < line_.size() && is_word_char(static_cast<unsigned char>(line_[pos_]))) ++pos_;
        while (pos_ < line_.size() && !is_word_char(static_cast<unsigned char>(line_[pos_])))
            ++pos_;
    }

    size_t offset(size_t i) const { return static_cast<size_t>(start_col_ - 1) + i; }
    int row_of(size_t i) const {
        return start_row_ + static_cast<int>(offset(i) / TextScreen::Columns);
    }
    int col_of(size_t i) const { return static_cast<int>(offset(i) % TextScreen::Columns) + 1; }

    // Scrolls the screen up until `cells` cells from the start fit above the bottom.
    void make_room(size_t cells) {
        const int last = t_.key_row() ? t_.rows() - 1 : t_.rows();
        while (row_of(cells - 1) > last && start_row_ > 1) {
            t_.locate(last, 1);
            t_.newline();
            --start_row_;
        }
    }

    TextScreen& t_;
    int start_row_, start_col_;
    std::string line_;
    size_t pos_ = 0;
    size_t shown_ = 0;  // characters of the line on the screen now
};

}  // namespace

std::optional<Key> Keyboard::poll() {
    if (!queue_.empty()) {
        Key k = queue_.front();
        queue_.pop_front();
        return k;
    }
    return m_.presenter().read_key(m_, false);
}

Key Keyboard::next_key(bool wait) {
    if (!queue_.empty()) {
        Key k = queue_.front();
        queue_.pop_front();
        return k;
    }
    std::optional<Key> k = m_.presenter().read_key(m_, wait);
    if (!k) throw InputEnded{};
    return *k;
}

Key Keyboard::wait_key() {
    if (queue_.empty()) m_.frame();
    return next_key(true);
}

std::string Keyboard::edit_line(const std::string& prompt, bool question) {
    TextScreen& t = m_.text;
    t.print(question ? prompt + "? " : prompt);
    LineEditor editor(t);
    insert_ = true;
    struct Editing {
        bool& flag;
        explicit Editing(bool& f) : flag(f) { flag = true; }
        ~Editing() { flag = false; }
    } editing(editing_);
    editor.show();
    m_.frame();
    for (;;) {
        const Key k = next_key(true);
        if (editor.handle(k, insert_)) break;
        editor.show();
    }
    editor.finish();
    return editor.text();
}

std::string Keyboard::input_text(const std::string& prompt, bool question) {
    for (;;) {
        const std::vector<std::string> items = split_input_items(edit_line(prompt, question));
        if (items.size() == 1) return items[0];
        m_.text.print("Redo from start");
        m_.text.newline();
    }
}

double Keyboard::input_number(const std::string& prompt, bool question) {
    for (;;) {
        const std::vector<std::string> items = split_input_items(edit_line(prompt, question));
        if (items.size() == 1 && text_is_number(items[0])) return text_to_number(items[0]);
        m_.text.print("Redo from start");
        m_.text.newline();
    }
}

std::string Keyboard::line_input(const std::string& prompt) { return edit_line(prompt, false); }

std::vector<std::string> split_input_items(const std::string& line) {
    std::vector<std::string> items;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::string item;
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                item = line.substr(i + 1);
                i = line.size();
            } else {
                item = line.substr(i + 1, close - i - 1);
                // Text between the closing quote and the next comma stays with the item.
                const size_t comma = line.find(',', close + 1);
                const size_t end = comma == std::string::npos ? line.size() : comma;
                item += trim_right(line.substr(close + 1, end - close - 1));
                i = end;
            }
        } else {
            const size_t comma = line.find(',', i);
            const size_t end = comma == std::string::npos ? line.size() : comma;
            item = trim_right(line.substr(i, end - i));
            i = end;
        }
        items.push_back(item);
        if (i >= line.size()) break;
        ++i;  // past the comma: a further item follows, even an empty one
    }
    return items;
}

}  // namespace platform
