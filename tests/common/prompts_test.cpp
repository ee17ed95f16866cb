// The common prompts: their screen layout, the answers they hand back, text
// placement counted from 0 and the colour restore by screen mode.
#include <gtest/gtest.h>

#include "common/prompts.h"
#include "support/scripted_pc.h"

using namespace mech;

TEST(Prompts, PressAnyKeyLayoutAndKeyConsumed) {
    ScriptedPc pc;
    // Two keys are typed and one must remain, so the prompt takes a single key and does not empty
    // the buffer.
    pc.type("ab");
    press_any_key();
    EXPECT_EQ(pc.row(1), "");
    EXPECT_EQ(pc.row(2), std::string(20, ' ') + "Press Any Key to Continue");
    EXPECT_EQ(pc.machine().text.row(), 3);
    EXPECT_EQ(pc.presenter().keys.size(), 1u);
}

TEST(Prompts, ImproperResponseAndReturnAccepts) {
    ScriptedPc pc;
    // The refusal waits for a key before it returns, so one has to be ready.
    pc.type("k");
    show_improper_response();
    EXPECT_EQ(pc.row(1), std::string(40, ' ') + "Improper Response");
    prompt_return_accepts();
    EXPECT_EQ(pc.row(4), std::string(10, ' ') + " <Return> Accepts Value of");
    // Ten blanks and the 26 characters of the text end at column 36; two more blanks, which the
    // row check does not see, bring the cursor to 39. A number printed there adds its own leading
    // blank, hence the three blanks before values in the other tests.
    EXPECT_EQ(pc.machine().text.column(), 39);  // the line stays open for the value
}

TEST(Prompts, InputChoiceGivesTextAndItsNumber) {
    struct Case {
        const char* typed;
        const char* answer;
        // The number is read as far as it goes: "7abc" gives 7, text without a leading number
        // gives 0, and a blank between digits is skipped, so "1 2" is 12. The text answer loses
        // its leading blanks but keeps inner ones.
        float value;
    } cases[] = {{"3\n", "3", 3},
                 {"\n", "", 0},
                 {"  x\n", "x", 0},
                 {"1 2\n", "1 2", 12},
                 {"7abc\n", "7abc", 7}};
    for (const Case& c : cases) {
        ScriptedPc pc;
        pc.type(c.typed);
        // Start values that no case expects, so an empty answer is seen to overwrite both.
        float value = -1;
        std::string answer = "old";
        input_choice(value, answer);
        EXPECT_EQ(answer, c.answer) << c.typed;
        EXPECT_EQ(value, c.value) << c.typed;
        // Cut to 58 characters, 50 blanks and the prompt, because the typed answer follows on the
        // same row.
        EXPECT_EQ(pc.row(2).substr(0, 58), std::string(50, ' ') + "Choice ?");
    }
}

TEST(Prompts, ChoiceOrExitShowsTheExitLine) {
    ScriptedPc pc;
    pc.type("\n");
    float value = -1;
    std::string answer;
    input_choice_or_exit(value, answer);
    // The exit line takes the row where the plain choice prompt would stand and moves that prompt
    // down to row 3.
    EXPECT_EQ(pc.row(2), std::string(30, ' ') + " <Ret> - EXIT");
    EXPECT_EQ(pc.row(3), std::string(50, ' ') + "Choice ?");
    EXPECT_EQ(value, 0);
}

