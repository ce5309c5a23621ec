// The index builder: one walk over the list files that writes INTERRUP.IDX,
// one line per topic with its part letter, the offset of its header line,
// its INT, AH and AL columns, its category and its title.
//
// The index is written under a temporary name in the list directory and
// takes its own name only when it is complete, so a build that is broken off
// or whose writes fail never leaves a short INTERRUP.IDX for later starts.
#include <cstdio>
#include <cstring>

#include "viewer/vektab.h"

namespace vektab {

namespace {

constexpr uint16_t line_buffer_size = 128;
constexpr uint16_t title_column = 8;
constexpr uint16_t title_limit = 67;

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// The header column as it stands; past the line's text (its line end, a NUL,
// or beyond a short line) a blank, so an index line is always one line.
char header_column(const char* header, uint32_t length, uint32_t col) {
    if (col >= length) return ' ';
    char c = header[col];
    return (c == 0 || is_line_end(c)) ? ' ' : c;
}

void strip_line_end(char* line) {
    size_t length = std::strlen(line);
    while (length && is_line_end(line[length - 1])) line[--length] = 0;
}

struct index_output {
    dos::FILE* file;
    char temporary[path_size];
    char final[path_size];

    [[noreturn]] void abandon(uint16_t number, const char* detail) {
        dos::fclose(file);
        dos::remove(temporary);
        fatal_error(number, detail);
    }

    void write(const char* bytes, size_t count) {
        if (dos::fwrite(bytes, 1, count, file) != count) abandon(4, "INTERRUP.IDX");
    }

    // Closes the index and gives it its name; a write error that shows only
    // now (a full disk) ends the build like one seen at once.
    void finish() {
        bool ok = dos::ferror(file) == 0;
        if (dos::fclose(file) != 0) ok = false;
        if (ok && dos::rename(temporary, final) != 0) {
            // An INTERRUP.IDX that could not be read is in the way.
            dos::remove(final);
            ok = dos::rename(temporary, final) == 0;
        }
        if (!ok) {
            dos::remove(temporary);
            fatal_error(4, "INTERRUP.IDX");
        }
    }
};

}  // namespace

bool is_header_line(const char* line, uint32_t length) {
    return length >= 10 && std::memcmp(line, "--------", 8) == 0 && line[9] == '-' && line[8] != '!';
}

uint16_t format_index_line(char* out, char part_letter, int32_t offset, const char* header,
                           uint32_t header_length, const char* title_line) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08lX", static_cast<unsigned long>(static_cast<uint32_t>(offset)));
    out[0] = part_letter;
    std::memcpy(out + 1, digits, 8);
    out[9] = ' ';
    out[10] = ' ';
    out[11] = header_column(header, header_length, 10);
    out[12] = header_column(header, header_length, 11);
    out[13] = ' ';
    out[14] = header_column(header, header_length, 12);
    out[15] = header_column(header, header_length, 13);
    out[16] = ' ';
    out[17] = header_column(header, header_length, 14);
    out[18] = header_column(header, header_length, 15);
    out[19] = ' ';
    out[20] = header_column(header, header_length, 8);
    out[21] = '>';
    uint16_t length = 22;
    if (std::strlen(title_line) > title_column) {
        // A lone CR or LF inside the title would split the index line in two
        // for the reader, so the title ends there, as the line does.
        for (const char* t = title_line + title_column; *t && !is_line_end(*t) && length < 22 + title_limit; ++t)
            out[length++] = *t;
    }
    out[length] = 0;
    return length;
}

void build_index() {
    index_output index;
    if (make_path(index.final, path_size, list_drive, list_dir, "interrup", "idx") != 0)
        path_too_long(4, list_drive, list_dir, "interrup", "idx");
    if (make_path(index.temporary, path_size, list_drive, list_dir, "interrup", "$$$") != 0)
        path_too_long(4, list_drive, list_dir, "interrup", "$$$");
    index.file = dos::fopen(index.temporary, "wb");
    if (!index.file) fatal_error(4, "INTERRUP.IDX");

    dos::printf("%s\n", title_line);
    dos::printf("Building index file... this will take a couple of minutes\n");

    char list_path[path_size];
    bool single = true;
    char letter = ' ';
    dos::FILE* probe = nullptr;
    if (make_path(list_path, path_size, list_drive, list_dir, "interrup", "lst") == 0)
        probe = dos::fopen(list_path, "rb");
    if (probe) {
        dos::printf("reading INTERRUP.LST: ");
    } else {
        single = false;
        letter = 'a';
        dos::printf("reading INTERRUP.x sections: ");
        if (make_path(list_path, path_size, list_drive, list_dir, "interrup", "a") != 0) {
            char whole[4 * part_size];
            make_path(whole, sizeof whole - 20, list_drive, list_dir, "interrup", "a");
            std::strcat(whole, " (path too long)");
            index.abandon(2, whole);
        }
        probe = dos::fopen(list_path, "rb");
        if (!probe) index.abandon(2, list_path);
    }
    dos::fclose(probe);

    uint32_t count = 0;
    char line[line_buffer_size];
    char header[line_buffer_size];
    char out[ref_row_width + 2];
    for (;;) {
        dos::FILE* in = dos::fopen(list_path, "rb");
        if (!in) {
            index.finish();
            dos::printf("\nRef file contains %lu lines\n", static_cast<unsigned long>(count));
            return;
        }
        dos::printf("%c", letter);
        long offset = 0;
        while (dos::fgets(line, line_buffer_size, in)) {
            long after = dos::ftell(in);
            uint32_t length = static_cast<uint32_t>(after - offset);
            if (is_header_line(line, length)) {
                ++count;
                std::memcpy(header, line, length);
                header[length] = 0;
                const char* title = line;
                if (dos::fgets(line, line_buffer_size, in)) {
                    after = dos::ftell(in);
                } else {
                    // The header line ends the file: it serves as its own title.
                    std::memcpy(line, header, length + 1);
                }
                strip_line_end(line);
                uint16_t n = format_index_line(out, letter, static_cast<int32_t>(offset), header, length, title);
                out[n++] = '\r';
                out[n++] = '\n';
                index.write(out, n);
            }
            offset = after;
        }
        dos::fclose(in);
        if (single) {
            index.finish();
            return;
        }
        ++letter;
        const char ext[3] = {'.', letter, 0};
        if (make_path(list_path, path_size, list_drive, list_dir, "interrup", ext) != 0) {
            index.finish();
            dos::printf("\nRef file contains %lu lines\n", static_cast<unsigned long>(count));
            return;
        }
    }
}

}  // namespace vektab
