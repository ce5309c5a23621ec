#include "key_decoder.h"

#include "cp437.h"
#include "scan_codes.h"

namespace front {

namespace {

using pc::key::Mod;

Decoded make_key(size_t consumed, uint16_t code) { return {Decoded::key, consumed, code}; }
Decoded make_ignored(size_t consumed) { return {Decoded::ignored, consumed, 0}; }

// The xterm modifier parameter (1 + shift 1 + alt 2 + ctrl 4 + meta 8),
// strongest first; meta is Alt.
Mod modifier(int param) {
    if (param < 2) return Mod::none;
    int bits = param - 1;
    if (bits & 4) return Mod::ctrl;
    if (bits & (2 | 8)) return Mod::alt;
    if (bits & 1) return Mod::shift;
    return Mod::none;
}

// Alt with a key already decoded: the enhanced keyboard's code, or no key
// when the PC has none for it (Alt with Ctrl+letter, with Shift+F3, ...).
Decoded alt_with(Decoded d, size_t consumed) {
    if (d.kind != Decoded::key) return make_ignored(consumed);
    uint16_t code = pc::key::with_alt(d.code);
    return code ? make_key(consumed, code) : make_ignored(consumed);
}

// A cursor-block key with a modifier: Shift leaves it as it is.
Decoded cursor_key(size_t consumed, uint16_t base, Mod mod) {
    if (mod == Mod::ctrl) return make_key(consumed, pc::key::with_ctrl(base));
    if (mod == Mod::alt) return alt_with(make_key(consumed, base), consumed);
    return make_key(consumed, base);
}

// rxvt's arrows with Shift (ESC [ a..d) and Ctrl (ESC O a..d).
uint16_t rxvt_arrow(char final) {
    switch (final) {
    case 'a': return pc::key::up;
    case 'b': return pc::key::down;
    case 'c': return pc::key::right;
    default: return pc::key::left;
    }
}

Decoded letter_final(size_t consumed, char final, Mod mod) {
    switch (final) {
    case 'A': return cursor_key(consumed, pc::key::up, mod);
    case 'B': return cursor_key(consumed, pc::key::down, mod);
    case 'C': return cursor_key(consumed, pc::key::right, mod);
    case 'D': return cursor_key(consumed, pc::key::left, mod);
    case 'H': return cursor_key(consumed, pc::key::home, mod);
    case 'F': return cursor_key(consumed, pc::key::end, mod);
    case 'P': return make_key(consumed, pc::key::function_key(1, mod));
    case 'Q': return make_key(consumed, pc::key::function_key(2, mod));
    case 'R': return make_key(consumed, pc::key::function_key(3, mod));
    case 'S': return make_key(consumed, pc::key::function_key(4, mod));
    case 'Z': return make_key(consumed, pc::key::shift_tab);
    case 'M': return make_key(consumed, pc::key::enter);  // keypad Enter
    case 'a': case 'b': case 'c': case 'd': return cursor_key(consumed, rxvt_arrow(final), mod);
    default: return make_ignored(consumed);
    }
}

Decoded tilde_final(size_t consumed, int number, Mod mod) {
    switch (number) {
    case 1: case 7: return cursor_key(consumed, pc::key::home, mod);
    case 2: return cursor_key(consumed, pc::key::insert, mod);
    case 3: return cursor_key(consumed, pc::key::del, mod);
    case 4: case 8: return cursor_key(consumed, pc::key::end, mod);
    case 5: return cursor_key(consumed, pc::key::page_up, mod);
    case 6: return cursor_key(consumed, pc::key::page_down, mod);
    case 11: case 12: case 13: case 14: case 15:
        return make_key(consumed, pc::key::function_key(number - 10, mod));
    case 17: case 18: case 19: case 20: case 21:
        return make_key(consumed, pc::key::function_key(number - 11, mod));
    case 23: case 24:
        return make_key(consumed, pc::key::function_key(number - 12, mod));
    // rxvt: Shift+F3 to Shift+F10 as F13 to F20.
    case 25: case 26: return make_key(consumed, pc::key::function_key(number - 22, Mod::shift));
    case 28: case 29: return make_key(consumed, pc::key::function_key(number - 23, Mod::shift));
    case 31: case 32: case 33: case 34:
        return make_key(consumed, pc::key::function_key(number - 24, Mod::shift));
    default: return make_ignored(consumed);
    }
}

// ESC [ params final, from index 2. Returns need_more when cut short.
Decoded csi(std::string_view in) {
    if (in.size() < 3) return {Decoded::need_more};
    if (in[2] == '[') {  // Linux console F1-F5: ESC [ [ A..E
        if (in.size() < 4) return {Decoded::need_more};
        char c = in[3];
        if (c >= 'A' && c <= 'E') return make_key(4, pc::key::function_key(c - 'A' + 1));
        return make_ignored(4);
    }
    if (in[2] == 'M') {  // an X10 mouse report: ESC [ M and three bytes
        if (in.size() < 6) return {Decoded::need_more};
        return make_ignored(6);
    }
    int params[4] = {0, 0, 0, 0};
    int count = 0;
    bool any_digit = false;
    for (size_t i = 2; i < in.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        if (c >= '0' && c <= '9') {
            if (count < 4 && params[count] < 10000) params[count] = params[count] * 10 + (c - '0');
            any_digit = true;
        } else if (c == ';') {
            if (count < 4) ++count;
        } else if (c == '<' || c == '?' || c == '>' || c == '=') {
            // private parameters: the sequence is not a key
        } else if (c >= 0x40 && c <= 0x7E) {
            size_t consumed = i + 1;
            Mod mod = modifier(count >= 1 ? params[1] : 0);
            if (c == '~') return tilde_final(consumed, params[0], mod);
            if (c == '^') return tilde_final(consumed, params[0], Mod::ctrl);   // rxvt Ctrl
            if (c == '@') return tilde_final(consumed, params[0], Mod::ctrl);   // rxvt Ctrl+Shift
            if (in[2] == '<' || in[2] == '?') return make_ignored(consumed);  // mouse, reports
            // "ESC [ 1 ; 5 A" and "ESC [ 5 A" (a bare modifier) both mean Ctrl+Up.
            if (count == 0 && any_digit && params[0] > 1) mod = modifier(params[0]);
            return letter_final(consumed, static_cast<char>(c), mod);
        } else if (c == '$') {  // rxvt Shift: ESC [ 2 $
            return tilde_final(i + 1, params[0], Mod::shift);
        } else {
            return make_ignored(i + 1);  // not a sequence we know
        }
        if (i - 2 > 32) return make_ignored(i + 1);  // runaway
    }
    return {Decoded::need_more};
}

// ESC O final (SS3), with an optional modifier digit: ESC O 2 P.
Decoded ss3(std::string_view in) {
    size_t i = 2;
    int mod_param = 0;
    while (i < in.size() && in[i] >= '0' && in[i] <= '9') {
        if (mod_param < 10000) mod_param = mod_param * 10 + (in[i] - '0');
        if (++i - 2 > 32) return make_ignored(i);  // runaway
    }
    if (i >= in.size()) return {Decoded::need_more};
    char c = in[i];
    // The keypad in application mode: ESC O p..y are the digits, and so on.
    if (c >= 'j' && c <= 'y') {
        static const char keypad[] = "*+,-./0123456789";
        return make_key(i + 1, pc::key::char_key(static_cast<uint8_t>(keypad[c - 'j'])));
    }
    if (c >= 'a' && c <= 'd') return cursor_key(i + 1, rxvt_arrow(c), Mod::ctrl);
    return letter_final(i + 1, c, modifier(mod_param));
}

// ESC [ or ESC O and what follows: a key's sequence.
Decoded sequence(std::string_view in) { return in[1] == '[' ? csi(in) : ss3(in); }

Decoded utf8(std::string_view in, bool more_may_come) {
    unsigned char b = static_cast<unsigned char>(in[0]);
    size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (len == 0 || b >= 0xF8) return make_ignored(1);
    if (in.size() < len) {
        for (size_t i = 1; i < in.size(); ++i)
            if ((static_cast<unsigned char>(in[i]) & 0xC0) != 0x80) return make_ignored(1);
        return more_may_come ? Decoded{Decoded::need_more} : make_ignored(in.size());
    }
    char32_t u = b & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        if ((c & 0xC0) != 0x80) return make_ignored(1);
        u = (u << 6) | (c & 0x3F);
    }
    int cp = pc::unicode_to_cp437(u);
    if (cp < 0x80) return make_ignored(len);  // not in the code page (or an overlong ASCII)
    return make_key(len, static_cast<uint16_t>(cp));  // typed on the keypad with Alt: scan code 0
}

}  // namespace

