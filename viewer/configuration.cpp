// VEKTAB.INI next to the program: colours, the text-screen segment and the
// list directory; written with the settings in force when it is missing.
#include <climits>
#include <cstdlib>
#include <cstring>

#include "vektab.h"

namespace vektab {

const colour_settings built_in_colours = {0x06, 0x13, 0x02, 0x31, 0x1B, 0x1C, 0x34, 0x07};
colour_settings colours = built_in_colours;

char program_drive[part_size];
char program_dir[part_size];
char list_drive[3];
char list_dir[part_size];

const config_key config_keys[config_key_count] = {
    {"border", &colour_settings::border},
    {"logo", &colour_settings::logo},
    {"main_text", &colour_settings::main_text},
    {"selected", &colour_settings::selected},
    {"filename", &colour_settings::filename},
    {"message", &colour_settings::message},
    {"input", &colour_settings::input},
    {"help_text", &colour_settings::help_text},
    {"video_seg", nullptr},
    {"list_dir", nullptr},
};

namespace {

// strtol with base 0 as the 32-bit C library gives it: a value out of range
// becomes the nearest 32-bit one.
long convert_number(const char* value) {
    long v = std::strtol(value, nullptr, 0);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return v;
}

// After a read that filled the line buffer: whether the rest of the line
// in the file adds to the value, that is, holds a character other than a
// blank or a tab before its comment or its end. The file is left where it
// was, so the rest is still read as a line of its own.
bool value_goes_on(dos::FILE* f) {
    const long at = dos::ftell(f);
    bool more = false;
    for (int c = dos::fgetc(f); c != EOF && c != '\n' && c != '\r' && c != ';'; c = dos::fgetc(f)) {
        if (c != ' ' && c != '\t') {
            more = true;
            break;
        }
    }
    dos::fseek(f, at, SEEK_SET);
    return more;
}

}  // namespace

char* clean_config_line(char* line) {
    char* out = line;
    for (const char* in = line; *in && *in != ';'; ++in)
        if (*in != ' ' && *in != '\t') *out++ = *in;
    *out = 0;
    lower_case(line);
    return line;
}

void read_configuration() {
    char path[path_size];
    if (make_path(path, path_size, program_drive, program_dir, "vektab", ".INI") != 0)
        path_too_long(fatal::no_configuration, program_drive, program_dir, "vektab", ".INI");
    dos::FILE* f = dos::fopen(path, "rt");
    if (!f && dos::access(path, 0) == 0) {
        // A file that is there but cannot be read (no read permission, a
        // directory of that name) holds the user's settings or is not ours:
        // it is not replaced by the default file. One that another start
        // has just written in place of none is read.
        f = dos::fopen(path, "rt");
        if (!f) fatal_error(fatal::no_configuration, path);
    }
    if (!f) {
        write_default_configuration(path);
        return;
    }
    dos::fclose(f);
    parse_configuration(path);
}

void write_default_configuration(const char* path) {
    // Written under a name of its own beside it and put in place whole, so
    // that another start at the same moment never reads half a file.
    char drive[part_size], dir[part_size], name[part_size], ext[part_size];
    split_path(path, drive, dir, name, ext);
    char temporary[path_size];
    if (make_path(temporary, path_size, drive, dir, "", "") != 0) return;
    dos::FILE* f = dos::create_unique(temporary, path_size, "wt");
    if (!f) return;
    dos::fprintf(f, "; VEKTAB.INI - default configuration file for VEKTAB.EXE\n");
    dos::fprintf(f, "; All attributes must be in two-digit hex format, preceded by 0x,\n");
    dos::fprintf(f, "; as shown below.  \n");
    dos::fprintf(f, "; Comments are marked with a semicolon.  All data following a\n");
    dos::fprintf(f, "; semicolon is ignored to end of line.\n");
    dos::fprintf(f, "\n");
    dos::fprintf(f, "BORDER       = 0x%02X ; window borders\n", colours.border);
    dos::fprintf(f, "LOGO         = 0x%02X ; window banners\n", colours.logo);
    dos::fprintf(f, "MAIN_TEXT    = 0x%02X ; primary text color\n", colours.main_text);
    dos::fprintf(f, "SELECTED     = 0x%02X ; current cursor line\n", colours.selected);
    dos::fprintf(f, "FILENAME     = 0x%02X ; filename in list window\n", colours.filename);
    dos::fprintf(f, "MESSAGE      = 0x%02X ; status message color\n", colours.message);
    dos::fprintf(f, "INPUT        = 0x%02X ; user input fields\n", colours.input);
    dos::fprintf(f, "HELP_TEXT    = 0x%02X ; help-screen color\n", colours.help_text);
    dos::fprintf(f, "\n");
    dos::fprintf(f, "VIDEO_SEG    = 0x%04X ; Video segment: 0xB800 or 0xB000\n", get_video_seg());
    dos::fprintf(f, "\n");
    dos::fprintf(f, ";  Next line is path to Interrupt List files\n");
    dos::fprintf(f, ";  NOTE:  This path MUST end with a backslash!!\n");
    dos::fprintf(f, "LIST_DIR     = %s%s ; path to Interrupt List files\n", list_drive, list_dir);
    // A file cut short by a full disk would set the settings of its last,
    // cut line wrongly at the next start (a colour of 0x, black on black):
    // it is removed, and the next start tries again.
    if (dos::fclose(f) != 0 || dos::rename(temporary, path) != 0) dos::remove(temporary);
}

void parse_configuration(const char* path) {
    dos::FILE* f = dos::fopen(path, "rt");
    if (!f) fatal_error(fatal::no_configuration, path);
    char line[config_line_size];
    while (dos::fgets(line, config_line_size, f)) {
        size_t length = std::strlen(line);
        // A read that filled the buffer without reaching a line end or a
        // comment holds only the start of its value when the line goes on
        // with more of it; a value that ends just there is whole.
        bool value_cut = length == config_line_size - 1u && line[length - 1] != '\n' &&
                         line[length - 1] != '\r' && !std::strchr(line, ';') && value_goes_on(f);
        if (length && (line[length - 1] == '\r' || line[length - 1] == '\n')) line[length - 1] = 0;
        clean_config_line(line);
        if (!line[0]) continue;
        char* equals = std::strchr(line, '=');
        if (!equals) break;
        *equals = 0;
        const char* name = line;
        const char* value = equals + 1;
        for (const config_key& key : config_keys) {
            if (std::strcmp(name, key.name) != 0) continue;
            if (key.setting) {
                colours.*key.setting = static_cast<uint8_t>(convert_number(value) & 0xFF);
            } else if (std::strcmp(name, "video_seg") == 0) {
                set_video_seg(static_cast<uint16_t>(convert_number(value) & 0xFFFF));
            } else if (!value_cut) {
                // A directory cut short by the read would name another
                // directory; the one in force is kept instead.
                char drive[part_size], dir[part_size], file_name[part_size], ext[part_size];
                split_path(value, drive, dir, file_name, ext);
                size_t drive_length = std::strlen(drive);
                if (drive_length > sizeof list_drive - 1) drive_length = sizeof list_drive - 1;
                std::memcpy(list_drive, drive, drive_length);
                list_drive[drive_length] = 0;
                std::strcpy(list_dir, dir);
            }
            break;
        }
    }
    dos::fclose(f);
}

}  // namespace vektab
