// The PC's number formats: the free format of printed numbers, the picture
// formats of the tables and the forgiving text-to-number conversion. Called by
// the channels, the console, the line editor and every table of the suite.
//
// All rounding is done on decimal digit strings, half away from zero, so that
// 0.125 under ".##" gives ".13" whatever the binary value's last bits say.
#include "platform/numfmt.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace platform {

namespace {

// A decimal value: 0.digits x 10^exponent. Digits carry no trailing zeros; no
// digits at all is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

bool is_zero(const Decimal& d) { return d.digits.empty(); }

void drop_trailing_zeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

// How many significant digits the exact decimal expansion of a finite value
// has, or a few more: m x 2^e needs the digits of m x 5^-e when e < 0 and those
// of the whole number otherwise (at most 767 for any double).
int exact_digit_count(double magnitude) {
    if (magnitude == 0.0) return 1;
    int exponent = 0;
    double mantissa = std::ldexp(std::frexp(magnitude, &exponent), 53);
    exponent -= 53;
    const auto whole = static_cast<uint64_t>(mantissa);
    const int twos = std::countr_zero(whole);
    mantissa = static_cast<double>(whole >> twos);
    exponent += twos;
    if (exponent >= 0) return static_cast<int>(std::floor(std::log10(magnitude))) + 2;
    return static_cast<int>(std::floor(std::log10(mantissa) - exponent * std::log10(5.0))) + 2;
}

// The exact decimal expansion of a finite value.
Decimal exact_decimal(double value) {
    char buffer[820];
    const int digits = std::min(exact_digit_count(std::fabs(value)), 780);
    std::snprintf(buffer, sizeof buffer, "%.*e", digits, std::fabs(value));
    Decimal d;
    d.negative = std::signbit(value);
    d.digits += buffer[0];
    const char* p = buffer + 2;  // after "d."
    while (*p >= '0' && *p <= '9') d.digits += *p++;
    // *p is 'e': the printed exponent is one less than ours.
    d.exponent = std::atoi(p + 1) + 1;
    if (d.digits.find_first_not_of('0') == std::string::npos) d.digits.clear();
    drop_trailing_zeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero; keep may be 0
// or negative (the value then rounds to zero or to one unit of the next place).
void round_at(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    drop_trailing_zeros(d);
}

// The first digits of a finite value, exact (cut, not rounded) at least up to the
// digit after the `significant`-th, from a short conversion; false when that
// conversion cannot tell (its own rounding may have carried into those digits).
bool leading_decimal(double value, int significant, Decimal& d) {
    constexpr int Digits = 25;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, Digits - 1);
    if (result.ec != std::errc() || result.ptr == buffer + sizeof buffer) return false;
    *result.ptr = '\0';
    // The conversion rounded at its last digit unless the value has no more digits;
    // a carry from there would have left only zeros after the digits we need.
    if (exact_digit_count(std::fabs(value)) > Digits) {
        bool only_zeros = true;
        for (int i = significant + 1; i < Digits; ++i)
            only_zeros = only_zeros && buffer[i + 1] == '0';
        if (only_zeros) return false;
    }
    d.negative = std::signbit(value);
    d.digits.assign(1, buffer[0]);
    d.digits.append(buffer + 2, Digits - 1);  // after "d."
    d.exponent = std::atoi(buffer + Digits + 2) + 1;  // after "e": one less than ours
    if (d.digits.find_first_not_of('0') == std::string::npos) d.digits.clear();
    drop_trailing_zeros(d);
    return true;
}

Decimal rounded_to_significant(double value, int significant) {
    Decimal d;
    if (!leading_decimal(value, significant, d)) d = exact_decimal(value);
    round_at(d, significant);
    return d;
}

std::string exponent_text(int exponent, char letter) {
    std::string text(1, letter);
    text += exponent < 0 ? '-' : '+';
    std::string number = std::to_string(std::abs(exponent));
    if (number.size() < 2) number.insert(0, "0");
    return text + number;
}

// Free format of a value already rounded to at most `significant` digits.
std::string free_format(const Decimal& d, int significant, char letter) {
    if (is_zero(d)) return " 0";
    std::string text = d.negative ? "-" : " ";
    const int length = static_cast<int>(d.digits.size());
    const int before = d.exponent;  // digits before the point
    const int after = length - d.exponent;  // digits after the point
    if (before <= significant && after <= significant) {
        if (before <= 0) {
            text += "." + std::string(-before, '0') + d.digits;
        } else if (after <= 0) {
            text += d.digits + std::string(-after, '0');
        } else {
            text += d.digits.substr(0, before) + "." + d.digits.substr(before);
        }
        return text;
    }
    text += d.digits[0];
    if (length > 1) text += "." + d.digits.substr(1);  // a lone digit keeps no point
    return text + exponent_text(d.exponent - 1, letter);
}

// A whole number that its significant digits hold whole, in the free format: its
// sign (a blank for none) and its digits, as free_format writes it, with no
// decimal conversion. Counts, steps and indices are printed so, many times a run.
std::string whole_number_text(double value) {
    if (value == 0) return " 0";
    char buffer[24];
    buffer[0] = value < 0 ? '-' : ' ';
    const auto end =
        std::to_chars(buffer + 1, buffer + sizeof buffer, static_cast<uint64_t>(std::fabs(value)))
            .ptr;
    return std::string(buffer, end);
}

std::string free_format_of(double value, double largest, int significant, char letter) {
    if (std::isnan(value)) return " NaN";
    if (std::isinf(value)) value = std::copysign(largest, value);
    constexpr double powers_of_ten[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                        1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
    if (significant <= 16 && std::fabs(value) < powers_of_ten[significant] &&
        value == std::trunc(value))
        return whole_number_text(value);
    return free_format(rounded_to_significant(value, significant), significant, letter);
}

// A value held in single precision is shown with the 7 digits it has; any
// other value with the 16 of double precision.
bool is_single(double value) {
    return std::fabs(value) <= FLT_MAX && static_cast<double>(static_cast<float>(value)) == value;
}

// The decimal value as the PC would print it: 7 or 16 significant digits.
Decimal decimal_as_printed(double value) {
    if (std::isinf(value)) value = std::copysign(FLT_MAX, value);
    return rounded_to_significant(value, is_single(value) ? 7 : 16);
}

// ---- pictures ----

struct Field {
    enum Kind { number, text } kind = number;
    size_t begin = 0;
    size_t end = 0;  // one past the field
    int int_digits = 0;  // "#" before the point
    bool point = false;
    int decimals = 0;  // "#" after the point
    bool exponent = false;  // "^^^^" follows
};

bool at(const std::string& s, size_t i, char c) { return i < s.size() && s[i] == c; }

bool read_field(const std::string& picture, size_t i, Field& field) {
    field = Field{};
    field.begin = i;
    if (at(picture, i, '\\')) {
        size_t j = i + 1;
        while (at(picture, j, ' ')) ++j;
        if (!at(picture, j, '\\')) return false;
        field.kind = Field::text;
        field.end = j + 1;
        return true;
    }
    if (!at(picture, i, '#') && !(at(picture, i, '.') && at(picture, i + 1, '#'))) return false;
    size_t j = i;
    while (at(picture, j, '#')) ++j, ++field.int_digits;
    if (at(picture, j, '.')) {
        field.point = true;
        ++j;
        while (at(picture, j, '#')) ++j, ++field.decimals;
    }
    if (picture.compare(j, 4, "^^^^") == 0) {
        field.exponent = true;
        j += 4;
    }
    field.end = j;
    return true;
}

// Finds the next field at or after `from`; false when the rest holds none.
bool next_field(const std::string& picture, size_t from, Field& field) {
    for (size_t i = from; i < picture.size(); ++i)
        if (read_field(picture, i, field)) return true;
    return false;
}

std::string fixed_field(const Decimal& value, int int_digits, bool point, int decimals) {
    Decimal r = value;
    round_at(r, r.exponent + decimals);
    const bool negative = r.negative && !is_zero(r);
    std::string whole;
    for (int i = 0; i < r.exponent; ++i)
        whole += i < static_cast<int>(r.digits.size()) ? r.digits[i] : '0';
    const int needed = (negative ? 1 : 0) + static_cast<int>(whole.size());
    if (needed > int_digits) return "%" + fixed_field(value, needed, point, decimals);
    if (whole.empty() && needed < int_digits) whole = "0";
    std::string text = negative ? "-" + whole : whole;
    text.insert(0, int_digits - static_cast<int>(text.size()), ' ');
    if (point) {
        text += '.';
        for (int i = 0; i < decimals; ++i) {
            const int index = r.exponent + i;
            text += index >= 0 && index < static_cast<int>(r.digits.size()) ? r.digits[index] : '0';
        }
    }
    return text;
}

std::string exponent_field(const Decimal& value, const Field& field) {
    bool widened = field.int_digits == 0 && value.negative;  // no position for the sign
    int whole_digits = field.int_digits > 0 ? field.int_digits - 1 : 0;
    if (whole_digits + field.decimals == 0) {
        whole_digits = 1;
        widened = true;
    }
    Decimal r = value;
    round_at(r, whole_digits + field.decimals);
    const bool negative = r.negative && !is_zero(r);
    const int exponent = is_zero(r) ? 0 : r.exponent - whole_digits;
    std::string digits = r.digits;
    digits.resize(whole_digits + field.decimals, '0');
    std::string text;
    if (field.int_digits > 0 || negative) text += negative ? '-' : ' ';
    text += digits.substr(0, whole_digits);
    if (field.point) text += "." + digits.substr(whole_digits);
    text += exponent_text(exponent, 'E');
    if (std::abs(exponent) > 99) widened = true;  // three exponent digits
    return widened ? "%" + text : text;
}

std::string number_field(double value, const Field& field) {
    if (std::isnan(value)) return "%NaN";
    const Decimal d = decimal_as_printed(value);
    if (field.exponent) return exponent_field(d, field);
    return fixed_field(d, field.int_digits, field.point, field.decimals);
}

std::string text_field(std::string text, const Field& field) {
    text.resize(field.end - field.begin, ' ');
    return text;
}

std::string format_item(const PictureItem& item, const Field& field) {
    if (field.kind == Field::text) {
        if (const auto* text = std::get_if<std::string>(&item)) return text_field(*text, field);
        const double value = std::get<double>(item);
        return text_field(is_single(value) ? format_free_number(static_cast<float>(value))
                                           : format_free_number_double(value),
                          field);
    }
    if (const auto* number = std::get_if<double>(&item)) return number_field(*number, field);
    return number_field(text_to_number(std::get<std::string>(item)), field);
}

// ---- reading numbers ----

bool is_skipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// What the scan of a text found: the number in a form std::from_chars reads,
// where it ends, and its decimal magnitude (for overflow).
struct Scan {
    bool found = false;  // at least one mantissa digit
    size_t end = 0;  // first character after the number (blanks after it included)
    std::string cleaned;
    bool negative = false;
    long magnitude = 0;  // power of ten of the first significant digit
    bool all_zero = true;
};

size_t skip_blanks(const std::string& s, size_t i) {
    while (i < s.size() && is_skipped(s[i])) ++i;
    return i;
}

Scan scan_number(const std::string& s) {
    Scan scan;
    size_t i = skip_blanks(s, 0);
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        scan.negative = s[i] == '-';
        i = skip_blanks(s, i + 1);
    }
    bool point = false;
    long whole_significant = 0;  // integer digits from the first non-zero one
    long leading_fraction_zeros = 0;
    std::string mantissa;
    for (; i < s.size(); i = skip_blanks(s, i + 1)) {
        if (s[i] == '.' && !point) {
            point = true;
            mantissa += '.';
        } else if (is_digit(s[i])) {
            scan.found = true;
            mantissa += s[i];
            if (s[i] != '0' || !scan.all_zero) {
                if (!point) ++whole_significant;
                scan.all_zero = false;
            } else if (point) {
                ++leading_fraction_zeros;
            }
        } else {
            break;
        }
    }
    if (!scan.found) return scan;
    scan.end = i;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        bool exponent_negative = false;
        i = skip_blanks(s, i + 1);
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            exponent_negative = s[i] == '-';
            i = skip_blanks(s, i + 1);
        }
        for (; i < s.size() && is_digit(s[i]); i = skip_blanks(s, i + 1))
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        if (exponent_negative) exponent = -exponent;
        scan.end = i;
    }
    scan.cleaned = (scan.negative ? "-" : "") + mantissa + "e" + std::to_string(exponent);
    scan.magnitude =
        (whole_significant > 0 ? whole_significant - 1 : -(leading_fraction_zeros + 1)) + exponent;
    return scan;
}

}  // namespace

