// The key codes of the PC's US keyboard as BIOS int 16h function 00h returns
// them: scan code in the high byte, character in the low byte.
#pragma once
#include <cstdint>
#include <optional>

namespace pc::key {

constexpr uint16_t esc = 0x011B;
constexpr uint16_t backspace = 0x0E08;
constexpr uint16_t tab = 0x0F09;
constexpr uint16_t shift_tab = 0x0F00;
constexpr uint16_t enter = 0x1C0D;
constexpr uint16_t ctrl_enter = 0x1C0A;
constexpr uint16_t space = 0x3920;
constexpr uint16_t home = 0x4700;
constexpr uint16_t up = 0x4800;
constexpr uint16_t page_up = 0x4900;
constexpr uint16_t left = 0x4B00;
constexpr uint16_t right = 0x4D00;
constexpr uint16_t end = 0x4F00;
constexpr uint16_t down = 0x5000;
constexpr uint16_t page_down = 0x5100;
constexpr uint16_t insert = 0x5200;
constexpr uint16_t del = 0x5300;

enum class Mod { none, shift, ctrl, alt };

// F1 to F12 (n = 1..12) with or without one modifier.
uint16_t function_key(int n, Mod mod = Mod::none);

// The cursor-block keys with Ctrl (Home, End, PgUp, PgDn, Left, Right, ...);
// other modifiers leave them as they are. base is one of the codes above.
uint16_t with_ctrl(uint16_t base);

// A character typed on the main keyboard (with Shift where it needs it):
// printable ASCII gets its key's scan code; Enter, Tab, Backspace and Esc
// their keys; control characters 01h-1Fh their Ctrl+letter keys; any other
// byte (CP437 above 7Fh, typed with Alt and the keypad) scan code 0.
uint16_t char_key(uint8_t c);

// Alt with a printable ASCII character: the code of Alt with the key that
// types it (Shift makes no difference with Alt): Alt+S is 1F00h, Alt+1 and
// Alt+! 7800h, Alt+[ 1A00h; Alt+Space is 3920h. Nothing for other bytes.
std::optional<uint16_t> alt_key(char c);

// Alt with a key read without modifiers (one of the codes above, F1-F12, or
// a printable character's code): the enhanced keyboard's code, as Alt+Up
// 9800h, Alt+Home 9700h, Alt+F2 6900h, Alt+Esc 0100h, Alt+Enter 1C00h,
// Alt+Backspace 0E00h. 0 for a key that has no Alt code.
uint16_t with_alt(uint16_t code);

// Ctrl with a letter (either case) or one of @ [ \ ] ^ _ 2 6 -; nothing for others.
std::optional<uint16_t> ctrl_key(char c);

// The scan code of the key that types printable ASCII c (0 for others).
uint8_t scan_code_of(char c);

}  // namespace pc::key
