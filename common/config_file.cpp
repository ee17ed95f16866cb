// The configuration file (see config_file.h): read item by item, the first failure
// taken as a missing file; written through a temporary file, a full disk given up
// or retried through the COMSUB1 trap.
#include "common/config_file.h"

#include <vector>

#include "common/colour_dialog.h"
#include "common/error_trap.h"
#include "common/first_start_dialogs.h"
#include "common/prompts.h"
#include "common/unit_label_dispatch.h"
#include "platform/console.h"
#include "platform/machine.h"

namespace mech {

namespace {

constexpr int config_channel = 3;

std::string config_file_name(const std::string& program_name) { return program_name + ".CON"; }

// Reads the configuration items one statement at a time. The first failure goes to
// the one-shot local handler; from then on the module's trap is in force again.
class ConfigReader {
public:
    ConfigReader()
        : local_([this](int) {
              session().config_missing_flag = 1;
              local_active_ = false;
              install_error_trap();
              return platform::TrapAction::Next;
          }) {}

    template <class F>
    void run(F&& statement) {
        if (local_active_) {
            local_.run(statement);
        } else {
            comsub1_trap().run(statement);
        }
    }

    void text(std::string& target) {
        run([&] { target = pc::m().channels[config_channel].read_item(); });
    }

    void label(UnitLabels& labels, int i) {
        run([&] {
            std::string value = pc::m().channels[config_channel].read_item();
            labels(i) = value;
        });
    }

    void number(float& target) {
        run([&] {
            double value = platform::text_to_number(pc::m().channels[config_channel].read_item());
            platform::clear_arithmetic_flags();
            float stored = static_cast<float>(value);
            platform::check_arithmetic();
            target = stored;
        });
    }

private:
    bool local_active_ = true;
    platform::Trap local_;
};

void first_start(const std::string& program_name, std::string& screen_mode,
                 std::string& monitor_type, std::string& angle_range, UnitLabels& labels, int n,
                 float& program_parameter) {
    choose_screen_resolution(screen_mode, monitor_type);
    set_default_colours(monitor_type);
    choose_angle_range(angle_range);
    set_program_unit_labels(labels, n, program_parameter);
    write_config_file(program_name, screen_mode, monitor_type, angle_range, labels, n,
                      program_parameter);
}

// A full disk while storing the configuration: the COMSUB1 trap's message, then the
// choice to give up (the file on disk stays as it was) or to try the write again.
// Sets gave_up on "Abort".
platform::TrapAction config_write_trap(int code, bool& gave_up) {
    return full_disk_abort_or_retry(comsub1_variant(), code, gave_up);
}

// Opens the file on channel 3 (through a temporary file) and writes its lines, each
// line and its CR LF as one write (so that a retry writes it whole once) in one
// guarded statement; after "Abort" the rest is left out and the old file stays.
void write_config_lines(const std::string& program_name, const std::vector<std::string>& lines) {
    auto& channels = pc::m().channels;
    bool gave_up = false;
    platform::Trap trap([&gave_up](int code) { return config_write_trap(code, gave_up); });
    trap.run([&] {
        channels.open(config_channel, config_file_name(program_name), platform::OpenMode::Output,
                      platform::OpenOptions{.replace_safely = true});
    });
    if (gave_up || !channels.is_open(config_channel)) return;  // the user went on
    for (const std::string& text : lines) {
        trap.run([&] { channels[config_channel].text(text + "\r\n"); });
        if (gave_up) break;
    }
    trap.run([&] { channels.close(config_channel); });
}

}  // namespace

void read_config_file(const std::string& program_name, std::string& screen_mode,
                      std::string& monitor_type, std::string& angle_range, UnitLabels& labels,
                      int n, float& program_parameter) {
    session().config_missing_flag = 0;
    ConfigReader reader;
    auto& channels = pc::m().channels;
    reader.run([&] { channels.close_all(); });
    reader.run([&] {
        channels.open(config_channel, config_file_name(program_name), platform::OpenMode::Input);
    });
    if (session().config_missing_flag == 1) {
        first_start(program_name, screen_mode, monitor_type, angle_range, labels, n,
                    program_parameter);
        return;
    }
    reader.text(screen_mode);
    reader.text(monitor_type);
    reader.text(angle_range);
    reader.number(program_parameter);
    for (int i = 1; i <= n; ++i) reader.label(labels, i);
    reader.number(colours().inverse_video);
    reader.number(session().wait_loop_count);
    reader.run([&] { channels.close(config_channel); });
    install_error_trap();
}

void read_config_file(const std::string& program_name, ProgramConfig& cfg, int n) {
    read_config_file(program_name, cfg.screen_mode, cfg.monitor_type, cfg.angle_range,
                     cfg.unit_labels, n, cfg.program_parameter);
}

void write_config_file(const std::string& program_name, const std::string& screen_mode,
                       const std::string& monitor_type, const std::string& angle_range,
                       const UnitLabels& labels, int n, float program_parameter) {
    pc::cls();
    pc::locate(10, 1);
    pc::println("Will now store your selected configuration on disk for future use");
    pc::println();
    pc::println("You can change it at any time from within the program - Use Help menu");
    press_any_key();

    auto& channels = pc::m().channels;
    comsub1_trap().run([&] { channels.close(config_channel); });
    std::vector<std::string> lines = {screen_mode, monitor_type, angle_range,
                                      platform::printed_number(program_parameter)};
    for (int i = 1; i <= n; ++i) {
        std::string label;
        comsub1_trap().run([&] { label = labels(i); });
        lines.push_back(label);
    }
    lines.push_back(platform::printed_number(colours().inverse_video));
    lines.push_back(platform::printed_number(session().wait_loop_count));
    write_config_lines(program_name, lines);
}

}  // namespace mech
