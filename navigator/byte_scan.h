// The bytes that shape the list's text, and the scans of a block for them
// that the file layer makes over every byte it reads. The build compiles one
// form of the scans: byte_scan_sse2.cpp, sixteen bytes to a compare, where
// the processor has SSE2 (every x86-64), byte_scan_words.cpp elsewhere.
// Each scan gives what its plain byte loop in the tests gives.
#pragma once
#include <cstddef>
#include <cstdint>

// A line ends at LF, at CR, or at CR LF (file_layer.cpp takes the LF with
// the CR); 0x1A ends the text as the end of the file does.
inline constexpr unsigned char kLineFeed = '\n';
inline constexpr unsigned char kReturn = '\r';
inline constexpr unsigned char kEndOfText = 0x1A;
inline constexpr unsigned char kTab = '\t';
inline bool IsLineEnd(unsigned char b) { return b == kLineFeed || b == kReturn; }

// The first of bytes[0, n) that ends a plain run of a line (LF, CR, 0x1A,
// and with tabs a tab); n when there is none.
size_t FindRunEnd(const unsigned char* bytes, size_t n, bool tabs);

// One bit a byte for bytes[0, 64 * words): bit i of ends[w] for the byte
// 64 * w + i that is LF, CR or 0x1A, of tabs[w] for a tab.
void MapRunEnds(const unsigned char* bytes, size_t words, uint64_t* ends, uint64_t* tabs);

// The first k in [from, end) where a line begins with a dash: bytes[k] is
// '-' and bytes[k - 1] is LF or CR (so from is at least 1); end when none.
size_t FindDashLine(const unsigned char* bytes, size_t from, size_t end);

// The first of bytes[0, n) that is a or b; n when there is none. The search
// skips with it to the next byte that can begin a match.
size_t FindEitherByte(const unsigned char* bytes, size_t n, unsigned char a, unsigned char b);
