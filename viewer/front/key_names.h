// Key names as the scripted driver takes them: Esc, Enter, Backspace, Tab,
// Space, F1-F12, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
// Shift+Tab, Shift+Fn, Ctrl+Fn, Alt+Fn, Ctrl or Alt with a named key (Alt+Up, Alt+Esc), Alt+X,
// Ctrl+X, one character (UTF-8, of code page 437), or 0xHHHH. Names are matched without regard to case.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace front {

std::optional<uint16_t> key_by_name(std::string_view name);

}  // namespace front
