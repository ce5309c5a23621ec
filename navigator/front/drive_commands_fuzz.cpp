// Any line on zepko-drive's standard input: parsed without a crash, and
// every key name the reader accepts gives a stroke.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drive_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    front::Command command;
    std::string error;
    if (front::ParseCommand(line, command, error)) {
        for (const std::string& name : command.keys) {
            front::KeyStroke k;
            if (!front::ParseKeyName(name, k)) __builtin_trap();
        }
        std::vector<front::KeyStroke> strokes;
        front::StrokesForText(command.text, strokes, error);
    } else if (error.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    return 0;
}
