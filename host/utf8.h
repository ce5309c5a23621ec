// UTF-8, as both machine layers read and write it: the text their front ends
// exchange with the host (terminals, drivers' commands and answers, the
// clipboard).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// One code point as UTF-8, appended to out.
void append_utf8(std::string& out, char32_t code);

// The UTF-8 character at text[at] (at < text.size()): its code point and its
// length. A sequence that is not UTF-8 (a stray or missing continuation byte,
// an overlong form, a surrogate, a value past U+10FFFF, a cut end) gives
// valid false, U+FFFD, and the length of its longest start that could have
// begun a character (at least 1), after which decoding goes on: the
// replacement the Unicode standard recommends, one U+FFFD per such start.
struct Utf8Char {
    char32_t code;
    size_t length;
    bool valid;
};
Utf8Char decode_utf8(std::string_view text, size_t at);

}  // namespace host
