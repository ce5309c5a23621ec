// What reaches the terminal for the PC's bytes: glyphs, never controls.
#include <gtest/gtest.h>

#include <string>

#include "glyphs.h"

namespace {

using front::glyph;
using front::teletype_text;

// Checks how PC bytes become terminal text, one byte at a time through glyph and as whole strings
// through teletype_text. In both, a true flag asks for Unicode glyphs and false for plain ASCII.
// Single results are judged by code point with is_control, strings by scanning their UTF-8 bytes
// with has_control.
bool is_control(char32_t u) { return u < 0x20 || (u >= 0x7F && u < 0xA0); }

// True when the UTF-8 text holds a C0 or C1 control other than the allowed ones.
bool has_control(const std::string& text, std::string_view allowed) {
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 || c == 0x7F) && allowed.find(static_cast<char>(c)) == std::string_view::npos) return true;
        // U+0080 to U+009F are encoded as C2 80 to C2 9F, so C2 9B counts as a control while C2
        // A2, the cent sign, passes.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return true;
        // A continuation byte at the start or right after an ASCII byte has no lead byte: it is a
        // raw 80 to BF that was passed through unconverted.
        if (c >= 0x80 && c < 0xC0 && (i == 0 || static_cast<unsigned char>(text[i - 1]) < 0x80)) return true;
    }
    return false;
}

TEST(Glyphs, EveryByteShowsAsAGlyph) {
    for (int c = 0; c < 256; ++c) {
        EXPECT_FALSE(is_control(glyph(static_cast<uint8_t>(c), true))) << c;
        char32_t a = glyph(static_cast<uint8_t>(c), false);
        EXPECT_TRUE(a >= 0x20 && a < 0x7F) << c;
    }
    EXPECT_EQ(glyph(0x1B, true), U'\u2190');
    EXPECT_EQ(glyph(0x07, true), U'\u2022');
    EXPECT_EQ(glyph(0x7F, true), U'\u2302');
    EXPECT_EQ(glyph(0x9B, true), U'\u00A2');
    EXPECT_EQ(glyph(0x00, true), U' ');
    EXPECT_EQ(glyph(0xC4, false), U'-');
}

TEST(Glyphs, TeletypeActsOnlyOnCrLfBsAndBel) {
    // A crafted title sequence, a colour change and a C1 CSI from a list.
    std::string text = "a\x1b]0;owned\x07" "b\x1b[31mc\x9b" "2J\r\nd\be\x7f\x0e\x0f\x1b" "c\n";
    std::string out = teletype_text(text, true);
    EXPECT_FALSE(has_control(out, "\r\n\b\a")) << out;
    EXPECT_EQ(out, "a\u2190]0;owned\ab\u2190[31mc\u00A22J\r\nd\be\u2302\u266B\u263C\u2190c\n");
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_FALSE(has_control(teletype_text(all, true), "\r\n\b\a"));
    std::string ascii = teletype_text(all, false);
    for (char ch : ascii) {
        unsigned char c = static_cast<unsigned char>(ch);
        EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n' || c == '\b' || c == '\a') << int(c);
    }
}

// The column counts from the last line feed, and a backspace takes one off: "abc\b" leaves column
// 2, so the tab adds six spaces. At column 8 a tab still moves, by a full eight.
TEST(Glyphs, TabsMoveToTheNextEighthColumn) {
    EXPECT_EQ(teletype_text("ab\tc", true), "ab      c");
    EXPECT_EQ(teletype_text("\t.", true), "        .");
    EXPECT_EQ(teletype_text("12345678\t.", true), "12345678        .");
    EXPECT_EQ(teletype_text("abc\ndef\tx", true), "abc\ndef     x");
    EXPECT_EQ(teletype_text("abc\b\tx", true), "abc\b      x");
}

}  // namespace
