// The BIOS keyboard buffer: a ring of 16-bit key codes (scan code high,
// character low) in the BIOS data area, with its head and tail pointers at
// 0040:001A and 0040:001C. It holds 15 keys, as the PC's does. Front ends put
// keys in; int 16h takes them out.
#pragma once
#include <cstdint>

namespace pc {

bool keyboard_push(uint16_t code);  // false when the buffer is full (the key is lost)
bool keyboard_empty();
bool keyboard_full();

// The next key without taking it; 0 when the buffer is empty.
uint16_t keyboard_peek();
// Takes the next key; 0 when the buffer is empty.
uint16_t keyboard_pop();

// Empties the ring and points it at its usual place (power-on).
void keyboard_reset();

}  // namespace pc
