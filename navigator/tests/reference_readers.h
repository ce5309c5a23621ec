// The file layer's byte reader, the search view and the matcher's step as
// plainly as they can be said, one byte at a time: the references that the
// tests and fuzz targets hold the program's readers and its search against.
// The program reads lines with ReadLine and searches stretches of text
// (NextTextStretch) with the view and the step folded into one table
// (full_text_search.cpp).
#pragma once
#include "zepko.h"

inline bool NextByte(BYTE& byte) {
    if (ReadCursor < ReadEnd) {
        byte = ReadBuffer[ReadCursor++];
        return true;
    }
    WORD count = 0;
    if (!FileFill(count) || count == 0) return false;
    byte = ReadBuffer[ReadCursor++];
    return true;
}

// The search view of the file: bytes above 0x20 as they are, every run of
// bytes at or below 0x20 as one blank; 0x1A ends the text.
inline bool NextTextChar(BYTE previous, BYTE& character) {
    for (;;) {
        BYTE b;
        if (!NextByte(b) || b == 0x1A) return false;
        if (b > 0x20) {
            character = b;
            return true;
        }
        if (previous != ' ') {
            character = ' ';
            return true;
        }
    }
}

// The shift-and step of one character: true when a match ends at it.
inline bool StepMatcher(DWORD& state, BYTE character) {
    state = ((state << 1) | 1u) & CharMasks[character];
    return (state & AcceptBit) != 0;
}
