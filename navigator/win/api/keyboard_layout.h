// The keyboard driver's layout: which character a key types, with Shift or
// without (the US layout, as the keyboard driver of Windows 3.x kept it).
// TranslateMessage asks it for the WM_SYSCHAR of an Alt combination, whose
// character the desktop does not type; drivers ask the other way round.
#pragma once

namespace win {

// The printable ASCII character that virtual key vk types (Shift held or
// not), 0 when it types none. Letters come as they would with Caps Lock off.
char KeyboardCharOf(int vk, bool shift);

// The key (and whether Shift is held) that types printable ASCII c; false
// when no key of the layout types it.
bool KeyboardKeyOf(char c, int& vk, bool& shift);

}  // namespace win
