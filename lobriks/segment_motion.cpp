// Main item 3 (compute_segment_motion): one segment at a time, its motion function
// chosen from its type or the menu, every degree stored, then its end values and
// the lift span. With it the shared routines of the cam items: segment and range
// choices, the segment tables on the output channel, the dwell and the message
// that the motion must be computed first.
#include "lobriks/segment_motion.h"

#include <vector>

#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/prompts.h"
#include "lobriks/design.h"
#include "lobriks/dialogs.h"
#include "lobriks/motion.h"
#include "lobriks/polynomial.h"
#include "lobriks/result_rows.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// A numbered menu: the title at column 10, each choice after an empty line at
// column 15, the bare "? " at column 20, until the answer lies in 1..count.
float numbered_menu(const char* title, const char* const* choices, int count) {
    for (;;) {
        pc::println();
        pc::tab(10);
        pc::println(title);
        for (int k = 0; k < count; ++k) {
            pc::println();
            pc::tab(15);
            pc::println(choices[k]);
        }
        pc::println();
        pc::tab(20);
        float answer = static_cast<float>(pc::input_number(""));
        // Declared inside the loop, so each new answer is checked with a cleared flag; 0 after the
        // check means the answer is accepted.
        float flag = 0;
        mech::check_range(answer, 1, static_cast<float>(count), flag);
        if (flag == 0) return answer;
        mech::show_improper_response();
    }
}

float select_full_or_half_wave() {
    static const char* const choices[] = {"     1 - Fullwave        ", "     2 - Halfwave  "};
    return numbered_menu("  Select Fullwave or Halfwave function", choices, 2);
}

float select_half_part() {
    static const char* const choices[] = {"     1 - First Half (beginning to halfway point)",
                                          "     2 - Second Half (halfway point to end)"};
    return numbered_menu("   Select First or Second Part of Halfwave Function", choices, 2);
}

// The three variants come in as functions, so both wave families share one dialogue. The half is
// asked for only after halfwave: answers 2 and then 2 run second, while a first answer of 1 runs
// full at once.
void run_wave_family(void (*full)(), void (*first)(), void (*second)()) {
    if (select_full_or_half_wave() == 1) {
        full();
    } else if (select_half_part() == 1) {
        first();
    } else {
        second();
    }
}

// The numbers must agree with the menu in select_motion_function and with the 6 and 7 that
// compute_segment_motion sets itself. Whatever is not 1 to 6 is treated as a dwell.
void run_motion_function(float function_number) {
    if (function_number == 1) {
        run_wave_family(simple_harmonic_full, harmonic_first_half, harmonic_second_half);
    } else if (function_number == 2) {
        run_wave_family(cycloidal_full, cycloidal_first_half, cycloidal_second_half);
    } else if (function_number == 3) {
        modified_sine();
    } else if (function_number == 4) {
        modified_trapezoid();
    } else if (function_number == 5) {
        double_harmonic();
    } else if (function_number == 6) {
        edit_polynomial_conditions();
    } else {
        enter_dwell_level();
    }
}

// The two heading lines of the segment tables, at columns 10, 21, 35, 50 and 65.
void segment_table_heading(const char* const* first, const char* const* second) {
    // Each heading array must hold five texts, one for each column here.
    static const int columns[] = {10, 21, 35, 50, 65};
    for (const char* const* line : {first, second}) {
        out_line([&](platform::Channel& c) {
            for (int k = 0; k < 5; ++k) {
                c.tab(columns[k]);
                c.text(line[k]);
            }
        });
    }
    out_line([](platform::Channel&) {});
}

// The columns lie slightly to the right of the heading's, except the last, to bring the values
// under their captions; a change to the heading columns needs a change here.
void segment_row(float seg) {
    const CamSegments& g = cam().segments;
    out_line([&](platform::Channel& c) {
        c.tab(12);
        c.number(seg);
        c.tab(22);
        c.text(g.function_label(seg));
        c.tab(37);
        c.number(g.start_angle(seg));
        c.tab(52);
        c.number(g.end_angle(seg));
        c.tab(65);
        c.number(g.beta_deg(seg));
    });
}

const char* const second_heading[] = {" Number", "  used  ", "  Angle", "  Angle", "Angle"};

}  // namespace

