// Main item 1, the input menu, with keyboard entry and the design-file method
// (the examples are in examples.cpp). A design file is read into a scratch design
// and the reset is made only when it is taken over, so a refused file leaves the
// design as it was.
#include "lobriks/input.h"

#include <cmath>

#include "common/design_file_io.h"
#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "lobriks/design.h"
#include "lobriks/design_file.h"
#include "lobriks/dialogs.h"
#include "lobriks/listing.h"
#include "lobriks/motion.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// Returns the chosen number 1 to 6, or 0 when the user leaves the menu. The caller takes 0 as
// "change nothing", so a cancelled menu keeps the present design.
float choose_input_method() {
    static const char* const items[] = {
        " 1 -  TYPE your DATA from KEYBOARD", " 2 -  READ your DATA from DISKFILE",
        " 3 -  Example Cam  -  Single Dwell", " 4 -  Example Cam  -  Double Dwell",
        " 5 -  Example Cam  -  Four Dwell ",  " 6 -  Example Cam  -  ZEV Four Dwell "};
    for (;;) {
        pc::cls();
        pc::locate(2, 15);
        pc::println("      Select Input Method");
        pc::println("        (Note: any selection will overwrite existing data)");
        for (int k = 0; k < 6; ++k) {
            // The items stand on every second row: k = 0 goes to row 6 and k = 5 to row 16.
            pc::locate(6 + 2 * k, 15);
            pc::print(items[k]);
        }
        pc::println();
        pc::println();
        pc::println();
        pc::tab(20);
        const float method = mech::choose_numbered_value(6);
        // A negative answer leaves the menu. An answer of exactly 0 passes both tests, and the
        // loop draws the menu again.
        if (method < 0) return 0;
        if (method > 0) return method;
    }
}

// Method 2: true when a design file was read whole and taken over.
bool read_design_from_file() {
    CamModule& m = cam();
    if (!mech::open_design_file_to_read(main_trap(), "CAM", m.design_file_name, m.file_path))
        return false;
    cam_read_design_file(max_conditions, cam_angle_steps);
    // Closed before the compatibility test below, so that a refused file does not stay open
    // either.
    main_trap().run([] { pc::m().channels.close_all(); });
    mech::print_to_screen(m.output_destination);
    if (m.design_file_incompatible == 1) return false;
    m.segments.beta_deg(0) = 0;
    // Has to follow the read, which may have replaced omega; keyboard entry makes the same call
    // right after asking for the speed.
    update_speed_powers();
    return true;
}

// Takes the menu numbers 3 to 6; another value loads nothing. Comparing floats with == works here
// because small whole numbers are exact.
void run_example(float method) {
    if (method == 3) cam_load_example_single_dwell();
    if (method == 4) cam_load_example_double_dwell();
    if (method == 5) cam_load_example_four_dwell();
    if (method == 6) cam_load_example_second_four_dwell();
}

void working_message() {
    pc::cls();
    pc::locate(10, 20);
    pc::println("Working - Please wait");
}

// Repeats until omega passes the range check. The lower limit keeps out zero, by which the
// pressure angle and the radius of curvature would later divide.
void ask_shaft_speed() {
    CamDesign& d = cam().design;
    for (;;) {
        pc::cls();
        pc::tab(15);
        pc::println("Enter Design Data");
        pc::println();
        pc::println();
        pc::println("Note: Program expects a positive (ccw) Omega value and will force it to be +");
        pc::println();
        pc::println("If you want clockwise rotation simply turn your cam over when it is made!");
        pc::println();
        mech::accepts_number(d.omega);
        pc::println();
        pc::println();
        // The sign is dropped before the range check, so an entry of -50 is taken as 50 instead of
        // being refused.
        if (ask_value("Camshaft Omega (Radians/Second) ", d.omega)) d.omega = std::fabs(d.omega);
        float flag = 0;
        mech::check_range(d.omega, 0.0001f, 1000000, flag);
        if (flag == 0) return;
        mech::show_improper_response();
    }
}

// The count bounds every per-segment loop that follows, so it is held between 1 and max_segments
// before any segment is asked for.
void ask_segment_count() {
    CamDesign& d = cam().design;
    for (;;) {
        mech::accepts_number(d.segment_count);
        pc::println();
        pc::println();
        ask_value("Number of segments in Cam ", d.segment_count);
        float flag = 0;
        mech::check_range(d.segment_count, 1, max_segments, flag);
        if (flag == 0) return;
        mech::show_improper_response();
    }
}

void segment_heading(float seg) {
    pc::cls();
    pc::locate(8);
    pc::print("For Segment ");
    pc::print_number(seg);
    pc::println();
    pc::println();
}

