#include "memory.h"

#include <cstring>

namespace pc {

namespace detail {
uint8_t address_space[memory_size];
}  // namespace detail

void clear_memory() { std::memset(detail::address_space, 0, sizeof detail::address_space); }

}  // namespace pc
