// The INP design file: one record of every line of the layout, read into a
// scratch record and taken over only when it was read whole and every value is
// one the keyboard dialogs take (the refusal names the first line that is not),
// and written from the current design. Called by the input menu and the listing.
#include "engine/design_file.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/design_file_io.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "engine/derived_data.h"
#include "engine/design.h"
#include "engine/design_limits.h"
#include "engine/error_trap.h"
#include "platform/console.h"

namespace engine {

namespace {

// Moves an engine design between its text file and the module's data. Reading fills a scratch
// EngineFile through CheckedReader, which counts lines and remembers the first bad value while it
// reads on. The compatibility, completeness, line and cross-value checks then run in turn, and
// take_over changes the current design after they have all passed. Writing puts out the same lines
// in the same order, so read_body, numbers_12_to_28, the targets in take_over and the writer's
// list have to be changed together.
constexpr int label_count = 20;
// These lines close the tail. They are written as zeros and read back as text that is dropped, so
// whatever they hold cannot get a file refused.
constexpr int reserved_lines = 10;

// Every line of the file, in the order of the layout.
struct EngineFile {
    std::string program_name, version, file_name, user_name;
    float design_number = 0;
    std::string date, time;
    float engine_type = 0, total_displacement = 0, cylinders = 0, vee_angle = 0;
    // lines 12 to 28
    float bore = 0, rod_crank_ratio = 0, piston_mass = 0, rod_mass = 0, rod_cg_fraction = 0,
          crank_mass = 0, crank_cg_fraction = 0, idle_rpm = 0, redline_rpm = 0,
          friction_coefficient = 0, main_journal_diameter = 0, crankpin_journal_diameter = 0,
          stroke_cycle = 0, rods_per_crankpin = 0, counterweight_mass = 0, counterweight_radius = 0,
          counterweight_angle = 0;
    // Element 0 belongs to cylinder 1. The three vectors stay empty until a valid cylinder count
    // has been read, and then share that size.
    std::vector<float> phase_angle, power_angle, firing_order;  // cylinders 1..N
    std::vector<std::string> unit_labels;  // labels 1..20
    float pressure_factor = 0;
    std::string drive_name, subdirectory_name;
    // While this is false the three members below hold defaults and not file data, and take_over
    // leaves the design's own values alone.
    bool has_tail = false;  // the version's last 13 lines were read
    float engine_kind = 1, speed_choice = 2;
    std::string kind_text;
};

// The rules of the file's menu answers, as their menus take them.
constexpr ValueRule engine_type_value{1, 4, false, true, "must be 1, 2, 3 or 4"};
constexpr ValueRule rods_value{1, 3, false, false, "must be from 1 to 3"};
constexpr ValueRule kind_value{1, 2, false, true, "must be 1 or 2"};
constexpr ValueRule speed_value{1, 3, false, true, "must be 1, 2 or 3"};

constexpr int first_cylinder_line = 29;  // phase angle of cylinder 1

// Ties one scratch member to its rule, so that read_body and take_over can walk the same table.
// The table's order is the file's order.
struct NumberLine {
    float EngineFile::*field;
    const ValueRule* rule;  // none: any finite value (checked further once read)
};

// Lines 12 to 28.
const NumberLine numbers_12_to_28[] = {
    {&EngineFile::bore, &positive_value},
    {&EngineFile::rod_crank_ratio, &rod_crank_ratio_value},
    {&EngineFile::piston_mass, &not_negative_value},
    {&EngineFile::rod_mass, &not_negative_value},
    {&EngineFile::rod_cg_fraction, &fraction_value},
    {&EngineFile::crank_mass, &not_negative_value},
    {&EngineFile::crank_cg_fraction, &fraction_value},
    {&EngineFile::idle_rpm, &not_negative_value},
    {&EngineFile::redline_rpm, &not_negative_value},
    {&EngineFile::friction_coefficient, &friction_value},
    {&EngineFile::main_journal_diameter, &not_negative_value},
    {&EngineFile::crankpin_journal_diameter, &not_negative_value},
    {&EngineFile::stroke_cycle, nullptr},
    {&EngineFile::rods_per_crankpin, &rods_value},
    {&EngineFile::counterweight_mass, &not_negative_value},
    {&EngineFile::counterweight_radius, &not_negative_value},
    {&EngineFile::counterweight_angle, &any_value},
};

// A line of the file whose value the design cannot take: its number (0: none)
// and why.
struct LineRefusal {
    // Zero doubles as the "nothing refused" mark, which works because lines are counted from 1.
    int line = 0;
    std::string why;
};

// The file's items in order, counted by line. A number line must read whole as a
// number and keep its rule; the first one that does not is kept with its reason.
class CheckedReader {
public:
    // Holds a reference, so the underlying reader has to outlive this object.
    explicit CheckedReader(mech::DesignFileReader& in) : in_(in) {}
    // The line is counted even though its content is not checked; otherwise the line numbers in
    // later refusals would be off.
    void text(std::string& item) {
        ++line_;
        in_.text(item);
    }
    // Reads the line as text first, so that an empty or garbled line can be told from a zero. Such
    // a line leaves the item at its earlier value, while a number that breaks its rule is still
    // stored; both are harmless in the scratch record, which is then refused.
    void number(float& item, const ValueRule* rule = nullptr) {
        ++line_;
        std::string line;
        in_.text(line);
        // A failed read records no refusal here: the caller reports an incomplete file as a whole.
        if (!in_.ok()) return;
        std::string why = "is not a number";
        if (!line.empty() && platform::text_is_number(line)) {
            item = static_cast<float>(platform::text_to_number(line));
            why = rule ? value_refusal(item, *rule) : finite_refusal(item);
        }
        if (!why.empty() && refusal_.line == 0) refusal_ = {line_, why};
    }
    bool ok() const { return in_.ok(); }
    const LineRefusal& refusal() const { return refusal_; }

private:
    mech::DesignFileReader& in_;
    int line_ = 0;
    LineRefusal refusal_;
};

void read_body(CheckedReader& in, EngineFile& f, const std::string& version) {
    in.text(f.file_name);
    in.text(f.user_name);
    in.number(f.design_number);
    in.text(f.date);
    in.text(f.time);
    in.number(f.engine_type, &engine_type_value);
    in.number(f.total_displacement, &positive_value);
    in.number(f.cylinders);
    in.number(f.vee_angle);
    // The count fixes how many lines follow, so without a valid one the rest cannot be placed and
    // reading stops. This also keeps a bad count from sizing the vectors below; the caller's later
    // checks give the reason.
    if (!in.ok() || !cylinder_count_valid(f.cylinders)) return;
    for (const NumberLine& n : numbers_12_to_28) in.number(f.*n.field, n.rule);
    const int n = platform::index_of(f.cylinders);
    f.phase_angle.assign(size_t(n), 0);
    f.power_angle.assign(size_t(n), 0);
    f.firing_order.assign(size_t(n), 0);
    for (size_t c = 0; c < size_t(n); ++c) {
        in.number(f.phase_angle[c], &phase_angle_value);
        in.number(f.power_angle[c]);
        in.number(f.firing_order[c]);
    }
    f.unit_labels.assign(label_count, "");
    for (std::string& label : f.unit_labels) in.text(label);
    in.number(f.pressure_factor, &positive_value);
    in.text(f.drive_name);
    in.text(f.subdirectory_name);
    // Four characters are compared here but three in the compatibility test. With program version
    // "5.2.2", a file marked "5.2.1" matches on "5.2." and has the tail, while one marked "5.2" is
    // compatible but is read without it.
    f.has_tail = f.version.substr(0, 4) == version.substr(0, 4);
    if (!f.has_tail) return;
    in.number(f.engine_kind, &kind_value);
    in.number(f.speed_choice, &speed_value);
    in.text(f.kind_text);
    std::string dropped;
    for (int k = 0; k < reserved_lines; ++k) in.text(dropped);
}

// Why the vee angle (line 11), the stroke and crank radius that the bore (line 12)
// gives, the cycle (line 24) or a power-stroke angle does not go with the rest of
// the design, as the dialogs take them; line 0 when they do.
LineRefusal angle_and_size_refusal(const EngineFile& f) {
    const float v = f.vee_angle;
    if (f.engine_type == 1 && (v < 0 || v > 180)) return {11, "must be from 0 to 180"};
    // The division test finds multiples of 3: 45 / 3 is 15 and passes, 50 / 3 is not whole and is
    // refused. Together with the lower bound of 1 this makes 3 the smallest angle.
    if (f.engine_type > 1 && (v < 1 || v > 180 || std::floor(v / 3) != v / 3))
        return {11, "must be a multiple of 3 from 3 to 180"};
    if (f.engine_type == 3 && v != 180) return {11, "must be 180 for an opposed engine"};
    // A fresh design keeps its default size choice "b", so the size is derived from the bore, and
    // the current design is not touched by the trial.
    EngineDesign size;  // the file carries the bore
    size.total_displacement = f.total_displacement;
    size.cylinders = f.cylinders;
    size.bore = f.bore;
    const std::string size_refusal = engine_size_refusal(size);
    if (!size_refusal.empty()) return {12, size_refusal};
    if (f.stroke_cycle != 2 && f.stroke_cycle != 4) return {24, "must be 2 or 4"};
    // Two crank turns for a four-stroke engine and one for a two-stroke: 4 * 180 = 720 degrees, 2
    // * 180 = 360. The cycle has to be checked first, because this limit rests on it.
    const float cycle = f.stroke_cycle * 180;
    for (size_t c = 0; c < f.power_angle.size(); ++c)
        if (f.power_angle[c] < 0 || f.power_angle[c] > cycle)
            return {first_cylinder_line + 3 * static_cast<int>(c) + 1,
                    "must be from 0 to" + platform::format_free_number(cycle)};
    return {};
}

// Why a file read whole cannot be taken over; "" when it can.
std::string invalid_reason(const EngineFile& f) {
    // Tested first, because read_body stops early on a bad count and leaves the later members at
    // their defaults.
    if (!cylinder_count_valid(f.cylinders)) return "- cylinder count not 1 to 12";
    if (f.engine_type == 4 && std::fmod(f.cylinders, 3.0f) != 0)
        return "- W engine cylinders not in three banks";
    if ((f.engine_type == 2 || f.engine_type == 3) && std::fmod(f.cylinders, 2.0f) != 0)
        return "- vee or opposed engine cylinders not in two banks";
    // An entry serves as a cylinder number when the listing looks up power angles, so it has to be
    // a whole number within the count. The range is tested before the conversion to an index.
    for (float c : f.firing_order)
        if (c < 1 || c > f.cylinders || c != static_cast<float>(platform::index_of(c)))
            return "- firing order not 1 to" + platform::format_free_number(f.cylinders);
    return "";
}

// Expects a record that has passed all the checks, since it tests no values itself and a stop
// halfway would leave a mixed design.
void take_over(const EngineFile& f) {
    EngineModule& m = em();
    EngineDesign& d = m.design;
    mech::SharedSession& s = mech::session();
    // File name, drive and directory are taken together or not at all. When the test fails the
    // session keeps its own three, and the rest of the design is still taken.
    if (mech::stays_on_its_drive(f.drive_name, f.subdirectory_name, f.file_name, "INP")) {
        m.file_name = f.file_name;
        s.drive_name = f.drive_name;
        s.subdirectory_name = f.subdirectory_name;
    }
    m.user_name = f.user_name;
    m.design_number = f.design_number;
    m.current_date = f.date;
    m.current_time = f.time;
    d.engine_type = f.engine_type;
    d.total_displacement = f.total_displacement;
    d.cylinders = f.cylinders;
    d.vee_angle = f.vee_angle;
    // Puts all twelve cylinders in bank 1 before the bank routines run, so that no bank number of
    // the previous design carries over. Those routines take no arguments and work on the module,
    // which is why type, count and vee angle are stored above.
    for (int c = 1; c <= max_cylinders; ++c) m.cylinder.bank_number(c) = 1;
    assign_vee_banks();
    update_bank_angles();
    // Has to match numbers_12_to_28 entry for entry, 17 in all. The loop below is bounded by that
    // table, so a row added there without a target here would write past this array.
    float* targets[] = {&d.bore,
                        &d.rod_crank_ratio,
                        &d.piston_mass,
                        &d.rod_mass,
                        &d.rod_cg_fraction,
                        &d.crank_mass,
                        &d.crank_cg_fraction,
                        &d.idle_rpm,
                        &d.redline_rpm,
                        &d.friction_coefficient,
                        &d.main_journal_diameter,
                        &d.crankpin_journal_diameter,
                        &d.stroke_cycle,
                        &d.rods_per_crankpin,
                        &d.counterweight_mass,
                        &d.counterweight_radius,
                        &d.counterweight_angle};
    size_t k = 0;
    for (const NumberLine& n : numbers_12_to_28) *targets[k++] = f.*n.field;
    // Moves from the zero-based vectors to the tables' cylinder numbers. Entries above the file's
    // count keep what they held.
    for (size_t c = 0; c < f.phase_angle.size(); ++c) {
        const int cylinder = static_cast<int>(c) + 1;
        m.cylinder.phase_angle(cylinder) = f.phase_angle[c];
        m.cylinder.power_angle(cylinder) = f.power_angle[c];
        m.cylinder.firing_order(cylinder) = f.firing_order[c];
    }
    for (int k = 1; k <= label_count; ++k) m.config.unit_labels(k) = f.unit_labels[size_t(k - 1)];
    m.config.program_parameter = f.pressure_factor;
    if (f.has_tail) {
        d.engine_kind = f.engine_kind;
        d.speed_choice = f.speed_choice;
        d.kind_text = f.kind_text;
    }
    // The file carries the bore: stroke and radius are derived from it.
    d.size_choice = "b";
}

// For reasons that concern the file as a whole; refuse_line is the counterpart that names a line.
// Both set the incompatible flag.
void refuse(const std::string& message) {
    em().design_file_incompatible = 1;
    mech::refuse_design_file(message);
}

// The refusal of a file for one line's value, on two rows at column 5.
void refuse_line(const std::string& path, const LineRefusal& r) {
    em().design_file_incompatible = 1;
    pc::cls();
    pc::locate(10, 5);
    pc::println("File " + path + " cannot be taken - the design is unchanged");
    pc::locate(12, 5);
    pc::println("Line" + platform::printed_number(static_cast<float>(r.line)) + r.why);
    mech::press_any_key();
}

}  // namespace

// Expects channel 2 to be open on the module's file path. Each refusal returns before take_over,
// so the design stays as it was.
void engine_read_design_file() {
    EngineModule& m = em();
    const mech::SharedSession& s = mech::session();
    pc::cls();
    // Upper case lets "a" and "A" both count as a diskette drive; an empty drive name gives an
    // empty letter and no pause.
    const std::string letter = mech::upper_case(s.drive_name.substr(0, 1));
    if (letter == "A" || letter == "B") {
        pc::locate(10, 15);
        pc::print("About to read the input file  " + m.file_path);
        pc::locate(12, 15);
        pc::print("Make sure disk is in drive  " + s.drive_name);
        mech::press_any_key();
    }
    mech::show_reading_file(m.file_path);
    m.design_file_incompatible = 0;

    mech::DesignFileReader items(main_trap(), 2);
    CheckedReader in(items);
    EngineFile f;
    in.text(f.program_name);
    in.text(f.version);
    // The comparison is skipped when the first two lines could not be read, so that a short file
    // is reported as incomplete and not as belonging to another program.
    if (in.ok() &&
        (f.program_name != s.program_name || f.version.substr(0, 3) != m.version.substr(0, 3))) {
        refuse("This data file is not compatible with this version of " + s.program_name);
        return;
    }
    read_body(in, f, m.version);
    // Completeness comes before the line refusal, as values from a file that broke off are not
    // worth reporting.
    if (!mech::read_whole_or_refuse(items, m.file_path)) {
        m.design_file_incompatible = 1;
        return;
    }
    if (in.refusal().line != 0) {
        refuse_line(m.file_path, in.refusal());
        return;
    }
    const std::string reason = invalid_reason(f);
    if (!reason.empty()) {
        refuse("File " + m.file_path + " " + reason + " - design unchanged");
        return;
    }
    // Comes last because it combines several values, such as displacement, cylinder count and
    // bore, which have to be valid one by one first.
    const LineRefusal refusal = angle_and_size_refusal(f);
    if (refusal.line != 0) {
        refuse_line(m.file_path, refusal);
        return;
    }
    take_over(f);
    pc::println();
    pc::tab(15);
    pc::println("The file " + m.file_path + " was successfully read");
    mech::press_any_key();
}

// Goes through all lines without testing in between; the writer's state at the end tells whether
// any failed. A file for N cylinders has 64 + 3N lines, so 76 for four.
bool engine_write_design_file() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    const mech::SharedSession& s = mech::session();
    pc::locate(18, 15);
    pc::println("Writing " + m.file_path);
    mech::DesignFileWriter out(main_trap(), 1);
    out.line(s.program_name);
    out.line(m.version);
    out.line(m.file_name);
    out.line(m.user_name);
    out.line(m.design_number);
    out.line(m.current_date);
    out.line(m.current_time);
    for (float v : {d.engine_type,
                    d.total_displacement,
                    d.cylinders,
                    d.vee_angle,
                    d.bore,
                    d.rod_crank_ratio,
                    d.piston_mass,
                    d.rod_mass,
                    d.rod_cg_fraction,
                    d.crank_mass,
                    d.crank_cg_fraction,
                    d.idle_rpm,
                    d.redline_rpm,
                    d.friction_coefficient,
                    d.main_journal_diameter,
                    d.crankpin_journal_diameter,
                    d.stroke_cycle,
                    d.rods_per_crankpin,
                    d.counterweight_mass,
                    d.counterweight_radius,
                    d.counterweight_angle})
        out.line(v);
    for (int c = 1; c <= platform::index_of(d.cylinders); ++c) {
        out.line(m.cylinder.phase_angle(c));
        out.line(m.cylinder.power_angle(c));
        out.line(m.cylinder.firing_order(c));
    }
    for (int k = 1; k <= label_count; ++k) out.line(m.config.unit_labels(k));
    out.line(m.config.program_parameter);
    out.line(s.drive_name);
    out.line(s.subdirectory_name);
    // The tail is always written, since the version line above is the program's own and the reader
    // will therefore expect it.
    out.line(d.engine_kind);
    out.line(d.speed_choice);
    out.line(d.kind_text);
    for (int k = 0; k < reserved_lines; ++k) out.line(0.0f);
    return out.ok();
}

}  // namespace engine
