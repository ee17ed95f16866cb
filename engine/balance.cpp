// BALANCE (main-menu item 6): the counterweight on the crank of the single
// cylinder (its mass, radius and angle asked again while they are impossible or
// too large to compute with) and its force added to the shaking and main-bearing
// forces of every step. Called by the main menu.
#include "engine/balance.h"

#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "engine/calculate.h"
#include "engine/design.h"
#include "engine/design_limits.h"
#include "engine/error_trap.h"
#include "engine/keyboard_dialog.h"
#include "platform/console.h"

namespace engine {

namespace {

// Adds the rotating force of a counterweight to the stored results of the single cylinder, one
// crank angle at a time. engine_balance_crank needs a finished calculation of a cylinder not yet
// assembled, asks for the three values with the lumped masses shown, then runs this step over both
// crank turns. The step adds in place to the shaking and main-bearing tables, so it must start
// from forces without a counterweight and run once for each angle.
void counterweight_step(int i, const RunGeometry& g) {
    EngineModule& m = em();
    const EngineDesign& d = m.design;
    const float phi = static_cast<float>(3 * i) + d.counterweight_angle;
    pc::locate(12, 10);
    pc::print("Crank Angle = " + platform::printed_number(static_cast<float>(3 * i)));
    pc::locate(12, 35);
    pc::println("Counterweight Angle = " + platform::printed_number(phi));
    const double radians = phi / mech::degrees_per_radian;
    // The cast makes the whole product double, so it is narrowed to float only once it is split
    // into its two axes.
    const double force =
        static_cast<double>(d.counterweight_mass) * d.counterweight_radius * m.omega_squared;
    const float fx = static_cast<float>(force * std::cos(radians));
    const float fy = static_cast<float>(force * std::sin(radians));
    ShakingTable& f = m.engine_shaking_force;
    // Slot 2 holds the sum of slots 0 and 1, so the force goes into both 0 and 2. Slot 1 varies at
    // twice crank speed and gets nothing from a mass turning with the crank.
    f(i, 1, 1, 0) += fx;
    f(i, 1, 1, 2) += fx;
    f(i, 1, 2, 0) += fy;
    f(i, 1, 2, 2) += fy;
    // Only joint 4, the main bearing, carries the counterweight; the crankpin and piston joints
    // keep their forces.
    m.engine_pin_forces.x(i, 4) += fx;
    m.engine_pin_forces.y(i, 4) += fy;
    // Must follow the two additions above, since it reads joint 4 back from the table.
    store_friction_torque(i, g, step_angles(3.0 * i));
}

void ask_counterweight_value(const std::string& prompt, float& value, const ValueRule& rule) {
    show_lumped_masses();
    ask_value(prompt, value, rule);
}

std::string rounded(float x) { return platform::printed_number(x); }

}  // namespace

void engine_balance_crank() {
    EngineModule& m = em();
    EngineDesign& d = m.design;
    if (m.flags.calculated == 0) {
        pc::println("Use item 3 on Main Menu FIRST");
        mech::press_any_key();
        return;
    }
    if (m.flags.assembled == 1) {
        pc::println(
            "You have already assembled the engine - too late to balance individual "
            "cranks - recalculate for one cyl - item 3 on main menu");
        mech::press_any_key();
        return;
    }
    // Recalculating drops the counterweight of an earlier visit and clears the flag; without it
    // the new force would be added on top of the old one.
    if (m.flags.balanced == 1) compute_cylinder_forces();
    ask_counterweight_value("Enter MASS of COUNTERWEIGHT you wish to place on CRANK ",
                            d.counterweight_mass, not_negative_value);
    ask_counterweight_value("Enter RADIUS at which counterweight will be placed ",
                            d.counterweight_radius, not_negative_value);
    ask_counterweight_value("Enter ANGLE vs. crankpin at which counterweight will be placed ",
                            d.counterweight_angle, any_value);
    pc::cls();
    RunGeometry g;
    main_trap().assign(g, run_geometry);
    // A step changes its rows before it has finished, so the three objects it writes are handed to
    // run_keeping.
    for (int i = 0; i <= engine_angle_steps; ++i)
        main_trap().run_keeping([&] { counterweight_step(i, g); }, m.curves, m.engine_shaking_force,
                                m.engine_pin_forces);
    m.flags.balanced = 1;
}

// Shows the masses as the design holds them; rounding touches the text alone. For engine types
// above 1 the crankpin figures include all the rods on the pin, as engine_calculate scaled them.
void show_lumped_masses() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    const LumpedMasses& lm = d.masses;
    const std::string at_r = " at " + rounded(mech::round3(d.crank_radius));
    pc::cls();
    pc::locate(3, 1);
    pc::println("This routine allows you to balance each crank");
    pc::println();
    auto line = [](const std::string& text) {
        pc::println(text);
        pc::println();
    };
    line(" CRANKSHAFT MASS 'concentrated' at Crankpin is  " +
         rounded(mech::round4(lm.crank_mass_at_crankpin)) + at_r + " R.");
    line(" You have " + rounded(d.rods_per_crankpin) + " Connecting rods on each Crankpin");
    line(" CON-ROD MASS 'concentrated' at Crankpin is     " +
         rounded(mech::round4(lm.rod_mass_at_crankpin)) + at_r + " R.");
    line(" COMBINED MASS 'concentrated' @ Crankpin is     " +
         rounded(mech::round4(lm.crankpin_mass)) + at_r + "R.");
    pc::println();
    line(" CON-ROD MASS 'concentrated' at Wristpin is     " +
         rounded(mech::round4(lm.rod_mass_at_wristpin)));
    line(" Present PISTON MASS is                         " + rounded(mech::round4(d.piston_mass)));
    line(" COMBINED MASS concentrated at each Wristpin is " + rounded(lm.wristpin_mass));
}

}  // namespace engine
