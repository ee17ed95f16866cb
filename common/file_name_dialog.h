// The disk-file dialog of report and design files: drive, directory listing,
// subdirectory, name and the confirmation (module COMSUB1). Called by
// open_print_destination and by the design-file reading and writing (design_file_io).
#pragma once
#include <string>

namespace mech {

// The disk-file dialog: drive, directory listing, subdirectory, name (cut to 8
// characters) and the confirmation. Opens nothing. Returns with disk_error_flag 1
// when the listing failed (a listing that finds no file goes on to the name) or
// the chosen name would leave its drive's folder.
void choose_file_name(std::string& file_name, const std::string& extension, std::string& drive,
                      std::string& subdirectory);
void choose_drive(std::string& drive);
void choose_subdirectory(std::string& subdirectory);

// True when the drive's letter is one of letters (lower case), e.g. "ab" for the
// drives that get the "Make sure disk is in drive" notice.
bool drive_letter_is(const std::string& drive, const char* letters);

}  // namespace mech
