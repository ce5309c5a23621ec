// The file layer: one open file at a time, read through one 8192-byte buffer
// with the DOS services of DOS3Call, and the readers on top of it (bytes in
// zepko.h, lines, settings sections and key=value lines here).
#include "zepko.h"

WORD FileHandle;
DWORD FilePosition;
BYTE ReadBuffer[kReadBufferSize];
WORD ReadCursor;
WORD ReadEnd;
char LineBuffer[kLineRoom];

namespace {

constexpr WORD kLineMax = kLineRoom - 1;

void empty_buffer() { ReadCursor = ReadEnd = 0; }

// Bytes that end the plain run of a line: line ends, the end-of-text byte
// and the tab (expanded or not, it is handled apart).
struct LineBytes {
    bool special[256]{};
    constexpr LineBytes() {
        special['\n'] = special['\r'] = special[0x1A] = special['\t'] = true;
    }
};
constexpr LineBytes kLineBytes;

// Takes the next byte without moving past it; false at the end of the file.
bool peek_byte(BYTE& byte) {
    if (ReadCursor == ReadEnd) {
        WORD count = 0;
        if (!FileFill(count) || count == 0) return false;
    }
    byte = ReadBuffer[ReadCursor];
    return true;
}

// After a CR: a line feed directly after it belongs to the same line end.
void take_lf_after_cr() {
    BYTE b;
    if (peek_byte(b) && b == '\n') ++ReadCursor;
}

// Passes over the rest of a line that did not fit, up to and including its
// line end (LF, CR or CR LF) or an end-of-text byte.
void skip_rest_of_line() {
    BYTE b;
    while (NextByte(b)) {
        if (b == '\n' || b == 0x1A) return;
        if (b == '\r') {
            take_lf_after_cr();
            return;
        }
    }
}

char* skip_spaces(char* p) {
    while (*p == ' ') ++p;
    return p;
}

}  // namespace

bool FileOpen(const char* path) {
    FilePosition = 0;
    empty_buffer();
    DOSREGS r{};
    r.ax = 0x3D00;  // open, read only, compatibility sharing
    r.ds_dx = const_cast<char*>(path);
    DOS3Call(r);
    if (r.carry) {
        FileHandle = 0;
        return false;
    }
    FileHandle = r.ax;
    return true;
}

bool FileClose() {
    FilePosition = 0;
    empty_buffer();
    if (FileHandle == 0) return false;
    DOSREGS r{};
    r.ax = 0x3E00;
    r.bx = FileHandle;
    DOS3Call(r);
    FileHandle = 0;
    return !r.carry;
}

bool FileFill(WORD& count) {
    empty_buffer();
    count = 0;
    if (FileHandle == 0) return false;
    DOSREGS r{};
    r.ax = 0x3F00;
    r.bx = FileHandle;
    r.cx = kReadBufferSize;
    r.ds_dx = ReadBuffer;
    DOS3Call(r);
    if (r.carry) return false;
    count = r.ax > kReadBufferSize ? kReadBufferSize : r.ax;
    FilePosition += count;
    ReadEnd = count;
    return true;
}

bool FileSeek(DWORD offset) {
    FilePosition = offset;
    empty_buffer();
    if (FileHandle == 0) return false;
    DOSREGS r{};
    r.ax = 0x4200;  // from the start of the file
    r.bx = FileHandle;
    r.cx = HIWORD(offset);
    r.dx = LOWORD(offset);
    DOS3Call(r);
    return !r.carry;
}

bool ReadLine(bool expandTabs, WORD& length) {
    WORD n = 0;
    for (;;) {
        if (ReadCursor == ReadEnd) {
            WORD count = 0;
            if (!FileFill(count) || count == 0) break;  // end of the file
        }
        // The plain run: copy until a special byte, the buffer's end or the
        // line's room.
        WORD room = static_cast<WORD>(kLineMax - n);
        WORD avail = static_cast<WORD>(ReadEnd - ReadCursor);
        WORD limit = avail < room ? avail : room;
        const BYTE* from = ReadBuffer + ReadCursor;
        WORD i = 0;
        while (i < limit && !kLineBytes.special[from[i]]) ++i;
        std::memcpy(LineBuffer + n, from, i);
        n = static_cast<WORD>(n + i);
        ReadCursor = static_cast<WORD>(ReadCursor + i);
        if (ReadCursor == ReadEnd) continue;

        BYTE b = ReadBuffer[ReadCursor];
        if (!kLineBytes.special[b] || (b == '\t' && n == kLineMax)) {
            skip_rest_of_line();  // a byte that finds the line full
            LineBuffer[n] = '\0';
            length = n;
            return true;
        }
        ++ReadCursor;
        if (b == '\n') {
            LineBuffer[n] = '\0';
            length = n;
            return true;
        }
        if (b == '\r') {
            take_lf_after_cr();
            LineBuffer[n] = '\0';
            length = n;
            return true;
        }
        if (b == 0x1A) break;  // ends the line like the end of the file
        // A tab.
        if (!expandTabs) {
            LineBuffer[n++] = '\t';
            continue;
        }
        do {
            LineBuffer[n++] = ' ';
        } while (n % 8 != 0 && n < kLineMax);
        if (n % 8 != 0) {
            skip_rest_of_line();  // the expansion ran out of room
            LineBuffer[n] = '\0';
            length = n;
            return true;
        }
    }
    LineBuffer[n] = '\0';
    length = n;
    return n > 0;
}

bool FindSection(const char* name) {
    WORD length;
    while (ReadLine(false, length)) {
        char* p = skip_spaces(LineBuffer);
        if (*p != '[') continue;
        char* close = static_cast<char*>(std::memchr(p, ']', static_cast<size_t>(LineBuffer + length - p)));
        if (!close) continue;
        *close = '\0';
        if (SameString(p + 1, name)) return true;
    }
    return false;
}

bool NextKeyValue(char*& key, char*& value) {
    WORD length;
    while (ReadLine(false, length)) {
        char* p = skip_spaces(LineBuffer);
        if (*p == '\0') continue;
        if (*p == '[') return false;  // the next section begins
        char* equals = static_cast<char*>(std::memchr(p, '=', static_cast<size_t>(LineBuffer + length - p)));
        if (!equals) continue;
        char* end = equals;
        while (end > p && end[-1] == ' ') --end;
        *end = '\0';
        key = p;
        value = equals + 1;
        return true;
    }
    return false;
}
