// The synthesis menu: the type and method dialogs, the inputs of each type of
// synthesis, the two-position report, and the hand-over of the result to the
// design. Called by input item 8 of the four-bar analyser.
#include <cmath>

#include "common/prompts.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/synthesis.h"
#include "quadrik/synthesis_report.h"

namespace quadrik {

namespace {

// The synthesis inputs of an angle: its unit after the value, the prompt after 20 blanks.
const mech::ValuePrompt angle_form{.indent = 20, .unit = synthesis_degree_unit};

// The type menu, asked again without a message until the answer is a type; 0 for
// an empty answer.
int choose_synthesis_type() {
    static const char* const items[] = {"1 - Two Position Motion Synthesis",
                                        "2 - Three Position Motion Synthesis",
                                        "3 - Three Position Motion Synthesis- Specified Pivots",
                                        "4 - Circle Point and Center Point Circles"};
    for (;;) {
        pc::cls();
        pc::locate(3, 10);
        pc::println("Select Type of Linkage Synthesis Desired");
        for (int i = 0; i < 4; ++i) {
            // The items stand on every second row, 8, 10, 12 and 14.
            pc::locate(8 + 2 * i, 12);
            pc::println(items[i]);
        }
        const int type = mech::choose_numbered_item(
            4, {.refuse_fraction = true, .refusal = mech::MenuRefusal::silent});
        // A negative result stands for the empty answer and a positive one for the chosen item; 0
        // falls through and draws the menu again.
        if (type < 0) return 0;
        if (type > 0) return type;
    }
}

// The method of two-position synthesis, 1 or 2.
int choose_two_position_method() {
    // Unlike the type menu, this one has no way out without a choice: an empty answer just draws
    // the screen again.
    for (;;) {
        pc::cls();
        pc::locate(4, 15);
        pc::println(" There are two methods of solution that can be used");
        pc::spaces(15);
        pc::println(" for two position motion synthesis.");
        pc::println();
        pc::tab(11);
        pc::println("See the manual for a description of both methods");
        pc::println();
        pc::println();
        pc::spaces(15);
        pc::println(" 1 - Choose initial angles of links 2 and 4");
        pc::println();
        pc::spaces(15);
        pc::println(" 2 - Choose length and angle of vector Z to coupler point");
        pc::println();
        float value = 0;
        std::string answer;
        mech::input_choice(value, answer);
        if (answer.empty()) continue;
        // The answer is compared as a real number before the cast, so 1.5 is asked again and not
        // cut down to 1.
        if (value == 1 || value == 2) return static_cast<int>(value);
    }
}

void show_input_heading(const std::string& unit) {
    pc::cls();
    pc::spaces(20);
    pc::println("Enter Lengths in " + unit + ", Angles in Degrees");
    pc::tab(11);
    pc::println("See the synthesis figure of the manual for the vectors and angles");
}

// The link angles and vector lengths of two-position synthesis: the value prompts
// without a unit, the prompt at column 1.
void ask_two_position_links(int method) {
    // These answers live in the module state, not in the design, so KeepDesign does not touch
    // them. Method 1 also writes the lengths it finds to z_length and s_length, so a later run by
    // method 2 starts from those values.
    SynthesisModule& m = synth();
    pc::cls();
    pc::locate(4, method == 1 ? 10 : 1);
    pc::println("For Left hand end of linkage:");
    pc::println();
    // Method 1 needs the direction of the link vector, method 2 the length of the coupler vector.
    // Phi, the direction of the coupler vector, is needed by both and is asked below in either
    // case.
    if (method == 1) mech::ask_value("Enter initial angle Theta for Link 2 ", m.theta);
    else mech::ask_value("Enter length of vector Z for Link 3 ", m.z_length);
    mech::ask_value("Enter initial angle Phi for Link 3 ", m.phi);
    pc::cls();
    pc::locate(4, 10);
    pc::println("For Right hand end of linkage:");
    pc::println();
    if (method == 1) mech::ask_value("Enter initial angle Sigma for Link 4 ", m.sigma);
    else mech::ask_value("Enter length of vector S for Link 3 ", m.s_length);
    mech::ask_value("Enter initial angle Xi for Link 3 ", m.xi);
}

// Takes the vectors from the module state through the dyad tables, so it belongs after both dyads
// have been solved. The method must be the one used for the solve, as it decides which inputs are
// listed.
void show_two_position_report(int method) {
    const SynthesisData& s = fb().design.synthesis;
    const SynthesisModule& m = synth();
    pc::cls();
    pc::println();
    pc::println("For the following given and assumed values:");
    show_labelled_values(
        {{"  P21x = ", s.p21x}, {"   P21y = ", s.p21y}, {"  Alpha2 = ", s.alpha2}});
    if (method == 1) {
        show_labelled_values(
            {{"  Beta2 = ", s.beta2}, {"   Theta = ", m.theta}, {"  Phi = ", m.phi}});
        show_labelled_values(
            {{"  Gamma2 = ", s.gamma2}, {"   Sigma = ", m.sigma}, {"  Xi = ", m.xi}});
    } else {
        // Method 2 has its own line layout, with an extra field step before the angle, so it does
        // not go through the shared labelled-value routine.
        auto line = [](const char* rotation_label, float rotation, const char* length_label,
                       float length, const char* angle_label, float angle) {
            pc::print(rotation_label);
            pc::print_number(rotation);
            pc::zone();
            pc::print(length_label);
            pc::print_number(length);
            pc::print("   ");
            pc::zone();
            pc::print(angle_label);
            pc::print_number(angle);
            pc::println();
        };
        line("  Beta2 = ", s.beta2, "   Z = ", m.z_length, "  Phi = ", m.phi);
        line("  Gamma2 = ", s.gamma2, "   S = ", m.s_length, "  Xi = ", m.xi);
    }
    pc::println();
    pc::println("The solution to the two position synthesis problem is:");
    show_dyad_tables();
}

// Asks for the inputs, solves the left dyad with beta2 and the right one with gamma2, then turns
// both into a linkage. The result is true only when the design has taken the linkage over, which
// is what the menu needs to know before it commits.
bool two_position_synthesis(const std::string& unit) {
    SynthesisData& s = fb().design.synthesis;
    SynthesisModule& m = synth();
    const int method = choose_two_position_method();
    show_input_heading(unit);
    const mech::ValuePrompt length_form{.indent = 20, .unit = unit};
    mech::ask_value("P21x ", s.p21x, length_form);
    mech::ask_value("P21y ", s.p21y, length_form);
    mech::ask_value("alpha2 ", s.alpha2, angle_form);
    mech::ask_value("beta2 ", s.beta2, angle_form);
    mech::ask_value("Gamma2 ", s.gamma2, angle_form);
    ask_two_position_links(method);
    SynthesisDyads& v = m.dyads;
    // Both calls pass the same method and share P21 and alpha2 through the design, so those must
    // be entered first. The right dyad is solved even when the left one fails; the test comes
    // after both.
    const bool left = solve_two_position_dyad(method, m.theta, m.phi, s.beta2, m.z_length, v.wx,
                                              v.wy, v.zx, v.zy);
    const bool right = solve_two_position_dyad(method, m.sigma, m.xi, s.gamma2, m.s_length, v.ux,
                                               v.uy, v.sx, v.sy);
    if (!left || !right) {
        report_no_linkage("");
        return false;
    }
    show_two_position_report(method);
    // Type 1 makes the conversion use beta2 for the last crank angle, since there is no third
    // position here.
    return dyads_to_four_bar(1);
}

// Shared by the three-position types and the circles. Position 1 is the reference for everything
// entered: its point is the origin and its coupler angle counts as 0, so only positions 2 and 3
// are asked for.
void ask_precision_points(const std::string& unit) {
    SynthesisData& s = fb().design.synthesis;
    show_input_heading(unit);
    pc::println();
    pc::println(" Define Coordinates of Precision Points 2 and 3, using Point 1 as the origin. ");
    const mech::ValuePrompt length_form{.indent = 20, .unit = unit};
    mech::ask_value("P21x ", s.p21x, length_form);
    mech::ask_value("P21y ", s.p21y, length_form);
    mech::ask_value("P31x ", s.p31x, length_form);
    mech::ask_value("P31y ", s.p31y, length_form);
    pc::cls();
    pc::println(" Define Angles alpha2 and alpha3 of Coupler, using Position 1 as the reference");
    mech::ask_value("alpha2 ", s.alpha2, angle_form);
    mech::ask_value("alpha3 ", s.alpha3, angle_form);
}

// Common end of types 2 and 3, which differ only in where the link rotations come from. On failure
// the solver has already put the earlier dyads back, so only the message is left to do.
bool three_position_to_four_bar(const std::string& unit, int type) {
    if (!solve_three_position_dyads(unit, type)) {
        report_no_linkage("The equations of the three position synthesis are singular.");
        return false;
    }
    return dyads_to_four_bar(type);
}

// The user chooses the four link rotations freely here, and the fixed pivots follow from the
// solution. Beta2 and beta3 drive the left dyad, gamma2 and gamma3 the right one.
bool three_position_synthesis(const std::string& unit) {
    SynthesisData& s = fb().design.synthesis;
    ask_precision_points(unit);
    pc::cls();
    pc::spaces(10);
    pc::println("Define angles beta2 and beta3 for left half of linkage");
    mech::ask_value("beta2 ", s.beta2, angle_form);
    mech::ask_value("beta3 ", s.beta3, angle_form);
    pc::cls();
    pc::spaces(10);
    pc::println("Define angles Gamma2 and Gamma3 for right half of linkage");
    mech::ask_value("Gamma2 ", s.gamma2, angle_form);
    mech::ask_value("Gamma3 ", s.gamma3, angle_form);
    return three_position_to_four_bar(unit, 2);
}

bool specified_pivot_synthesis(const std::string& unit) {
    SynthesisData& s = fb().design.synthesis;
    ask_precision_points(unit);
    // The rotations are computed from the given pivot and the precision points, so the points have
    // to be asked for first. They land in the same beta and gamma fields that type 2 fills by
    // hand. If O2 fails, the dialog for O4 is skipped.
    if (!pivot_input_angles(unit, 2, s.o2x, s.o2y, s.beta2, s.beta3) ||
        !pivot_input_angles(unit, 4, s.o4x, s.o4y, s.gamma2, s.gamma3)) {
        report_no_linkage("There is no real solution for the specified fixed pivot.");
        return false;
    }
    return three_position_to_four_bar(unit, 3);
}

bool circle_synthesis(const std::string& unit) {
    ask_precision_points(unit);
    return synthesis_circles();
}

// Puts the design and the type back unless the synthesis is committed; also when
// the synthesis is abandoned from the error trap. The synthesis answers stay as
// they were typed (the next dialog offers them): the outputs among them are
// stored only by a synthesis that made a linkage.
class KeepDesign {
public:
    // Copies the type and the whole design on construction, so the guard must exist before either
    // is changed. The type is held by reference and has to outlive the guard.
    explicit KeepDesign(float& type) : type_(type), saved_type_(type), saved_(fb().design) {}
    ~KeepDesign() {
        if (committed_) return;
        // The saved design includes the old synthesis answers, so the typed ones are set aside
        // before it is copied back and are then put in again. In the other order they would be
        // lost.
        const SynthesisData typed = fb().design.synthesis;
        fb().design = saved_;
        fb().design.synthesis = typed;
        type_ = saved_type_;
    }
    void commit() { committed_ = true; }

private:
    float& type_;
    float saved_type_;
    LinkageDesign saved_;
    bool committed_ = false;
};

}  // namespace

// Returns true after a synthesis that was made and also after an empty answer to the type menu;
// false means that a synthesis was started but made nothing.
bool synthesis_menu(const std::string& length_unit, float& synthesis_type) {
    const int type = choose_synthesis_type();
    if (type == 0) return true;
    // Must come before the type is assigned, or the guard would save the new type as the old one.
    // If type 1 was set and a type 3 run fails, the caller's type goes back to 1.
    KeepDesign keep(synthesis_type);
    synthesis_type = static_cast<float>(type);
    bool made = false;
    switch (type) {
        case 1: made = two_position_synthesis(length_unit); break;
        case 2: made = three_position_synthesis(length_unit); break;
        case 3: made = specified_pivot_synthesis(length_unit); break;
        // Only type 4 reaches this branch: the type menu returns 0 to 4, and 0 has already been
        // dealt with.
        default: made = circle_synthesis(length_unit); break;
    }
    // Without this call the guard's destructor puts the earlier design and type back on return, so
    // it is made only for a finished synthesis.
    if (made) keep.commit();
    return made;
}

}  // namespace quadrik
