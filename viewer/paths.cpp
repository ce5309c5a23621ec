// Paths: splitting the program's own path, building list and index paths, and
// the two case conversions.
#include <cstring>

#include "vektab.h"

namespace vektab {

namespace {

// Copies at most `count` bytes of from, cut to 255 characters, into a part.
void copy_part(char* part, const char* from, size_t count) {
    if (count > part_size - 1) count = part_size - 1;
    std::memcpy(part, from, count);
    part[count] = 0;
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Appends text to path while it fits; returns false once something was cut.
bool append(char* path, uint16_t size, uint16_t& used, const char* text, size_t count) {
    size_t room = size - 1u - used;
    bool fits = count <= room;
    if (!fits) count = room;
    std::memcpy(path + used, text, count);
    used = static_cast<uint16_t>(used + count);
    path[used] = 0;
    return fits;
}

}  // namespace

void split_path(const char* path, char* drive, char* dir, char* name, char* ext) {
    size_t length = std::strlen(path);
    size_t pos = 0;
    if (length >= 2 && path[1] == ':') {
        copy_part(drive, path, 2);
        pos = 2;
    } else {
        drive[0] = 0;
    }
    size_t dir_end = pos;  // one past the last separator
    for (size_t i = pos; i < length; ++i)
        if (is_separator(path[i])) dir_end = i + 1;
    copy_part(dir, path + pos, dir_end - pos);
    const char* dot = std::strrchr(path + dir_end, '.');
    if (dot) {
        copy_part(name, path + dir_end, static_cast<size_t>(dot - (path + dir_end)));
        copy_part(ext, dot, std::strlen(dot));
    } else {
        copy_part(name, path + dir_end, length - dir_end);
        ext[0] = 0;
    }
}

int make_path(char* path, uint16_t size, const char* drive, const char* dir, const char* name,
              const char* ext) {
    uint16_t used = 0;
    bool fits = true;
    path[0] = 0;
    if (drive[0]) {
        const char drive_part[2] = {drive[0], ':'};
        fits = append(path, size, used, drive_part, 2);
    }
    size_t dir_length = std::strlen(dir);
    if (fits && dir_length) {
        fits = append(path, size, used, dir, dir_length);
        if (fits && !is_separator(dir[dir_length - 1])) fits = append(path, size, used, "\\", 1);
    }
    if (fits) fits = append(path, size, used, name, std::strlen(name));
    if (fits && ext[0] && ext[0] != '.') fits = append(path, size, used, ".", 1);
    if (fits) fits = append(path, size, used, ext, std::strlen(ext));
    return fits ? 0 : -1;
}

void path_too_long(uint16_t number, const char* drive, const char* dir, const char* name,
                   const char* ext) {
    // Room for the longest path the parts can make, and the note.
    char whole[4 * part_size + 64];
    make_path(whole, sizeof whole - 40, drive, dir, name, ext);
    std::strcat(whole, " (path too long)");
    fatal_error(number, whole);
}

void lower_case(char* text) {
    for (; *text; ++text)
        if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text + ('a' - 'A'));
}

void upper_case(char* text) {
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - ('a' - 'A'));
}

}  // namespace vektab
