// The dynamics design file: every example with loads and friction written and
// read back, the layout of its own lines, a four-bar program's file taken for
// its common lines only, and short, foreign and newer-version files refused with
// the design as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/scripted_pc.h"
#include "platform/numfmt.h"
#include "support/scratch_folder.h"
#include "support/crlf_lines.h"
#include "support/design_file_snapshot.h"
#include "support/run_settings_cases.h"
#include "torvalex/design.h"
#include "torvalex/design_file.h"
#include "torvalex/calculate.h"
#include "torvalex/examples.h"
#include "torvalex/menu_items.h"
#include "common/output.h"
#include "fresh_dynamics.h"

using platform::OpenMode;
using torvalex::tv;

namespace {

using test::expect_same;
using test::join;
using test::Snapshot;

// Puts a design into the shared module object tv(), writes it as text to a scratch folder, and
// reads it back after other values have replaced it in memory. snapshot() copies the stored state
// into name and value pairs, so one comparison serves both outcomes: a good read must match the
// snapshot taken before the save, a refused read the one taken just before the read. save() and
// load() pass the file through tv().file_path and a numbered channel, and close the channels
// afterwards. Keyboard answers must be queued before the call that asks for them.
Snapshot snapshot() {
    const auto& m = tv();
    const auto& d = m.design;
    Snapshot r;
    r.texts = {{"file", m.file_name},
               {"user", m.identity.user_name},
               {"date", m.identity.date},
               {"time", m.identity.time},
               {"start", d.motion.range_start_text},
               {"final", d.motion.range_final_text},
               {"step", d.motion.range_step_text},
               {"shown", d.range_shown_text},
               {"assembly", d.assembly_text},
               {"trace", m.trace_option},
               {"pause", m.pause_option},
               {"suppress", m.suppress_links_option},
               {"spare1", m.spare_answer_1},
               {"spare2", m.spare_answer_2},
               {"angle_range", m.config.angle_range},
               {"description", d.description},
               {"grashof", d.grashof_flag}};
    // Unit labels count from 1 to 15, the same range that fresh_dynamics_program fills with U1 to
    // U15.
    for (int i = 1; i <= 15; ++i) r.texts.push_back({"label", m.config.unit_labels(i)});
    const mech::CrankMotion& c = d.motion;
    r.numbers = {{"number", m.identity.design_number},
                 {"l1", d.l1},
                 {"l2", d.l2},
                 {"l3", d.l3},
                 {"l4", d.l4},
                 {"distance", d.coupler_distance},
                 {"angle", d.coupler_angle},
                 {"friction", d.coupler_friction_force},
                 {"t0", c.time_start},
                 {"t1", c.time_final},
                 {"dt", c.time_step},
                 {"theta0", c.theta2_at_time_zero},
                 {"omega2", c.omega2},
                 {"alpha2", c.alpha2},
                 {"code", d.assembly_code},
                 {"sign", d.assembly_sign},
                 {"mode", d.calculation_mode},
                 {"choice", m.link_or_point_choice},
                 {"style", m.plot_style},
                 {"print_step", m.print_step}};
    // Column 0 of a CG vector is its length and column 1 its angle in radians. Link length 1, the
    // ground link, stays out of this loop; the four-bar test checks it by itself.
    for (int k = 2; k <= 4; ++k) {
        r.numbers.push_back({"cg length", d.link_cg_vectors(k, 0)});
        r.numbers.push_back({"cg angle", d.link_cg_vectors(k, 1)});
        r.numbers.push_back({"mass", d.link_masses(k)});
        r.numbers.push_back({"inertia", d.link_inertias(k)});
        r.numbers.push_back({"link length", d.dynamics_link_lengths(k)});
    }
    // The components fx and fy are compared too, so a read must leave them in agreement with the
    // force and its angle.
    for (const auto* l : {&d.load3, &d.load4})
        for (float v : {l->force, l->force_angle, l->arm, l->arm_angle, l->torque, l->fx, l->fy})
            r.numbers.push_back({"load", v});
    // These arrays hold a second copy of each link's force and angle, separate from load3 and
    // load4, so a read that fills one copy and forgets the other is noticed.
    for (int k = 3; k <= 4; ++k) {
        r.numbers.push_back({"listed force", d.load_force_by_link(k)});
        r.numbers.push_back({"listed angle", d.load_angle_by_link(k)});
    }
    return r;
}

// Fills a load the way the program keeps it, with angles in degrees and the force's x and y
// components beside them. A force of 3 at -60 gives fx = 1.5 and fy = about -2.598.
void set_load(torvalex::ExternalLoad& l, float force, float angle, float arm, float arm_angle,
              float torque) {
    // This assignment replaces the whole struct, fx and fy included, so the components have to be
    // worked out after it.
    l = {force, angle, arm, arm_angle, torque};
    l.fx = static_cast<float>(force * std::cos(angle * 3.14159265358979 / 180));
    l.fy = static_cast<float>(force * std::sin(angle * 3.14159265358979 / 180));
}

// Gives each test a scratch folder, a scripted machine and a freshly started program with a known
// identity. The helpers name files with a "C:" prefix and .IP4, while read_file and write_file use
// the bare name for the same file.
class DesignFile : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::fresh_dynamics_program();
        auto& m = tv();
        m.identity.user_name = "Bob";
        m.identity.design_number = 7;
        m.identity.date = "01-02-2027";
        m.identity.time = "10:20:30";
        // Spare Returns, so that a question or pause during a write or read finds an answer
        // waiting.
        pc.type(std::string(200, '\n'));
    }
    // Returns the text of the written file, which lets a test look at single lines or build
    // altered copies. The channel is closed before the file is read back, so the text is the
    // finished file.
    std::string save(const std::string& name) {
        tv().file_path = "C:" + name + ".IP4";
        pc.machine().channels.open(1, tv().file_path, OpenMode::Output, {.replace_safely = true});
        EXPECT_TRUE(torvalex::dynamics_write_design_file());
        pc.machine().channels.close_all();
        return read_file(name + ".IP4");
    }
    float load(const std::string& name) {
        tv().file_path = "C:" + name + ".IP4";
        pc.machine().channels.open(2, tv().file_path, OpenMode::Input);
        // The start value is neither 0 (read) nor 1 (refused), so a reader that never sets the
        // flag fails either check.
        float failed = -1;
        torvalex::dynamics_read_design_file(failed);
        pc.machine().channels.close_all();
        return failed;
    }
    // A design unlike any that is saved here.
    void load_other_design() {
        // Watts is itself one of the examples saved, so without the changes below much of its
        // design would match even if the read did nothing.
        torvalex::dynamics_load_example_watts();
        auto& d = tv().design;
        d.l1 = 11, d.coupler_angle = 2, d.motion.time_final = 9, d.description = "other";
        d.link_masses(3) = 42;
        set_load(d.load3, 1, 2, 3, 4, 5);
        d.coupler_friction_force = 0;
        tv().identity.user_name = "Someone else";
        tv().config.angle_range = "abs";
        tv().spare_answer_1 = "Q";
    }
    bool screen_shows(const std::string& text) const {
        return pc.transcript().find(text) != std::string::npos;
    }
    ScriptedPc pc;
};

