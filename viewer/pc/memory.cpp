#include "memory.h"

#include <sys/mman.h>

#include <cstring>

namespace pc {

namespace detail {
// Page-aligned, so that clear_memory can hand its pages back whole.
alignas(4096) uint8_t address_space[memory_size];
}  // namespace detail

// The pages are handed back to the host, which gives zeroed ones on the next
// touch: a start stores into a few of the 256 pages only, and a memset would
// fault in every one of them. Where the host refuses, they are zeroed here.
void clear_memory() {
    if (madvise(detail::address_space, sizeof detail::address_space, MADV_DONTNEED) != 0)
        std::memset(detail::address_space, 0, sizeof detail::address_space);
}

}  // namespace pc
