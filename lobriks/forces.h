// Main item 8: the follower force, the camshaft torque and the flywheel. Called by
// the shell.
#pragma once

namespace lobriks {

void compute_follower_forces();

}  // namespace lobriks
