// The start-up questions: the name asked again while empty, and the design
// number stored one less, an answer of 0 or none counting as 1.
#include <gtest/gtest.h>

#include <string>

#include "linkage/user_questions.h"
#include "support/scripted_pc.h"

namespace {

TEST(UserQuestions, NameAgainWhileEmptyAndTheDesignNumberOneLess) {
    struct Case {
        const char* number_answer;
        float stored;
    };
    for (const Case& c : {Case{"5", 4}, Case{"0", 0}, Case{"", 0}, Case{"-2", -3}}) {
        SCOPED_TRACE(c.number_answer);
        ScriptedPc pc;
        platform::Trap trap;
        pc.type(std::string("\nAnn Lee\n") + c.number_answer + "\n");
        std::string name;
        float number = 99;
        mech::ask_user_name_and_design_number(name, number, trap);
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(name, "Ann Lee");
        EXPECT_FLOAT_EQ(number, c.stored);
    }
}

}  // namespace
