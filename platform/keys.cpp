// Decoding of terminal input bytes (xterm style sequences) into PC key events.
// Used by the headless presenter (standard input) and the terminal presenter.
#include "platform/keys.h"

#include <vector>

namespace platform {

namespace {

// The count includes the ESC and the byte after it, so a parameter byte that arrives as the 17th
// makes feed() give up on the sequence.
constexpr size_t MaxSequence = 16;

// '[' and 'O' lie in this range too, so feed() must deal with the introducer before it looks for a
// final byte.
bool is_final_byte(unsigned char b) { return b >= 0x40 && b <= 0x7E; }
bool is_param_byte(unsigned char b) { return (b >= '0' && b <= '9') || b == ';'; }

// The result is never empty, so finish_sequence() may read params[0] unchecked: "" gives {0},
// "1;5" gives {1, 5} and ";5" gives {0, 5}.
std::vector<int> parse_params(const std::string& text) {
    std::vector<int> params;
    int value = 0;
    bool any = false;
    for (char c : text) {
        if (c == ';') {
            params.push_back(any ? value : 0);
            value = 0;
            any = false;
        } else if (value < 10000) {
            // Digits are ignored once the value has reached 10000, so it stays at or below 99999
            // and cannot overflow.
            value = value * 10 + (c - '0');
            any = true;
        }
    }
    params.push_back(any ? value : 0);
    return params;
}

// The key of a cursor-style final letter (ESC [ x or ESC O x), with Ctrl or not.
std::optional<Key> letter_key(char final, bool ctrl) {
    switch (final) {
        case 'A': return ext_key(scan::Up);
        case 'B': return ext_key(scan::Down);
        case 'C': return ext_key(ctrl ? scan::CtrlRight : scan::Right);
        case 'D': return ext_key(ctrl ? scan::CtrlLeft : scan::Left);
        case 'H': return ext_key(ctrl ? scan::CtrlHome : scan::Home);
        case 'F': return ext_key(ctrl ? scan::CtrlEnd : scan::End);
        case 'P': return ext_key(scan::F1);
        case 'Q': return ext_key(scan::F2);
        case 'R': return ext_key(scan::F3);
        case 'S': return ext_key(scan::F4);
        default: return std::nullopt;
    }
}

// The key of ESC [ n ~ (with Ctrl or not).
std::optional<Key> tilde_key(int n, bool ctrl) {
    switch (n) {
        case 1:
        case 7: return ext_key(ctrl ? scan::CtrlHome : scan::Home);
        case 2: return ext_key(scan::Insert);
        case 3: return ext_key(scan::Delete);
        case 4:
        case 8: return ext_key(ctrl ? scan::CtrlEnd : scan::End);
        case 5: return ext_key(ctrl ? scan::CtrlPageUp : scan::PageUp);
        case 6: return ext_key(ctrl ? scan::CtrlPageDown : scan::PageDown);
        case 11: return ext_key(scan::F1);
        case 12: return ext_key(scan::F2);
        case 13: return ext_key(scan::F3);
        case 14: return ext_key(scan::F4);
        case 15: return ext_key(scan::F5);
        case 17: return ext_key(scan::F6);
        case 18: return ext_key(scan::F7);
        case 19: return ext_key(scan::F8);
        case 20: return ext_key(scan::F9);
        case 21: return ext_key(scan::F10);
        case 23: return ext_key(scan::F11);
        case 24: return ext_key(scan::F12);
        default: return std::nullopt;
    }
}

}  // namespace

void KeyDecoder::decode_plain(unsigned char byte) {
    // The flag is read and cleared before the switch, so only a "\n" directly after the "\r" is
    // swallowed: "\r\n\n" gives two Enters.
    const bool was_cr = last_cr_;
    last_cr_ = false;
    switch (byte) {
        case '\r':
            emit(char_key(keycode::Enter));
            last_cr_ = true;
            break;
        case '\n':
            if (!was_cr) emit(char_key(keycode::Enter));
            break;
        // A character code of 0 marks an extended key, so a NUL must not become a character.
        case 0: break;
        case 127: emit(char_key(keycode::Backspace)); break;
        default: emit(char_key(byte));
    }
}

std::optional<Key> KeyDecoder::finish_sequence() {
    const std::string seq = buf_;
    // Cleared before any return, so the next byte starts afresh even when the sequence gives no
    // key.
    buf_.clear();
    if (seq.size() == 4 && seq[1] == '[' && seq[2] == '[') {  // linux console F1-F5
        if (seq[3] >= 'A' && seq[3] <= 'E') return ext_key(scan::F1 + (seq[3] - 'A'));
        return std::nullopt;
    }
    const char final = seq.back();
    const std::vector<int> params = parse_params(seq.substr(2, seq.size() - 3));
    const int modifier = params.size() > 1 ? params[1] : 1;
    // The modifier is one more than a bit mask in which 4 is Ctrl: 5 gives 4 (Ctrl), 6 gives 5
    // (Ctrl with Shift), 2 gives 1 (no Ctrl). An empty parameter reads as 0, and without the lower
    // bound -1 would have the Ctrl bit set.
    const bool ctrl = modifier >= 2 && ((modifier - 1) & 4) != 0;
    if (final == '~') {
        if (seq[1] != '[') return std::nullopt;
        return tilde_key(params[0], ctrl);
    }
    if (seq[1] == 'O' && final == 'M') return char_key(keycode::Enter);
    return letter_key(final, ctrl);
}

std::optional<Key> KeyDecoder::feed(unsigned char byte) {
    // Parameter bytes and the final byte of an overlong sequence are swallowed; any other byte
    // ends the skipping and is decoded below as a fresh one.
    if (skipping_) {
        if (is_param_byte(byte)) return take();
        skipping_ = false;
        if (is_final_byte(byte)) return take();
    }
    if (buf_.empty()) {
        if (byte == keycode::Escape) {
            buf_.push_back(static_cast<char>(byte));
            last_cr_ = false;
        } else {
            decode_plain(byte);
        }
        return take();
    }
    if (buf_.size() == 1) {  // ESC seen
        if (byte == '[' || byte == 'O') {
            buf_.push_back(static_cast<char>(byte));
            return take();
        }
        // The buffer must be empty before the byte is fed again, or this branch would repeat. ESC
        // then "a" returns Escape and leaves "a" for take().
        buf_.clear();
        emit(char_key(keycode::Escape));
        return feed(byte);
    }
    buf_.push_back(static_cast<char>(byte));
    const bool linux_f_key = buf_[1] == '[' && buf_[2] == '[';
    // The second '[' would itself pass as a final byte, so the decoder waits here for the letter
    // after it.
    if (linux_f_key && buf_.size() == 3) return take();
    if (linux_f_key || is_final_byte(byte)) {
        if (auto k = finish_sequence()) emit(*k);
    } else if (!is_param_byte(byte)) {
        buf_.clear();  // not a sequence we know: dropped
    } else if (buf_.size() > MaxSequence) {
        buf_.clear();
        // The rest of the sequence is still to come; without the flag its digits would come out as
        // typed characters.
        skipping_ = true;
    }
    return take();
}

std::optional<Key> KeyDecoder::flush() {
    if (!buf_.empty()) {
        // An unfinished sequence is given back as keys: ESC, "[", "1" become Escape, "[" and "1",
        // the last two through take().
        const std::string rest = buf_.substr(1);
        buf_.clear();
        emit(char_key(keycode::Escape));
        for (unsigned char b : rest) decode_plain(b);
    }
    return take();
}

std::optional<Key> KeyDecoder::take() {
    if (out_.empty()) return std::nullopt;
    Key k = out_.front();
    out_.pop_front();
    return k;
}

}  // namespace platform
