// JSON strings as both drivers write them.
#include "json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each case gives the raw bytes and the exact escaped text. The last four feed broken UTF-8, where
// the count of U+FFFD marks shows how the bytes were grouped into runs.
TEST(Json, EscapesWhatJsonAndTerminalsNeedAndKeepsTheRest) {
    struct Case {
        const char* name;
        // A std::string rather than a pointer, since the NUL case has its zero in the middle and
        // needs its length of 3.
        std::string in;
        // Literals are split as in "\x7F" "b" because the hex escape would take the b as another
        // digit.
        std::string out;
    } cases[] = {
        {"plain", "INT 21", "INT 21"},
        {"quote and backslash", "a\"b\\c", "a\\\"b\\\\c"},
        {"line ends and tab", "\r\n\t", "\\r\\n\\t"},
        {"NUL", std::string("a\0b", 3), "a\\u0000b"},
        {"other controls", "\x01\x1B\x1F", "\\u0001\\u001b\\u001f"},
        {"DEL", "a\x7F" "b", "a\\u007fb"},
        {"space and tilde raw", " ~", " ~"},
        {"UTF-8 raw", "\xC3\xBC\xE2\x95\x94\xF0\x9F\x98\x80", "\xC3\xBC\xE2\x95\x94\xF0\x9F\x98\x80"},
        {"C1 control raw", "\xC2\x85", "\xC2\x85"},
        {"a stray byte", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"cut short: one mark", "\xE2\x95", "\xEF\xBF\xBD"},
        {"overlong: one mark a byte", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(host::json_escape(c.in), c.out) << c.name;
}

}  // namespace
