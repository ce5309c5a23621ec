// Any bytes from a terminal: the decoder always makes progress, never reads
// past what it was given, and asks for more only while more may come.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    while (!in.empty()) {
        front::Decoded d = front::decode_key(in, true);
        if (d.kind == front::Decoded::need_more) d = front::decode_key(in, false);
        if (d.kind == front::Decoded::need_more || d.kind == front::Decoded::nothing) std::abort();
        if (d.consumed == 0 || d.consumed > in.size()) std::abort();
        in.remove_prefix(d.consumed);
    }
    return 0;
}
