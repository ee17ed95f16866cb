// ASSEMBLE (main-menu item 7): its dialogs, the superposition of the gas force and
// gas torque over the firing positions and the harmonic sums of the phase angles
// by bank; the balance report is in balance_report.cpp. Called by the main menu.
#include "engine/assemble.h"

#include <cmath>
#include <vector>

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "engine/balance_report.h"
#include "engine/engine_forces.h"
#include "engine/error_trap.h"
#include "engine/result_choice.h"
#include "platform/console.h"

namespace engine {

namespace {

// Turns the results of one cylinder into those of a whole engine. The dialogs fill the cylinder
// table in the shared module state, then the gas force and the gas torque pass one after the other
// through a single work curve, where delayed copies are added up. The phase angles are next
// reduced to harmonic sums for each bank, from which the run goes on to the engine forces and the
// balance report. Flags in the same state enforce the order calculate, balance, assemble, and
// block a second assembly of curves already summed.
std::string number_text(float x) { return platform::printed_number(x); }
int cylinder_count() { return platform::index_of(em().design.cylinders); }
// The length of one cycle in crank degrees, at 180 for each stroke: 4 strokes give 720, 2 strokes
// give 360.
float cycle_degrees() { return mech::round0(em().design.stroke_cycle * 180); }

// A value dialog that asks again until the answer lies in low..high; an empty
// answer keeps the value (which is checked too); a refused answer is not kept.
void ask_angle_in_range(const std::string& prompt, float& value, float low, float high) {
    for (;;) {
        float typed = value;
        mech::ask_value(prompt, typed);
        // Both limits are accepted, so 0 and 360 are each valid phase angles.
        if (typed >= low && typed <= high) {
            value = typed;
            return;
        }
        pc::println();
        pc::println("The angle must be between " + number_text(low) + "and " + number_text(high) +
                    "degrees");
    }
}

void ask_phase_angles() {
    EngineModule& m = em();
    const int n = cylinder_count();
    // These two angles only word the hint on the screen: 6 cylinders show 60 and 120. The answer
    // itself is checked against 0..360 alone.
    const float h1 = static_cast<float>(platform::index_of(360.0 / n));
    const float h2 = static_cast<float>(platform::index_of(720.0 / n));
    for (int c = 1; c <= n; ++c) {
        pc::cls();
        pc::locate(10, 1);
        pc::println("For this engine design, the Phase Angle should be either " + number_text(h1) +
                    " or " + number_text(h2) + " degrees");
        pc::println();
        pc::println(" ENTER Crank Throw PHASE ANGLE (ie. angle it makes with throw on cylinder 1)");
        pc::println();
        pc::println();
        pc::println();
        pc::print("For  Cylinder # " + number_text(float(c)) + " Crank Throw PHASE ANGLE is : ");
        // The table element is passed by reference, so an accepted angle goes straight into the
        // shared state that the later dialogs and the harmonic sums read.
        ask_angle_in_range("Enter Phase Angle ", m.cylinder.phase_angle(c), 0, 360);
        pc::println();
    }
}

void ask_firing_order() {
    EngineModule& m = em();
    const int n = cylinder_count();
    for (int k = 1; k <= n; ++k) {
        pc::cls();
        pc::locate(8, 1);
        pc::println(" FIRING ORDER  data entry");
        pc::println();
        pc::println(" Enter Cylinder Numbers in Firing Order");
        pc::println();
        // The table is subscripted by firing position and holds cylinder numbers. The reference
        // lets the dialog write directly into it, so a refused number stays there until the loop
        // gets one within 1..n.
        float& entry = m.cylinder.firing_order(k);
        for (;;) {
            pc::println();
            pc::println();
            pc::print("For # " + number_text(float(k)) + " Firing Cylinder");
            mech::ask_value("Enter Cylinder Number ", entry);
            float flag = 0;
            mech::check_range(entry, 1, static_cast<float>(n), flag);
            if (flag == 0) break;
            pc::println();
            pc::println("You don't have that many cylinders");
            mech::press_any_key();
        }
        pc::println();
    }
}

void ask_power_angles() {
    EngineModule& m = em();
    const CylinderTable& t = m.cylinder;
    const int n = cylinder_count();
    const float total = cycle_degrees();
    for (int k = 1; k <= n; ++k) {
        // The questions follow the firing order, but the answers are stored by cylinder number.
        // With the order 1-3-4-2, the second question (k = 2) fills power_angle(3). The firing
        // order must therefore be complete before this dialog runs.
        const float c = t.firing_order(k);
        pc::cls();
        pc::println(" A " + number_text(m.design.stroke_cycle) + "-Stroke Engine takes " +
                    number_text(total) + " degrees to complete its cycle.");
        pc::println(" Half of its power strokes should be in the first half cycle.");
        pc::println();
        pc::println(" You have chosen the following firing arrangement :");
        pc::println();
        for (int j = 1; j <= n; ++j)
            pc::println(" cylinder " + number_text(t.firing_order(j)) + "  with crank throw at : " +
                        number_text(mech::round0(t.phase_angle(t.firing_order(j)))));
        pc::println();
        pc::println(" You must now define the crank angle (between 0 and " + number_text(total) +
                    " degrees) ");
        pc::println(" at which the first POWER STROKE of each cylinder begins");
        pc::println();
        pc::println();
        pc::print("For cylinder " + number_text(c) +
                  "  with crank throw at : " + number_text(t.phase_angle(c)) + "degrees");
        // The upper limit is one full cycle. It also bounds the delay used in superpose_cylinders,
        // whose subscripts rely on an angle between 0 and 720.
        ask_angle_in_range("Enter Power stroke angle (0-" + number_text(total) + ")  ",
                           m.cylinder.power_angle(c), 0, total);
    }
}

// The first cylinder, last cylinder and offset of each bank of the sums, in the
// order they are accumulated.
struct BankRange {
    // The bank is the last subscript of the harmonic sums, where 0 is reserved for the total of
    // the banks.
    int bank;
    // The offset is twice the number of positions taken off a cylinder number to find its place
    // along the crank, because accumulate_cylinder_harmonics halves it.
    float first, last, offset;
};

std::vector<BankRange> bank_ranges() {
    const EngineModule& m = em();
    const float n = m.design.cylinders;
    const int type = platform::index_of(m.design.engine_type);
    // With 12 cylinders, bank 1 holds 1 to 4, bank 3 holds 5 to 8 with offset 8, and bank 2 holds
    // 9 to 12 with offset 16. Cylinder 9 then stands at 9 - 16/2 - 1 = 0, level with cylinder 1.
    if (type == 4) {
        // Every bank of a W engine shares the crank throws: positions 0..N/3 - 1.
        return {{3, n / 3 + 1, 2 * n / 3, 2 * n / 3},
                {1, 1, n / 3, 0},
                {2, 2 * n / 3 + 1, n, 4 * n / 3}};
    }
    if (type == 2 || type == 3) {
        // The partner is the first cylinder of the second bank, number 5 of 8. If its phase angle
        // equals that of cylinder 1, the banks share throws and the second bank counts from
        // position 0 again; otherwise its positions run on, and cylinder 5 stands at 4. The ranges
        // thus depend on the phase angles entered and must be built after them.
        const int partner = platform::index_of(1 + n / 2);
        const bool shared_throws = m.cylinder.phase_angle(partner) == m.cylinder.phase_angle(1);
        return {{1, 1, n / 2, 0}, {2, n / 2 + 1, n, shared_throws ? n : 0}};
    }
    return {{1, 1, n, 0}};
}

}  // namespace

// Finds the first range that contains the cylinder. The limits are quotients held as floats, so a
// margin of 0.001 absorbs rounding. In a two-bank engine of 8, cylinder 5 belongs to bank 2.
int harmonic_bank_of(int cylinder) {
    for (const BankRange& b : bank_ranges())
        if (cylinder >= b.first - 1e-3f && cylinder <= b.last + 1e-3f) return b.bank;
    // A number outside the ranges, such as 0, falls back to bank 1, so callers still get a valid
    // subscript.
    return 1;
}

void assemble_engine() {
    EngineModule& m = em();
    EngineDesign& d = m.design;
    const char* refusal = nullptr;
    // The tests follow the order of work, so the message names the earliest step that is missing.
    // A refusal returns before anything has been changed.
    if (m.flags.calculated == 0) refusal = " No data to Assemble - Use item 3 on Main Menu FIRST";
    else if (m.flags.balanced == 0)
        refusal = "You should balance the cranks first - Use item 6 on main menu";
    else if (m.flags.assembled == 1)
        refusal =
            "You have already assembled this engine - must recalculate and rebalance before "
            "    re-assembling - Use items 3 and 6 on Main Menu";
    if (refusal) {
        pc::println(refusal);
        mech::press_any_key();
        return;
    }
    // In hidden mode the dialogs are skipped and the angles, firing order and spacing already in
    // the state are used.
    if (!hidden_mode()) {
        show_phase_angle_rules(d.stroke_cycle);
        ask_phase_angles();
        ask_firing_order();
        ask_power_angles();
        show_firing_arrangement();
        ask_cylinder_spacing(d.cylinder_spacing);
    }
    pc::cls();
    pc::locate(8, 20);
    pc::print("Assembling Engine - Please wait");
    // Force and torque share one work curve, so the summed force must be copied back before the
    // torque is loaded over it.
    copy_gas_force_to_work();
    superpose_cylinders();
    copy_work_to_gas_force();
    copy_gas_torque_to_work();
    superpose_cylinders();
    copy_work_to_gas_torque();
    // Records that the curves now stand for this many cylinders.
    m.result_cylinders = d.cylinders;
    // The sums are rebuilt from the angles just entered before the forces are computed, so that no
    // sums of an earlier arrangement remain.
    sum_cylinder_harmonics();
    compute_engine_forces();
    show_balance_condition();
    // Set last, after the curves and forces are complete. From here on another call is refused,
    // because it would superpose curves that already hold the whole engine.
    m.flags.assembled = 1;
    // The gas torque has just been replaced, so a flywheel result from before the assembly no
    // longer counts as done.
    m.flags.flywheel_done = 0;
}

void superpose_cylinders() {
    EngineModule& m = em();
    WorkCurves& w = m.engine_work_curves;
    // Lays the reference curve twice end to end, so a delayed reading can run across the end of
    // the cycle without wrapping its subscript. The copy also preserves the original while y turns
    // into the running sum. The element where the copies meet is written twice and keeps the last
    // point of y.
    for (int i = 0; i <= engine_angle_steps; ++i) {
        w.doubled(i) = w.y(i);
        w.doubled(i + engine_angle_steps) = w.y(i);
    }
    // Starts at 2 because y already holds the cylinder that fires first, taken without delay. An
    // engine of one cylinder leaves the curve unchanged.
    for (int k = 2; k <= cylinder_count(); ++k) {
        const float angle = m.cylinder.power_angle(m.cylinder.firing_order(k));
        // Converts degrees to the nearest curve step of 3 degrees: 180 gives 60, and 100 gives
        // 33.3, rounded to 33. Point i then reads the copy s steps earlier, so with s = 60, point
        // 61 takes the value of point 1. s must stay within 0..engine_angle_steps to keep the
        // subscript inside the doubled curve.
        const int s = static_cast<int>(std::floor(angle * 240.0f / 720 + 0.5f));
        pc::locate(10, 15);
        pc::print("Gas Force and Gas Torque for Cylinder " + number_text(float(k)));
        for (int i = 0; i <= engine_angle_steps; ++i)
            main_trap().run([&] {
                // The sum is checked before it is stored, so a failure raised by the check leaves
                // y(i) as it was. Each point runs through the trap separately.
                const float sum = w.y(i) + w.doubled(engine_angle_steps - s + i);
                platform::check_results(sum);
                w.y(i) = sum;
            });
    }
}

void clear_harmonic_sums(HarmonicSums& sums, int last_order, int last_kind, int last_function,
                         int last_bank) {
    // The limits are inclusive and start at 0, so the totals in bank 0 are cleared too. The
    // accumulation only adds, which makes this step necessary before each new set of sums.
    for (int n = 0; n <= last_order; ++n)
        for (int k = 0; k <= last_kind; ++k)
            for (int f = 0; f <= last_function; ++f)
                for (int b = 0; b <= last_bank; ++b) sums(n, k, f, b) = 0;
}

void accumulate_cylinder_harmonics(const platform::Table1<float>& phase_angle, float cylinder,
                                   int bank, float offset, float spacing, HarmonicSums& sums) {
    // The angles are stored in degrees, while the cosine and sine need radians.
    const double phi = phase_angle(cylinder) / mech::degrees_per_radian;
    // The distance of the cylinder along the crank from position 0. With a spacing of 4, cylinder
    // 5 gives (5 - 8/2 - 1) * 4 = 0 under offset 8, but 16 under offset 0.
    const double z = (cylinder - offset / 2 - 1) * static_cast<double>(spacing);
    // Second subscript 0 is the plain sum and 1 the sum weighted by distance; third subscript 0 is
    // cosine and 1 sine. Two cylinders at 0 and 180 degrees cancel in order 1 (1 - 1 = 0) but add
    // in order 2 (1 + 1 = 2).
    for (int n = 1; n <= 6; ++n) {
        const float c = static_cast<float>(std::cos(n * phi));
        const float s = static_cast<float>(std::sin(n * phi));
        sums(n, 0, 0, bank) += c;
        sums(n, 0, 1, bank) += s;
        sums(n, 1, 0, bank) += c * z;
        sums(n, 1, 1, bank) += s * z;
    }
}

void sum_cylinder_harmonics() {
    EngineModule& m = em();
    HarmonicSums& sums = m.harmonic_sums;
    // Clearing up to bank 3 matters for engines with fewer banks too: their unused banks stay 0.
    clear_harmonic_sums(sums, 6, 1, 1, 3);
    for (const BankRange& b : bank_ranges())
        for (float c = b.first; c <= b.last; c += 1)
            accumulate_cylinder_harmonics(m.cylinder.phase_angle, c, b.bank, b.offset,
                                          m.design.cylinder_spacing, sums);
    // Bank 0 receives the total for the engine. Adding three banks is right for each layout, since
    // those without cylinders contribute 0.
    for (int n = 1; n <= 6; ++n)
        for (int k = 0; k <= 1; ++k)
            for (int f = 0; f <= 1; ++f)
                sums(n, k, f, 0) = sums(n, k, f, 1) + sums(n, k, f, 2) + sums(n, k, f, 3);
}

void show_phase_angle_rules(float stroke_cycle) {
    static const char* const warning[] = {
        "  ***************** WARNING *************************",
        "Before proceeding you must work out, on paper,",
        "the crank's PHASE ANGLES, the engine's FIRING ORDER and",
        "",
        "the POWER STROKE angles (the angles at which the cylinders fire).",
        "",
        "This program uses the PHASE ANGLES and POWER STROKE angles and VEE",
        "ANGLE to calculate the results. FIRING ORDER is used as a pointer.",
        "",
        "If you change only FIRING ORDER, it will make the results incorrect.",
        "",
        "It is YOUR responsibility to ensure that all these factors AGREE!",
        "This program requires that these rules be followed when designing",
        "and numbering your crankshaft phase and firing angles, and Vee angle:",
        ""};
    pc::cls();
    pc::locate(2, 1);
    for (const char* line : warning) pc::println(line);
    mech::press_any_key();
    pc::cls();
    // The cycle length is worked into rule 7, so a 4-stroke engine reads 720. The rules are only
    // displayed here; no angle is tested against them.
    const std::string total = number_text(mech::round0(stroke_cycle * 180));
    const std::string rules[] = {
        "1 - The engine's front cylinder in the right bank is always number 1",
        "2 - Number one cylinder is the reference cylinder for all others",
        "3 - Number one cylinder always has a CRANK PHASE ANGLE of zero degrees",
        "",
        "4 - Number one cylinder always fires first in FIRING ORDER.",
        "",
        "5 - Thus the POWER STROKE ANGLE for number one is also zero degrees",
        "",
        "6 - CRANK PHASE ANGLES are always between 0 and 360 degrees",
        "",
        "7 - POWER STROKE ANGLES are between 0 and " + total + " deg. and in ascending order",
        "8 - PHASE ANGLES shift to the RIGHT versus Cylinder 1 on the Power Chart",
        "9 - The VEE ANGLE shifts the second bank to the RIGHT on the Power Chart",
        "",
        "10 - Cylinders are numbered first down right bank and then down left bank",
        "",
        "YOU MUST DRAW YOUR POWER CHART DIAGRAM TO DECIDE THESE VALUES BEFORE PROCEEDING!"};
    for (const std::string& line : rules) pc::println(line);
    mech::press_any_key();
}

void show_firing_arrangement() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    const CylinderTable& t = m.cylinder;
    pc::cls();
    pc::locate(2, 1);
    // The vee angle is mentioned only from engine type 2 upwards; the remaining types form a
    // single bank.
    pc::println("For this " + d.type_text + " Engine with " + number_text(d.cylinders) +
                " Cylinders" + (d.engine_type >= 2 ? " and Vee Angle of " + d.vee_text : ""));
    pc::println();
    pc::println();
    pc::println("you have chosen the following firing arrangement :");
    for (int k = 1; k <= cylinder_count(); ++k) {
        // Lists by firing position, then looks up bank, phase and power angle by cylinder number.
        // Rounding affects only the text, and the tables are not changed, so the screen can be
        // shown again at other times.
        const float c = t.firing_order(k);
        pc::println();
        pc::println("cyl. " + number_text(c) + " in Bank " +
                    number_text(float(harmonic_bank_of(platform::index_of(c)))) +
                    "  with crank at : " + number_text(mech::round0(t.phase_angle(c))) +
                    " and Power Stroke at " + number_text(mech::round0(t.power_angle(c))) +
                    " deg.");
    }
    mech::print_table_title(m.config.screen_mode);
    mech::wait_for_key();
}

void ask_cylinder_spacing(float& cylinder_spacing) {
    pc::cls();
    pc::locate(6, 1);
    pc::println("  For correct values of shaking moments the program needs the distance");
    pc::println("  between centerlines of adjacent cylinders (pistons) in one bank");
    pc::println();
    pc::println("       The default of 1 will give relative values of moments only");
    pc::println();
    mech::accepts_number(cylinder_spacing);
    pc::println();
    pc::tab(10);
    const std::string answer = pc::input_text("  Enter center distance between cylinders ");
    // The spacing is a plain scale factor on the distance-weighted sums: doubling it doubles them
    // and leaves the unweighted sums alone. It must be set before the harmonics are summed.
    mech::take_number_answer(answer, cylinder_spacing);
}

}  // namespace engine
