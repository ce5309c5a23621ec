// Fuzz target of the two path builders. BuildListPath gets an arbitrary
// command line and room; BuildModuleFileName an arbitrary program file
// record in the module database (the record's offset, length byte and text
// all come from the input) and an arbitrary extension and room. Neither may
// write past its room, and each result must be one the rules allow. The
// scratch directory is the current directory and holds a file and a
// directory, so that relative arguments reach both answers of the existence
// test.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

std::string upper_first_word(const std::string& line) {
    size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return "";
    std::string word;
    for (size_t i = start; i < line.size() && line[i] != ' ' && line[i] != '\0'; ++i) {
        char c = line[i];
        word += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return word;
}

std::string cut(const std::string& s, WORD room) { return s.substr(0, room ? room - 1u : 0u); }

// The buffer, with guard bytes after its room that must stay untouched.
struct Guarded {
    explicit Guarded(WORD room) : room(room), bytes(room + 16u, '\xEE') {}
    char* data() { return bytes.data(); }
    bool guard_intact() const {
        for (size_t i = room; i < bytes.size(); ++i)
            if (bytes[i] != '\xEE') return false;
        return true;
    }
    std::string text() const { return std::string(bytes.data(), ::strnlen(bytes.data(), room)); }
    WORD room;
    std::vector<char> bytes;
};

void fuzz_list_path(FuzzedDataProvider& provider) {
    WORD room = provider.ConsumeIntegralInRange<WORD>(0, 300);
    std::string name = provider.ConsumeBool() ? kListFileName : provider.ConsumeRandomLengthString(20);
    std::string line = provider.ConsumeRandomLengthString(400);
    Guarded buffer(room);
    BuildListPath(name.c_str(), buffer.data(), room, line.c_str());
    FUZZ_CHECK(buffer.guard_intact());
    if (room == 0) return;
    FUZZ_CHECK(std::memchr(buffer.data(), '\0', room) != nullptr);
    const std::string got = buffer.text();
    const std::string word = cut(upper_first_word(line), room);
    const std::string file = name.substr(0, name.find('\0'));
    if (word.empty()) FUZZ_CHECK(got == cut(file, room));
    else if (word.back() == '\\') FUZZ_CHECK(got == cut(word + file, room));
    else FUZZ_CHECK(got == word || got == cut(word + "\\" + file, room));
}

void fuzz_module_path(FuzzedDataProvider& provider) {
    BYTE* tdb = MAKELP(GetCurrentTask(), 0);
    BYTE* mdb = MAKELP(TemplateWord(tdb + 0x1E), 0);
    // Either the record at the offset KERNEL chose, rewritten, or a record
    // at any offset of the segment.
    WORD offset = TemplateWord(mdb + 0x0A);
    if (provider.ConsumeBool()) {
        offset = provider.ConsumeIntegral<WORD>();
        mdb[0x0A] = LOBYTE(offset);
        mdb[0x0B] = HIBYTE(offset);
    }
    std::vector<uint8_t> record = provider.ConsumeBytes<uint8_t>(provider.ConsumeIntegralInRange<size_t>(0, 300));
    for (size_t i = 0; i < record.size(); ++i) mdb[static_cast<WORD>(offset + i)] = record[i];
    if (provider.ConsumeBool()) mdb[0] = provider.ConsumeIntegral<uint8_t>();

    WORD room = provider.ConsumeIntegralInRange<WORD>(0, 300);
    std::string extension = provider.ConsumeBool() ? kSettingsExtension : provider.ConsumeRandomLengthString(20);
    Guarded buffer(room);
    const char* path = ModuleFilePath();
    const bool ok = BuildModuleFileName(extension.c_str(), buffer.data(), room);
    FUZZ_CHECK(buffer.guard_intact());
    FUZZ_CHECK(ok == (path != nullptr && room > 0));
    if (room == 0) return;
    FUZZ_CHECK(std::memchr(buffer.data(), '\0', room) != nullptr);
    const std::string got = buffer.text();
    if (!ok) {
        FUZZ_CHECK(got.empty());
        return;
    }
    // The path found begins with a drive letter and ":\" inside the segment.
    FUZZ_CHECK(path[1] == ':' && path[2] == '\\');
    std::string full(path);
    if (full[0] >= 'a' && full[0] <= 'z') full[0] = static_cast<char>(full[0] - 'a' + 'A');
    const std::string kept = cut(full, room);
    size_t mark = kept.find_last_of("\\.");
    std::string base = mark != std::string::npos && kept[mark] == '.' ? kept.substr(0, mark) : kept;
    FUZZ_CHECK(got == cut(base + extension.substr(0, extension.find('\0')), room));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Scratch scratch = [] {
        fuzz::Scratch s("zepko-paths-fuzz");
        s.write("INTERRUP.LST", "list\r\n");
        FUZZ_CHECK(::mkdir((s.dir() + "/LISTS").c_str(), 0755) == 0);
        s.write("LISTS/INTERRUP.LST", "list\r\n");
        FUZZ_CHECK(::chdir(s.dir().c_str()) == 0);
        return s;
    }();
    FuzzedDataProvider provider(data, size);
    fuzz::StartTask(scratch.dir());
    if (provider.ConsumeBool()) fuzz_list_path(provider);
    else fuzz_module_path(provider);
    win::KernelEnd();
    return 0;
}
