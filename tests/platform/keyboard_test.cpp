// The keyboard: the key decoder, polling and waiting, every key of the line
// editor, the answer rules of text and number input ("Redo from start", the
// double-quote rule) and the echo of a line on the screen.
#include <gtest/gtest.h>

#include "platform/failure.h"
#include "test_presenter.h"

namespace {

using platform::char_key;
using platform::ext_key;
using platform::Key;
namespace scan = platform::scan;

// Terminal bytes of the editing keys.
const std::string Left = "\x1b[D", Right = "\x1b[C", Home = "\x1b[H", End = "\x1b[F",
                  Ins = "\x1b[2~", Del = "\x1b[3~", CtrlLeft = "\x1b[1;5D", CtrlRight = "\x1b[1;5C",
                  CtrlEnd = "\x1b[1;5F", Esc = "\x1b", Bs = "\x7f", F1 = "\x1bOP", Up = "\x1b[A";

// Turns a byte string into the keys it produces, the way a terminal would deliver it: one byte at
// a time, with the end of input marked by a flush. The decoder is new for each call, so no
// half-read sequence carries over from one case to the next.
std::vector<Key> decode(const std::string& bytes) {
    platform::KeyDecoder d;
    std::vector<Key> keys;
    // One byte can finish more than one key, so after the key that feed or flush returns, take is
    // called until it has nothing left. Without that loop the second key of ESC followed by "a"
    // could be missed.
    auto collect = [&](std::optional<Key> k) {
        for (; k; k = d.take()) keys.push_back(*k);
    };
    // The loop variable is unsigned so that a byte such as 0xe9 reaches the decoder as 233 and not
    // as a negative number where char is signed.
    for (unsigned char b : bytes) collect(d.feed(b));
    // An ESC at the very end may still be the start of a sequence. The flush settles it as the
    // Escape key.
    collect(d.flush());
    return keys;
}

// Several byte sequences stand for the same key, since terminals differ: Home has three here. A
// second parameter of 5 selects the Ctrl variant, while 2 gives the plain key.
TEST(KeyDecoder, TerminalSequencesBecomePcKeys) {
    struct Case {
        std::string bytes;
        Key key;
    } cases[] = {
        {"\x1b[A", ext_key(scan::Up)},
        {"\x1b[B", ext_key(scan::Down)},
        {"\x1b[C", ext_key(scan::Right)},
        {"\x1b[D", ext_key(scan::Left)},
        {"\x1bOA", ext_key(scan::Up)},
        {"\x1b[H", ext_key(scan::Home)},
        {"\x1b[F", ext_key(scan::End)},
        {"\x1bOH", ext_key(scan::Home)},
        {"\x1bOF", ext_key(scan::End)},
        {"\x1b[1~", ext_key(scan::Home)},
        {"\x1b[4~", ext_key(scan::End)},
        {"\x1b[2~", ext_key(scan::Insert)},
        {"\x1b[3~", ext_key(scan::Delete)},
        {"\x1b[5~", ext_key(scan::PageUp)},
        {"\x1b[6~", ext_key(scan::PageDown)},
        {"\x1bOP", ext_key(scan::F1)},
        {"\x1bOS", ext_key(scan::F4)},
        {"\x1b[15~", ext_key(scan::F5)},
        {"\x1b[17~", ext_key(scan::F6)},
        {"\x1b[21~", ext_key(scan::F10)},
        {"\x1b[23~", ext_key(scan::F11)},
        {"\x1b[24~", ext_key(scan::F12)},
        {"\x1b[1;5C", ext_key(scan::CtrlRight)},
        {"\x1b[1;5D", ext_key(scan::CtrlLeft)},
        {"\x1b[1;5F", ext_key(scan::CtrlEnd)},
        {"\x1b[1;5H", ext_key(scan::CtrlHome)},
        {"\x1b[5;5~", ext_key(scan::CtrlPageUp)},
        {"\x1b[6;5~", ext_key(scan::CtrlPageDown)},
        {"\x1b[1;2C", ext_key(scan::Right)},
        {"\r", char_key(13)},
        {"\n", char_key(13)},
        {"\x7f", char_key(8)},
        {"\t", char_key(9)},
        {"\xe9", char_key(0xe9)},
    };
    for (const Case& c : cases) {
        std::vector<Key> keys = decode(c.bytes);
        // The size is asserted, not just expected, because the next check reads keys[0].
        ASSERT_EQ(keys.size(), 1u) << testing::PrintToString(c.bytes);
        EXPECT_EQ(keys[0], c.key) << testing::PrintToString(c.bytes);
    }
}

TEST(KeyDecoder, LoneEscapeAndOddInput) {
    // The literal is split because "\x1ba" would be read as one hex escape that takes in the "a".
    EXPECT_EQ(decode("\x1b"
                     "a"),
              (std::vector<Key>{char_key(27), char_key('a')}));
    // The second ESC settles the first as an Escape key and itself begins the sequence for Left.
    EXPECT_EQ(decode("\x1b\x1b[D"), (std::vector<Key>{char_key(27), ext_key(scan::Left)}));
    EXPECT_EQ(decode("\x1b"), (std::vector<Key>{char_key(27)}));
    // A line feed right after a carriage return belongs to the same Enter, so four bytes give two
    // keys. Line feeds on their own count one each.
    EXPECT_EQ(decode("\r\n\r\n"), (std::vector<Key>{char_key(13), char_key(13)}));
    EXPECT_EQ(decode("\n\n"), (std::vector<Key>{char_key(13), char_key(13)}));
    // Unknown or broken sequences and NUL bytes give nothing; what follows decodes.
    EXPECT_EQ(decode("\x1b[99~x"), (std::vector<Key>{char_key('x')}));
    EXPECT_EQ(decode("\x1b[1;2;3;4;5;6;7;8;9;0;1;2;3;4;5;6;7;8Cy"),
              (std::vector<Key>{char_key('y')}));
    // The explicit length keeps the NUL and the "b"; built from the bare literal, the string would
    // stop after "a".
    EXPECT_EQ(decode(std::string("a\0b", 3)), (std::vector<Key>{char_key('a'), char_key('b')}));
    // A key never comes out as code 0 with scan 0.
    for (const Key& k : decode("\x1b[\x1bO\x1b[[Z\x1b[;;~")) EXPECT_FALSE(k.ch == 0 && k.scan == 0);
}

class KeyboardTest : public ::testing::Test {
protected:
    test::TestMachine tm;
    // A reference into tm, so tm must stay declared before it.
    platform::Keyboard& kb = tm.m.keys;
    std::string row(int r) const { return tm.row(r); }
};

TEST_F(KeyboardTest, PollNeverWaitsAndWaitShowsTheScreenFirst) {
    EXPECT_EQ(kb.poll(), std::nullopt);
    tm.type("q");
    EXPECT_EQ(kb.poll(), char_key('q'));
    kb.push(ext_key(scan::F2));
    EXPECT_EQ(kb.poll(), ext_key(scan::F2));

    tm.type("w");
    EXPECT_EQ(kb.wait_key(), char_key('w'));
    EXPECT_EQ(tm.counts->frames, 1);
    // With no input left a wait throws, whereas the poll at the start of this test returned
    // nothing.
    EXPECT_THROW(kb.wait_key(), platform::InputEnded);
}

// The text cursor shows on the text screen, and on a graphics screen only while a
// line is edited (a key wait over a plot shows none).
TEST_F(KeyboardTest, TheCursorShowsOnGraphicsOnlyWhileALineIsEdited) {
    // Holds one entry per frame: the wait on the graphics screen, the two edited lines and the
    // wait back on the text screen. The second line still draws its frame before the input ends.
    std::vector<bool> shown;
    tm.presenter->on_frame = [&](const platform::Machine& m) { shown.push_back(m.cursor_shown()); };
    tm.m.gfx.screen('E');
    tm.type("k");
    kb.wait_key();
    tm.type("abc\r");
    kb.edit_line("Name ", false);
    EXPECT_FALSE(tm.m.cursor_shown());
    EXPECT_THROW(kb.edit_line("Again ", false), platform::InputEnded);
    // Leaving the editor by an exception must also end the editing state, or the cursor would stay
    // visible on later graphics screens.
    EXPECT_FALSE(kb.editing());
    tm.m.gfx.screen(0);
    tm.type("k");
    kb.wait_key();
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, true}));
}