// The name also serves as the file name in save() and load(); each one fits the eight characters
// of a DOS name.
struct Example {
    const char* name;
    void (*load)();
};

const Example examples[] = {
    {"Testlink", torvalex::dynamics_load_example_testlink},
    {"Hoeckens", torvalex::dynamics_load_example_hoeckens},
    {"Roberts", torvalex::dynamics_load_example_roberts},
    {"Watts", torvalex::dynamics_load_example_watts},
    {"Chebychv", torvalex::dynamics_load_example_chebyshev},
};

TEST_F(DesignFile, EveryExampleWithLoadsReadsBackAsItWasWritten) {
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        auto& m = tv();
        e.load();
        auto& d = m.design;
        set_load(d.load3, 5, 30, 0.7f, 40, 1.5f);
        set_load(d.load4, 3, -60, 0.4f, 100, 20);
        // set_load does not touch the per-link copies, so they are given the same force and angle
        // by hand.
        d.load_force_by_link(3) = 5, d.load_angle_by_link(3) = 30;
        d.load_force_by_link(4) = 3, d.load_angle_by_link(4) = -60;
        d.coupler_friction_force = 2.5f;
        d.link_cg_vectors(2, 1) = 0.25f;
        d.motion.time_start = 0.5f, d.motion.time_final = 2.25f, d.motion.time_step = 0.125f;
        d.motion.theta2_at_time_zero = -0.7f;
        d.range_shown_text = d.motion.range_start_text;
        // The comma would cut the name short if the line were read as comma-separated fields.
        m.identity.user_name = "Smith, J.";
        m.spare_answer_1 = "A";
        m.spare_answer_2 = "B";
        m.trace_option = "Y";
        m.config.angle_range = "180";
        const Snapshot written = snapshot();
        const std::vector<std::string> lines = test::lines_of(save(e.name));
        // Stops the test here when the count is wrong, because the checks below index as far as
        // lines[67]. An index is the file's line number less one.
        ASSERT_EQ(lines.size(), 74u);
        EXPECT_EQ(lines[0], "TORVALEX");
        EXPECT_EQ(lines[1], "5.1");
        // Numbers carry a blank in the sign's place, no zero before the point and a blank after:
        // 0.25 becomes " .25 ".
        EXPECT_EQ(lines[14], " .25 ");  // line 15: the crank's CG angle
        EXPECT_EQ(lines[20], " .03 ");  // line 21: the coupler's mass
        EXPECT_EQ(lines[25], " 5 ");  // line 26: the force on link 3
        EXPECT_EQ(lines[34], " 20 ");  // line 35: the torque on link 4
        EXPECT_EQ(lines[64], "A");  // line 65
        EXPECT_EQ(lines[67], " 2.5 ");  // line 68: the friction force

        load_other_design();
        // Taken after the other design is loaded, so the later check shows that the read leaves
        // this field alone.
        const float range_start = tv().design.motion.range_start;
        EXPECT_EQ(load(e.name), 0);
        expect_same(written, snapshot());
        EXPECT_EQ(tv().design.motion.range_start, range_start) << "the radians are not stored";
        EXPECT_EQ(tv().results_valid_flag, 0);
        EXPECT_TRUE(screen_shows("File C:" + std::string(e.name) + ".IP4 successfully read"));
    }
}

