// The error-trap family: one routine, run_trap, performs the report and the
// recovery menu for every module; each module describes its own trap as a
// TrapVariant (module line, disk messages, which disk failures retry, whether the
// disk-error flag is raised, the report layout, the prompt spacing, the menu
// wording, the bail-out). The shared forms that the programs build their modules'
// variants on are in common/trap_variants.h; each program's own variants are in
// its error_trap.cpp.
// Also the two shared-services traps (COMSUB1 and GRAPHSUB), the failure texts,
// the abort-or-retry question of the design-file readers and writers (and of any
// file that a full disk stops), and the memory housekeeping. Installed by every
// program's shell at start.
#pragma once
#include <functional>
#include <string>

#include "platform/channels.h"
#include "platform/failure.h"

namespace mech {

// How the report is laid out: the lines above the disk message, and the lines of
// the report of a failure that is not a disk failure. "Error # n  text" is the
// number line; the memory figures are the free memory, the headings "Array Space",
// "Stack Space", "String Space" and the three figures.
enum class TrapReport {
    // COMSUB1: the number line and the module line first (for every failure); then
    // for other failures the memory figures and the look-up note.
    NumberThenModuleWithMemory,
    // GRAPHSUB and the sub-modules of the same form: the number line and the
    // module line first; then for other failures an empty line, "Error # n" on its
    // own line, an empty line and the look-up note.
    NumberThenModuleShort,
    // The main modules' form: the module line first; disk failures show only their
    // message; other failures the number line, the memory figures, an empty line
    // and the look-up note.
    ModuleThenNumberWithMemory,
    // A main module's with the note first: the module line first; other failures
    // the number line, the look-up note at column 5, "There are ... bytes of free
    // memory" at column 15, the headings and the figures at column 10 in 14-column
    // zones, each of these after an empty line, and an empty line.
    ModuleThenNumberNoteFirst,
    // As ModuleThenNumberNoteFirst, but the three figures one after the other on
    // their line.
    ModuleThenNumberNoteFirstFiguresInLine,
    // A sub-module's with the memory figures: the number line with the module line
    // right under it; other failures an empty line, "Error # n", two empty lines,
    // the free memory, an empty line, the headings, an empty line, the figures and
    // the look-up note.
    NumberAndModuleThenMemory,
    // As NumberAndModuleThenMemory, but an empty line between the number line and
    // the module line, and one more empty line before the headings.
    NumberThenModuleThenMemory,
};

// Where the empty lines of the recovery prompt go.
enum class PromptSpacing {
    BlankBeforeEvery,  // an empty line before every prompt
    TwoBeforeFirst,  // two empty lines before the first prompt, none before a repeat
    TwoBeforeFirstOneBeforeRepeat,  // two before the first prompt, one before each repeat
};

struct TrapVariant {
    // The trap object of the module (removed after failure 2 and at the bail-out).
    platform::Trap* trap = nullptr;
    // The module line, e.g. "               Trapped in module COMSUB1".
    std::string module_line;
    // The message for 53 (file not found) and 64 (bad file name), built when shown.
    std::function<std::string()> not_found_message;
    // True when a full disk (61) retries the failing statement.
    bool retry_disk_full = false;
    // True when a drive that is not ready (71) retries the failing statement.
    bool retry_disk_not_ready = false;
    // True when the trap raises disk_error_flag after a disk failure.
    bool raise_disk_flag = false;
    // True when the messages of 61, 57 and 71 start with two blanks.
    bool indented_disk_messages = false;
    TrapReport report = TrapReport::NumberThenModuleWithMemory;
    PromptSpacing spacing = PromptSpacing::BlankBeforeEvery;
    // Menu lines 2 to 4 (a variant may word them its own way).
    std::string retry_line = "  2 - Resume where error occurred (ie. try again)";
    std::string next_line = "  3 - Resume at next statement (ie. ignore and proceed)";
    std::string bail_out_line = "  4 - Bail out of this program (ie. give up)";
    // The screen mode the colours are restored with; an empty function leaves the
    // console colours as they are.
    std::function<std::string()> colour_mode;
    // Where the failure number is noted (nullptr: last_error_code of SharedSession).
    float* error_code = nullptr;
    // True when the trap clears disk_error_flag on entry.
    bool clear_disk_flag = true;
    // Answer 4 of the recovery menu: ends the program (throws platform::EndProgram).
    std::function<void()> bail_out;
};

// The common trap for one failure: the report, the disk messages and the recovery
// menu. Returns Retry or Next; answer 1 abandons the open channels (see
// platform::Channels::abandon_all) and throws platform::ReturnToMainMenu, answer 4
// runs the variant's bail-out and failure 2 ends the program after its report
// (both throw platform::EndProgram).
platform::TrapAction run_trap(const TrapVariant& variant, int code);

// Makes run_trap with this variant the failure handler of variant.trap.
void install_trap_variant(const TrapVariant& variant);

// Ends the program in order: removes the trap, returns to the text screen,
// restores the colours (when colour_mode is given), clears the screen, switches
// the function-key row on, closes all files and throws platform::EndProgram. A
// file that was still being written keeps nothing: the old one stays.
[[noreturn]] void end_program_in_order(platform::Trap* trap,
                                       const std::function<std::string()>& colour_mode);

// The shared-services traps.
void install_error_trap();  // COMSUB1: error_recovery_menu
void install_graph_error_trap();  // GRAPHSUB: graph_error_recovery_menu
platform::TrapAction error_recovery_menu(int code);
platform::TrapAction graph_error_recovery_menu(int code);
[[noreturn]] void bail_out_of_program();
[[noreturn]] void graph_bail_out();
const TrapVariant& comsub1_variant();
const TrapVariant& graphsub_variant();

// The variant of a program's main module: "  Error encountered in main module " +
// the program's name; 53 and 64 name the design file; no disk failure retries;
// disk_error_flag raised; colours restored with the program's own screen mode.
TrapVariant main_module_variant(const std::string& program_name, platform::Trap* trap,
                                std::function<std::string()> file_name,
                                std::function<std::string()> screen_mode,
                                std::function<void()> end_program);

// The not-found message (53 and 64) of the traps that name the file extension:
// "There are no files with the extension " + file_extension + " on disk " + drive.
std::string files_with_extension_message();

// The text of a failure number; "Unknown error" for a number not in the table.
std::string error_message_text(int code);

// The abort-or-retry question after a failed open: choice 1 abort, 2 go on.
// After 53 or 64 the code becomes 1, the flag is cleared and the choice is 1
// without a question; after another disk failure (flag 1) the user chooses.
void disk_error_choice(float& error_code, float& error_flag, float& choice);

// A failure while a file is written, for a trap of the writer's own: the module's
// report (run_trap), and after a full disk (61) the choice to give up (Next, and
// gave_up := true: the writer leaves the rest of the file out and the old file
// stays) or to try the write again (Retry).
platform::TrapAction full_disk_abort_or_retry(const TrapVariant& module, int code, bool& gave_up);

// Opens a design file on a channel through the caller's trap and asks
// disk_error_choice: clears last_error_code and disk_error_flag right before the
// open, and opens again when the user answers "Retry" after a disk failure.
// True when the channel is open and the caller goes on; false on "Abort".
bool open_checked_file(platform::Trap& trap, int channel, const std::string& path,
                       platform::OpenMode mode, platform::OpenOptions options = {});

// Memory housekeeping: asks the platform for its memory figures and drops them.
void compact_memory();

}  // namespace mech
