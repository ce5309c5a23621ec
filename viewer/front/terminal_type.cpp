/*
 * Loads the terminfo entry that TERM names, asks it about cursor movement and frees it again,
 * leaving a reason in error on failure.
 */
#include "terminal_type.h"

#include <sysexits.h>
#include <unistd.h>

#include <cstdlib>

#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace front {

int check_terminal_type(std::string& error) {
    const char* term = std::getenv("TERM");
    if (!term || !*term) {
        error = "TERM is not set; set it to the terminal's type (for instance xterm-256color)";
        return EX_CONFIG;
    }
    int found = 0;
    // Given found, setupterm() reports failure there instead of printing a message and exiting.
    if (setupterm(term, STDOUT_FILENO, &found) != OK) {
        error = found == 0 ? "unknown terminal type \"" + std::string(term) + "\" (TERM)"
                           : std::string("no terminal database to look up TERM in");
        return EX_CONFIG;
    }
    const char* cup = tigetstr("cup");
    bool addressable = cup && cup != reinterpret_cast<const char*>(-1) && *cup && tigetflag("hc") <= 0;
    // The string cup points to belongs to this entry, so addressable is worked out before it is
    // freed.
    del_curterm(cur_term);
    if (!addressable) {
        error = "the terminal \"" + std::string(term) +
                "\" (TERM) cannot move its cursor; the viewer needs one that can";
        return EX_CONFIG;
    }
    return 0;
}

}  // namespace front