TEST_F(DesignFile, AFourBarFileGivesItsCommonLinesAndKeepsMassesLoadsAndFriction) {
    write_file("DEMO.IP4",
               read_file(std::string(MECH_SOURCE_DIR) +
                         "/tests/sessions/quadrik-design-file-round-trip/expected-files/DEMO.IP4"));
    // Loads, friction and a mass get recognisable values before the read, so that keeping them can
    // be told from overwriting them. The design number works the other way: SetUp leaves 7 and the
    // file brings 6.
    auto& d = tv().design;
    set_load(d.load4, 3, -60, 0.4f, 100, 20);
    d.coupler_friction_force = 7;
    d.link_masses(3) = 0.5f;
    const float cg = d.link_cg_vectors(3, 0);
    ASSERT_EQ(load("DEMO"), 0);
    EXPECT_EQ(d.l2, 2);
    EXPECT_EQ(d.l3, 8.625f);
    EXPECT_EQ(d.l1, 9.375f);
    EXPECT_EQ(d.description, "A Grashof Crank Rocker Linkage");
    EXPECT_EQ(tv().identity.design_number, 6);
    EXPECT_EQ(d.coupler_friction_force, 7) << "line 68 of a four-bar file is its results flag";
    EXPECT_EQ(d.link_masses(3), 0.5f);
    EXPECT_EQ(d.link_cg_vectors(3, 0), cg);
    EXPECT_EQ(d.load4.force, 3);
    EXPECT_EQ(d.load4.arm_angle, 100);
    EXPECT_EQ(tv().spare_answer_2, "Y") << "lines 65 and 66 are carried";
    // The ground link's entry in the length table must follow the l1 just read.
    EXPECT_EQ(d.dynamics_link_lengths(1), 9.375f);
}

