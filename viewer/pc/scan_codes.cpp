#include "scan_codes.h"

namespace pc::key {

namespace {

// Scan codes of the printable ASCII characters 20h to 7Eh on the US layout.
constexpr uint8_t printable_scan[] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //   ! " # $ % & '
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ( ) * + , - . /
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 0 1 2 3 4 5 6 7
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 8 9 : ; < = > ?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ A B C D E F G
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // H I J K L M N O
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // P Q R S T U V W
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // X Y Z [ \ ] ^ _
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // ` a b c d e f g
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // h i j k l m n o
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // p q r s t u v w
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // x y z { | } ~
};
static_assert(sizeof printable_scan == 0x7F - 0x20, "one scan code per printable character");

// F1-F12: the scan codes plain, with Shift, with Ctrl and with Alt.
constexpr uint8_t function_scan[12][4] = {
    {0x3B, 0x54, 0x5E, 0x68}, {0x3C, 0x55, 0x5F, 0x69}, {0x3D, 0x56, 0x60, 0x6A},
    {0x3E, 0x57, 0x61, 0x6B}, {0x3F, 0x58, 0x62, 0x6C}, {0x40, 0x59, 0x63, 0x6D},
    {0x41, 0x5A, 0x64, 0x6E}, {0x42, 0x5B, 0x65, 0x6F}, {0x43, 0x5C, 0x66, 0x70},
    {0x44, 0x5D, 0x67, 0x71}, {0x85, 0x87, 0x89, 0x8B}, {0x86, 0x88, 0x8A, 0x8C},
};

}  // namespace

uint8_t scan_code_of(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x7F ? printable_scan[u - 0x20] : 0;
}

uint16_t function_key(int n, Mod mod) {
    if (n < 1 || n > 12) return 0;
    return static_cast<uint16_t>(function_scan[n - 1][static_cast<int>(mod)] << 8);
}

uint16_t with_ctrl(uint16_t base) {
    switch (base) {
    case home: return 0x7700;
    case end: return 0x7500;
    case page_up: return 0x8400;
    case page_down: return 0x7600;
    case left: return 0x7300;
    case right: return 0x7400;
    case up: return 0x8D00;
    case down: return 0x9100;
    case insert: return 0x9200;
    case del: return 0x9300;
    default: return base;
    }
}

uint16_t char_key(uint8_t c) {
    switch (c) {
    case '\r': return enter;
    case '\n': return ctrl_enter;
    case '\t': return tab;
    case '\b': return backspace;
    case 0x1B: return esc;
    case 0x7F: return 0x0E7F;  // Ctrl+Backspace
    default: break;
    }
    if (c >= 0x20 && c < 0x7F) return static_cast<uint16_t>(printable_scan[c - 0x20] << 8 | c);
    if (c >= 0x01 && c <= 0x1A) return static_cast<uint16_t>(printable_scan['A' + c - 1 - 0x20] << 8 | c);
    switch (c) {
    case 0x00: return 0x0300;  // Ctrl+2 (Ctrl+@)
    case 0x1C: return 0x2B1C;  // Ctrl+backslash
    case 0x1D: return 0x1B1D;  // Ctrl+]
    case 0x1E: return 0x071E;  // Ctrl+6 (Ctrl+^)
    case 0x1F: return 0x0C1F;  // Ctrl+- (Ctrl+_)
    default: return c;         // scan code 0: typed with Alt on the keypad
    }
}

std::optional<uint16_t> alt_key(char c) {
    uint8_t scan = scan_code_of(c);
    if (scan == 0) return std::nullopt;
    if (scan == 0x39) return space;
    // The top row (1 to 9, 0, - and =, scan codes 02h-0Dh) moves to 78h-83h.
    if (scan >= 0x02 && scan <= 0x0D) return static_cast<uint16_t>((scan - 0x02 + 0x78) << 8);
    return static_cast<uint16_t>(scan << 8);
}

uint16_t with_alt(uint16_t code) {
    switch (code) {
    case esc: return 0x0100;
    case backspace: return 0x0E00;
    case tab: return 0xA500;
    case enter: return 0x1C00;
    case home: return 0x9700;
    case up: return 0x9800;
    case page_up: return 0x9900;
    case left: return 0x9B00;
    case right: return 0x9D00;
    case end: return 0x9F00;
    case down: return 0xA000;
    case page_down: return 0xA100;
    case insert: return 0xA200;
    case del: return 0xA300;
    default: break;
    }
    for (int n = 1; n <= 12; ++n)
        if (code == function_key(n)) return function_key(n, Mod::alt);
    uint8_t c = static_cast<uint8_t>(code & 0xFF);
    if (c >= 0x20 && c < 0x7F && code >> 8 == scan_code_of(static_cast<char>(c))) return *alt_key(static_cast<char>(c));
    return 0;
}

std::optional<uint16_t> ctrl_key(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return char_key(static_cast<uint8_t>(c - 'A' + 1));
    switch (c) {
    case '@': case '2': return 0x0300;
    case '[': return 0x1A1B;
    case '\\': return 0x2B1C;
    case ']': return 0x1B1D;
    case '^': case '6': return 0x071E;
    case '_': case '-': return 0x0C1F;
    default: return std::nullopt;
    }
}

}  // namespace pc::key
