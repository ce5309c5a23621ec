// Running a program for a test or a benchmark's comparisons: started without
// a shell (so no argument is ever split or quoted by one), its standard output
// in a pipe that is read to the end.
//
// Not /dev/null: GNU grep takes an output there as -q, and stops at the
// first match without reading the rest of its files.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct CommandOutput {
    bool ok = false;   // started, and exited with status 0 (grep: found a match)
    std::string text;  // all it wrote to its standard output
};

// args[0] is looked for on the PATH.
CommandOutput run_for_output(const std::vector<std::string>& args);

}  // namespace tools
