/*
 * Turns CP437 bytes into UTF-8, appending each byte's code point in order.
 */
#include "cp437.h"

namespace pc {

std::string cp437_to_utf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (char c : cp437) append_utf8(out, cp437_to_unicode(static_cast<uint8_t>(c)));
    return out;
}

}  // namespace pc