// The cases run in order on one keyboard, and some end in overwrite mode. The case on starting in
// insert mode again relies on this: it directly follows one that left overwrite on.
TEST_F(KeyboardTest, EachEditingKey) {
    struct Case {
        const char* what;
        std::string keys;
        std::string line;
    } cases[] = {
        {"typing", "abc", "abc"},
        {"insert is the start mode", "abc" + Left + Left + "X", "aXbc"},
        {"Ins switches to overwrite", "abc" + Left + Left + Ins + "XY", "aXY"},
        {"Ins twice inserts again", "abc" + Home + Ins + Ins + "Z", "Zabc"},
        {"overwrite past the end grows the line", "ab" + Left + Ins + "XYZ", "aXYZ"},
        {"Backspace deletes left", "abc" + Left + Bs, "ac"},
        {"Backspace at the start does nothing", "ab" + Home + Bs, "ab"},
        {"Del deletes at the cursor", "abc" + Home + Del, "bc"},
        {"Del at the end does nothing", "abc" + Del, "abc"},
        {"Left stops at the start", "ab" + Left + Left + Left + "X", "Xab"},
        {"Right at the end adds a blank", "ab" + Right + Right + "c", "ab  c"},
        {"Right moves inside", "abc" + Home + Right + "X", "aXbc"},
        {"Home and End", "bc" + Home + "a" + End + "d", "abcd"},
        {"Ctrl+Left by words", "one two three" + CtrlLeft + CtrlLeft + "X", "one Xtwo three"},
        {"Ctrl+Left at the start", "ab" + Home + CtrlLeft + "X", "Xab"},
        {"Ctrl+Right by words", "one two three" + Home + CtrlRight + "X", "one Xtwo three"},
        {"Ctrl+Right over punctuation", "a, b" + Home + CtrlRight + "X", "a, Xb"},
        {"Ctrl+Right at the end", "ab" + CtrlRight + "c", "abc"},
        {"Ctrl+End erases to the end", "abcdef" + Home + Right + Right + CtrlEnd, "ab"},
        {"Esc erases the line", "abc" + Esc + "x", "x"},
        {"Tab to the next multiple of 8", "ab\tc", "ab      c"},
        {"Tab inserts in overwrite mode", "abc" + Home + Ins + "\t", "        abc"},
        {"each line starts in insert mode again", "ab" + Home + "X", "Xab"},
        {"unassigned keys change nothing", "a" + F1 + Up + "\x01" + "b", "ab"},
    };
    for (const Case& c : cases) {
        tm.type(c.keys + "\r");
        EXPECT_EQ(kb.edit_line("", false), c.line) << c.what;
    }
}

