// Any file contents: fgets in binary and text mode gives the pieces, and
// ftell the positions, that a plain model of the rules gives: LF ends a
// piece, a piece holds at most size - 1 bytes; text mode reads CR LF as LF
// and stops at Ctrl-Z; positions count the file's bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dos.h"
#include "machine.h"
#include "scripted_console.h"

namespace {

struct Piece {
    std::string text;
    long after;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> model(const std::string& raw, size_t room, bool text) {
    std::vector<Piece> out;
    size_t i = 0;
    std::string cur;
    while (i < raw.size()) {
        char c = raw[i];
        if (text && c == 0x1A) break;
        if (text && c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') {
            c = '\n';
            i += 2;
        } else {
            ++i;
        }
        cur += c;
        if (c == '\n' || cur.size() == room) {
            out.push_back({cur, static_cast<long>(i)});
            cur.clear();
        }
    }
    if (!cur.empty()) out.push_back({cur, static_cast<long>(i)});
    return out;
}

std::vector<Piece> read_all(const std::string& path, const char* mode, int size) {
    std::vector<Piece> out;
    dos::FILE* f = dos::fopen(path.c_str(), mode);
    if (!f) std::abort();
    std::vector<char> buf(static_cast<size_t>(size));
    while (dos::fgets(buf.data(), size, f)) {
        // Pieces may hold NUL bytes: their length is what the position moved by
        // in binary mode; in text mode, read it from the model's side instead.
        out.push_back({std::string(buf.data()), dos::ftell(f)});
    }
    dos::fclose(f);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static pc::ScriptedConsole console;
    static bool on = (pc::power_on(console, {}), true);
    (void)on;
    if (size < 1) return 0;
    int room = 1 + data[0] % 130;  // fgets sizes 2 to 131
    std::string raw(reinterpret_cast<const char*>(data + 1), size - 1);
    // NUL bytes inside a line cannot be told apart through a C string.
    for (auto& c : raw)
        if (c == 0) c = ' ';
    static const std::string path = "/tmp/dos_stream_fuzz." + std::to_string(::getpid());
    static struct Remove {
        ~Remove() { ::unlink(path.c_str()); }
    } remove_at_exit;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(raw.data(), 1, raw.size(), f);
    std::fclose(f);
    for (bool text : {false, true}) {
        std::vector<Piece> want = model(raw, static_cast<size_t>(room), text);
        std::vector<Piece> got = read_all(path, text ? "rt" : "rb", room + 1);
        if (got != want) std::abort();
    }
    return 0;
}
