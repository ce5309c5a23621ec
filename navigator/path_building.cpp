// The two paths of the program: the list's, from the first word of the
// command line, and the settings file's, next to the program file. The
// program file's path comes from the task and module databases of KERNEL.
#include "zepko.h"

namespace {

WORD word_at(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

constexpr WORD kTaskSignature = 0x4454;    // "TD"
constexpr WORD kModuleSignature = 0x454E;  // "NE"

bool file_exists(const char* path) {
    DOSREGS r{};
    r.ax = 0x4E00;  // find first
    r.cx = 0x06;    // hidden and system; plain files always match, directories do not
    r.ds_dx = const_cast<char*>(path);
    DOS3Call(r);
    return !r.carry;
}

void append(char*& at, WORD& room, const char* text) { room = AppendString(at, room, text); }

}  // namespace

const char* ModuleFilePath() {
    HTASK task = GetCurrentTask();
    const BYTE* tdb = MAKELP(task, 0);
    if (word_at(tdb + 0xFA) != kTaskSignature) return nullptr;
    WORD module = word_at(tdb + 0x1E);
    const BYTE* mdb = MAKELP(module, 0);
    if (word_at(mdb) != kModuleSignature) return nullptr;
    DWORD record = word_at(mdb + 0x0A);
    DWORD length = mdb[record];
    DWORD end = record + length;
    if (end > 0xFFFF || mdb[end] != 0) return nullptr;
    // Backwards from the end: a colon and a backslash, with the drive letter
    // before the colon still inside the record's text.
    for (DWORD colon = end; colon-- > record + 2;) {
        if (mdb[colon] == ':' && mdb[colon + 1] == '\\') return reinterpret_cast<const char*>(mdb + colon - 1);
    }
    return nullptr;
}

bool BuildModuleFileName(const char* extension, char* buffer, WORD room) {
    if (room == 0) return false;
    buffer[0] = '\0';
    const char* path = ModuleFilePath();
    if (!path) return false;
    WORD n = 0, mark = 0;
    for (; path[n] && n + 1 < room; ++n) {
        char c = path[n];
        if (n == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        buffer[n] = c;
        if (c == '\\' || c == '.') mark = n;
    }
    buffer[n] = '\0';
    char* at = buffer + (buffer[mark] == '.' ? mark : n);
    WORD left = static_cast<WORD>(room - (at - buffer));
    append(at, left, extension);
    return true;
}

void BuildListPath(const char* fileName, char* buffer, WORD room, const char* commandLine) {
    if (room == 0) return;
    const char* p = commandLine ? commandLine : "";
    while (*p == ' ') ++p;
    WORD n = 0;
    for (; *p && *p != ' ' && n + 1 < room; ++p, ++n) {
        char c = *p;
        buffer[n] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    buffer[n] = '\0';
    char* at = buffer + n;
    WORD left = static_cast<WORD>(room - n);
    if (n == 0) {
        append(at, left, fileName);
    } else if (buffer[n - 1] == '\\') {
        append(at, left, fileName);
    } else if (!file_exists(buffer)) {
        append(at, left, "\\");
        append(at, left, fileName);
    }
}
