// Header lines and entry records: which lines open a topic, the columns an
// entry record takes from them, and the texts the lists show for a record.
#include "zepko.h"

namespace {

constexpr WORD kHeaderMinLength = 24;

char blank_dash(char c) { return c == '-' ? ' ' : c; }

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool ParseHeader(const char* line, WORD length, DWORD position, EntryRecord& record) {
    if (length < kHeaderMinLength) return false;
    for (int i = 0; i < 8; ++i) {
        if (line[i] != '-') return false;
    }
    record.Category = line[8];
    // A section header carries its name two columns further right.
    const char* fields = line + (record.Category == kSectionsCategory ? 12 : 10);
    std::memcpy(record.IntDigits, fields, 2);
    std::memcpy(record.FunctionChars, fields + 2, 4);
    std::memcpy(record.SubRegister, fields + 6, 2);
    std::memcpy(record.SubValue, fields + 8, 4);
    record.HeaderPosition = position;
    return true;
}

bool HexPairToByte(char high, char low, BYTE& value) {
    int h = hex_digit(high), l = hex_digit(low);
    if (h < 0 || l < 0) return false;
    value = static_cast<BYTE>(h * 16 + l);
    return true;
}

void ByteToHexPair(BYTE value, char pair[2]) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    pair[0] = kDigits[value >> 4];
    pair[1] = kDigits[value & 0x0F];
}

void BuildFunctionText(const EntryRecord& record, char text[13]) {
    const char* f = record.FunctionChars;
    const char* r = record.SubRegister;
    const char* s = record.SubValue;
    if (record.Category == kSectionsCategory) {
        // Columns 12 to 23 of the section header: the name's first three
        // characters as they stand, dashes among the other nine as blanks.
        text[0] = record.IntDigits[0];
        text[1] = record.IntDigits[1];
        text[2] = f[0];
        text[3] = blank_dash(f[1]);
        text[4] = blank_dash(f[2]);
        text[5] = blank_dash(f[3]);
        text[6] = blank_dash(r[0]);
        text[7] = blank_dash(r[1]);
        for (int i = 0; i < 4; ++i) text[8 + i] = blank_dash(s[i]);
    } else {
        text[0] = f[0];
        text[1] = blank_dash(f[1]);
        text[2] = blank_dash(f[2]);
        text[3] = blank_dash(f[3]);
        text[4] = ' ';
        text[5] = blank_dash(r[0]);
        text[6] = blank_dash(r[1]);
        text[7] = r[1] == '-' ? ' ' : '=';
        for (int i = 0; i < 4; ++i) text[8 + i] = blank_dash(s[i]);
    }
    text[12] = '\0';
}

void BuildLocationLine(const EntryRecord& record, char line[18]) {
    line[0] = record.Category;
    line[1] = ' ';
    if (record.Category == kSectionsCategory) {
        line[2] = line[3] = ' ';
    } else {
        line[2] = record.IntDigits[0];
        line[3] = record.IntDigits[1];
    }
    line[4] = ' ';
    BuildFunctionText(record, line + 5);  // writes the NUL at line[17]
}
