// Help topic 6 (the angle range) by program: the linkage programs and the cam
// designer get argument 7 back as 1 and store 1 as line 4 of the configuration
// file; the engine analyser's argument 7 is its pressure factor, which the topic
// leaves as it was, in the program and on line 4.
#include <gtest/gtest.h>

#include "common/config.h"
#include "common/help.h"
#include "common/shared.h"
#include "engine/shell.h"
#include "lobriks/shell.h"
#include "platform/numfmt.h"
#include "support/crlf_lines.h"
#include "support/scratch_folder.h"
#include "support/scripted_pc.h"

using namespace mech;

namespace {

// The profile each program hands the shared services at start-up (the linkage
// programs hand none and keep the defaults).
ProgramProfile profile_of(const std::string& program) {
    if (program == "ENGINE") return engine::engine_program_profile();
    if (program == "LOBRIKS") return lobriks::cam_program_profile();
    return {};
}

class HelpTopicSix : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        session() = SharedSession{};
        comsub1_trap().remove();
    }
    std::vector<std::string> file_lines(const std::string& name) const {
        return test::lines_of(read_file(name));
    }
    ScriptedPc pc;
};

TEST_F(HelpTopicSix, ArgumentSevenByProgram) {
    struct Case {
        const char* program;
        int labels;
        float argument7;  // before the call
        float after;  // as it comes back, and as line 4 holds it
    } cases[] = {
        {"QUADRIK", 15, 0, 1}, {"TORVALEX", 15, 0, 1}, {"PENTRIK", 15, 0.5f, 1},
        {"HEXRIK", 15, 0, 1},  {"LOBRIKS", 8, 3, 1},   {"ENGINE", 20, 0.006894f, 0.006894f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        session().profile = profile_of(c.program);
        ProgramConfig cfg;
        for (int i = 1; i <= c.labels; ++i) cfg.unit_labels(i) = "L" + std::to_string(i);
        float argument7 = c.argument7;
        pc.type("k");  // the notice's key
        write_config_file(c.program, cfg.screen_mode, cfg.monitor_type, cfg.angle_range,
                          cfg.unit_labels, c.labels, argument7);
        const std::string file = std::string(c.program) + ".CON";
        const std::vector<std::string> before = file_lines(file);
        pc.type("6\n3\nk\n");  // topic 6, "abs", the notice's key, leave
        help_menu(c.program, cfg.screen_mode, cfg.angle_range, cfg.monitor_type, cfg.unit_labels,
                  c.labels, argument7);
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(argument7, c.after);
        EXPECT_EQ(cfg.angle_range, "abs");
        const std::vector<std::string> after = file_lines(file);
        ASSERT_EQ(after.size(), size_t(6 + c.labels));
        EXPECT_EQ(after[2], "abs");
        EXPECT_EQ(after[3], platform::printed_number(c.after));
        if (std::string(c.program) == "ENGINE") {
            EXPECT_EQ(after[3], before[3]);
        }
    }
}

}  // namespace
