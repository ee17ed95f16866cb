// Small pieces of the cam designer's dialogs and listings: a value question whose
// empty answer keeps the value, the choice under an accepted value, the output
// channel, and the colour switches of the segment tables and listings. Used by
// every module of the program.
#pragma once
#include <string>

#include "platform/channels.h"

namespace lobriks {

// Asks with the prompt ("? " added), then mech::take_number_answer. Returns false
// when the answer was empty.
bool ask_value(const std::string& prompt, float& value);

// The answer to a choice under an accepted value: empty, a number in low..high
// (stored in value), or one outside (value then holds check_range's reset).
enum class ChoiceAnswer { Empty, Accepted, Refused };
// input_choice checked against low..high.
ChoiceAnswer read_choice(float low, float high, float& value);

// The destination menu, then channel 1 on the screen, the printer or the file
// design_file_name + "." + extension; false when the file dialog failed.
bool open_cam_output(const std::string& extension);

// Channel 1, the output channel.
platform::Channel& out();
// One line on channel 1 as one write of the output job, guarded by the main
// module's trap (a full disk: Abort or Retry; nothing goes out once it is dropped).
template <class F>
void out_line(F&& write);

// Unless the screen mode is "C": sidebar colour on background, or text colour on it.
void sidebar_colours();
void text_colours();
bool colour_screen();

}  // namespace lobriks

#include "common/output.h"
#include "lobriks/error_trap.h"

namespace lobriks {
// The output job of the program's tables and listings: the main module's trap.
inline constexpr mech::OutputJob cam_output{cam_main_variant};

template <class F>
void out_line(F&& write) {
    cam_output.listing_line(write);
}
}  // namespace lobriks
