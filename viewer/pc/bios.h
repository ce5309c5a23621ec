// The BIOS services the viewer calls.
//   int 10h: AH=0Fh video mode (AL), columns (AH), page (BH);
//            AH=02h set cursor of page BH to row DH, column DL;
//            AH=03h cursor of page BH (DH, DL);
//            AH=08h character (AL) and attribute (AH) at the cursor of page BH;
//            AH=0Eh teletype output of AL.
//   int 16h: AH=00h wait for a key (AX = scan code << 8 | character),
//            AH=01h is a key waiting (zero flag clear and AX = the key if so;
//            the key stays in the buffer).
#pragma once
#include <cstddef>

#include "registers.h"

namespace pc {

void int10h(Registers& r);
void int16h(Registers& r);

// DOS console output as the BIOS teletype writes it on the active adapter
// (that of the video mode) at the cursor of page 0: CR, LF (DOS standard output turns LF into CR LF,
// so LF here starts a new line), backspace, tab stops every 8 columns, bell
// ignored; the screen scrolls up at the bottom. A cursor off the screen
// (hidden) starts a new line at the bottom.
void teletype(const char* text, size_t length);

}  // namespace pc
