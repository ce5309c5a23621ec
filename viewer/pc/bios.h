// The BIOS services the viewer calls.
//   int 10h: AH=0Fh video mode (AL), AH=02h set cursor of page BH to DH,DL,
//            AH=08h character (AL) and attribute (AH) at the cursor of page BH.
//   int 16h: AH=00h wait for a key (AX = scan code << 8 | character),
//            AH=01h is a key waiting (zero flag clear and AX = the key if so;
//            the key stays in the buffer).
#pragma once
#include "registers.h"

namespace pc {

void int10h(Registers& r);
void int16h(Registers& r);

}  // namespace pc
