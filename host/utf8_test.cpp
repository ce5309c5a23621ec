// UTF-8 read and written.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "utf8.h"

namespace {

// Each character of the text, decoded in turn: the code point, or -1 where
// a run of bytes is not UTF-8, followed by the run's length.
std::vector<long> decode_all(std::string_view text) {
    std::vector<long> out;
    // The step is the decoded length, added at the end of the body.
    for (size_t i = 0; i < text.size();) {
        host::Utf8Char u = host::decode_utf8(text, i);
        // U+FFFD may come back as valid only when the text really holds EF BF BD; otherwise it
        // must mean a refusal.
        EXPECT_EQ(u.valid, u.code != 0xFFFD || text.substr(i, 3) == "\xEF\xBF\xBD");
        // No code point is -1, so a refused run stays distinct from a genuine U+FFFD.
        out.push_back(u.valid ? static_cast<long>(u.code) : -1);
        out.push_back(static_cast<long>(u.length));
        // A length of 0 would leave i where it is and the loop would never end.
        EXPECT_GE(u.length, 1u);
        i += u.length;
    }
    return out;
}

TEST(Utf8, DecodesCharactersAndMarksWhatIsNotUtf8) {
    using V = std::vector<long>;
    struct Case {
        const char* name;
        // Some rows split the literal before "a", which would otherwise be read as another digit
        // of the hex escape.
        std::string text;
        // Pairs of code and length. F0 8F BF BF gives four pairs of -1, 1: 8F is below the 90 that
        // F0 requires, then each remaining byte is a stray continuation.
        V decoded;
    } cases[] = {
        {"ASCII", "Az", {'A', 1, 'z', 1}},
        {"two bytes", "\xC3\xA9", {0xE9, 2}},
        {"three bytes", "\xE2\x96\xA0", {0x25A0, 3}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600, 4}},
        {"the largest", "\xF4\x8F\xBF\xBF", {0x10FFFF, 4}},
        {"U+FFFD itself", "\xEF\xBF\xBD", {0xFFFD, 3}},
        {"a stray continuation byte", "\x80" "a", {-1, 1, 'a', 1}},
        {"a lead byte cut short", "\xE2\x96" "a", {-1, 2, 'a', 1}},
        {"a lead byte at the end", "a\xC3", {'a', 1, -1, 1}},
        {"overlong two bytes", "\xC0\xAF", {-1, 1, -1, 1}},
        {"overlong three bytes", "\xE0\x80\xAF", {-1, 1, -1, 1, -1, 1}},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", {-1, 1, -1, 1, -1, 1, -1, 1}},
        {"a surrogate", "\xED\xA0\x80", {-1, 1, -1, 1, -1, 1}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {-1, 1, -1, 1, -1, 1, -1, 1}},
        {"no lead byte F5 and on", "\xF5\xFF", {-1, 1, -1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_all(c.text), c.decoded) << c.name;
}

TEST(Utf8, EncodesEachLengthAndDecodesItBack) {
    struct Case {
        // The values sit on both sides of the length changes, such as 0x7F and 0x80, or 0x7FF and
        // 0x800.
        char32_t code;
        // Zero needs the count constructor, since a plain literal would end at its NUL and give an
        // empty string.
        std::string utf8;
    } cases[] = {
        {0x00, std::string(1, '\0')}, {0x7F, "\x7F"},         {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},         {0x800, "\xE0\xA0\x80"}, {0xFFFD, "\xEF\xBF\xBD"},
        {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        std::string out;
        host::append_utf8(out, c.code);
        EXPECT_EQ(out, c.utf8) << static_cast<unsigned>(c.code);
        host::Utf8Char u = host::decode_utf8(out, 0);
        EXPECT_TRUE(u.valid);
        EXPECT_EQ(u.code, c.code);
        EXPECT_EQ(u.length, out.size());
    }
}

}  // namespace
