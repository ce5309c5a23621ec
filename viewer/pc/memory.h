// The real-mode address space: 1 MiB of bytes, segment S offset O at S*16+O.
// The BIOS data area and both text adapters live in it as plain bytes.
#pragma once
#include <cstdint>

namespace pc {

constexpr uint32_t memory_size = 1u << 20;

constexpr uint32_t linear_address(uint16_t segment, uint16_t offset) {
    return (static_cast<uint32_t>(segment) * 16u + offset) % memory_size;
}

uint8_t* memory();  // memory_size bytes, zeroed at power-on

uint8_t peek_byte(uint16_t segment, uint16_t offset);
uint16_t peek_word(uint16_t segment, uint16_t offset);  // little-endian
void poke_byte(uint16_t segment, uint16_t offset, uint8_t value);
void poke_word(uint16_t segment, uint16_t offset, uint16_t value);

// Zeroes the whole address space (power-on).
void clear_memory();

}  // namespace pc