std::string format_free_number(float value) { return free_format_of(value, FLT_MAX, 7, 'E'); }

std::string format_free_number_double(double value) {
    return free_format_of(value, DBL_MAX, 16, 'D');
}

std::string printed_number(float value) {
    std::string text = format_free_number(value);
    text += ' ';
    return text;
}

std::string format_picture_number(const std::string& picture,
                                  const std::vector<PictureItem>& items) {
    std::string out;
    Field field;
    if (!next_field(picture, 0, field)) return picture;  // nothing to fill: the literals once
    size_t pos = 0;
    for (const PictureItem& item : items) {
        if (!next_field(picture, pos, field)) {
            out += picture.substr(pos);  // the picture starts again for the next item
            pos = 0;
            next_field(picture, 0, field);
        }
        out += picture.substr(pos, field.begin - pos);
        out += format_item(item, field);
        pos = field.end;
    }
    // Literals after the last field used, up to the next field or the end.
    const size_t stop = next_field(picture, pos, field) ? field.begin : picture.size();
    return out + picture.substr(pos, stop - pos);
}

std::string format_picture_number(const std::string& picture, double value) {
    return format_picture_number(picture, std::vector<PictureItem>{value});
}

double text_to_number(const std::string& text) {
    const Scan scan = scan_number(text);
    if (!scan.found || scan.all_zero) return 0.0;
    double value = 0.0;
    const char* first = scan.cleaned.data();
    const auto result = std::from_chars(first, first + scan.cleaned.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (scan.magnitude <= 0) return 0.0;  // too small: zero
        value = FLT_MAX;
    }
    // Beyond the largest single-precision value: that value, with the sign.
    if (std::fabs(value) > FLT_MAX) value = FLT_MAX;
    return scan.negative ? -std::fabs(value) : value;
}

bool text_is_number(const std::string& text) {
    const Scan scan = scan_number(text);
    if (!scan.found) return skip_blanks(text, 0) == text.size();
    return skip_blanks(text, scan.end) == text.size();
}

}  // namespace platform
