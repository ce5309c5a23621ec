// The BIOS keyboard buffer: a ring of 16-bit key codes (scan code high,
// character low). Front ends put keys in; int 16h takes them out.
#pragma once
#include <cstdint>

namespace pc {

bool keyboard_push(uint16_t code);  // false when the buffer is full (the key is lost)
bool keyboard_empty();

}  // namespace pc
