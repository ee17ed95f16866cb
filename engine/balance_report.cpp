// The balance report of ASSEMBLE (and result 12): three screens of the harmonic
// sums of the phase angles, orders 1, 2, 4 and 6 for the forces and moments and 1
// to 3 for the inertia torque. Called by ASSEMBLE and the result selection.
#include "engine/balance_report.h"

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "platform/console.h"

namespace engine {

namespace {

// Lays out harmonic sums that are already stored in the engine module; nothing is computed here
// but rounding. show_balance_condition passes the same table to the force and moment screen twice,
// with different orders, and then to the torque screen. Each screen starts with
// show_balance_header, which clears the one before, so a key is awaited between them.
std::string number_text(float x) { return platform::printed_number(x); }
// The design keeps the count as a float; the loop over the cylinders needs an integer.
int cylinder_count() { return platform::index_of(em().design.cylinders); }

// The parameter is a reference to an array of exactly five lines, so a caveat with another number
// of lines does not compile.
void show_caveat(const char* const (&lines)[5]) {
    for (const char* line : lines) {
        pc::spaces(6);
        pc::println(line);
    }
}

// Rounding keeps the small remainders of sines and cosines that should cancel from reading as an
// unbalanced term.
void sum_line(const std::string& text, double value) {
    pc::spaces(10);
    pc::println(text + number_text(mech::round2(static_cast<float>(value))));
}


}  // namespace

void show_balance_condition() {
    const EngineModule& m = em();
    show_balance_header();
    show_harmonic_balance("Primary", "Secondary", m.harmonic_sums, 1, 2);
    mech::wait_for_key();
    show_balance_header();
    show_harmonic_balance("4th Harmonic", "6th Harmonic", m.harmonic_sums, 4, 6);
    mech::wait_for_key();
    show_balance_header();
    show_inertia_torque_balance(m.harmonic_sums);
    mech::print_table_title(m.config.screen_mode);
    mech::wait_for_key();
}

void show_balance_header() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    pc::cls();
    pc::spaces(4);
    pc::print("For Phase Angles: ");
    for (int c = 1; c <= cylinder_count(); ++c)
        pc::print_number(mech::round0(m.cylinder.phase_angle(c)));
    pc::println();
    pc::spaces(7);
    // The angle is printed from type 2 up, so an inline engine shows none. The type text brings
    // its own spaces on both sides.
    pc::println("The balance condition of this " + number_text(m.result_cylinders) + " cyl." +
                (d.engine_type >= 2 ? number_text(d.vee_angle) + "deg." : "") + d.type_text +
                "Engine is :");
}

// In sums the first index is the order, the second 0 for plain sums or 1 for sums weighted by Zi,
// and the third 1 for sine or 0 for cosine. Phase angles 0 and 180, for example, have a cosine sum
// of 0 at order 1 but 2 at order 2, so the primary force cancels while the secondary one adds up.
void show_harmonic_balance(const std::string& first_name, const std::string& second_name,
                           const HarmonicSums& sums, int first_order, int second_order) {
    // The number serves both as the index into the sums and as the multiple of crank speed in the
    // labels, so the two cannot disagree.
    const std::pair<std::string, int> orders[] = {{first_name, first_order},
                                                  {second_name, second_order}};
    for (const auto& [name, n] : orders) {
        const std::string order = number_text(float(n));
        pc::spaces(10);
        pc::println(" For " + name + " FORCE Balance (at " + order + "x crank speed):");
        sum_line("     Sum of Sin " + order + " Phi                              = ",
                 sums(n, 0, 1, 0));
        sum_line("     Sum of Cos " + order + " Phi                              = ",
                 sums(n, 0, 0, 0));
        pc::println();
        pc::spaces(10);
        pc::println(" For " + name + " MOMENT Balance (at " + order + "x crank speed):");
        sum_line("     Sum of Zi * Sin " + order + " Phi                         = ",
                 sums(n, 1, 1, 0));
        sum_line("     Sum of Zi * Cos " + order + " Phi                         = ",
                 sums(n, 1, 0, 0));
        pc::println();
    }
    static const char* const caveat[] = {
        " If any term is non-zero, then its force or moment may be unbalanced.",
        " In an inline engine, these terms are necessary and sufficient.",
        " In a vee/opposed engine, they are sufficient but not necessary because",
        " the bank angles and phase angles can combine to cancel the",
        " forces or moments despite the above terms being non-zero."};
    show_caveat(caveat);
}

// The inertia torque of one cylinder has sine terms at one, two and three times crank speed, hence
// these orders. It reads the unweighted sums, so orders 1 and 2 repeat the force figures of the
// first screen.
void show_inertia_torque_balance(const HarmonicSums& sums) {
    static const char* const titles[] = {" For Primary Inertia Torque (at 1x crank speed):",
                                         " For Secondary Inertia Torque (at 2x crank speed):",
                                         " For Tertiary Inertia Torque (at 3x crank speed):"};
    pc::println();
    for (int n = 1; n <= 3; ++n) {
        const std::string order = number_text(float(n));
        pc::spaces(10);
        // Orders count from 1 and the titles from 0.
        pc::println(titles[n - 1]);
        sum_line("     Sum of Sin " + order + " Phi                            = ",
                 sums(n, 0, 1, 0));
        sum_line("     Sum of Cos " + order + " Phi                            = ",
                 sums(n, 0, 0, 0));
        pc::println();
    }
    static const char* const caveat[] = {
        " If any terms are non-zero, then the inertia torque may be non-zero.",
        " In an inline engine, these terms are necessary and sufficient.",
        " In a vee engine, they are sufficient but not necessary because",
        " the bank angles and phase angles can combine to cancel the",
        " inertia torque despite these terms being non-zero."};
    show_caveat(caveat);
}
}  // namespace engine
