/*
 * Works a queue of key codes held wholly in the emulated memory, with no copy on the host side.
 * Apart from the reset, the operations read the bounds afresh, pull head and tail inside them, and
 * only then compare or move them. A program that edits those words itself therefore acts on the
 * same queue. Pushing moves the tail, popping moves the head, and equal pointers mean empty.
 */
#include "keyboard.h"

#include "bios_data_area.h"
#include "memory.h"

namespace pc {

namespace {

// 32 bytes make 16 two-byte slots; with one kept free, 15 keys fit.
constexpr uint16_t ring_bytes = 32;

struct Ring {
    uint16_t start, end;
};

// The ring's bounds as the BIOS data area gives them; a pair that makes no
// sense (the program scribbled on them) falls back to the usual place, so a
// bad pointer cannot send keys anywhere else in memory.
Ring ring() {
    uint16_t start = peek_word(bda::segment, bda::keyboard_start);
    uint16_t end = peek_word(bda::segment, bda::keyboard_end);
    // Fewer than 4 bytes would leave no usable slot beside the free one, and an odd length would
    // break the two-byte stepping.
    if (start >= end || end - start < 4 || (end - start) % 2 != 0 || end > 0x0100)
        return {bda::keyboard_ring, static_cast<uint16_t>(bda::keyboard_ring + ring_bytes)};
    return {start, end};
}

// When head and tail are both out of bounds or misaligned, both become the start, so the ring
// reads as empty.
uint16_t clamp_pointer(uint16_t p, const Ring& r) {
    if (p < r.start || p >= r.end || (p - r.start) % 2 != 0) return r.start;
    return p;
}

// The end is exclusive: with bounds 0x80 and 0xA0, 0x9E steps to 0xA0 and wraps to 0x80.
uint16_t advance(uint16_t p, const Ring& r) {
    p = static_cast<uint16_t>(p + 2);
    return p >= r.end ? r.start : p;
}

}  // namespace

void keyboard_reset() {
    poke_word(bda::segment, bda::keyboard_start, bda::keyboard_ring);
    poke_word(bda::segment, bda::keyboard_end, bda::keyboard_ring + ring_bytes);
    poke_word(bda::segment, bda::keyboard_head, bda::keyboard_ring);
    poke_word(bda::segment, bda::keyboard_tail, bda::keyboard_ring);
}

bool keyboard_empty() {
    Ring r = ring();
    return clamp_pointer(peek_word(bda::segment, bda::keyboard_head), r) ==
           clamp_pointer(peek_word(bda::segment, bda::keyboard_tail), r);
}

bool keyboard_full() {
    Ring r = ring();
    uint16_t head = clamp_pointer(peek_word(bda::segment, bda::keyboard_head), r);
    uint16_t tail = clamp_pointer(peek_word(bda::segment, bda::keyboard_tail), r);
    return advance(tail, r) == head;
}

bool keyboard_push(uint16_t code) {
    Ring r = ring();
    uint16_t head = clamp_pointer(peek_word(bda::segment, bda::keyboard_head), r);
    uint16_t tail = clamp_pointer(peek_word(bda::segment, bda::keyboard_tail), r);
    uint16_t next = advance(tail, r);
    if (next == head) return false;  // one slot stays free so full differs from empty
    poke_word(bda::segment, tail, code);
    poke_word(bda::segment, bda::keyboard_tail, next);
    return true;
}

uint16_t keyboard_peek() {
    Ring r = ring();
    uint16_t head = clamp_pointer(peek_word(bda::segment, bda::keyboard_head), r);
    uint16_t tail = clamp_pointer(peek_word(bda::segment, bda::keyboard_tail), r);
    // A stored code of 0 looks like an empty ring here; keyboard_empty tells the two apart.
    return head == tail ? 0 : peek_word(bda::segment, head);
}

uint16_t keyboard_pop() {
    Ring r = ring();
    uint16_t head = clamp_pointer(peek_word(bda::segment, bda::keyboard_head), r);
    uint16_t tail = clamp_pointer(peek_word(bda::segment, bda::keyboard_tail), r);
    if (head == tail) return 0;
    uint16_t code = peek_word(bda::segment, head);
    poke_word(bda::segment, bda::keyboard_head, advance(head, r));
    return code;
}

}  // namespace pc