Decoded decode_key(std::string_view in, bool more_may_come) {
    if (in.empty()) return {};
    unsigned char b = static_cast<unsigned char>(in[0]);
    if (b == 0x7F || b == 0x08) return make_key(1, pc::key::backspace);
    if (b < 0x80 && b != 0x1B) return make_key(1, pc::key::char_key(b));
    if (b >= 0x80) return utf8(in, more_may_come);

    // Esc: the Esc key, the start of a key's sequence, or Alt sent as an Esc
    // before the key (rxvt, VTE, xterm's metaSendsEscape, the Linux console).
    if (in.size() == 1) return more_may_come ? Decoded{Decoded::need_more} : make_key(1, pc::key::esc);
    unsigned char n = static_cast<unsigned char>(in[1]);
    if (n == '[' || n == 'O') {
        Decoded d = sequence(in);
        if (d.kind != Decoded::need_more || more_may_come) return d;
        // Cut short for good: Alt+[ or Alt+O, the rest as typed.
        return alt_with(make_key(2, pc::key::char_key(n)), 2);
    }
    if (n == 0x1B) {
        // Alt with a key whose own sequence begins with Esc: ESC ESC [ 1 2 ~
        // is Alt+F2 (rxvt), ESC ESC alone Alt+Esc.
        std::string_view rest = in.substr(1);
        if (rest.size() >= 2 && (rest[1] == '[' || rest[1] == 'O')) {
            Decoded d = sequence(rest);
            if (d.kind != Decoded::need_more) return alt_with(d, d.consumed + 1);
        } else if (rest.size() >= 2) {
            return make_key(2, pc::key::with_alt(pc::key::esc));
        }
        if (more_may_come) return {Decoded::need_more};
        return make_key(2, pc::key::with_alt(pc::key::esc));  // the rest as typed
    }
    if (n >= 0x80) {  // Alt with a character beyond ASCII: no code
        Decoded d = utf8(in.substr(1), more_may_come);
        return d.kind == Decoded::need_more ? d : make_ignored(d.consumed + 1);
    }
    // Alt with a character or a control key: Alt+S, Alt+Backspace, Alt+Enter;
    // none for Alt with Ctrl+letter.
    return alt_with(decode_key(in.substr(1, 1), false), 2);
}

}  // namespace front
