// Any command lines: each is answered with one JSON object on one line, in
// UTF-8 whatever the bytes of the command (or nothing for an empty line),
// and the console stays usable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cp437.h"
#include "drive_commands.h"
#include "machine.h"
#include "scripted_console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static pc::ScriptedConsole console(pc::ScreenSize{5, 20, true});
    static bool on = (pc::power_on(console, {}), true);
    (void)on;
    front::CommandReader reader(console);
    std::string_view in(reinterpret_cast<const char*>(data), size);
    while (!in.empty()) {
        size_t nl = in.find('\n');
        std::string_view line = in.substr(0, nl);
        std::string answer = reader.run(line);
        if (!answer.empty() && (answer.front() != '{' || answer.back() != '}')) std::abort();
        if (answer.find('\n') != std::string::npos) std::abort();
        for (size_t i = 0; i < answer.size(); i += pc::decode_utf8(answer, i).length)
            if (!pc::decode_utf8(answer, i).valid) std::abort();
        in.remove_prefix(nl == std::string_view::npos ? in.size() : nl + 1);
    }
    console.clear_script();  // no program takes the keys here
    return 0;
}
