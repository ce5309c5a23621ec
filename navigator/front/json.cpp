#include "json.h"

#include <cstdio>

#include "charset.h"

namespace front {

std::string JsonText(std::string_view utf8) {
    std::string out = "\"";
    for (unsigned char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string JsonCp437(std::string_view bytes) {
    // Control bytes stay control characters (escaped) rather than their
    // picture symbols, so that line ends and tabs read as such.
    std::string utf8;
    for (unsigned char b : bytes) {
        if (b < 0x20)
            utf8 += static_cast<char>(b);
        else
            win::AppendUtf8(utf8, win::kCp437ToUnicode[b]);
    }
    return JsonText(utf8);
}

}  // namespace front
