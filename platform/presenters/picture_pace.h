// The pace of an animation's pictures in the window and the terminal: each picture
// stays at least about 1/30 s, as the PC took time to draw it, and the pauses of
// the delay count come on top. Headless runs have no pace.
#pragma once

namespace platform {

class PicturePace {
public:
    static constexpr long long MinPictureMs = 33;

    // How long to wait (ms) at time now before the next picture may be shown.
    long long wait_before_next(long long now) const {
        return hold_until_ > now ? hold_until_ - now : 0;
    }
    // A picture was shown at time now.
    void shown(long long now) { hold_until_ = now + MinPictureMs; }
    // A pause of ms while the picture is shown adds to its time.
    void paused(long long ms) {
        if (ms > 0) hold_until_ += ms;
    }

private:
    long long hold_until_ = 0;
};

}  // namespace platform