TEST(Prompts, NumberedMenuAnswers) {
    struct Case {
        const char* typed;
        // An empty answer gives -1 and a refused one 0, so a caller can tell leaving from a bad
        // entry. Both limits are tested: 8 is accepted and 9 refused; 1.4 is rounded to 1.
        int item;
        bool improper;
    } cases[] = {{"3\n", 3, false}, {"8\n", 8, false}, {"1.4\n", 1, false}, {"\n", -1, false},
                 {"9\n", 0, true},  {"0\n", 0, true},  {"x\n", 0, true},    {"-2\n", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedPc pc;
        pc.type(c.typed);
        // Only a refusal waits for a key. Typing one in the other cases would leave it over and
        // fail the check below.
        if (c.improper) pc.type("k");
        EXPECT_EQ(choose_numbered_item(8), c.item);
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(pc.transcript().find("Improper Response") != std::string::npos, c.improper);
    }
}

TEST(Prompts, NoDataMessage) {
    ScriptedPc pc;
    pc.type("k");
    // Something must stand on row 1 beforehand, or the empty row checked below would not show that
    // the message clears the screen.
    pc.machine().text.print("old text");
    show_no_data_message();
    EXPECT_EQ(pc.row(1), "");
    EXPECT_EQ(pc.row(12), std::string(19, ' ') + "No Data To Display, Print or Plot");
    EXPECT_EQ(pc.row(14), std::string(19, ' ') + "Use Items 1 and 3 on Main Menu First");
    EXPECT_EQ(pc.row(15), "");  // both texts end their lines; the key prompt's empty line follows
    EXPECT_EQ(pc.row(16), std::string(20, ' ') + "Press Any Key to Continue");
    EXPECT_FALSE(pc.keys_left());
}

TEST(Prompts, PrintAtCountsFromZero) {
    ScriptedPc pc;
    print_at(0, 0, "A");
    // The column comes first, then the row, and fractions are cut off: 4.9 and 2.7 become 4 and 2,
    // which is the fifth column of row 3. Rounding would put the B on row 4.
    print_at(4.9f, 2.7f, "B");
    EXPECT_EQ(pc.row(1), "A");
    EXPECT_EQ(pc.row(3), "    B");
}

TEST(Prompts, RestoreTextColoursByMode) {
    struct Case {
        const char* mode;
        float fg, bg;
        int want_fg, want_bg;
    } cases[] = {{"C", 1, 7, 7, 0}, {"E", 1, 7, 1, 7}, {"V", 4.6f, 2.5f, 5, 2}, {"X", 1, 7, 3, 1}};
    // Mode C ignores the colours passed and sets 7 on 0. Mode V rounds, with a half going to the
    // even number: 4.6 becomes 5 but 2.5 becomes 2. The unknown mode keeps the 3 on 1 set before
    // the call.
    for (const Case& c : cases) {
        ScriptedPc pc;
        pc.machine().text.color(3, 1);
        restore_text_colours(c.mode, c.fg, c.bg);
        EXPECT_EQ(pc.machine().text.fg(), c.want_fg) << c.mode;
        EXPECT_EQ(pc.machine().text.bg(), c.want_bg) << c.mode;
    }
}

TEST(Prompts, TakeNumberAnswerKeepsTheValueOnAnEmptyAnswer) {
    struct Case {
        const char* answer;
        double divisor;
        // The result says whether an answer was given, not whether it was a number: "abc" is taken
        // as 0, while an empty answer leaves the 5. A given number is divided first, so 90 with
        // divisor 45 is stored as 2.
        bool taken;
        float value;
    } cases[] = {{"", 1, false, 5},
                 {"2.5", 1, true, 2.5f},
                 {"abc", 1, true, 0},
                 {"90", 45, true, 2},
                 {"", 45, false, 5}};
    for (const Case& c : cases) {
        float value = 5;
        EXPECT_EQ(take_number_answer(c.answer, value, c.divisor), c.taken) << c.answer;
        EXPECT_EQ(value, c.value) << c.answer;
    }
}

TEST(Prompts, ValuePromptLayoutFollowsItsForm) {
    struct Case {
        // Fields left out keep their defaults, so the first case shows the bare form. The indent
        // moves only the prompt line; the line with the offered value keeps its ten blanks in all
        // three cases.
        ValuePrompt form;
        std::string accepts_line, prompt_line;
    } cases[] = {
        {{}, " <Return> Accepts Value of   2.5", "Length ?"},
        {{.indent = 20, .unit = "Inches"},
         " <Return> Accepts Value of   2.5   Inches",
         std::string(20, ' ') + "Length ?"},
        {{.indent = 3, .unit = "Newtons", .caption = "Force = "},
         " <Return> Accepts Value of  Force =  2.5   Newtons",
         "   Length ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accepts_line);
        ScriptedPc pc;
        pc.type("7\n");
        float value = 2.5f;
        EXPECT_TRUE(ask_value("Length ", value, c.form));
        EXPECT_EQ(value, 7);
        EXPECT_EQ(pc.row(1), "");
        EXPECT_EQ(pc.row(2), "");
        EXPECT_EQ(pc.row(3), std::string(10, ' ') + c.accepts_line);
        EXPECT_EQ(pc.row(4), "");
        EXPECT_EQ(pc.row(5).substr(0, c.prompt_line.size()), c.prompt_line);
    }
    ScriptedPc pc;
    pc.type("\n");
    float value = 2.5f;
    // Without a form the defaults apply. The false tells the caller that the offered value was
    // kept.
    EXPECT_FALSE(ask_value("Length ", value));
    EXPECT_EQ(value, 2.5f);
}

TEST(Prompts, NumberedMenuOptions) {
    // It is given the rounded item, so 2.8 is refused as a 3 just like a typed 3.
    const auto not_three = [](int item) { return item != 3; };
    struct Case {
        const char* typed;
        // With zero_leaves, an answer that counts as 0, "x" included, gives -1 like an empty one,
        // while 9 is still refused. An empty answer leaves even when fractions and items are being
        // checked.
        NumberedMenu menu;
        int item;
        int key_waits;  // after "Improper Response"; 0 when the menu says nothing
    } cases[] = {
        {"2.6\n", {}, 3, 0},
        {"2.6\n", {.refuse_fraction = true}, 0, 1},
        {"2\n", {.refuse_fraction = true}, 2, 0},
        {"0\n", {.zero_leaves = true}, -1, 0},
        {"x\n", {.zero_leaves = true}, -1, 0},
        {"9\n", {.zero_leaves = true}, 0, 1},
        {"9\n", {.refusal = MenuRefusal::message_and_key_wait}, 0, 2},
        {"9\n", {.refusal = MenuRefusal::silent}, 0, 0},
        {"3\n", {.valid = not_three}, 0, 1},
        {"2.8\n", {.valid = not_three}, 0, 1},
        {"4\n", {.valid = not_three}, 4, 0},
        {"\n", {.refuse_fraction = true, .valid = not_three}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedPc pc;
        pc.type(c.typed);
        // For a count of 0 this types an empty text, so a menu that waited without being expected
        // to would find no key.
        pc.type(std::string(static_cast<size_t>(c.key_waits), 'k'));
        EXPECT_EQ(choose_numbered_item(8, c.menu), c.item);
        EXPECT_FALSE(pc.keys_left());
        const bool message = c.key_waits > 0;
        EXPECT_EQ(pc.transcript().find("Improper Response") != std::string::npos, message);
    }
}

TEST(Prompts, NumberedValueKeepsTheFraction) {
    ScriptedPc pc;
    pc.type("2.5\n");
    // Unlike choose_numbered_item, which would round, this hands back 2.5 itself; an empty answer
    // is -1 in both.
    EXPECT_EQ(choose_numbered_value(8), 2.5f);
    pc.type("\n");
    EXPECT_EQ(choose_numbered_value(8), -1);
}

// A menu's choice asked until it lies in its range: the menu is shown again
// after each refusal, an empty answer keeps the value offered, and the refusal
// waits for one key or two.
TEST(Prompts, AChoiceIsAskedUntilItLiesInItsRange) {
    struct Case {
        const char* what;
        // In "9\nk4\n" the 9 lies outside 2 to 5, k ends the wait, the menu is shown a second time
        // and 4 is taken.
        const char* typed;  // the answers, with the keys their refusals wait for
        MenuRefusal refusal;
        float chosen;
        int menus_shown;
    } cases[] = {
        {"in range at once", "3\n", MenuRefusal::message, 3, 1},
        {"an empty answer keeps the value offered", "\n", MenuRefusal::message, 2, 1},
        {"refused, then taken", "9\nk4\n", MenuRefusal::message, 4, 2},
        {"below the range, then kept", "0\nk\n", MenuRefusal::message, 2, 2},
        {"refused with a second key wait", "7\nkk5\n", MenuRefusal::message_and_key_wait, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPc pc;
        pc.type(c.typed);
        float choice = 0;
        int shown = 0;
        ask_choice(
            choice, 2, 5,
            [&] {
                // Setting the choice again each time discards the refused number. After "0\nk\n"
                // the empty answer therefore keeps 2, not 0.
                choice = 2;  // what a menu offers each time it is shown
                ++shown;
            },
            c.refusal);
        EXPECT_EQ(choice, c.chosen);
        EXPECT_EQ(shown, c.menus_shown);
        EXPECT_FALSE(pc.keys_left());
        // A second showing happens only after a refusal, so the message must appear exactly when
        // the menu was shown more than once.
        EXPECT_EQ(pc.transcript().find("Improper Response") != std::string::npos,
                  c.menus_shown > 1);
    }
}