// Waits for a key because the callers go on to a question that clears the screen, which would wipe
// the message before it could be read.
void message_and_key(int blanks, const char* text) {
    pc::println();
    pc::spaces(blanks);
    pc::println(text);
    mech::wait_for_key();
}

// One segment's angle, until it is a whole number 1..360.
void ask_segment_angle(float seg) {
    CamModule& m = cam();
    // A reference into the segment table: each entry lands there before it is checked, and a
    // refused value is shown as the current Beta on the next pass.
    float& beta = m.segments.beta_deg(seg);
    for (;;) {
        segment_heading(seg);
        mech::prompt_return_accepts();
        pc::print("Beta =  ");
        pc::print_number(beta);
        pc::println(" " + m.config.unit_labels(0));
        pc::println();
        pc::println();
        ask_value("Beta for this segment (Must be an INTEGER) ", beta);
        float flag = 0;
        // The range is tested before wholeness, so 400.5 gets the range message and 90.5 the
        // integer message.
        mech::check_range(beta, 1, 360, flag);
        if (flag != 0) {
            message_and_key(40, "Beta cannot be > 360 or < 1");
        } else if (std::floor(beta) != beta) {
            message_and_key(40, " Beta MUST be an INTEGER");
        } else {
            // The radian copy is written only for an accepted angle, so that it agrees with the
            // degrees: 90 gives about 1.5708.
            m.segments.beta_rad(seg) = static_cast<float>(beta / mech::degrees_per_radian);
            return;
        }
    }
}

// Asks for all the angles again until they fill the circle. 90, 90 and 180 pass; 90, 90 and 170
// add up to 350 and restart from segment 1, with the earlier entries still in the table.
void ask_segment_angles() {
    CamModule& m = cam();
    for (;;) {
        float sum = 0;
        for (float seg = 1; seg <= m.design.segment_count; ++seg) {
            ask_segment_angle(seg);
            sum += m.segments.beta_deg(seg);
        }
        // An exact comparison is enough, since ask_segment_angle lets through only whole numbers
        // and their float sum has no rounding at this size.
        if (sum == 360) return;
        message_and_key(15, "The Sum of your Betas is < > 360 degrees - please re-enter");
    }
}

// A type letter: R, F, D or P in either case, blanks trimmed.
bool accepted_type(const std::string& answer, std::string& letter) {
    letter = mech::upper_case(answer);
    return letter == "R" || letter == "F" || letter == "D" || letter == "P";
}

// Stores one letter for each segment. The lift and offset dialogs choose their segments by these
// letters, so this has to run before them.
void ask_segment_types() {
    CamModule& m = cam();
    for (float seg = 1; seg <= m.design.segment_count; ++seg) {
        std::string& type = m.segments.type_letter(seg);
        for (;;) {
            segment_heading(seg);
            mech::accepts_text(type);
            pc::println();
            pc::println();
            std::string answer = pc::input_text("R = rise, F = fall, D = dwell , P = Polynomial");
            std::string letter;
            // An empty answer keeps the stored type, but only if that is already one of the four
            // letters; with no usable type the question is repeated.
            if (answer.empty() && accepted_type(type, letter)) break;
            if (!answer.empty() && accepted_type(answer, letter)) {
                type = letter;
                break;
            }
            mech::show_improper_response();
        }
        // Starts the label afresh from the letter, because append_rise_fall_suffix adds to
        // whatever the label holds.
        m.segments.function_label(seg) = type;
    }
}

bool rise_or_fall(float seg) {
    const std::string& type = cam().segments.type_letter(seg);
    return type == "R" || type == "F";
}

// Asks only for rises and falls. The lift is kept as a magnitude, and the sign of a fall is not
// applied here.
void ask_segment_lifts() {
    CamModule& m = cam();
    for (float seg = 1; seg <= m.design.segment_count; ++seg) {
        segment_heading(seg);
        if (!rise_or_fall(seg)) continue;
        float& lift = m.segments.lift(seg);
        pc::println();
        pc::println("Note: Program expects a positive LIFT value and will force it to be +");
        pc::println();
        pc::println("It will be automatically negated for a FALL segment - used as is for a RISE");
        pc::println();
        mech::prompt_return_accepts();
        pc::print("Total Displacement (Lift) =  ");
        pc::print_number(lift);
        pc::println(" " + m.config.unit_labels(6));
        pc::println();
        ask_value("Lift for this segment ", lift);
        // Applied whether or not a new value was typed, so a kept lift is made positive as well.
        lift = std::fabs(lift);
    }
}

