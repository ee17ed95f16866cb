// The help menu of every program: the help text file, the hardcopy note, and the
// topics that change the stored settings (resolution and monitor, angle range,
// units, animation delay) or, unlisted, the colours of this run (module COMSUB1).
// Called by the HELP item of each main menu.
#include "common/help.h"

#include <filesystem>
#include <functional>
#include <sstream>

#include "common/builtin_help.h"
#include "common/config.h"
#include "common/prompts.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace mech {

namespace {

constexpr int help_channel = 2;
constexpr int help_screen_lines = 23;

bool in_current_directory(const std::string& file_name) {
    std::error_code ec;
    try {
        return std::filesystem::is_regular_file(platform::resolve_pc_path(file_name), ec);
    } catch (const platform::Failure&) {
        return false;
    }
}

// The text built into the program, when the current directory has no help file
// of that name.
std::optional<std::string_view> builtin_copy(const std::string& file_name) {
    if (file_name.find_first_of(":\\/") != std::string::npos) return std::nullopt;
    if (in_current_directory(file_name)) return std::nullopt;
    return builtin_help_text(file_name);
}

// Clears the screen and shows the first lines of the help text, one read per line;
// a read that fails (no file, or a shorter one) goes to the module's trap.
void show_help_lines(const std::function<std::string()>& next_line) {
    pc::cls();
    for (int i = 0; i < help_screen_lines; ++i) {
        comsub1_trap().run([&] { pc::println(next_line()); });
    }
}

// The help file in the current directory, read through channel 2.
void show_help_channel(const std::string& file_name) {
    auto& channels = pc::m().channels;
    comsub1_trap().run([&] { channels.open(help_channel, file_name, platform::OpenMode::Input); });
    show_help_lines([&] { return channels[help_channel].read_line(); });
    comsub1_trap().run([&] { channels.close(help_channel); });
}

// The built-in copy; a shorter text is "Input past end".
void show_help_copy(std::string_view text) {
    std::istringstream in{std::string(text)};
    show_help_lines([&] {
        std::string line;
        if (!std::getline(in, line)) platform::raise_failure(62);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    });
}

}  // namespace

void show_help_file(const std::string& file_name) {
    if (const std::optional<std::string_view> copy = builtin_copy(file_name)) {
        show_help_copy(*copy);
    } else {
        show_help_channel(file_name);
    }
}

void show_hardcopy_help() {
    pc::cls();
    pc::locate(2, 1);
    for (const char* line :
         {"   To dump a CGA PLOT or a TEXT SCREEN to the printer is simple !",
          "",
          "       First get the PLOT or TEXT up on the screen - then",
          "",
          "          Hold the <Shift> key down and hit <PrtSc>",
          "",
          "        The screen will be duplicated on the printer",
          "",
          "",
          "      WARNING - If you do it NOW you will print this message !",
          "",
          "  Hit <Return> to go back to MENU - Do Plot or Print - Then <Shift> <PrtSc>",
          "",
          "",
          "  If it does not work, you probably have not loaded the GRAPHICS.COM",
          "  program from MS DOS. Exit this program and type 'GRAPHICS'",
          "",
          "  Note that EGA and VGA graphics screens may not work with Shift Prtsc",
          "",
          "  If they don't, you can replot in CGA after changing to that resolution",
          "  from the HELP menu. Then do a shift printscreen."}) {
        pc::println(line);
    }
}

namespace {

void show_help_topics() {
    pc::cls();
    pc::locate(3, 10);
    pc::println(" Help is available on these topics");
    struct Topic {
        int row;
        const char* text;
    };
    static const Topic topics[] = {{6, " 1 - General Program Use"},
                                   {8, " 2 - Getting Hardcopy Graphics Output"},
                                   {14, " 5 - Changing Screen Resolution & Clr/Mono"},
                                   {16, " 6 - Changing Angle Display Range"},
                                   {18, " 7 - Changing Units System"},
                                   {20, " 8 - Slowing Animations on Fast Computers"}};
    for (const Topic& t : topics) {
        pc::locate(t.row, 12);
        pc::println(t.text);
    }
}

}  // namespace

void help_menu(const std::string& program_name, std::string& screen_mode, std::string& angle_range,
               std::string& monitor_type, UnitLabels& labels, int n, float& argument7) {
    auto store = [&] {
        write_config_file(program_name, screen_mode, monitor_type, angle_range, labels, n,
                          argument7);
    };
    for (;;) {
        show_help_topics();
        float choice = 0;
        std::string answer;
        input_choice_or_exit(choice, answer);
        if (choice == 0) return;
        if (choice == 1) {
            show_help_file(program_name + ".HLP");
            wait_for_key();
        } else if (choice == 2) {
            show_hardcopy_help();
            wait_for_key();
        } else if (choice == 5) {
            choose_screen_resolution(screen_mode, monitor_type);
            set_default_colours(monitor_type);
            set_console_colours(colours().text_colour, colours().background_colour);
            store();
        } else if (choice == 6) {
            choose_angle_range(angle_range);
            if (session().profile.angle_topic_sets_argument7) argument7 = 1;
            store();
        } else if (choice == 7) {
            set_program_unit_labels(labels, n, argument7);
            store();
        } else if (choice == 8) {
            choose_animation_delay();
            store();
        } else if (choice == 9) {
            choose_colours();
        } else {
            show_improper_response();
        }
    }
}

void help_menu(const std::string& program_name, ProgramConfig& cfg, int n, float& argument7) {
    help_menu(program_name, cfg.screen_mode, cfg.angle_range, cfg.monitor_type, cfg.unit_labels, n,
              argument7);
}

}  // namespace mech
