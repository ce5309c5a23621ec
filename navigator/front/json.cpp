#include "json.h"

#include <cstdio>

#include "charset.h"
#include "host/utf8.h"

namespace front {

std::string JsonText(std::string_view utf8) {
    // Decoded and encoded again, so that the answer is valid UTF-8 whatever
    // the bytes (a malformed one shows as U+FFFD).
    std::string out = "\"";
    for (size_t pos = 0; pos < utf8.size();) {
        const host::Utf8Char u = host::decode_utf8(utf8, pos);
        pos += u.length;
        const char32_t c = u.code;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                out += buf;
            } else {
                host::append_utf8(out, c);
            }
        }
    }
    return out + "\"";
}

std::string JsonCp437(std::string_view bytes) {
    // Control bytes stay control characters (escaped) rather than their
    // picture symbols, so that line ends and tabs read as such.
    return JsonText(win::TextToUtf8(bytes, true));
}

}  // namespace front
