// Terminal input to BIOS key codes: a pure function over the bytes read so
// far, so that every escape sequence can be checked against a table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace front {

struct Decoded {
    enum Kind {
        key,        // code is a BIOS key code; consumed bytes used
        ignored,    // consumed bytes make no key the PC has (mouse, focus, Alt+arrow, ...)
        need_more,  // the bytes may be the start of a sequence: wait a little for the rest
        nothing,    // no bytes
    } kind = nothing;
    size_t consumed = 0;
    uint16_t code = 0;
};

// Decodes the first key of input. more_may_come says whether further bytes
// may still arrive soon: a lone Esc, or a sequence cut short, is taken as it
// stands once they have not (after about 15 ms), so Esc is answered quickly.
//
// Understands the sequences of xterm and its descendants (VTE, tmux,
// screen), the Linux console and rxvt: arrows, Home, End, PgUp, PgDn, Ins,
// Del, F1-F12 with Shift, Ctrl or Alt; Backspace as DEL or BS; UTF-8
// characters that code page 437 has. Alt sent as an Esc before the key (Esc
// with a character, ESC ESC, ESC ESC [ 1 2 ~ for Alt+F2) is one key with the
// enhanced keyboard's Alt code, never the Esc key.
Decoded decode_key(std::string_view input, bool more_may_come);

}  // namespace front