// Four keys have no meaning in the editor: the byte 1, F1, Up and Page Up. Each beeps once and
// leaves the line as it was.
TEST_F(KeyboardTest, UnassignedControlKeysBeep) {
    tm.type("a\x01" + F1 + Up + "\x1b[5~" + "b\r");
    EXPECT_EQ(kb.edit_line("", false), "ab");
    EXPECT_EQ(tm.m.text.beeps(), 4);
}

// Tab stops count from the edge of the screen, not from the start of the answer. From column 7 the
// next stop is column 9, so the tab adds two blanks and not eight.
TEST_F(KeyboardTest, TabStopsFollowTheScreenColumn) {
    tm.type("\tx\r");
    EXPECT_EQ(kb.edit_line("Name", true), "  x");  // the answer starts in column 7
    EXPECT_EQ(row(1), "Name?   x");
}

TEST_F(KeyboardTest, TheLineIsEchoedAndEnterEndsTheLine) {
    tm.type("abc" + Left + Left + Del + "\r");
    EXPECT_EQ(kb.edit_line("Design", true), "ac");
    EXPECT_EQ(row(1), "Design? ac");  // the deleted character is gone from the screen
    EXPECT_EQ(tm.m.text.row(), 2);
    EXPECT_EQ(tm.m.text.column(), 1);
    EXPECT_EQ(tm.counts->frames, 1);  // once per line, not per key
}

// The prompt and the final 150 characters take 151 cells: 80 on the first row and 71 on the
// second. Enter then leaves the cursor on the row below.
TEST_F(KeyboardTest, ALongLineRunsOverSeveralRows) {
    tm.m.text.locate(24, 1);
    const std::string text(150, 'x');
    tm.type(text + Home + "A" + End + Bs + "\r");
    EXPECT_EQ(kb.edit_line(">", false), "A" + std::string(149, 'x'));
    // The screen moved up so that the line fits above the bottom.
    EXPECT_EQ(row(23), ">A" + std::string(78, 'x'));
    EXPECT_EQ(row(24), std::string(71, 'x'));
    EXPECT_EQ(tm.m.text.row(), 25);
}

// The line holds at most 255 characters. Of the 300 typed, the last 45 are refused with a beep
// each, and Enter still ends the line.
TEST_F(KeyboardTest, AVeryLongLineStopsGrowingAndBeeps) {
    tm.type(std::string(300, 'y') + "\r");
    EXPECT_EQ(kb.edit_line("", false), std::string(255, 'y'));
    EXPECT_EQ(tm.m.text.beeps(), 45);
}