// Works on one segment per call and leaves the other segments' rows to earlier or later calls. The
// segment choice comes first because it also sets the lift, and the end values and lift span come
// last because they read the stored results.
void compute_segment_motion() {
    CamModule& m = cam();
    if (m.flags.setup_entered == 0) {
        pc::cls();
        pc::locate(12);
        pc::println("Must enter setup data first - Use Item 1 on Menu");
        pc::beep();
        mech::press_any_key();
        return;
    }
    pc::cls();
    pc::locate(5);
    show_segment_table();
    select_segment();
    mech::compact_memory();
    pc::cls();
    pc::locate(2);
    show_current_segment_row();
    const float seg = m.design.current_segment;
    const std::string type = mech::upper_case(m.segments.type_letter(seg));
    float function_number = 0;
    // Types "P" and "D" fix the function, polynomial or dwell, without the menu; every other type,
    // an empty one included, is asked.
    if (type == "P") {
        function_number = 6;
    } else if (type == "D") {
        function_number = 7;
    } else {
        select_motion_function(function_number);
    }
    m.function_number = function_number;
    // An empty type counts as a blank and gets no suffix. Type "R" adds " rise" to the function's
    // name and "F" adds " fall", while "P" and "D" leave the name bare.
    const char first = type.empty() ? ' ' : type[0];
    const char* suffix = first == 'R' ? " rise" : first == 'F' ? " fall" : "";
    // Stored before the motion function runs, so that a segment table shown by that function, as
    // the dwell dialogue does, already carries the new label.
    m.segments.function_label(seg) = m.motion_function_names(function_number) + suffix;
    run_motion_function(function_number);
    // Set after a single segment, so it tells that some motion has been computed, not that every
    // segment has.
    m.flags.svaj_computed = 1;
    capture_segment_end_values();
    find_max_lift();
    mech::compact_memory();
}

void select_segment() {
    CamModule& m = cam();
    for (;;) {
        pc::println();
        pc::println();
        pc::println(" Select Segment Desired");
        mech::accepts_number(m.design.current_segment);
        pc::println();
        pc::tab(15);
        // The answer goes straight into the design's current segment, so a rejected number stays
        // there until a valid one replaces it.
        ask_value("Which Segment ? (No.) ", m.design.current_segment);
        float flag = 0;
        mech::check_range(m.design.current_segment, 1, m.design.segment_count, flag);
        if (flag == 0) break;
        mech::show_improper_response();
    }
    // Copied only once the number is known to be in range, since it indexes the segment data.
    // Later steps read lift_h as the lift of the selected segment.
    m.design.lift_h = m.segments.lift(m.design.current_segment);
}

void select_motion_function(float& function_number) {
    static const char* const choices[] = {" 1 - Simple Harmonic",
                                          " 2 - Cycloidal",
                                          " 3 - Modified Sine",
                                          " 4 - Modified Trapezoid",
                                          " 5 - Double Harmonic",
                                          " 6 - Any Polynomial",
                                          " 7 - Dwell"};
    // The count must match the number of choices, and their order must match the branches of
    // run_motion_function.
    function_number = numbered_menu("Select program for this segment", choices, 7);
}

void enter_dwell_level() {
    CamModule& m = cam();
    pc::cls();
    show_segment_table();
    pc::println();
    pc::println();
    pc::print("  The requested Lift for this cam segment was ");
    pc::print_number(m.design.lift_h);
    pc::println("  " + m.config.unit_labels(6));
    pc::println();
    pc::println();
    pc::print("   For Dwell Segment ");
    pc::print_number(m.design.current_segment);
    pc::println();
    pc::println();
    // Kept in the module because compute_dwell_segment takes no arguments and reads the level from
    // there.
    m.dwell_displacement =
        static_cast<float>(pc::input_number("  Enter Follower Radial Displacement During Dwell "));
    compute_dwell_segment();
}

void compute_dwell_segment() {
    CamModule& m = cam();
    pc::cls();
    pc::locate(12, 20);
    pc::println("Calculating Dwell");
    SegmentPowers p;
    segment_angle_powers(p);
    // The entered level replaces the segment's requested lift, so the next selection of this
    // segment picks up the level as its lift_h.
    m.segments.lift(m.design.current_segment) = m.dwell_displacement;
    const MotionPoint level{m.dwell_displacement, 0, 0, 0};
    auto make_point = [&](float, MotionPoint& point) { point = level; };
    // The whole segment is first offered in one go; the degree-by-degree loop below runs only when
    // that is declined. Both ways use the same level and the same range of degrees.
    if (store_motion_points_together(1, p.beta_deg, p.step, make_point)) return;
    const std::vector<float> degrees = angles_from(1, p.beta_deg, p.step);
    platform::run_each(camsubs_trap(), 0, static_cast<int>(degrees.size()) - 1, [&](int k) {
        const float i = degrees[static_cast<size_t>(k)];
        // The point has to be made current first, as store_motion_point receives only the position
        // and not the values.
        set_current_point(level);
        store_motion_point(i, i);
    });
}

