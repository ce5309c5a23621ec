// What zepko reads of its own command line (--help and --version; the rest
// is the program's command line), and the word it adds when the list it was
// pointed at is still in parts.
#pragma once
#include <string>
#include <vector>

namespace front {

// Reads zepko's arguments. True: words are the program's command line.
// False: the front end ends with status (0 after --help or --version, 64
// for a bad option).
bool ZepkoArgs(int argc, char** argv, std::vector<std::string>& words, int& status);

// The program looks for its list at its first word: a file, or INTERRUP.LST
// in a folder (the current one without a word). When that folder has no
// INTERRUP.LST but holds part files (INTERRUP.A, INTERRUP.B, ...), one line
// that says how to join them, for instance
//   zepko: the list there is in parts; join them into INTERRUP.LST with: cd /home/me/lists && cat INTERRUP.[A-R] > INTERRUP.LST
// with the letters found; else an empty string.
std::string JoinPartsHint(const std::string& first_word);

}  // namespace front
