// The real-mode address space: 1 MiB of bytes, segment S offset O at S*16+O.
// The BIOS data area and both text adapters live in it as plain bytes.
#pragma once
#include <cstdint>

namespace pc {

constexpr uint32_t memory_size = 1u << 20;

constexpr uint32_t linear_address(uint16_t segment, uint16_t offset) {
    return (static_cast<uint32_t>(segment) * 16u + offset) % memory_size;
}

namespace detail {
// The whole real-mode address space (memory.cpp). Static, so that pointers
// into it (the adapters, the BIOS data area) stay valid for the life of the
// process. Seen here only so that the accessors below are inlined: a text
// screen's cell stores go through them.
extern uint8_t address_space[memory_size];
}  // namespace detail

inline uint8_t* memory() { return detail::address_space; }  // memory_size bytes, zeroed at power-on

inline uint8_t peek_byte(uint16_t segment, uint16_t offset) {
    return detail::address_space[linear_address(segment, offset)];
}

// Little-endian; each byte wraps on its own, as the 8086 address lines do at 1 MiB.
inline uint16_t peek_word(uint16_t segment, uint16_t offset) {
    const uint32_t a = linear_address(segment, offset);
    return static_cast<uint16_t>(detail::address_space[a] | detail::address_space[(a + 1) % memory_size] << 8);
}

inline void poke_byte(uint16_t segment, uint16_t offset, uint8_t value) {
    detail::address_space[linear_address(segment, offset)] = value;
}

inline void poke_word(uint16_t segment, uint16_t offset, uint16_t value) {
    const uint32_t a = linear_address(segment, offset);
    detail::address_space[a] = static_cast<uint8_t>(value);
    detail::address_space[(a + 1) % memory_size] = static_cast<uint8_t>(value >> 8);
}

// Zeroes the whole address space (power-on).
void clear_memory();

}  // namespace pc
