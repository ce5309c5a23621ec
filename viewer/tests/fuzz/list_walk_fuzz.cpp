// The whole viewer over an index and a list of any content, driven by any
// sequence of keys: moving in both listings, searches with typed patterns,
// opening topics at whatever offsets the index names, the help screen and
// saving topics. The program must end by Esc, by a numbered fatal error, by
// the search overrun report or when the keys run out, never otherwise; the
// cursor stays within the band; and a saved topic holds only rows of 80
// characters.
//
// Input: byte 0 chooses the list's form (bit 0: part files INTERRUP.A and
// INTERRUP.B rather than INTERRUP.LST) and the screen (bit 1: 50 rows);
// byte 1 the number of keys; then one byte per key; then the index bytes and
// the list bytes, split at the fraction byte 2 gives.
#include <cstdlib>
#include <cstring>
#include <string>

#include "viewer/tests/fuzz/fuzz_viewer.h"

namespace {

constexpr uint16_t keys[] = {
    0x5000, 0x5000, 0x4800, 0x4800, 0x5100, 0x4900, 0x4700, 0x4F00,  // Down, Up, PgDn, PgUp, Home, End
    0x1C0D, 0x011B, 0x3B00, 0x2368,                                  // Enter, Esc, F1, h
    0x3C00, 0x1F73, 0x3D00, 0x1372, 0x3E00, 0x1474,                  // F2, s, F3, r, F4, t
    0x0E08, 0x1E61, 0x0C2D, 0x0B30, 0x0231, 0x3920, 0x0F09, 0x2D78,  // Backspace, a - 0 1 space Tab x
    0x342E, 0x1F53, 0x4B00, 0x0000,                                  // . S Left, a key without a code
};
constexpr size_t key_count = sizeof keys / sizeof keys[0];

bool allowed_status(int status) {
    switch (status) {
    case 0:    // Esc in the reference list
    case 1:    // the search overrun report
    case 3: case 5: case 7:  // read errors of the list windows, a list file that is not there
    case pc::input_ended_status:
        return true;
    default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vektab;
    if (size < 3) return 0;
    const bool parts = data[0] & 1;
    const uint16_t rows = data[0] & 2 ? 50 : 25;
    size_t key_bytes = data[1];
    const uint8_t split = data[2];
    data += 3;
    size -= 3;
    if (key_bytes > size) key_bytes = size;
    const uint8_t* key_data = data;
    data += key_bytes;
    size -= key_bytes;
    const size_t index_size = size * split / 256;

    fuzz::clear_work_dir();
    const uint8_t* list = data + index_size;
    const size_t list_size = size - index_size;
    if (parts) {
        fuzz::write_file("INTERRUP.A", list, list_size / 2);
        fuzz::write_file("INTERRUP.B", list + list_size / 2, list_size - list_size / 2);
    } else {
        fuzz::write_file("INTERRUP.LST", list, list_size);
    }
    // After the list, so that it is never older than the list and taken for
    // one to be built again.
    fuzz::write_file("interrup.idx", data, index_size);

    static pc::ScriptedConsole* console = nullptr;
    delete console;
    console = new pc::ScriptedConsole({rows, 80, true});
    // Typed as a full path, so the topic lands in the work directory.
    static const std::string topic_path = fuzz::dos_path("TOPIC.TXT");
    size_t next = 0;
    bool bad_cursor = false;
    console->on_idle = [&](pc::ScriptedConsole& c) {
        if (cursor_row < first_list_row || cursor_row >= screen_rows) bad_cursor = true;
        if (next >= key_bytes) return false;
        uint16_t code = keys[key_data[next++] % key_count];
        if (code == 0x3E00 || code == 0x1474) {
            // A topic is saved under a name in the work directory.
            c.key(code);
            c.type(topic_path);
            c.key(0x1C0D);
            return true;
        }
        c.key(code);
        return true;
    };
    pc::MachineOptions options;
    options.program_path = fuzz::dos_path("VEKTAB.EXE");
    int status = pc::run_program(*console, options, dos_main);
    if (!allowed_status(status)) std::abort();
    if (bad_cursor) std::abort();

    const std::string topic = fuzz::read_file("TOPIC.TXT");
    if (topic.size() % 82 != 0) std::abort();
    for (size_t i = 0; i < topic.size(); i += 82)
        if (topic.compare(i + 80, 2, "\r\n") != 0) std::abort();
    return 0;
}
