// How long a keyboard poll (int 16h 01h) that finds no key lets the console
// wait. A program that polls in a loop and changes its screen on a steady
// beat (the viewer's prompt blinks its mark every 300 ms) is woken one frame
// before its next change is due and then frame by frame, so each change still
// shows within a frame while the program wakes a few times a beat instead of
// sixty times a second. Until two changes in a row keep one beat, and for any
// program that does not, every poll waits one frame. A key ends any wait at
// once, whatever its length.
#pragma once
#include <cstdint>

namespace pc {

class PollPacing {
public:
    // now_ms: the console's clock; screen_changed: whether this poll's
    // present showed something new. Gives the wait in milliseconds.
    int wait_ms(uint64_t now_ms, bool screen_changed);
    // The program stopped polling (it waits for a key): the beat is not
    // carried over to its next polling loop.
    void reset() { *this = PollPacing{}; }

private:
    bool have_change_ = false;
    uint64_t last_change_ = 0;
    uint64_t beat_ = 0;  // the interval between the last two changes
    bool steady_ = false;
};

}  // namespace pc
