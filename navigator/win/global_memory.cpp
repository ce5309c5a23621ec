// KERNEL's global memory: movable and fixed blocks behind 16-bit handles,
// with lock counts. A movable block may move whenever its lock count is 0;
// with the debug setting on it moves on every last unlock, so that a pointer
// kept past GlobalUnlock is caught.
#include <cstring>
#include <map>
#include <memory>
#include <new>

#include "kernel.h"

namespace win {
namespace {

// The largest block Windows 3.x gives out in enhanced mode is just under 16 MiB.
constexpr DWORD kMaxBlock = 0x00FF0000;

struct Block {
    std::unique_ptr<BYTE[]> bytes;
    DWORD size = 0;
    UINT flags = 0;
    int locks = 0;
};

struct Heap {
    std::map<HGLOBAL, Block> blocks;
    HGLOBAL next = 0x0106;
    bool move_on_unlock = false;
    size_t limit = 0;
    size_t in_use = 0;
};

Heap& heap() {
    static Heap h;
    return h;
}

Block* find(HGLOBAL handle) {
    auto& blocks = heap().blocks;
    auto it = blocks.find(handle);
    return it == blocks.end() ? nullptr : &it->second;
}

HGLOBAL new_handle() {
    Heap& h = heap();
    for (int tries = 0; tries < 0x4000; ++tries) {
        HGLOBAL candidate = h.next;
        h.next = static_cast<HGLOBAL>(h.next + 4);
        if (h.next < 0x0106) h.next = 0x0106;
        if (!h.blocks.count(candidate)) return candidate;
    }
    return 0;
}

// Gives the block new storage: the new bytes are taken before the old ones
// are freed, so the address always changes.
void move(Block& b) {
    std::unique_ptr<BYTE[]> moved(new (std::nothrow) BYTE[b.size]);
    if (!moved) return;
    std::memcpy(moved.get(), b.bytes.get(), b.size);
    b.bytes = std::move(moved);
}

}  // namespace

void SetMoveOnUnlock(bool on) { heap().move_on_unlock = on; }
void SetGlobalMemoryLimit(size_t bytes) { heap().limit = bytes; }
size_t GlobalBlockCount() { return heap().blocks.size(); }
size_t GlobalBytesInUse() { return heap().in_use; }

int GlobalLockCount(HGLOBAL block) {
    Block* b = find(block);
    return b ? b->locks : -1;
}

void FreeAllGlobalMemory() {
    Heap& h = heap();
    h.blocks.clear();
    h.in_use = 0;
    h.next = 0x0106;
}

}  // namespace win

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    win::Heap& h = win::heap();
    if (bytes == 0 || bytes > win::kMaxBlock) return 0;
    if (h.limit && h.in_use + bytes > h.limit) return 0;
    HGLOBAL handle = win::new_handle();
    if (!handle) return 0;
    // Every block starts zeroed, GMEM_ZEROINIT or not, so runs are repeatable.
    std::unique_ptr<BYTE[]> bytes_(new (std::nothrow) BYTE[bytes]());
    if (!bytes_) return 0;
    win::Block& b = h.blocks[handle];
    b.bytes = std::move(bytes_);
    b.size = bytes;
    b.flags = flags;
    h.in_use += bytes;
    return handle;
}

LPVOID GlobalLock(HGLOBAL block) {
    win::Block* b = win::find(block);
    if (!b) return nullptr;
    ++b->locks;
    return b->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL block) {
    win::Block* b = win::find(block);
    if (!b) return FALSE;
    if (b->locks > 0) --b->locks;
    if (b->locks == 0 && (b->flags & GMEM_MOVEABLE) && win::heap().move_on_unlock) win::move(*b);
    return b->locks != 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    win::Heap& h = win::heap();
    auto it = h.blocks.find(block);
    if (it == h.blocks.end()) return block;
    h.in_use -= it->second.size;
    h.blocks.erase(it);
    return 0;
}

DWORD GlobalSize(HGLOBAL block) {
    win::Block* b = win::find(block);
    return b ? b->size : 0;
}
