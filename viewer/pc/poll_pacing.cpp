#include "poll_pacing.h"

#include <algorithm>

#include "machine.h"

namespace pc {

int PollPacing::wait_ms(uint64_t now_ms, bool screen_changed) {
    const uint64_t frame = key_poll_wait_ms;
    if (screen_changed) {
        if (have_change_) {
            const uint64_t interval = now_ms - last_change_;
            // Two intervals within a frame of each other, each longer than a
            // couple of frames (an animation needs every frame anyway). The
            // shorter of the two is the beat, so the wake never comes late.
            steady_ = beat_ > 2 * frame && interval > 2 * frame && interval + frame >= beat_ &&
                      interval <= beat_ + frame;
            beat_ = steady_ ? std::min(beat_, interval) : interval;
        }
        have_change_ = true;
        last_change_ = now_ms;
    }
    if (!steady_) return key_poll_wait_ms;
    const uint64_t due = last_change_ + beat_;
    if (now_ms + 2 * frame > due) return key_poll_wait_ms;  // close: frame by frame
    return static_cast<int>(due - frame - now_ms);
}

}  // namespace pc
