// What zepko reads of its own command line (--help, --version and
// --desktop; the rest is the program's command line), and the word it adds when the list it was
// pointed at is still in parts.
#pragma once
#include <string>
#include <vector>

namespace front {

struct ZepkoLine {
    std::vector<std::string> words;  // the program's command line
    // --desktop[=WxH]: the layer's own Windows screen in one window, of
    // that size (640x480 when none is given).
    bool desktop = false;
    int screen_width = 0, screen_height = 0;
};

// Reads zepko's arguments. True: out holds the program's command line and
// the screen asked for. False: the front end ends with status (0 after
// --help or --version, 64 for a bad option or size).
bool ZepkoArgs(int argc, char** argv, ZepkoLine& out, int& status);

// The program looks for its list at its first word: a file, or INTERRUP.LST
// in a folder (the current one without a word). When that folder has no
// INTERRUP.LST but holds part files (INTERRUP.A, INTERRUP.B, ...), one line
// that says how to join them, for instance
//   zepko: the list there is in parts; join them into INTERRUP.LST with: cd /home/me/lists && cat INTERRUP.[A-R] > INTERRUP.LST
// with the letters found; else an empty string.
std::string JoinPartsHint(const std::string& first_word);

}  // namespace front
