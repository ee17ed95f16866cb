// The number formats: free format (single and double), the table pictures and
// the text-to-number conversion. Expected texts are worked out by hand from the
// format rules: 7 (16) significant digits, half away from zero, fixed notation
// up to 7 (16) digits on either side of the point.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/numfmt.h"

using platform::format_free_number;
using platform::format_free_number_double;
using platform::format_picture_number;
using platform::PictureItem;
using platform::printed_number;
using platform::text_is_number;
using platform::text_to_number;

namespace {

struct SingleCase {
    float value;
    const char* expected;
};

TEST(FreeFormat, Single) {
    const SingleCase cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1.0f, " 1"},
        {-1.0f, "-1"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {2.5f, " 2.5"},
        {100.0f, " 100"},
        {0.1f, " .1"},  // binary 0.100000001...
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {1.3f, " 1.3"},  // binary 1.29999995...: the carry runs through the 9s
        {123.456f, " 123.456"},
        {-1234.5f, "-1234.5"},
        {12345.677f, " 12345.68"},  // binary 12345.6767...: rounds up at the 7th digit
        {0.001234f, " .001234"},
        {1234567.0f, " 1234567"},  // 7 digits before the point: still fixed
        {1234567.8f, " 1234568"},  // binary 1234567.75
        {9999999.0f, " 9999999"},
        {9999999.5f, " 1E+07"},
        {1.0e7f, " 1E+07"},  // 8 digits before the point
        {-1.0e7f, "-1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {10000005.0f, " 1.000001E+07"},  // an exact tie at the 8th digit goes away from zero
        {16777216.0f, " 1.677722E+07"},
        {1.0e8f, " 1E+08"},
        {1.0e-7f, " .0000001"},  // 7 digits after the point: still fixed
        {1.0000001e-7f, " .0000001"},
        {1.5e-7f, " 1.5E-07"},  // 8 digits after the point
        {-1.234e-5f, "-1.234E-05"},
        {1.234e-5f, " 1.234E-05"},
        {0.0001234567f, " 1.234567E-04"},
        {1.0e20f, " 1E+20"},
        {FLT_MAX, " 3.402823E+38"},
        {-FLT_MAX, "-3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        {std::numeric_limits<float>::infinity(), " 3.402823E+38"},
        {-std::numeric_limits<float>::infinity(), "-3.402823E+38"},
        {std::numeric_limits<float>::quiet_NaN(), " NaN"},
    };
    for (const SingleCase& c : cases)
        EXPECT_EQ(format_free_number(c.value), c.expected) << "value " << c.value;
}

struct DoubleCase {
    double value;
    const char* expected;
};

TEST(FreeFormat, Double) {
    const DoubleCase cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-2.5, "-2.5"},
        {0.1, " .1"},
        {0.1 + 0.2, " .3"},  // 0.30000000000000004
        {1.0 / 3.0, " .3333333333333333"},
        {2.0 / 3.0, " .6666666666666666"},  // 17th digit is 3
        {57.29577951, " 57.29577951"},
        {1234567890123456.0, " 1234567890123456"},  // 16 digits before the point
        {1.0e16, " 1D+16"},
        {123456789012345678.0, " 1.234567890123457D+17"},
        {1.0e-16, " .0000000000000001"},  // 16 after the point
        {1.5e-16, " 1.5D-16"},
        {-1.0e-5, "-.00001"},
        {1.0e300, " 1D+300"},
        {-1.0e-300, "-1D-300"},
        {std::numeric_limits<double>::infinity(), " 1.797693134862316D+308"},
        {std::numeric_limits<double>::quiet_NaN(), " NaN"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(format_free_number_double(c.value), c.expected) << "value " << c.value;
}

TEST(FreeFormat, PrintingAddsOneBlank) {
    EXPECT_EQ(printed_number(0.0f), " 0 ");
    EXPECT_EQ(printed_number(-0.5f), "-.5 ");
    EXPECT_EQ(printed_number(1.0e7f), " 1E+07 ");
}

// Whole numbers, the most printed (counters, angles in whole degrees): up to seven
// digits they print as the sign's place and their digits; from ten million on in
// the exponent form. Every whole number of -300000..300000, the seven-digit ends
// and a spread of larger ones, each against its digits written out here.
TEST(FreeFormat, WholeNumbersAsTheirDigits) {
    auto expected = [](long n) { return (n < 0 ? "-" : " ") + std::to_string(std::labs(n)); };
    std::vector<long> values;
    for (long n = -300000; n <= 300000; ++n) values.push_back(n);
    for (long n = 9999000; n <= 9999999; ++n) values.push_back(n), values.push_back(-n);
    for (long n = 1; n < 9999999; n = n * 3 + 7) values.push_back(n), values.push_back(-n);
    for (long n : values) {
        const float v = static_cast<float>(n);
        ASSERT_EQ(format_free_number(v), expected(n)) << n;
        ASSERT_EQ(printed_number(v), expected(n) + " ") << n;
    }
    const SingleCase others[] = {
        {-0.0f, " 0"},
        {1.0e7f, " 1E+07"},
        {-1.0e7f, "-1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {16777216.0f, " 1.677722E+07"},
        {2.5f, " 2.5"},
        {-299999.5f, "-299999.5"},
        {9999999.5f, " 1E+07"},
        {0.5f, " .5"},
        {1.0e30f, " 1E+30"},
    };
    for (const SingleCase& c : others)
        EXPECT_EQ(format_free_number(c.value), c.expected) << c.value;
}

struct PictureCase {
    const char* picture;
    double value;
    const char* expected;
};

// Every fixed picture of the tables, each with a positive, negative and zero
// value, a tie and a value too wide for the field.
TEST(Picture, FixedPicturesInUse) {
    const PictureCase cases[] = {
        {"######.#", 0.0, "     0.0"},
        {"######.#", 12.34, "    12.3"},
        {"######.#", -12.34, "   -12.3"},
        {"######.#", 0.25, "     0.3"},  // exact binary tie: away from zero
        {"######.#", -0.25, "    -0.3"},
        {"######.#", 0.05, "     0.1"},
        {"######.#", -0.04, "     0.0"},  // rounds to zero: no sign
        {"######.#", -99999.9, "-99999.9"},  // the sign takes the first position
        {"######.#", 999999.9, "999999.9"},
        {"######.#", 999999.95, "%1000000.0"},  // rounding makes it too wide
        {"######.#", 1234567.0, "%1234567.0"},
        {"######.#", -123456.0, "%-123456.0"},
        {"##############", 0.0, "             0"},
        {"##############", 0.4, "             0"},
        {"##############", 12345.5, "         12346"},
        {"##############", -0.5, "            -1"},
        {"##############", 99999999999999.0, "99999999999999"},
        {"##############", -99999999999999.0, "%-99999999999999"},
        {"##############", 1.0e15, "%1000000000000000"},
        {"#############.###", 3.14159, "            3.142"},
        {"#############.###", -0.0005, "           -0.001"},
        {"#############.###", 0.0, "            0.000"},
        {"#############.###", -1234.5678, "        -1234.568"},
        {"#############.#", 271.04, "          271.0"},
        {"#############.#", -0.96, "           -1.0"},
        {"############.##", 2.675, "           2.68"},  // 2.67499999... held as 2.675
        {"############.##", -1.005, "          -1.01"},
        {"############.##", 0.0, "           0.00"},
        {"############.#", 12.35, "          12.4"},
        {"############.#", -7.0, "          -7.0"},
        {"###########.##", 100.0 / 3.0, "         33.33"},
        {"###########.##", -0.001, "          0.00"},
        {"###########.##", 123456789012.0, "%123456789012.00"},
        {"##########.###", 0.0625, "         0.063"},
        {"##########.###", -9999999.9995, " -10000000.000"},
        {"##########.###", 0.0, "         0.000"},
    };
    for (const PictureCase& c : cases)
        EXPECT_EQ(format_picture_number(c.picture, c.value), c.expected)
            << "picture \"" << c.picture << "\" value " << c.value;
}

// Values of the result tables are single precision: they show the 7 digits the
// free format would show, whatever the binary value below them is.
TEST(Picture, SingleValuesAreRoundedAsPrinted) {
    const PictureCase cases[] = {
        {"############.##", static_cast<float>(2.675), "           2.68"},  // binary 2.67499995
        {"######.#", static_cast<float>(0.05), "     0.1"},
        {"######.#", static_cast<float>(999999.95), "999999.9"},  // binary 999999.9375
        {"##############", static_cast<float>(123456789.0), "     123456800"},
        {"#############.###", static_cast<float>(1.0 / 3.0), "            0.333"},
    };
    for (const PictureCase& c : cases)
        EXPECT_EQ(format_picture_number(c.picture, c.value), c.expected)
            << "picture \"" << c.picture << "\" value " << c.value;
}

struct ItemsCase {
    const char* picture;
    std::vector<PictureItem> items;
    const char* expected;
};

TEST(Picture, ExponentFormsWithTextField) {
    const std::string blank5 = "     ";
    const ItemsCase cases[] = {
        {"\\   \\##.##^^^^", {blank5, 1234.5}, "      1.23E+03"},
        {"\\   \\##.##^^^^", {blank5, -1234.5}, "     -1.23E+03"},
        {"\\   \\##.##^^^^", {blank5, 0.0}, "      0.00E+00"},
        {"\\   \\##.##^^^^", {blank5, 0.000123456}, "      1.23E-04"},
        {"\\   \\##.##^^^^",
         {blank5, 9.9996},
         "      1.00E+01"},  // rounding carries into the exponent
        {"\\   \\##.##^^^^", {blank5, 9.995}, "      9.99E+00"},  // binary 9.99499999...
        {"\\   \\##.##^^^^", {blank5, static_cast<double>(9.995f)}, "      1.00E+01"},
        {"\\   \\##.##^^^^", {blank5, -0.005}, "     -5.00E-03"},
        {"\\   \\##.##^^^^", {blank5, 1.0e-30}, "      1.00E-30"},
        {"\\   \\##.##^^^^", {blank5, static_cast<double>(FLT_MAX)}, "      3.40E+38"},
        {"\\   \\##.##^^^^", {blank5, 1.0e100}, "     % 1.00E+100"},  // three exponent digits
        {"\\   \\##.####^^^^", {std::string("ABCDEFG"), 1.0}, "ABCDE 1.0000E+00"},
        {"\\   \\##.####^^^^", {std::string("AB"), -0.5}, "AB   -5.0000E-01"},
        {"\\   \\##.####^^^^", {std::string(""), 123456.78}, "      1.2346E+05"},
        {"\\   \\##.####^^^^",
         {std::string("Theta"), static_cast<double>(static_cast<float>(0.1))},
         "Theta 1.0000E-01"},
    };
    for (const ItemsCase& c : cases)
        EXPECT_EQ(format_picture_number(c.picture, c.items), c.expected)
            << "picture \"" << c.picture << "\"";
}

TEST(Picture, RepeatsPerItemAndCopiesLiterals) {
    const ItemsCase cases[] = {
        {"######.#", {1.0, -2.0}, "     1.0    -2.0"},
        {"[##]", {1.0, 2.0, 3.0}, "[ 1][ 2][ 3]"},
        {"x = ##.# m", {3.25}, "x =  3.3 m"},
        {"##-", {-5.0}, "-5-"},  // a "-" in the picture is a literal
        {"##.##", {123.456}, "%123.46"},
        {"#.##", {-0.5}, "-.50"},  // no room for the 0 beside the sign
        {".##", {0.5}, ".50"},
        {".##", {-0.5}, "%-.50"},
        {"a## b## c", {1.0}, "a 1 b"},  // stops at the next unused field
        {"##", {}, ""},
        {"no fields", {1.0}, "no fields"},
        {"", {1.0}, ""},
        {"\\ \\|", {std::string("long text")}, "lon|"},
        {"\\ \\ ##", {2.0, 7.0}, " 2   7"},  // a number in a text field: its free format
        {"###", {std::string(" 4 2")}, " 42"},  // a text in a number field: its number
        {"######.#", {std::numeric_limits<double>::quiet_NaN()}, "%NaN"},
        {"^^^^ \\ x", {1.0}, "^^^^ \\ x"},  // stray carets and backslash are literals
    };
    for (const ItemsCase& c : cases)
        EXPECT_EQ(format_picture_number(c.picture, c.items), c.expected)
            << "picture \"" << c.picture << "\"";
}

TEST(Picture, InfinityIsTheLargestSingleValue) {
    const std::string wide =
        format_picture_number("######.#", std::numeric_limits<double>::infinity());
    EXPECT_EQ(wide, "%340282300000000000000000000000000000000.0");
    EXPECT_EQ(format_picture_number("\\   \\##.##^^^^", {std::string("     "), -HUGE_VAL}),
              "     -3.40E+38");
}

struct ReadCase {
    const char* text;
    double expected;
};

TEST(TextToNumber, Cases) {
    const ReadCase cases[] = {
        {"", 0.0},
        {"   ", 0.0},
        {"12", 12.0},
        {"-3.5", -3.5},
        {"+7", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"007", 7.0},
        {"0.1", 0.1},
        {"123456789012", 123456789012.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1E3", 1000.0},
        {"1d3", 1000.0},
        {"2.5D-2", 0.025},
        {"1e5e3", 1.0e5},
        {"1 e 2", 100.0},
        {"-", 0.0},
        {".", 0.0},
        {"-.", 0.0},
        {"--5", 0.0},
        {"+-5", 0.0},
        {"1.2.3", 1.2},
        {"  - 1 2", -12.0},
        {"1\t2\r\n3", 123.0},
        {"12abc", 12.0},
        {"1,5", 1.0},
        {"abc", 0.0},
        {"&H10", 0.0},
        {"0.000", 0.0},
        {"-0", 0.0},
        {"1e-400", 0.0},
        {"1e-40", 1.0e-40},
        {"1e400", FLT_MAX},
        {"-1e400", -FLT_MAX},
        {"1d300", FLT_MAX},
        {"3.5e38", FLT_MAX},
        {"1e99999999999999999999", FLT_MAX},
        {"-1e-99999999999999999999", 0.0},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(text_to_number(c.text), c.expected) << "text \"" << c.text << "\"";
}

TEST(TextToNumber, LongInputs) {
    EXPECT_EQ(text_to_number("1" + std::string(400, '0')), FLT_MAX);
    EXPECT_EQ(text_to_number("." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(text_to_number(std::string(100000, ' ') + "42"), 42.0);
    EXPECT_EQ(text_to_number("0." + std::string(10000, '3')), 1.0 / 3.0);
}

TEST(TextToNumber, ReadsBackTheFreeFormat) {
    const float values[] = {0.5f, -0.25f, 1.0e7f, 12345678.0f, 1.234e-5f, -FLT_MAX, 1.0e-7f};
    for (float v : values) {
        const std::string text = format_free_number(v);
        EXPECT_EQ(static_cast<float>(text_to_number(text)), std::stof(std::string(text))) << text;
    }
    EXPECT_EQ(text_to_number(format_free_number_double(1.0 / 3.0)), 0.3333333333333333);
}

struct WholeCase {
    const char* text;
    bool is_number;
};

TEST(TextIsNumber, Cases) {
    const WholeCase cases[] = {
        {"", true},     {"  ", true},   {"12", true},    {" -1.5e3 ", true},
        {"1 2", true},  {"1e", true},   {"1E400", true}, {".5", true},
        {"1ex", false}, {"-", false},   {".", false},    {"1.2.3", false},
        {"abc", false}, {"1,2", false}, {"&H1", false},  {"12 x", false},
    };
    for (const WholeCase& c : cases)
        EXPECT_EQ(text_is_number(c.text), c.is_number) << "text \"" << c.text << "\"";
}

}  // namespace
