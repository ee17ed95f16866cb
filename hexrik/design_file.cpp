// The six-bar design file ("IP6", 72 lines): the program's block of lines 14 to
// 35 (title, type, stage two, coupler point of link 5, I6,1, both assembly codes
// and the reserved lines) between the common head and the 72-line tail of the
// linkage layout; the reader, which also takes stage one and the settings from a
// four-bar design file, and the writer. Called by the input menu (reading) and
// the data listing (writing).
#include <string>

#include "common/design_file_io.h"
#include "common/numeric.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "hexrik/design.h"
#include "hexrik/design_file.h"
#include "hexrik/error_trap.h"
#include "hexrik/examples.h"
#include "linkage/calc_dialogs.h"
#include "linkage/design_file_items.h"
#include "linkage/design_file_layout.h"
#include "platform/console.h"
#include "platform/numfmt.h"

namespace hexrik {

namespace {

using mech::degrees_per_radian;

// Lines 14 to 35 of a six-bar file.
struct OwnBlock {
    std::string title, type;
    float l4_prime = 0, l5 = 0, l6 = 0, ground46_length = 0, delta4 = 0, reserved_line21 = 0;
    float delta5 = 0, p5 = 0, x6 = 0, y6 = 0, stage_one_code = 1, stage_two_code = 1;
    float scratch = 0;  // lines 28 to 35
};

constexpr int reserved_lines = 8;  // lines 28 to 35

void read_own_block(mech::DesignFileReader& in, OwnBlock& b) {
    in.text(b.title);
    in.text(b.type);
    for (float* item :
         {&b.l4_prime, &b.l5, &b.l6, &b.ground46_length, &b.delta4, &b.reserved_line21, &b.delta5,
          &b.p5, &b.x6, &b.y6, &b.stage_one_code, &b.stage_two_code})
        in.number(*item);
    for (int k = 0; k < reserved_lines; ++k) in.number(b.scratch);
}

// Lines 14 to 35 of a four-bar file: synthesis data, drive and directory, three
// empty lines; none of them is used.
void skip_four_bar_block(mech::DesignFileReader& in, float& scratch) {
    std::string text;
    for (int k = 0; k < 17; ++k) in.number(scratch);
    in.text(text);
    in.text(text);
    for (int k = 0; k < 3; ++k) in.number(scratch);
}

// "W" or "S" from the type line in either case; empty for any other.
std::string six_bar_type_of(const std::string& text) {
    const std::string type = mech::upper_case(text);
    return type == "W" || type == "S" ? type : std::string();
}

mech::LinkageDesignFile common_items() {
    const SixBarModule& m = hx();
    const TwoStageDesign& d = m.design;
    mech::LinkageDesignFile f;
    mech::put_identity_items(m.version, m.file_name, m.identity, f);
    f.l2 = d.l2, f.l3 = d.l3, f.l4 = d.l4, f.l1 = d.l1;
    f.coupler_distance = d.p3;
    f.coupler_angle = d.delta3;
    f.motion = d.motion;
    f.assembly_code = d.reserved_scratch;  // line 45
    f.calculation_mode = d.calculation_mode;
    mech::put_unit_labels(m.config, f);
    f.options = {d.trace_option, d.pause_option, d.suppress_links_option, d.carried_option1,
                 d.carried_option2};
    f.link_or_point_choice = d.link_or_point_choice;
    f.line68_value = m.results_valid_flag;
    f.angle_range = m.config.angle_range;
    f.plot_style = d.plot_style;
    f.calculation_mode_again = d.calculation_mode;
    f.print_step = d.print_step;
    return f;
}

void set_stage(StageAssembly& stage, float code) {
    stage.code = code;
    mech::set_assembly_from_code(code, stage.sign, stage.text);
}

float range_radians(const std::string& text) {
    return static_cast<float>(platform::text_to_number(text) / degrees_per_radian);
}

// Takes over a file read whole; a four-bar file (no block) keeps the six-bar
// block of the design.
void take_over(const mech::LinkageDesignFile& f, const OwnBlock* block, float scratch) {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    const mech::SharedSession& s = mech::session();
    if (mech::stays_on_its_drive(s.drive_name, s.subdirectory_name, f.file_name, "IP6"))
        m.file_name = f.file_name;
    m.identity = f.identity;
    d.l2 = f.l2, d.l3 = f.l3, d.l4 = f.l4, d.l1 = f.l1;
    d.p3 = f.coupler_distance;
    d.delta3 = f.coupler_angle;
    if (block) {
        const OwnBlock& b = *block;
        d.title = b.title;
        d.six_bar_type = six_bar_type_of(b.type);
        d.l4_prime = b.l4_prime, d.l5 = b.l5, d.l6 = b.l6;
        d.ground46_length_read = b.ground46_length;
        d.delta4 = b.delta4;
        d.reserved_line21 = b.reserved_line21;
        d.delta5 = b.delta5, d.p5 = b.p5, d.x6 = b.x6, d.y6 = b.y6;
        set_stage(d.stage_one, b.stage_one_code);
        set_stage(d.stage_two, b.stage_two_code);
    }
    d.reserved_scratch = scratch;
    mech::take_motion_items(f.motion, d.motion);
    d.motion.range_start = range_radians(d.motion.range_start_text);
    d.motion.range_final = range_radians(d.motion.range_final_text);
    d.motion.range_step = range_radians(d.motion.range_step_text);
    d.calculation_mode = f.calculation_mode;
    mech::take_unit_labels(f, m.config);
    d.trace_option = f.options[0];
    d.pause_option = f.options[1];
    d.suppress_links_option = f.options[2];
    d.carried_option1 = f.options[3];
    d.carried_option2 = f.options[4];
    d.link_or_point_choice = f.link_or_point_choice;
    m.config.angle_range = f.angle_range;
    d.plot_style = f.plot_style;
    d.calculation_mode = f.calculation_mode_again;
    d.print_step = f.print_step;
    six_bar_derive_design_data();
    m.results_valid_flag = 0;
}

// The run settings of a file read whole: the common lines, with the assembly codes
// of the two stages (lines 26 and 27) in place of line 45, which this file keeps
// reserved; a four-bar file's codes are not taken.
mech::StoredRunSettings run_settings(const mech::LinkageDesignFile& f, const OwnBlock* block) {
    mech::StoredRunSettings run = mech::stored_run_settings(f);
    run.assembly_codes.clear();
    if (block) run.assembly_codes = {{block->stage_one_code, 26}, {block->stage_two_code, 27}};
    return run;
}

void refuse_as_not_compatible(float& failure_flag) {
    failure_flag = 1;
    mech::refuse_design_file("This data file is not compatible with this version of " +
                             mech::session().program_name);
}

}  // namespace

void six_bar_read_design_file(float& failure_flag) {
    const SixBarModule& m = hx();
    const mech::SharedSession& s = mech::session();
    pc::cls();
    pc::locate(10, 15);
    pc::println("About to read the input file  " + m.file_path);
    if (mech::upper_case(s.drive_name.substr(0, 1)) != "C") {
        pc::locate(12, 15);
        pc::println("Make sure disk is in drive  " + s.drive_name);
    }
    mech::press_any_key();
    mech::show_reading_file(m.file_path);
    failure_flag = 0;

    mech::DesignFileReader in(main_trap(), 2);
    mech::LinkageDesignFile f;
    mech::read_linkage_file_identity(in, f);
    const bool six_bar = f.program_name == "HEXRIK";
    if (in.ok() && (!(six_bar || f.program_name == "QUADRIK") || f.version != m.version)) {
        refuse_as_not_compatible(failure_flag);
        return;
    }
    mech::read_linkage_file_head(in, f);
    OwnBlock block;
    float scratch = 0;
    if (six_bar) {
        read_own_block(in, block);
        scratch = block.scratch;
    } else {
        skip_four_bar_block(in, scratch);
    }
    mech::read_linkage_file_tail_72(in, f);
    if (!mech::read_whole_or_refuse(in, m.file_path)) {
        failure_flag = 1;
        return;
    }
    if (six_bar && six_bar_type_of(block.type).empty()) {
        refuse_as_not_compatible(failure_flag);
        return;
    }
    if (!mech::stored_run_usable_or_refuse(in, run_settings(f, six_bar ? &block : nullptr),
                                           m.file_path)) {
        failure_flag = 1;
        return;
    }
    take_over(f, six_bar ? &block : nullptr, scratch);
    mech::show_file_read(m.file_path);
}

bool six_bar_write_design_file() {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    pc::locate(18, 15);
    pc::println("Writing " + m.file_path);
    mech::DesignFileWriter out(main_trap(), 1);
    const mech::LinkageDesignFile f = common_items();
    mech::write_linkage_file_head(out, f);
    out.line(d.title);
    out.line(d.six_bar_type);
    out.line(d.l4_prime);
    out.line(d.l5);
    out.line(d.l6);
    out.line(m.derived.ground46_length);
    out.line(d.delta4);
    d.delta4_text = platform::format_free_number(
        mech::round1(static_cast<float>(d.delta4 * degrees_per_radian)));
    out.line(d.reserved_line21);
    out.line(d.delta5);
    d.delta5_text = platform::format_free_number(
        mech::round1(static_cast<float>(d.delta5 * degrees_per_radian)));
    out.line(d.p5);
    out.line(d.x6);
    out.line(d.y6);
    out.line(d.stage_one.code);
    out.line(d.stage_two.code);
    for (int k = 0; k < reserved_lines; ++k) out.line(d.reserved_scratch);
    mech::write_linkage_file_tail_72(out, f);
    return out.ok();
}

}  // namespace hexrik
