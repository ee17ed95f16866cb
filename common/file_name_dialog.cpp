// The disk-file dialog (see file_name_dialog.h) with its directory listing; the
// listing and a refused name go to the COMSUB1 trap.
#include "common/file_name_dialog.h"

#include <cctype>

#include "common/error_trap.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"
#include "platform/files.h"

namespace mech {
namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// True when the name would leave its drive's folder (the platform refuses it with 64).
bool path_refused(const std::string& pc_name) {
    try {
        platform::resolve_pc_path(pc_name);
        return false;
    } catch (const platform::Failure& f) {
        return f.code == 64;
    }
}

// Shows the listing of the pattern; false when it failed (the trap has reported it).
// A listing that failed only because no file matches is no reason to give up: the
// trap has said so, and the dialog goes on to the file name (a first file can be
// saved; a reader gets the not-found message for the name typed).
bool show_directory(const std::string& pattern) {
    SharedSession& s = session();
    pc::cls();
    comsub1_trap().run([&] {
        for (const std::string& line : platform::directory_listing_lines(pattern))
            pc::println(line);
    });
    if (s.disk_error_flag == 1 && s.last_error_code == 53) s.disk_error_flag = 0;
    return s.disk_error_flag != 1;
}

// Step 2 of the dialog: the directory question. False when the listing failed.
bool offer_directory(const std::string& extension, const std::string& drive,
                     std::string& subdirectory) {
    pc::cls();
    pc::locate(4, 10);
    accepts_text("Y");
    pc::println();
    std::string answer =
        pc::input_text("  Do you want to see the directory of the disk drive  Y / N  ");
    answer = answer.empty() ? "y" : lower(answer);
    if (answer == "y") {
        choose_subdirectory(subdirectory);
        if (drive_letter_is(drive, "ab")) {
            pc::println();
            pc::println();
            pc::println("Make sure disk is in drive " + drive);
            press_any_key();
        }
        return show_directory(drive + subdirectory + "*." + extension);
    }
    if (answer == "n" && drive_letter_is(drive, "cd")) choose_subdirectory(subdirectory);
    return true;
}

// Steps 3 and 4: the file name, cut to 8 characters.
void ask_file_name(std::string& file_name, const std::string& extension,
                   const std::string& subdirectory) {
    pc::println();
    pc::println(" Type any filename of up to 8 letters (no spaces) to be used for diskfiles");
    if (!subdirectory.empty())
        pc::println(" The prefix " + subdirectory + " " +
                    "will be prepended to the filename that you type");
    else pc::println();
    pc::println(" The suffix ." + extension +
                " will be automatically appended to the filename that you type");
    accepts_text(file_name);
    pc::spaces(20);
    float value = 0;
    std::string answer;
    input_choice(value, answer);
    if (!answer.empty()) file_name = answer.substr(0, 8);
}

// Step 5: true unless the answer begins with n.
bool confirm_full_name(const std::string& full_name) {
    pc::println();
    pc::println();
    pc::println(" Your chosen directory and filename are:");
    pc::println();
    pc::tab(20);
    pc::println(full_name);
    accepts_text("y");
    pc::println();
    std::string answer = pc::input_text(" Is this correct? <y>/n ");
    return answer.empty() || (answer[0] != 'n' && answer[0] != 'N');
}

}  // namespace

bool drive_letter_is(const std::string& drive, const char* letters) {
    if (drive.empty()) return false;
    char d = static_cast<char>(std::tolower(static_cast<unsigned char>(drive[0])));
    for (const char* p = letters; *p; ++p)
        if (d == *p) return true;
    return false;
}

void choose_file_name(std::string& file_name, const std::string& extension, std::string& drive,
                      std::string& subdirectory) {
    compact_memory();
    for (;;) {
        session().disk_error_flag = 0;
        choose_drive(drive);
        if (!offer_directory(extension, drive, subdirectory)) return;
        ask_file_name(file_name, extension, subdirectory);
        std::string full_name = drive + subdirectory + file_name + "." + extension;
        if (!confirm_full_name(full_name)) continue;
        if (path_refused(full_name)) {
            // A name that leaves its drive's folder: the trap's bad-name message.
            comsub1_trap().run([] { platform::raise_failure(64); });
            return;
        }
        pc::cls();
        return;
    }
}

void choose_drive(std::string& drive) {
    pc::cls();
    pc::locate(5, 20);
    pc::print("Please define the drive letter you wish to write to");
    pc::locate(7, 20);
    pc::print(" - one of  A, B, C, D  etc. ( without the colon )");
    pc::locate(9, 20);
    pc::println("The colon suffix ':' will be automatically added");
    accepts_text(drive.substr(0, 1));
    float value = 0;
    std::string answer;
    input_choice(value, answer);
    if (!answer.empty()) drive = answer.substr(0, 1) + ":";
}

void choose_subdirectory(std::string& subdirectory) {
    for (;;) {
        pc::cls();
        pc::locate(8, 1);
        pc::println(" Specify subdirectory (if any) by typing it with surrounding backslashes");
        pc::println();
        pc::println(" as, for example  '\\SUBDIR\\'  or  '\\SUBDIR\\SUBsubDIR\\'  etc.");
        pc::println();
        pc::println(" NOTE: To erase any existing name, type 'none', then return");
        accepts_text(subdirectory);
        pc::println();
        std::string answer =
            pc::input_text("  Enter any subdirectory name desired (with all backslashes)");
        if (answer.empty()) return;
        subdirectory = answer;
        if (answer == "none" || answer == "NONE") {
            subdirectory.clear();
            return;
        }
        if (answer.front() == '\\' && answer.back() == '\\') return;
        pc::println();
        pc::println("       Need \\Backslashes\\ fore and aft!   Please retype");
        press_any_key();
    }
}

}  // namespace mech
