// JSON strings, as both drivers write their answers.
#pragma once
#include <string>
#include <string_view>

namespace host {

// JSON string contents (without the quotes) for UTF-8 text: '"' and '\'
// escaped, line feed, carriage return and tab as \n, \r and \t, the other
// control characters and DEL (U+007F, which JSON would allow raw but a
// terminal showing the answer might act on) as \u00XX, and each run of bytes
// that is not UTF-8 (see decode_utf8) as U+FFFD, so that an answer is always
// valid UTF-8 whatever the bytes.
std::string json_escape(std::string_view utf8);

}  // namespace host
