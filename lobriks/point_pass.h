// A calculation pass over every point of a segment or of the cam run as one piece,
// the arithmetic flags tested once at its end rather than after each point (a test
// of the flags waits for every calculation in flight). The motion functions, the
// dwell and the follower geometry compute their passes this way first; when any
// point of it fails, the pass has stored nothing and they run it point by point
// under their trap, where the failing point reaches the handler as it always has.
#pragma once
#include "platform/failure.h"

namespace lobriks {

// Runs compute() with the flags cleared before and tested after it, then, when no
// trapped flag is set, store(): true when neither raised a failure. compute()
// changes nothing that the point by point run reads, and raises a failure for a
// value that is not finite (platform::check_finite) or a row outside its table;
// store() raises any failure before it changes anything.
template <class Compute, class Store>
bool computed_together(Compute&& compute, Store&& store) {
    return platform::attempt([&] {
        platform::clear_arithmetic_flags();
        compute();
        platform::check_arithmetic();
        store();
    });
}

}  // namespace lobriks
