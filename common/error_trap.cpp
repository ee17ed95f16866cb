// The error-trap family (run_trap and its report, disk messages and recovery
// menu), the COMSUB1 and GRAPHSUB traps, the main-module variant that every
// program's shell uses, the failure texts, disk_error_choice, the full-disk choice
// of a file being written and the checked open of the design-file readers and
// writers, and compact_memory.
#include "common/error_trap.h"

#include <memory>
#include <vector>

#include "common/numeric.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"

namespace mech {
namespace {

// Turns the code of a failed statement into a report on the screen and an answer for the trap: run
// the statement again, go on with the next, or leave by an exception to the main menu or the end
// of the program. run_trap is the common path, and a TrapVariant supplies the wording, layout,
// retry rules and way out. Disk failures get one message and a fixed answer, the others the
// recovery menu. What happened is also left in an error code and the session's disk flag, which
// open_checked_file clears before an attempt and passes to disk_error_choice afterwards.
const char* const lookup_note =
    "Please note the error number and look it up in the table of error numbers";

// These codes skip the recovery menu. disk_message has to know each of them: a code added here
// without a case there would get the "not Ready" text of 71.
bool is_disk_failure(int code) {
    return code == 53 || code == 64 || code == 61 || code == 57 || code == 71;
}

// One line of a trap's report; column 0 writes from where the cursor is.
struct ReportLine {
    enum Kind {
        Blank,
        Module,  // the variant's module line
        Number,  // "          Error # n  text"
        ShortNumber,  // "Error # n"
        Note,  // the look-up note
        FreeMemory,  // "n bytes of free memory"
        ThereAreFree,  // "There are n bytes of free memory"
        Headings,  // "Array Space", "Stack Space", "String Space" in zones
        FiguresInZones,  // the three figures in the same zones
        FiguresInLine,  // the three figures one after the other
    } kind;
    int column = 0;
};

struct ReportLayout {
    std::vector<ReportLine> head;  // every failure
    std::vector<ReportLine> other;  // a failure that is not a disk failure
};

using L = ReportLine;

// The layouts are built on first use and live until the program ends, so the returned reference
// stays valid. A new TrapReport value needs a case in the switch, or it falls back to the first
// layout.
const ReportLayout& layout_of(TrapReport report) {
    static const ReportLayout number_first_memory{
        {{L::Blank}, {L::Number}, {L::Blank}, {L::Module}, {L::Blank}},
        {{L::FreeMemory}, {L::Blank}, {L::Headings}, {L::FiguresInZones}, {L::Note}}};
    static const ReportLayout number_first_short{
        {{L::Blank}, {L::Number}, {L::Blank}, {L::Module}, {L::Blank}},
        {{L::Blank}, {L::ShortNumber}, {L::Blank}, {L::Note}}};
    static const ReportLayout module_first_memory{{{L::Blank}, {L::Module}, {L::Blank}},
                                                  {{L::Number},
                                                   {L::Blank},
                                                   {L::FreeMemory},
                                                   {L::Blank},
                                                   {L::Headings},
                                                   {L::FiguresInZones},
                                                   {L::Blank},
                                                   {L::Note}}};
    // The second value is the tab column: the note starts at 5, the memory line at 15 and the
    // headings at 10. Lines without one start at the left, since show_line ends each line.
    static const ReportLayout module_first_note_first{{{L::Blank}, {L::Module}, {L::Blank}},
                                                      {{L::Number},
                                                       {L::Blank},
                                                       {L::Note, 5},
                                                       {L::Blank},
                                                       {L::ThereAreFree, 15},
                                                       {L::Blank},
                                                       {L::Headings, 10},
                                                       {L::Blank},
                                                       {L::FiguresInZones, 10},
                                                       {L::Blank}}};
    static const ReportLayout module_first_note_first_in_line{{{L::Blank}, {L::Module}, {L::Blank}},
                                                              {{L::Number},
                                                               {L::Blank},
                                                               {L::Note, 5},
                                                               {L::Blank},
                                                               {L::ThereAreFree, 15},
                                                               {L::Blank},
                                                               {L::Headings, 10},
                                                               {L::Blank},
                                                               {L::FiguresInLine, 10},
                                                               {L::Blank}}};
    static const ReportLayout number_and_module_memory{
        {{L::Blank}, {L::Number}, {L::Module}, {L::Blank}},
        {{L::Blank},
         {L::ShortNumber},
         {L::Blank},
         {L::Blank},
         {L::FreeMemory},
         {L::Blank},
         {L::Headings},
         {L::Blank},
         {L::FiguresInZones},
         {L::Note}}};
    static const ReportLayout number_module_memory{
        {{L::Blank}, {L::Number}, {L::Blank}, {L::Module}, {L::Blank}},
        {{L::Blank},
         {L::ShortNumber},
         {L::Blank},
         {L::Blank},
         {L::FreeMemory},
         {L::Blank},
         {L::Blank},
         {L::Headings},
         {L::Blank},
         {L::FiguresInZones},
         {L::Note}}};
    switch (report) {
        case TrapReport::NumberThenModuleWithMemory: return number_first_memory;
        case TrapReport::NumberThenModuleShort: return number_first_short;
        case TrapReport::ModuleThenNumberWithMemory: return module_first_memory;
        case TrapReport::ModuleThenNumberNoteFirst: return module_first_note_first;
        case TrapReport::ModuleThenNumberNoteFirstFiguresInLine:
            return module_first_note_first_in_line;
        case TrapReport::NumberAndModuleThenMemory: return number_and_module_memory;
        case TrapReport::NumberThenModuleThenMemory: return number_module_memory;
    }
    return number_first_memory;
}

void show_figures(bool in_zones) {
    const platform::MemoryFigures f = platform::memory_figures();
    const float figures[] = {float(f.array_space), float(f.stack_space), float(f.text_space)};
    for (int i = 0; i < 3; ++i) {
        // The step to the next zone comes between figures, not before the first, just as in the
        // Headings line, so each figure falls under its heading.
        if (in_zones && i > 0) pc::zone();
        pc::print_number(figures[i]);
    }
}

void show_line(const ReportLine& line, const TrapVariant& v, int code, const std::string& text) {
    if (line.column > 0) pc::tab(line.column);
    switch (line.kind) {
        case L::Blank: break;
        case L::Module: pc::print(v.module_line); break;
        case L::Number:
            pc::print("          Error # ");
            pc::print_number(static_cast<float>(code));
            pc::print("  " + text);
            break;
        case L::ShortNumber:
            pc::print("Error # ");
            pc::print_number(static_cast<float>(code));
            break;
        case L::Note: pc::print(lookup_note); break;
        // Prints only the opening words and then shares the figure and the rest of the sentence
        // with FreeMemory.
        case L::ThereAreFree: pc::print("There are "); [[fallthrough]];
        case L::FreeMemory:
            pc::print_number(static_cast<float>(platform::memory_figures().free_bytes));
            pc::print("bytes of free memory");
            break;
        case L::Headings:
            pc::print("Array Space");
            pc::zone();
            pc::print("Stack Space");
            pc::zone();
            pc::print("String Space");
            break;
        case L::FiguresInZones: show_figures(true); break;
        case L::FiguresInLine: show_figures(false); break;
    }
    pc::println();
}

void show_lines(const std::vector<ReportLine>& lines, const TrapVariant& v, int code,
                const std::string& text) {
    for (const ReportLine& line : lines) show_line(line, v, code, text);
}

// The messages of 61, 57 and 71; indented variants start them with two blanks.
std::string disk_message(const TrapVariant& v, int code) {
    const SharedSession& s = session();
    std::string message;
    switch (code) {
        case 53:
        // Returned at once, so these two codes never get the indent below; without a message
        // function the text is empty and the report shows a blank line.
        case 64: return v.not_found_message ? v.not_found_message() : "";
        case 61:
            message = " The Disk in drive " + s.drive_name + " is full - substitute another";
            break;
        case 57: message = "Device I/O error- bad drive or disk - try another drive"; break;
        default: message = "Disk not Ready - is drive empty or door open?"; break;
    }
    // The text of 61 starts with a blank and the other two do not. Existing blanks are cut first,
    // so that all three end up with exactly two.
    if (v.indented_disk_messages) message = "  " + message.substr(message.find_first_not_of(' '));
    return message;
}

// Shows the message, waits for a key and picks the answer without asking. Retry is possible only
// for 61 and 71, and only where the variant allows it; 53, 64 and 57 always go on with the next
// statement, and the caller learns of them from the flag or the error code.
platform::TrapAction handle_disk_failure(const TrapVariant& v, int code) {
    pc::println(disk_message(v, code));
    if (v.raise_disk_flag) session().disk_error_flag = 1;
    press_any_key();
    if (code == 61 && v.retry_disk_full) return platform::TrapAction::Retry;
    if (code == 71 && v.retry_disk_not_ready) return platform::TrapAction::Retry;
    return platform::TrapAction::Next;
}

// Answer 1: the operation in progress is abandoned. What it was writing is given
// up, so that no file it had begun replaces the old one when the main loop's next
// pass closes it.
[[noreturn]] void return_to_main_menu() {
    platform::machine().channels.abandon_all();
    throw platform::ReturnToMainMenu{};
}

// Failure 2 ends the program after its report: files closed (a file not finished
// keeps nothing), the key row on and the trap removed.
[[noreturn]] void end_after_fatal_failure(const TrapVariant& v) {
    platform::Machine& m = platform::machine();
    m.channels.discard_all();
    m.text.set_key_row(true);
    if (v.trap) v.trap->remove();
    // The 1 sets this end apart from the one in end_program_in_order, which throws 0.
    throw platform::EndProgram{1};
}

platform::TrapAction recovery_menu(const TrapVariant& v) {
    pc::println();
    pc::println("  1 - Return to main menu and keep program running");
    pc::println();
    pc::println(v.retry_line);
    pc::println();
    pc::println(v.next_line);
    pc::println();
    pc::println(v.bail_out_line);
    // Blank lines before the question, first time and repeats: BlankBeforeEvery gives 1 and 1,
    // TwoBeforeFirst gives 2 and 0, any other spacing 2 and 1.
    const int before_first = v.spacing == PromptSpacing::BlankBeforeEvery ? 1 : 2;
    const int before_repeat = v.spacing == PromptSpacing::TwoBeforeFirst ? 0 : 1;
    bool first = true;
    for (;;) {
        for (int i = first ? before_first : before_repeat; i > 0; --i) pc::println();
        first = false;
        // An empty or unlisted answer passes all four tests and the question is put again, without
        // the menu lines.
        std::string answer = pc::input_text("  What would you like to do ? ", false);
        if (answer == "1") return_to_main_menu();
        if (answer == "2") return platform::TrapAction::Retry;
        if (answer == "3") return platform::TrapAction::Next;
        if (answer == "4") {
            // The shared-services variants never come back from here, as their function ends the
            // program by an exception. The call below covers a variant with no function of its
            // own, or one that returns.
            if (v.bail_out) v.bail_out();
            end_program_in_order(v.trap, v.colour_mode);
        }
    }
}

// Handed to the variants as a function, so the mode is looked up when a failure happens and not
// when the variant is built.
std::string shared_screen_mode() { return session().shared_screen_mode; }

}  // namespace

// Runs inside the failing statement's trap, so the order matters: text screen and colours come
// back first so that the report can be read, then the code is noted, and only then is anything
// printed. The report's head is shown for every failure. Code 2 gets the full report but no menu.
platform::TrapAction run_trap(const TrapVariant& v, int code) {
    compact_memory();
    platform::machine().gfx.screen(0);
    if (v.colour_mode)
        restore_text_colours(v.colour_mode(), colours().text_colour, colours().background_colour);
    // A variant may name its own place for the code; otherwise it goes to the session, where
    // open_checked_file looks for it.
    float& noted = v.error_code ? *v.error_code : session().last_error_code;
    noted = static_cast<float>(code);
    // Must come before handle_disk_failure, which may raise the flag again for the present
    // failure.
    if (v.clear_disk_flag) session().disk_error_flag = 0;
    pc::cls();
    const std::string text = error_message_text(code);
    const ReportLayout& layout = layout_of(v.report);
    show_lines(layout.head, v, code, text);
    if (is_disk_failure(code)) return handle_disk_failure(v, code);
    show_lines(layout.other, v, code, text);
    if (code == 2) end_after_fatal_failure(v);
    return recovery_menu(v);
}

// The handler keeps a copy, so the caller's variant may be a temporary such as the result of
// main_module_variant. The trap pointer must be set here, although the ending functions accept a
// null one.
void install_trap_variant(const TrapVariant& variant) {
    auto shared = std::make_shared<const TrapVariant>(variant);
    variant.trap->install([shared](int code) {
        // Answer 4 and failure 2 remove the handler, and this copy with it, while
        // the trap still runs: the trap keeps its own hold on the variant.
        const std::shared_ptr<const TrapVariant> held = shared;
        return run_trap(*held, code);
    });
}

void end_program_in_order(platform::Trap* trap,
                          const std::function<std::string()>& colour_mode_of_trap) {
    platform::Machine& m = platform::machine();
    // The colour mode may belong to the handler that removing the trap destroys.
    const std::function<std::string()> colour_mode = colour_mode_of_trap;
    // The trap goes first, so that the steps that follow no longer run under this module's
    // handler.
    if (trap) trap->remove();
    m.gfx.screen(0);
    if (colour_mode)
        restore_text_colours(colour_mode(), colours().text_colour, colours().background_colour);
    pc::cls();
    m.text.set_key_row(true);
    // Done before the throw, so that no file still being written takes the place of an old one.
    m.channels.discard_all();
    throw platform::EndProgram{0};
}

// --- the shared-services traps ---------------------------------------------------

const TrapVariant& comsub1_variant() {
    static const TrapVariant v = [] {
        TrapVariant t;
        t.trap = &comsub1_trap();
        t.module_line = "               Trapped in module COMSUB1";
        t.not_found_message = [] {
            return "There are no files that I can read on disk " + session().drive_name +
                   session().subdirectory_name;
        };
        // A full disk is answered with Retry once the user has pressed a key, since the message
        // asks for another disk. full_disk_abort_or_retry puts its own question in place of this
        // answer.
        t.retry_disk_full = true;
        t.raise_disk_flag = true;
        t.report = TrapReport::NumberThenModuleWithMemory;
        t.spacing = PromptSpacing::BlankBeforeEvery;
        t.colour_mode = shared_screen_mode;
        t.bail_out = [] { bail_out_of_program(); };
        return t;
    }();
    return v;
}

const TrapVariant& graphsub_variant() {
    static const TrapVariant v = [] {
        TrapVariant t;
        t.trap = &graphsub_trap();
        t.module_line = "               Trapped in module GRAPHSUB";
        t.not_found_message = files_with_extension_message;
        t.retry_disk_full = false;
        // With no flag raised, disk_error_choice asks nothing about a code such as 57: an open
        // through this trap just reports whether the channel is open.
        t.raise_disk_flag = false;
        t.report = TrapReport::NumberThenModuleShort;
        t.spacing = PromptSpacing::TwoBeforeFirst;
        t.colour_mode = shared_screen_mode;
        t.bail_out = [] { graph_bail_out(); };
        return t;
    }();
    return v;
}

TrapVariant main_module_variant(const std::string& program_name, platform::Trap* trap,
                                std::function<std::string()> file_name,
                                std::function<std::string()> screen_mode,
                                std::function<void()> end_program) {
    TrapVariant t;
    t.trap = trap;
    t.module_line = "  Error encountered in main module " + program_name;
    // The file name is asked for at the time of the failure, so the message names the file then in
    // use. The function is copied into the message function and must stay callable as long as the
    // trap is installed.
    t.not_found_message = [file_name] {
        const SharedSession& s = session();
        return "There are no files with the name " + file_name() + "." + s.file_extension +
               " on disk " + s.drive_name + s.subdirectory_name;
    };
    t.retry_disk_full = false;
    t.raise_disk_flag = true;
    t.report = TrapReport::ModuleThenNumberWithMemory;
    t.spacing = PromptSpacing::BlankBeforeEvery;
    t.colour_mode = std::move(screen_mode);
    t.bail_out = std::move(end_program);
    return t;
}

std::string files_with_extension_message() {
    const SharedSession& s = session();
    return "There are no files with the extension " + s.file_extension + " on disk " + s.drive_name;
}

platform::TrapAction error_recovery_menu(int code) { return run_trap(comsub1_variant(), code); }

platform::TrapAction graph_error_recovery_menu(int code) {
    return run_trap(graphsub_variant(), code);
}

// A plain function is enough here because the variant behind it is static; the copy that
// install_trap_variant keeps is not needed. Calling it again puts the same handler back, which the
// configuration reader relies on after its one-shot handler.
void install_error_trap() { comsub1_trap().install(error_recovery_menu); }

void install_graph_error_trap() { graphsub_trap().install(graph_error_recovery_menu); }

void bail_out_of_program() { end_program_in_order(&comsub1_trap(), shared_screen_mode); }

void graph_bail_out() { end_program_in_order(&graphsub_trap(), shared_screen_mode); }

// --- failure texts, the abort-or-retry question, memory housekeeping --------------

std::string error_message_text(int code) { return platform::failure_text(code); }

// Works on the caller's variables: it reads the code and the flag, clears the flag where it acts
// on it, and gives 1 for abort or 2 otherwise. It expects the trap to have shown its report
// already, as it prints only the question.
void disk_error_choice(float& error_code, float& error_flag, float& choice) {
    // 2 is also the result when nothing failed, so a caller cannot tell success from "Retry" by
    // the choice alone.
    choice = 2;
    // A file that is not there will not appear by trying again, so the answer is abort without a
    // question, whether or not the flag was raised.
    if (error_code == 53 || error_code == 64) {
        error_code = 1;
        error_flag = 0;  // the caller gives up; the next dialog must not see the flag
        choice = 1;
        return;
    }
    // No disk failure was flagged, so there is nothing to ask.
    if (error_flag != 1) return;
    error_flag = 0;
    pc::println();
    pc::spaces(10);
    pc::println(" 1 - Abort");
    pc::println();
    pc::spaces(10);
    pc::println(" 2 - Retry");
    for (;;) {
        pc::println();
        float answer = static_cast<float>(pc::input_number(""));
        float refused = 0;
        check_range(answer, 1, 2, refused);
        if (refused == 0) {
            choice = answer;
            break;
        }
        show_improper_response();
    }
    if (choice == 2) {
        pc::println();
        pc::println("  Check disk drive before proceeding");
        press_any_key();
    }
}

platform::TrapAction full_disk_abort_or_retry(const TrapVariant& module, int code, bool& gave_up) {
    const platform::TrapAction action = run_trap(module, code);
    // For other codes the handler's own answer stands and gave_up is left as it was.
    if (code != 61) return action;
    // The flag is set by hand in a local, so the question comes up even for a variant that does
    // not raise the session's flag.
    float error_code = 61, error_flag = 1, choice = 2;
    disk_error_choice(error_code, error_flag, choice);
    // run_trap may have raised the session's flag, and disk_error_choice cleared only the local
    // one; left standing, it would look like a new failure to the next dialog.
    session().disk_error_flag = 0;
    if (choice == 2) return platform::TrapAction::Retry;
    // Next alone looks the same as an ordinary "go on", so this tells the writer to leave out the
    // remaining lines.
    gave_up = true;
    return platform::TrapAction::Next;
}

// Code 53 returns false without a question. Code 71 with the flag raised asks: 1 returns false, 2
// goes round the loop and opens again. There is no limit on the rounds; the user ends them by
// aborting or by an open that works.
bool open_checked_file(platform::Trap& trap, int channel, const std::string& path,
                       platform::OpenMode mode, platform::OpenOptions options) {
    platform::Machine& m = platform::machine();
    SharedSession& s = session();
    for (;;) {
        // Both are cleared on each pass, or the code of an earlier attempt would be judged again
        // after a good open.
        s.last_error_code = 0;
        s.disk_error_flag = 0;
        trap.run([&] { m.channels.open(channel, path, mode, options); });
        // Kept before the call below, which clears the flag; the choice by itself would not show
        // whether a retry is due.
        bool disk_failure = s.disk_error_flag == 1;
        float choice = 2;
        disk_error_choice(s.last_error_code, s.disk_error_flag, choice);
        if (choice == 1) return false;
        // A failure that is not a disk failure may have been passed over in the recovery menu, so
        // the channel itself is asked instead of taking the open for granted.
        if (!disk_failure) return m.channels.is_open(channel);
        // "Retry": the user has checked the drive; the open is tried again.
    }
}

void compact_memory() { (void)platform::memory_figures(); }

}  // namespace mech
