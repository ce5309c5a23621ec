// The scripted driver's commands, one a line, each answered with one JSON
// object on one line:
//   key NAME ...   queue keys (names as key_by_name)      {"ok": true}
//   type TEXT      queue the characters of the rest of the line (UTF-8,
//                  each one a character of code page 437)  {"ok": true}
//   wait MS        let MS ms of the virtual clock pass while the program runs
//                                                          {"ok": true}
//   screen         {"rows": [...], "attrs": [...]}: each row's text, and its
//                  attribute bytes as hex pairs
//   cursor         {"row": R, "col": C} of the BIOS cursor of page 0
// Anything else, or a bad argument, answers {"error": "..."} and queues
// nothing; the error quotes what was not understood. Empty lines are passed
// over without an answer.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "scripted_console.h"

namespace front {

// The longest command line the driver takes; a longer one is answered with
// an error and skipped.
constexpr size_t max_command_bytes = 1 << 20;

class CommandReader {
public:
    explicit CommandReader(pc::ScriptedConsole& console) : console_(console) {}

    // Carries out one command line and returns its answer ("" for an empty line).
    std::string run(std::string_view line);

private:
    pc::ScriptedConsole& console_;
};

// An answer {"error": "..."} with the message escaped as every answer is
// (host/json.h: always valid UTF-8).
std::string error_answer(std::string_view message);

// Standard output as the driver passes it on: CP437 shown as UTF-8, line
// ends and other control characters as they are (escaped in the JSON).
std::string stdout_line(std::string_view cp437);

}  // namespace front
