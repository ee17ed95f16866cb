// Units systems and unit labels (see units.h): the words of the four systems, the
// shared units menu and the linkage labels.
#include "common/units.h"

#include <string>

#include "common/numeric.h"
#include "common/prompts.h"
#include "platform/console.h"

namespace mech {

namespace {

// Turns a choice among four units systems into label strings. The menu yields a number from 1 to
// 4, that number picks one row of constant words, and the words are joined into fifteen labels of
// which the caller receives the first n. The menu rows and the word rows are separate tables tied
// only by their order, so a system that is moved or added must change in both. No choice is
// remembered here; it lives in the caller's variables.
void show_units_table() {
    struct Row {
        const char* number;
        const char* length;
        const char* force;
        const char* mass;
    };
    static const Row rows[4] = {
        {"       1 -", "Inches", "Pounds", "Pound-Sec^2/Inch (or blobs)"},
        {"       2 -", "Feet", "Pounds", "Pound-Sec^2/Foot (or slugs)"},
        {"       3 -", "Meters", "Newtons", "Kilograms - (the MKS or SI system)"},
        {"       4 -", "Centimeters", "Dynes", "Grams     - (the CGS system)"},
    };
    // The heading and the four systems go through the same lambda, so their columns step through
    // the same zones.
    auto row = [](const char* a, const char* b, const char* c, const char* d) {
        pc::print(a);
        pc::zone();
        pc::print(b);
        pc::zone();
        pc::print(c);
        pc::zone();
        pc::println(d);
    };
    row("     System", "  Length", "Force", "      Mass");
    pc::println("   ------------------------------------------------------------------------");
    for (int i = 0; i < 4; ++i) {
        if (i > 0) pc::println();
        row(rows[i].number, rows[i].length, rows[i].force, rows[i].mass);
    }
}

}  // namespace

const UnitsSystemWords& units_system_words(int system) {
    // The rows are static because callers receive a reference that must outlive the call. Force is
    // kept in the singular, since the label builder adds the plural "s" itself.
    static const UnitsSystemWords words[4] = {
        {"Inches", "In", "Pound", "Lb", "Lb - Sec^2 / Inch = 'Blobs'", "Inch - Lb - Sec^2",
         "Lb-Sec^2/In = Blobs", "Inch-Lb-Sec^2"},
        {"Feet", "Ft", "Pound", "Lb", "Lb - Sec^2 / Foot = Slugs", "Foot - Lb - Sec^2",
         "Lb-Sec^2/Ft = Slugs", "Ft-Lb-Sec^2"},
        {"Meters", "M", "Newton", "N", "Kilograms", "Kilogram - Meter^2", "Kg", "Kg-M^2"},
        {"Cm", "Cm", "Dyne", "Dyne", "Grams", "Gram - Cm^2", "Grams", "Gram-Cm^2"},
    };
    // The check must precede the subscript: 1..4 map to elements 0..3, while 0 would read element
    // -1.
    if (system < 1 || system > 4) platform::raise_failure(9);
    return words[system - 1];
}

void copy_unit_labels(const platform::Table1<std::string>& table, UnitLabels& labels, int n) {
    // n may not exceed the upper bound of either table; with n = 0 nothing is copied.
    for (int i = 1; i <= n; ++i) labels(i) = table(i);
}

void choose_units_system(float& system) {
    for (;;) {
        pc::cls();
        pc::println();
        pc::println("    This program deals only in 'pure' numbers, without regard for units.");
        pc::println();
        pc::println(" It is your responsibility to ensure that all input data is consistent with");
        pc::println(
            " your choice of units. Your choice only affects the labels on plots and tables.");
        pc::println();
        pc::println("    Time is in seconds and angles in degrees in all systems used here.");
        pc::println();
        pc::println();
        show_units_table();
        accepts_number(system);
        float value = 0;
        std::string answer;
        input_choice(value, answer);
        // Tested before the range check, because an empty answer means "keep the system" and must
        // not be judged as a number. The caller's variable is written only once an answer has
        // passed; a refused one redraws the whole menu.
        if (answer.empty()) return;
        float flag = 0;
        check_range(value, 1, 4, flag);
        if (flag == 0) {
            system = value;
            return;
        }
    }
}

void fill_linkage_unit_labels(int system, UnitLabels& labels, int n) {
    const UnitsSystemWords& w = units_system_words(system);
    // Held as std::string so that + joins text. System 1 gives "Inches/Sec" for label 4,
    // "Pound-Inches" for label 9 and "Pounds" for label 10.
    std::string length = w.length, force = w.force;
    // The subscripts are the label numbers, so the order is fixed even where two texts are equal,
    // as in 7 and 8 or 9 and 11. n can be at most 15.
    platform::Table1<std::string> scratch(0, 15);
    scratch(1) = "Degrees";
    scratch(2) = "Radians/Sec";
    scratch(3) = "Radians/Sec^2";
    scratch(4) = length + "/Sec";
    scratch(5) = length + "/Sec^2";
    scratch(6) = length;
    scratch(7) = "Dimensionless";
    scratch(8) = "Dimensionless";
    scratch(9) = force + "-" + length;
    scratch(10) = force + "s";
    scratch(11) = force + "-" + length;
    scratch(12) = w.mass;
    scratch(13) = w.inertia;
    scratch(14) = "Radians/Sec^3";
    scratch(15) = length + "/Sec^3";
    copy_unit_labels(scratch, labels, n);
}

void set_linkage_unit_labels(UnitLabels& labels, int n) {
    // An empty answer in the menu leaves this 1 in place, so the labels then become those of the
    // inch system.
    float system = 1;
    choose_units_system(system);
    fill_linkage_unit_labels(platform::index_of(system), labels, n);
}


}  // namespace mech
