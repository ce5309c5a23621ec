#include "memory.h"

#include <cstring>

namespace pc {

namespace {
// The whole real-mode address space. Static, so that pointers into it (the
// adapters, the BIOS data area) stay valid for the life of the process.
uint8_t address_space[memory_size];
}  // namespace

uint8_t* memory() { return address_space; }

uint8_t peek_byte(uint16_t segment, uint16_t offset) {
    return address_space[linear_address(segment, offset)];
}

uint16_t peek_word(uint16_t segment, uint16_t offset) {
    // Each byte wraps on its own, as the 8086 address lines do at 1 MiB.
    uint32_t a = linear_address(segment, offset);
    uint32_t b = (a + 1) % memory_size;
    return static_cast<uint16_t>(address_space[a] | address_space[b] << 8);
}

void poke_byte(uint16_t segment, uint16_t offset, uint8_t value) {
    address_space[linear_address(segment, offset)] = value;
}

void poke_word(uint16_t segment, uint16_t offset, uint16_t value) {
    uint32_t a = linear_address(segment, offset);
    address_space[a] = static_cast<uint8_t>(value);
    address_space[(a + 1) % memory_size] = static_cast<uint8_t>(value >> 8);
}

void clear_memory() { std::memset(address_space, 0, sizeof address_space); }

}  // namespace pc
