// Files of the PC: drive letters and subdirectories mapped onto folders, names
// matched without regard to case, paths confined to their drive's folder, and the
// mapping of operating-system errors to the PC's failure numbers.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Turns a PC file name ("A:\DESIGNS\TEST.IP4", "TEST.IP4", "C:SUB\X.DAT") into a
// host path. The drive "C:" and no drive are the current directory; another letter
// is the folder named in MECH_DRIVE_<LETTER>, else the current directory.
// Each component is matched without regard to case when the exact name is missing.
// '/', "..", NUL and control characters give failure 64.
std::filesystem::path resolve_pc_path(const std::string& pc_name);

// The host folder of a drive letter ('A'..'Z').
std::filesystem::path drive_folder(char letter);

// Maps an errno value to the PC's failure number (53, 76, 61, 57, 70, 67, 64).
int failure_for_errno(int err, bool for_directory = false);

struct DirEntry {
    std::string name;  // as stored on the host
    bool directory = false;
};

// Matches a pattern ("A:*.IP4", "C:\SUB\*.*", "SUB\"): "*.*" is added after ":"
// or "\". Throws Failure{53} when nothing matches.
std::vector<DirEntry> list_directory(const std::string& pattern, uint64_t* free_bytes = nullptr);

// The listing in the PC's layout, one text per screen line: the path, the matches
// (name padded to 8, point and extension to 4, "<DIR> " for folders) several to a
// line, then the free bytes and "Bytes free".
std::vector<std::string> directory_listing_lines(const std::string& pattern);

// A write past the process's file-size limit fails as on a full disk (failure 61)
// instead of ending the program by its signal. Called before files are written.
void limit_file_size_as_full_disk();

// Writes all of the text to the file descriptor; the error number of a write that
// failed (0: all went out). Used by the file channels and the printer.
int write_fully(int fd, const std::string& text);
int write_fully(int fd, const char* data, size_t size);

// True when two PC names are the same without regard to case ("lpt1:", "LPT1:").
bool same_ignoring_case(const std::string& a, const std::string& b);

// True when the PC name matches the DOS wildcard pattern (case-insensitive).
bool wildcard_match(const std::string& pattern, const std::string& name);

}  // namespace platform
