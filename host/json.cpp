/*
 * Escapes text for a JSON string one decoded character at a time, copying what needs no escape.
 */
#include "json.h"

#include <cstdio>

#include "utf8.h"

namespace host {

std::string json_escape(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Utf8Char u = decode_utf8(utf8, i);
        switch (u.code) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u.code < 0x20 || u.code == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(u.code));
                out += buf;
            } else if (u.valid) {
                out.append(utf8, i, u.length);
            } else {
                append_utf8(out, u.code);  // U+FFFD in place of bytes that are not UTF-8
            }
        }
        // u.length covers the whole character or broken run, and the loop depends on it being at
        // least one.
        i += u.length;
    }
    return out;
}

}  // namespace host
