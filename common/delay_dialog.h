// The animation-delay dialog (module COMSUB1). Called by the help menu.
#pragma once

namespace mech {

// The wait-loop count of the animations; an empty answer keeps it.
void choose_animation_delay();

}  // namespace mech