// Unlike the lift, an offset keeps the sign it was entered with.
void ask_segment_offsets() {
    CamModule& m = cam();
    for (float seg = 1; seg <= m.design.segment_count; ++seg) {
        pc::cls();
        pc::locate(8);
        if (!rise_or_fall(seg)) continue;
        float& offset = m.segments.offset(seg);
        pc::println("Offset provides for a non-zero start point for displacement");
        pc::println("Normally all rises begin at Zero displacement. Use a non-zero Offset");
        pc::println("only if you have multiple rises on the cam, which begin at higher levels.");
        pc::tab(10);
        pc::print("for segment ");
        pc::print_number(seg);
        pc::println(" Rise/fall = " + m.segments.type_letter(seg));
        mech::prompt_return_accepts();
        pc::print("Offset =  ");
        pc::print_number(offset);
        pc::println(" " + m.config.unit_labels(6));
        pc::println();
        pc::println();
        pc::println();
        ask_value("Offset for this segment ", offset);
    }
}

// Dwell and polynomial segments start from no lift and no offset: their levels
// come from main item 3.
void clear_other_segment_levels() {
    CamModule& m = cam();
    // Runs to max_segments and not just to the segment count, so that slots left from a longer
    // earlier design are cleared too: with 4 segments, slot 5 onwards becomes zero.
    for (float seg = 1; seg <= max_segments; ++seg) {
        if (seg <= m.design.segment_count && rise_or_fall(seg)) continue;
        m.segments.lift(seg) = 0;
        m.segments.offset(seg) = 0;
    }
}

}  // namespace

// Drops everything computed from the previous design but leaves omega and the segment table alone,
// so the keyboard dialogs can offer the old values.
void reset_for_new_input() {
    CamModule& m = cam();
    CamFlags& f = m.flags;
    f.setup_entered = 1;
    // With svaj_computed at 0, prepare_follower_geometry stops the pressure angle and curvature
    // items until the motion is computed again.
    f.svaj_computed = f.curvature_computed = f.pressure_computed = f.forces_computed = 0;
    m.design.lift_span = 0;
    clear_cam_results(cam_angle_steps, cam_result_kinds);
    // the smoothed torque belongs to the results it came from
    m.flywheel_torque.fill(0);
    m.smoothed_torque_present = false;
    f.flywheel_done = 0;
    m.design.torque_kind = 1;
    m.design.mass = 0.073804f;
    m.design.spring_k = 132;
    m.design.preload = 173;
}

// Method 2 skips the reset here, because a refused file must leave the present design whole. The
// listing is shown only after an input that went through.
void cam_input_menu() {
    CamModule& m = cam();
    const float method = choose_input_method();
    if (method == 0) return;
    working_message();
    if (method == 2) {
        if (!read_design_from_file()) return;
    } else {
        reset_for_new_input();
        if (method == 1) {
            cam_enter_new_design();
            m.flags.svaj_computed = 0;
        } else {
            run_example(method);
        }
    }
    show_listing_after_input();
}

void cam_enter_new_design() {
    cam_enter_design_data();
    // Counted after the dialogs have finished.
    cam().design_number += 1;
}

// The order matters: the count bounds the later loops, the start and end angles need the accepted
// Betas, and lifts, offsets and the final clearing need the type letters.
void cam_enter_design_data() {
    CamModule& m = cam();
    ask_shaft_speed();
    update_speed_powers();
    ask_segment_count();
    m.segments.beta_deg(0) = 0;
    ask_segment_angles();
    compute_segment_angles();
    ask_segment_types();
    ask_segment_lifts();
    ask_segment_offsets();
    clear_other_segment_levels();
}

// Lays the segments end to end from 0. Betas of 90, 90 and 180 give starts 0, 90, 180 and ends 90,
// 180, 360.
void compute_segment_angles() {
    CamSegments& g = cam().segments;
    g.start_angle(1) = 0;
    g.end_angle(1) = g.beta_deg(1);
    for (float seg = 2; seg <= cam().design.segment_count; ++seg) {
        g.start_angle(seg) = g.start_angle(seg - 1) + g.beta_deg(seg - 1);
        g.end_angle(seg) = g.start_angle(seg) + g.beta_deg(seg);
    }
}

// Both limits are inclusive, so a last_row of 360 covers 361 rows. The angle kind receives the row
// number, which the searches for extremes later report as the cam angle.
void clear_cam_results(float last_row, float last_kind) {
    for (float row = 0; row <= last_row; ++row) {
        result(kind_angle, row) = row;
        for (int kind = 1; kind <= platform::index_of(last_kind); ++kind) result(kind, row) = 0;
    }
}

// Turns a label "R" into "R rise". It appends without looking for an earlier suffix, so call it
// once for each fresh label.
void append_rise_fall_suffix() {
    CamSegments& g = cam().segments;
    for (float seg = 1; seg <= cam().design.segment_count; ++seg) {
        if (g.type_letter(seg) == "R") g.function_label(seg) += " rise";
        if (g.type_letter(seg) == "F") g.function_label(seg) += " fall";
    }
}

}  // namespace lobriks
