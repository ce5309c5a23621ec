// The two character sets of the layer: the OEM set (code page 437, what the
// OEM fonts show and what the drivers print; its table is the one in
// host/cp437.h that the PC shares) and the Windows ANSI set (what the other
// fonts show).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace win {

extern const char16_t kAnsiToUnicode[256];

// The ANSI byte for a Unicode character, or -1 when the set has none.
int UnicodeToAnsi(char32_t code);

// Text of the set (CP437 with oem, else Windows ANSI) as UTF-8, for the
// desktop's clipboard: the control characters (tab, line ends) stay what
// they are.
std::string TextToUtf8(std::string_view bytes, bool oem);

// UTF-8 text as CP437 bytes; characters the set lacks, and bytes that are
// not UTF-8, become '?'.
std::string Utf8ToCp437(std::string_view text);

}  // namespace win
