// Key events of the PC keyboard: a character, or an extended key (code 0 and a
// scan code). The decoder turns terminal byte sequences (xterm style) into keys;
// the headless and terminal presenters share it.
#pragma once
#include <deque>
#include <optional>
#include <string>

namespace platform {

struct Key {
    int ch = 0;  // the character code 1..255, or 0 for an extended key
    int scan = 0;  // the scan code of an extended key
    bool extended() const { return ch == 0; }
    bool operator==(const Key&) const = default;
};

namespace keycode {
constexpr int Enter = 13, Backspace = 8, Tab = 9, Escape = 27;
}

namespace scan {
constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67,
              F10 = 68, F11 = 133, F12 = 134;
constexpr int Home = 71, Up = 72, PageUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
              PageDown = 81, Insert = 82, Delete = 83;
constexpr int CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPageDown = 118, CtrlHome = 119,
              CtrlPageUp = 132;
constexpr int PrintScreen = 55;  // reported by presenters for PrtSc; not a PC key code
}  // namespace scan

inline Key char_key(int c) { return Key{c, 0}; }
inline Key ext_key(int s) { return Key{0, s}; }

// Incremental decoder of terminal input bytes. Feed bytes one at a time; a key comes
// out when a sequence is complete. A lone ESC becomes the Escape key when the next
// byte does not start a sequence, or when flush() is called (input ended or paused).
// "\n" and "\r" both become Enter (a "\r\n" pair gives one Enter); 127 is Backspace.
// NUL bytes and unknown sequences give no key.
// One byte can complete two keys (ESC and then an ordinary byte); feed() and flush()
// return the first, and take() hands out the rest: call it until it gives nothing.
class KeyDecoder {
public:
    std::optional<Key> feed(unsigned char byte);
    std::optional<Key> flush();
    std::optional<Key> take();
    bool pending() const { return !buf_.empty(); }

private:
    std::optional<Key> finish_sequence();
    void decode_plain(unsigned char byte);
    void emit(const Key& k) { out_.push_back(k); }
    std::string buf_;
    std::deque<Key> out_;
    bool last_cr_ = false;
    bool skipping_ = false;  // inside an overlong sequence, dropped up to its end
};

}  // namespace platform
