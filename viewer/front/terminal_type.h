// Whether the terminal that TERM names can show the PC's screen.
#pragma once
#include <string>

namespace front {

// The terminal must be known to the terminal database and able to move its
// cursor (on a dumb or hardcopy terminal nothing would be readable). 0, or
// EX_CONFIG with the reason.
int check_terminal_type(std::string& error);

}  // namespace front
