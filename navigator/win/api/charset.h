// The two character sets of the layer: the OEM set (code page 437, what the
// OEM fonts show and what the drivers print) and the Windows ANSI set (what
// the other fonts show). Each maps a byte to Unicode through one table.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace win {

extern const char16_t kCp437ToUnicode[256];
extern const char16_t kAnsiToUnicode[256];

// The byte of the set for a Unicode character, or -1 when the set has none.
int UnicodeToCp437(char32_t code);
int UnicodeToAnsi(char32_t code);

// CP437 bytes as UTF-8 text. NUL shows as U+0000 so that nothing is lost.
std::string Cp437ToUtf8(std::string_view bytes);

// Text of the set (CP437 with oem, else Windows ANSI) as UTF-8, for the
// desktop's clipboard: the control characters (tab, line ends) stay what
// they are.
std::string TextToUtf8(std::string_view bytes, bool oem);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t code);

// Decodes the next code point of UTF-8 text at pos and moves pos past it; a
// malformed byte (also an overlong form, a surrogate or a code past
// U+10FFFF) decodes as U+FFFD and moves pos by one.
char32_t NextUtf8(std::string_view text, size_t& pos);

// UTF-8 text as CP437 bytes; characters the set lacks become '?'.
std::string Utf8ToCp437(std::string_view text);

}  // namespace win