// A line without its Enter is not returned as an answer; the end of input is thrown instead.
TEST_F(KeyboardTest, InputEndsWhileALineIsEdited) {
    tm.type("abc");
    EXPECT_THROW(kb.edit_line("", false), platform::InputEnded);
}

// A quote has its special meaning only as the first character of an item after blanks; elsewhere,
// as in it"s, it is plain text. Inside quotes, commas and blanks are kept, and text after the
// closing quote joins the item up to the next comma. An empty line still gives one empty item.
TEST(SplitInputItems, TheQuoteRuleAndBlanks) {
    using V = std::vector<std::string>;
    struct Case {
        std::string line;
        V items;
    } cases[] = {
        {"", V{""}},
        {"   ", V{""}},
        {"  hello world  ", V{"hello world"}},
        {"a,b", V{"a", "b"}},
        {"a, b ,c", V{"a", "b", "c"}},
        {"a,", V{"a", ""}},
        {"\"x, y\"", V{"x, y"}},
        {"  \" padded \"  ", V{" padded "}},
        {"\"x, y\",z", V{"x, y", "z"}},
        {"\"open, never closed", V{"open, never closed"}},
        {"\"ab\"cd ,e", V{"abcd", "e"}},
        {"it\"s, fine", V{"it\"s", "fine"}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::split_input_items(c.line), c.items) << c.line;
}

TEST_F(KeyboardTest, TextAnswers) {
    struct Case {
        std::string keys;
        std::string answer;
    } cases[] = {
        {"  Smith  \r", "Smith"},
        {"\"Smith, J.\"\r", "Smith, J."},
        {"\r", ""},
        {"MiXeD\r", "MiXeD"},
    };
    for (const Case& c : cases) {
        tm.type(c.keys);
        EXPECT_EQ(kb.input_text("Name"), c.answer) << c.keys;
    }
}

// The comma splits the first answer into two items where one is wanted, so the whole line is
// refused and the question asked again. Each attempt draws one frame, hence two.
TEST_F(KeyboardTest, AFurtherItemGetsRedoFromStart) {
    tm.type("Smith, J.\rSmith\r");
    EXPECT_EQ(kb.input_text("Name"), "Smith");
    EXPECT_EQ(row(1), "Name? Smith, J.");
    EXPECT_EQ(row(2), "Redo from start");
    EXPECT_EQ(row(3), "Name? Smith");
    EXPECT_EQ(tm.counts->frames, 2);
}

// An answer must be a number as a whole: "1x" is refused although it starts with a digit. An empty
// answer counts as 0 and is not asked again.
TEST_F(KeyboardTest, NumberAnswers) {
    struct Case {
        std::string keys;
        double value;
        int redos;
    } cases[] = {
        {"12.5\r", 12.5, 0}, {"  -3\r", -3, 0},  {"\r", 0, 0},
        {"abc\r7\r", 7, 1},  {"1,2\r3\r", 3, 1}, {"1x\r1E2\r", 100, 1},
    };
    for (const Case& c : cases) {
        // The redo messages are counted over the whole screen, so those of the previous case must
        // be cleared first.
        tm.m.text.cls();
        tm.type(c.keys);
        EXPECT_DOUBLE_EQ(kb.input_number("Length"), c.value) << c.keys;
        int redos = 0;
        for (int r = 1; r <= 25; ++r) redos += row(r) == "Redo from start";
        EXPECT_EQ(redos, c.redos) << c.keys;
    }
}

// Line input does not split the answer, so blanks, commas and quotes come back untouched, and no
// question mark is added to the prompt.
TEST_F(KeyboardTest, LineInputKeepsTheLineAsTyped) {
    tm.type("  a, \"b\"  \r");
    EXPECT_EQ(kb.line_input("File: "), "  a, \"b\"  ");
    EXPECT_EQ(row(1), "File:   a, \"b\"");
}

// The prompt, its question mark and the blank after it make exactly 80 columns, which leaves no
// cell on the first row for the answer.
TEST_F(KeyboardTest, APromptThatFillsTheRowPutsTheAnswerOnTheNext) {
    tm.type("ok\r");
    EXPECT_EQ(kb.edit_line(std::string(78, 'p'), true), "ok");
    EXPECT_EQ(row(1), std::string(78, 'p') + "?");
    EXPECT_EQ(row(2), "ok");
}

}  // namespace