void capture_segment_end_values() {
    CamModule& m = cam();
    const float seg = m.design.current_segment;
    float first = m.segments.start_angle(seg);
    float last = first + m.segments.beta_deg(seg);
    // A dwell is read one degree inside each end, away from the boundaries it shares with its
    // neighbours. A dwell from 90 over 30 degrees is read at 91 and 119; any other segment at 90
    // and 120.
    if (mech::upper_case(m.segments.type_letter(seg)) == "D") {
        first += 1;
        last -= 1;
    }
    main_trap().run_keeping(
        [&] {
            // q counts from 0 while the result kinds count from 1, so q = 0 to 3 reads kinds 1 to
            // 4; the middle index is 1 for the segment's start and 2 for its end.
            for (int q = 0; q <= 3; ++q) {
                m.end_values(seg, 1, q) = result(q + 1, first);
                m.end_values(seg, 2, q) = result(q + 1, last);
            }
        },
        m.end_values);
}

void find_max_lift() {
    CamModule& m = cam();
    pc::cls();
    pc::locate(12, 20);
    pc::println("Finding maximum displacement (Lift)");
    // Covers the whole cam and not only the segment just computed, so the span is renewed after
    // each segment. Displacements from -0.25 to 1 give a span of 1.25.
    result_row_span(m.results, kind_s, 1, 361, m.design.lift_span);
}

// Leaves only with a valid range in range_start and range_end. The letter stays in the design, so
// it serves as the offered answer the next time.
void select_cam_range() {
    CamModule& m = cam();
    for (;;) {
        pc::cls();
        pc::locate(8, 20);
        pc::print(" Select Range Desired");
        pc::locate(12, 20);
        pc::print("  (P) - Present Segment Only  ( It is now no. ");
        pc::print_number(m.design.current_segment);
        pc::print(" ) ");
        pc::locate(14, 20);
        pc::print("  (E) - Entire Cam - All Segments");
        pc::locate(16, 20);
        pc::println("  (C) - Change to Different Segment");
        pc::println();
        mech::accepts_text(m.design.range_letter);
        pc::println();
        pc::println();
        pc::tab(30);
        std::string answer = pc::input_text("Choice ");
        // An empty answer keeps the previous letter. An unsuitable answer is stored as well, fails
        // the tests below and brings the question back.
        if (!answer.empty()) m.design.range_letter = mech::upper_case(answer);
        const std::string letter = m.design.range_letter;
        if (letter == "E") {
            m.range_start = 0;
            m.range_end = 360;
            return;
        }
        // Changing the segment is not a range in itself: after the selection the letter becomes
        // "P" and control runs on into the next test.
        if (letter == "C") {
            pc::cls();
            show_segment_table();
            select_segment();
            m.design.range_letter.assign(1, 'P');  // (GCC 12 warns wrongly on = "P" here)
        }
        // Tests the design's letter and not the local copy, which still holds "C" after a change
        // of segment.
        if (m.design.range_letter == "P") {
            m.range_start = m.segments.start_angle(m.design.current_segment);
            m.range_end = m.segments.end_angle(m.design.current_segment);
            return;
        }
        mech::show_improper_response();
    }
}

void show_current_segment_row() {
    static const char* const first[] = {"Segment", "Function", "  START", "   END ", "DELTA"};
    sidebar_colours();
    out_line([](platform::Channel&) {});
    segment_table_heading(first, second_heading);
    segment_row(cam().design.current_segment);
    text_colours();
}

void show_segment_table() {
    static const char* const first[] = {"Segment", "Function", "  Start", "   End ", "Delta"};
    CamModule& m = cam();
    sidebar_colours();
    out_line([](platform::Channel&) {});
    segment_table_heading(first, second_heading);
    for (float seg = 1; seg <= m.design.segment_count; ++seg) {
        segment_row(seg);
        // Counts one line for each segment row; the heading lines are not included in the count.
        m.line_count += 1;
    }
    text_colours();
}

// Only shows the message: it neither waits for a key nor stops anything, so the caller has to
// pause and leave its item.
void show_svaj_missing() {
    pc::cls();
    pc::locate(12);
    pc::println();
    pc::println("Must first compute S-V-A-J - use # 3 on MAIN menu");
}

}  // namespace lobriks
