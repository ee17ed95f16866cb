// The shared calculation dialogs of the linkage programs and the handling of a
// step whose links cannot connect. The division of the crank-angle step count
// runs through the linkage module's trap.
#include "linkage/calc_dialogs.h"

#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "linkage/linkage_trap.h"
#include "platform/console.h"

namespace mech {

// This is the number quoted by report_too_many_points. The range dialogs test against their own
// point_limit argument, so the message is only right while both hold the same value.
float shared_point_limit = 0;

namespace {

// Reads an answer as text; an empty one keeps the value.
void read_number(const std::string& prompt, float& value, bool question = true) {
    take_number_answer(pc::input_text(prompt, question), value);
}

float to_radians(const std::string& degrees) {
    // The text is converted and divided before the result is narrowed to float, so "180" becomes
    // about 3.14159.
    return static_cast<float>(platform::text_to_number(degrees) / degrees_per_radian);
}

// A range whose final value lies before its start in the direction of its step
// has no step at all: it is refused, on its own line, before anything is run.
void report_no_step_in_range(const char* quantity) {
    pc::println();
    pc::println(std::string("No step of this range lies between the initial and the final ") +
                quantity);
    press_any_key();
}

}  // namespace

void choose_calculation_mode(float& mode) {
    for (;;) {
        pc::cls();
        pc::locate(8, 20);
        pc::println("Calculate For :");
        pc::locate(10, 20);
        pc::println(" 1 - One Position");
        pc::locate(12, 20);
        pc::println(" 2 - Time Steps   (constant Alpha2)");
        pc::locate(14, 20);
        pc::println(" 3 - Crank Angles (constant Omega2)");
        pc::locate(17, 20);
        pc::println(" 0 - Abort this calculation");
        accepts_number(mode);
        float value = 0, flag = 0;
        std::string answer;
        input_choice(value, answer);
        // Zero is recognised from the text before the range check, which accepts 1 to 3 only and
        // would refuse it. Testing the text also keeps a typed 0 apart from an empty answer.
        if (answer == "0") {
            mode = 0;
            return;
        }
        // An empty answer leaves mode as it was on entry, the value shown by the accepts line.
        if (answer.empty()) return;
        check_range(value, 1, 3, flag);
        if (flag == 0) {
            mode = value;
            return;
        }
        show_improper_response();
    }
}

void set_assembly_from_code(float code, float& assembly_sign, std::string& text) {
    // Code 1 gives the sign -1 and OPEN; every other code gives +1 and CROSSED. Sign and text are
    // set together so that they cannot disagree.
    assembly_sign = code == 1 ? -1.0f : 1.0f;
    text = code == 1 ? "OPEN" : "CROSSED";
}

void choose_assembly_mode(float& code, float& assembly_sign, std::string& text, float stage) {
    // Any code other than 2 becomes 1 first, so the default shown below is always one of the two
    // choices and an empty answer returns a matching code, sign and text.
    if (code != 2) code = 1;
    set_assembly_from_code(code, assembly_sign, text);
    pc::cls();
    pc::locate(6);
    for (;;) {
        // A negative stage leaves the heading out. Stages are counted from zero, so stage 0 is
        // shown as 1.
        if (stage >= 0) {
            pc::spaces(15);
            pc::print("For Quadrik Linkage Stage ");
            pc::print_number(static_cast<float>(static_cast<double>(stage) + 1));
        }
        pc::println();
        pc::println();
        pc::spaces(15);
        pc::println("Is Linkage Assembled in OPEN or CROSSED mode ?");
        pc::println();
        pc::spaces(20);
        pc::println(" 1 - OPEN");
        pc::println();
        pc::spaces(20);
        pc::println(" 2 - CROSSED");
        prompt_return_accepts();
        pc::print_number(code);
        pc::println("  - ( " + text + " )");
        float value = 0, flag = 0;
        std::string answer;
        input_choice(value, answer);
        if (answer.empty()) return;
        check_range(value, 1, 2, flag);
        // A refused answer changes nothing and asks again without clearing the screen, so the
        // question reappears below the earlier one.
        if (flag != 0) continue;
        code = value;
        set_assembly_from_code(code, assembly_sign, text);
        return;
    }
}

void enter_crank_angle_range(float point_limit, float& start, std::string& start_text,
                             float& final_angle, std::string& final_text, float& step,
                             std::string& step_text, float& step_count) {
    // The members are references to the caller's variables, so each answer is stored at once.
    // After a refused range, the values just typed are therefore the defaults of the next pass.
    struct Item {
        std::string& text;
        float& radians;
        const char* prompt;
    };
    Item items[] = {{start_text, start, "Initial Value of Theta 2 (Degrees) "},
                    {final_text, final_angle, "Final Value of Theta 2 (Degrees) "},
                    {step_text, step, "Delta Theta Step Size (Degrees) "}};
    // The caller's step count describes its stored results: it changes only when a
    // range is accepted, and a count that failed to compute keeps the last one.
    float count = step_count;
    for (;;) {
        pc::cls();
        pc::locate(6, 15);
        for (auto& item : items) {
            accepts_text(item.text);
            pc::println();
            pc::tab(20);
            const std::string answer = pc::input_text(item.prompt);
            if (!answer.empty()) item.text = answer;
            // The conversion also runs after an empty answer, so the radians always come from the
            // text on display, even if the two differed on entry.
            item.radians = to_radians(item.text);
        }
        linkage_trap().assign(count, [&] {
            // A zero step is raised as a failure explicitly, because a floating-point division by
            // zero gives an infinity or NaN instead of throwing. The trap then leaves count at its
            // previous value.
            if (step == 0) platform::raise_failure(11);
            // Adding 0.5 before floor rounds to the nearest whole step, since angles in radians
            // rarely divide exactly. From 0 to 360 by 10 gives 36, and from 90 to 0 by -10 gives
            // 9. From 0 to 90 by -10 gives -9, which is refused below. Equal start and final
            // angles give 0, which is accepted.
            return std::floor((static_cast<double>(final_angle) - start) / step + 0.5);
        });
        if (count < 0) report_no_step_in_range("angle");
        else if (count > point_limit) report_too_many_points();
        else break;
    }
    step_count = count;
}

void enter_time_range(float point_limit, float& start, float& finish, float& step,
                      std::string& start_text, std::string& final_text, std::string& step_text,
                      float& step_count) {
    auto ask_time = [](int row, const char* prompt, float& value) {
        pc::locate(row, 10);
        accepts_number(value);
        pc::println();
        pc::tab(15);
        read_number(prompt, value);
    };
    // As in the angle dialog, the count is worked out in a local, so the caller's step_count stays
    // unchanged until a range passes both tests.
    float count = step_count;
    for (;;) {
        pc::cls();
        ask_time(5, "Start Time (Sec.) ", start);
        ask_time(10, "Finish Time (Sec.) ", finish);
        // Only the step is asked again when it is out of range; the start and finish times stand.
        // The lower limit of 1e-7 refuses zero and negative steps, so the division below has a
        // positive divisor.
        for (;;) {
            ask_time(15, "Time Step (Sec.) ", step);
            float flag = 0;
            check_range(step, 1e-7f, 1000, flag);
            if (flag == 0) break;
            pc::println();
            pc::println(" Delta Time cannot be zero! Enter again. ");
        }
        // With a positive step the count is negative only when the finish lies before the start: 0
        // to 1 by 0.1 gives 10, while 1 to 0 by 0.1 gives -10.
        count = static_cast<float>(std::floor((static_cast<double>(finish) - start) / step + 0.5));
        if (count < 0) report_no_step_in_range("time");
        else if (count > point_limit) report_too_many_points();
        else break;
    }
    step_count = count;
    // The texts are rebuilt from the accepted numbers, so they match the values in use and not
    // what was typed.
    start_text = platform::format_free_number(start);
    final_text = platform::format_free_number(finish);
    step_text = platform::format_free_number(step);
}

void enter_crank_omega(float& omega2) {
    pc::cls();
    pc::locate(10);
    // Only the displayed value is rounded. The read below works on omega2 itself, so an empty
    // answer keeps its full precision.
    accepts_number(round2(omega2));
    pc::println();
    pc::println();
    pc::spaces(20);
    read_number(" Omega2 (Rad./Sec.)   = ", omega2);
}

void enter_crank_alpha(float& alpha2) {
    pc::cls();
    pc::locate(8);
    pc::println();
    pc::spaces(20);
    pc::println("Crank Angular Acceleration (Rad./Sec.^2)");
    accepts_number(round2(alpha2));
    pc::println();
    pc::spaces(20);
    read_number("May be Constant or Zero ", alpha2, false);
}

void enter_initial_crank_angle(float& theta2) {
    pc::cls();
    pc::locate(6);
    pc::spaces(20);
    pc::println(" Initial Conditions at Time = Zero");
    // The angle is held in radians and shown in degrees to one decimal. It is written back only
    // when something is typed, so repeated empty answers do not round it.
    accepts_number(round1(static_cast<float>(theta2 * degrees_per_radian)));
    pc::println();
    pc::spaces(20);
    const std::string answer = pc::input_text(" Theta2 (Deg) @ Time Zero  = ");
    if (!answer.empty()) theta2 = to_radians(answer);
}

void report_too_many_points() {
    pc::beep();
    pc::println();
    pc::println();
    pc::print("Your Angle steps are too small - Have > ");
    pc::print_number(shared_point_limit);
    pc::println(" Points - Increase Delta Theta");
    press_any_key();
}

void show_step_line(float step, bool end_line) {
    static const std::string calculating = "Calculating Position, Velocity and Acceleration";
    // Fixed positions make each call overwrite the previous one, so the step number counts up in
    // place without clearing the screen. The blanks after the number remove leftover digits.
    pc::locate(12, 12);
    pc::print(calculating);
    pc::locate(14, 25);
    pc::print(" For Step ");
    pc::print_number(step);
    if (end_line) pc::println("   ");
    else pc::print("   ");
}

void report_cannot_connect(
    float theta2, float step, float last_point, platform::Table2<float>& link_angles,
    platform::Table2<float>& link_omegas, platform::Table2<float>& link_alphas,
    platform::Table2<float>& point_positions, platform::Table2<float>& point_velocities,
    platform::Table2<float>& point_accelerations, platform::Table2<float>& velocity_ratio,
    platform::Table2<float>& mechanical_advantage) {
    // The rounded angle is used twice, in the message and in the results row, so the table shows
    // the same figure the user was given.
    const float degrees = round2(static_cast<float>(theta2 * degrees_per_radian));
    pc::cls();
    pc::locate(6, 8);
    pc::print("Linkage Cannot Connect or is Indeterminate at Theta2 =  ");
    pc::print_number(degrees);
    pc::println(" Degrees");

    // The step number is the row index in all the tables. Clearing that row keeps results of an
    // earlier calculation from showing up as this step's.
    const int i = platform::index_of(step);
    for (int col = 0; col <= 2; ++col) {
        link_angles(i, col) = 0;
        link_omegas(i, col) = 0;
        link_alphas(i, col) = 0;
    }
    // This must follow the loop above, which also zeroes column 0. The crank angle, in degrees, is
    // what still identifies the failed step.
    link_angles(i, 0) = degrees;
    const int last = platform::index_of(last_point);
    for (int xy = 0; xy <= 1; ++xy) {
        for (int p = 0; p <= 2; ++p) point_positions(i, point_column(p, xy)) = 0;
        // Velocities and accelerations are cleared up to the caller's last point, so last_point
        // must not exceed the points those two tables have columns for.
        for (int p = 0; p <= last; ++p) {
            point_velocities(i, point_column(p, xy)) = 0;
            point_accelerations(i, point_column(p, xy)) = 0;
        }
    }
    link_angles(i, 3) = 0;
    velocity_ratio(i, 0) = 0;
    mechanical_advantage(i, 0) = 0;
}

void ask_continue_after_problem(float& abort_flag) {
    for (;;) {
        // The flag is reset on every pass, so a value left from an earlier step cannot abort this
        // one; an empty answer returns with it at 0.
        abort_flag = 0;
        for (const char* line :
             {"       There is a problem with your Linkage design at this crank position",
              "       But it may be OK at later crank positions",
              "       Do you want to continue the calculation or abort?"}) {
            pc::println();
            pc::println(line);
        }
        pc::println();
        pc::println("                 <Ret> - Continue");
        pc::println("                   1   - Abort");
        pc::println();
        float value = 0, flag = 0;
        std::string answer;
        input_choice(value, answer);
        // The empty answer is tested before the range check because it means continue here, and
        // its value does not come from the user.
        if (answer.empty()) {
            pc::cls();
            return;
        }
        // With both limits at 1, the only number accepted is 1. Anything else gets the
        // improper-response notice, and the whole question is printed again.
        check_range(value, 1, 1, flag);
        if (flag == 0) {
            abort_flag = 1;
            pc::cls();
            return;
        }
        show_improper_response();
    }
}

}  // namespace mech