TEST_F(DesignFile, ShortForeignAndNewerFilesAreRefusedWithTheDesignUnchanged) {
    torvalex::dynamics_load_example_hoeckens();
    const std::vector<std::string> lines = test::lines_of(save("GOOD"));
    // Changes one line of a copy of the good file, so a refusal can be put down to that line
    // alone.
    auto with_line = [&](size_t i, const std::string& text) {
        std::vector<std::string> l = lines;
        l[i] = text;
        return join(l);
    };
    // Cuts the file after 40 of its 74 lines, so its heading and version are good and the end
    // comes in the middle of the data.
    write_file("SHORT.IP4", join({lines.begin(), lines.begin() + 40}));
    write_file("FOREIGN.IP4", with_line(0, "PENTRIK"));
    write_file("NEWER.IP4", with_line(1, "5.2"));
    write_file("EMPTY.IP4", "");
    load_other_design();
    const Snapshot before = snapshot();
    // "go on with the next statement" at the trap of a read past the end
    for (int i = 0; i < 40; ++i) pc.type("3\n");
    // The snapshot is taken once for all four files, so a change left by one refused read would
    // also show up in the reads after it.
    for (const char* name : {"SHORT", "FOREIGN", "NEWER", "EMPTY"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(load(name), 1);
        expect_same(before, snapshot());
    }
    EXPECT_TRUE(screen_shows("This data file is not compatible with this version of TORVALEX"));
    EXPECT_TRUE(screen_shows("could not be read whole - the design is unchanged"));
}

TEST_F(DesignFile, RunSettingsThatNoRunCanUseRefuseTheWholeFile) {
    torvalex::dynamics_load_example_hoeckens();
    tv().design.calculation_mode = 3;
    const std::vector<std::string> good = test::lines_of(save("GOOD"));
    ASSERT_EQ(good[43], tv().design.motion.range_step_text);
    for (const test::RunSettingCase& c : test::run_setting_cases({{46, 71}, {45}, 38, 44, 5})) {
        SCOPED_TRACE(c.what);
        write_file("EDITED.IP4", join(test::edited(good, c)));
        // Loaded anew for each case, because an accepted file in the case before has replaced the
        // design.
        load_other_design();
        const Snapshot before = snapshot();
        // A refused line of 0 marks an edit that the reader must accept; the checks of the message
        // and the unchanged design do not apply to it.
        if (c.refused_line == 0) {
            EXPECT_EQ(load("EDITED"), 0);
            continue;
        }
        EXPECT_EQ(load("EDITED"), 1);
        EXPECT_EQ(pc.row(10), test::refusal_of("C:EDITED.IP4"));
        EXPECT_EQ(pc.row(12), test::refusal_reason(c));
        expect_same(before, snapshot());
    }
}

// After a read the listing shows the start angle that it showed before the save:
// in time mode the crank angle at time zero, not the start time of line 42. (A
// text read from a file has no leading blank: the words are compared.)
TEST_F(DesignFile, AfterAReadTheListingShowsTheStartAngleItShowedBeforeTheSave) {
    struct Case {
        const char* what;
        float mode;
        const char* keys;  // the rerun's, from the assembly question on
        const char* start_theta2;
    };
    // In time mode .5, 2 and .1 are the time range and 30 is the crank angle, so the listing must
    // show 30 and not .5. In the other two modes the first value typed is the angle itself.
    const Case cases[] = {
        {"time steps", 2, "\n.5\n2\n.1\n30\n\n\n", "Start Theta2 = 30 U1"},
        {"crank angles", 3, "\n25\n95\n5\n\n", "Start Theta2 = 25 U1"},
        {"one position", 1, "\n40\n\n\n", "Start Theta2 = 40 U1"},
    };
    // Shows the listing and returns its start angle row with each run of blanks reduced to one, so
    // " 30" before the save equals "30" after the read. It empties the key queue first, so the "k"
    // is the next key taken.
    auto start_line = [&] {
        pc.presenter().keys.clear();
        pc.type("k");
        mech::print_to_screen(tv().output_destination);
        torvalex::dynamics_show_design_data();
        pc.machine().channels.close_all();
        for (const std::string& row : pc.rows()) {
            if (row.find("Start Theta2") == std::string::npos) continue;
            std::istringstream words(row);
            std::string word, all;
            while (words >> word) all += word + " ";
            return all;
        }
        // No such row gives an empty text. Two empty texts would compare equal at the end, which
        // is why the text from before the save is first checked for the expected angle.
        return std::string();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        torvalex::dynamics_load_example_hoeckens();
        tv().design.calculation_mode = c.mode;
        // Drops the Returns left from SetUp, so the check after the rerun proves that the case's
        // keys were used up exactly.
        pc.presenter().keys.clear();
        pc.type(c.keys);
        torvalex::dynamics_rerun_calculation();
        ASSERT_FALSE(pc.keys_left());
        const std::string before = start_line();
        EXPECT_NE(before.find(c.start_theta2), std::string::npos) << before;
        save("SAVED");
        load_other_design();
        // start_line emptied the queue, so Returns for the read have to be supplied again.
        pc.type(std::string(5, '\n'));
        ASSERT_EQ(load("SAVED"), 0);
        EXPECT_EQ(start_line(), before);
    }
}

}  // namespace
