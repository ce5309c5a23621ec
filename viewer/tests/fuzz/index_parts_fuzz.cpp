// The index build over part files of any content: the input is cut into up
// to five parts INTERRUP.A, INTERRUP.B, ... (a missing letter may end the
// series early). The index must name exactly the header pieces that reading
// each part line by line, in pieces of at most 127 bytes, finds; every index
// line is one line of at most 89 characters; the count line gives their
// number; and no temporary file is left behind.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "viewer/tests/fuzz/fuzz_viewer.h"

namespace {

// Whether the work directory holds nothing but part files and the index:
// the build left no file of its own behind.
bool only_list_and_index() {
    for (const auto& e : std::filesystem::directory_iterator(vektab::fuzz::work_dir())) {
        const std::string name = e.path().filename().string();
        if (name != "interrup.idx" && !(name.size() == 10 && name.rfind("INTERRUP.", 0) == 0)) return false;
    }
    return true;
}

// The offsets of the header pieces of one part, as fgets into a 128-byte
// buffer finds them: a piece runs up to and including the next LF, at most
// 127 bytes; the piece after a header piece is its title.
std::vector<long> header_offsets(const std::string& file) {
    std::vector<long> offsets;
    size_t pos = 0;
    auto next_piece = [&](size_t& start, size_t& length) {
        if (pos >= file.size()) return false;
        start = pos;
        size_t lf = file.find('\n', pos);
        size_t end = lf == std::string::npos ? file.size() : lf + 1;
        if (end - pos > 127) end = pos + 127;
        length = end - pos;
        pos = end;
        return true;
    };
    size_t start, length;
    while (next_piece(start, length)) {
        const char* p = file.data() + start;
        if (length >= 10 && std::memcmp(p, "--------", 8) == 0 && p[9] == '-' && p[8] != '!') {
            offsets.push_back(long(start));
            size_t title_start, title_length;
            next_piece(title_start, title_length);
        }
    }
    return offsets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vektab;
    if (size < 2) return 0;
    const int parts = 1 + data[0] % 5;
    const int gap = data[1] % 8;  // a letter below parts that is left out, when below parts
    data += 2;
    size -= 2;
    fuzz::clear_work_dir();

    std::vector<std::string> files;
    size_t from = 0;
    for (int i = 0; i < parts; ++i) {
        size_t to = i + 1 == parts ? size : size * (i + 1) / parts;
        files.emplace_back(reinterpret_cast<const char*>(data) + from, to - from);
        if (i != gap) fuzz::write_file(std::string("INTERRUP.") + char('A' + i), data + from, to - from);
        from = to;
    }
    const int read_parts = gap < parts ? gap : parts;

    pc::ScriptedConsole console;  // fresh for each input: nothing of it carries over
    int status = fuzz::run_routines(console, [] { build_index(); });
    if (read_parts == 0) {
        // No INTERRUP.A: error 2, and nothing is left in the directory.
        if (status != 2) std::abort();
        if (std::filesystem::exists(fuzz::work_dir() / "interrup.idx")) std::abort();
        if (!only_list_and_index()) std::abort();
        return 0;
    }
    if (status != -1) std::abort();
    if (!only_list_and_index()) std::abort();

    std::set<std::pair<char, long>> expected;
    for (int i = 0; i < read_parts; ++i)
        for (long offset : header_offsets(files[i])) expected.insert({char('a' + i), offset});

    const std::string index = fuzz::read_file("interrup.idx");
    std::set<std::pair<char, long>> named;
    size_t lines = 0;
    std::pair<char, long> last = {0, -1};
    for (size_t pos = 0; pos < index.size();) {
        size_t end = index.find("\r\n", pos);
        if (end == std::string::npos) std::abort();  // every line ends with CR LF
        std::string line = index.substr(pos, end - pos);
        pos = end + 2;
        ++lines;
        if (line.size() < 22 || line.size() > 89) std::abort();
        if (line.find_first_of("\r\n") != std::string::npos) std::abort();
        if (line[9] != ' ' || line[10] != ' ' || line[21] != '>') std::abort();
        char* digits_end = nullptr;
        std::string digits = line.substr(1, 8);
        long offset = std::strtol(digits.c_str(), &digits_end, 16);
        if (digits_end != digits.c_str() + 8) std::abort();
        std::pair<char, long> key = {line[0], offset};
        if (key <= last) std::abort();  // in the order of the files
        last = key;
        named.insert(key);
    }
    if (named != expected) std::abort();
    const std::string count = "\nRef file contains " + std::to_string(lines) + " lines\n";
    const std::string& out = console.stdout_text();
    if (out.size() < count.size() || out.compare(out.size() - count.size(), count.size(), count) != 0) std::abort();
    return 0;
}
