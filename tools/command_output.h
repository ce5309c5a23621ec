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
    int status = -1;   // its exit status; -1 when it did not start or a signal ended it
    std::string text;  // all it wrote to its standard output
};

// Where the program reads from and what else goes into the pipe.
struct CommandInput {
    std::string stdin_path;    // its standard input from this file ("": the caller's own)
    bool with_stderr = false;  // its standard error into the pipe as well, in order
};

// args[0] is looked for on the PATH. A standard input that cannot be opened
// counts as a program that did not start.
CommandOutput run_for_output(const std::vector<std::string>& args, const CommandInput& input = {});

}  // namespace tools
