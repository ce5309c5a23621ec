// VEKTAB.INI: the default file's bytes, the parser's rules, and the list
// directory it sets.
#include <string>

#include "viewer/tests/program/support.h"

namespace vektab::test {
namespace {

class Configuration : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        power();
        std::strcpy(program_drive, "C:");
        std::strcpy(program_dir, "\\TOOLS\\");
        std::strcpy(list_drive, "C:");
        std::strcpy(list_dir, "\\TOOLS\\");
    }
    void parse(const std::string& text) {
        write_file("vektab.INI", text);
        parse_configuration(dos("vektab.INI").c_str());
    }
};

const char default_file[] =
    "; VEKTAB.INI - default configuration file for VEKTAB.EXE\r\n"
    "; All attributes must be in two-digit hex format, preceded by 0x,\r\n"
    "; as shown below.  \r\n"
    "; Comments are marked with a semicolon.  All data following a\r\n"
    "; semicolon is ignored to end of line.\r\n"
    "\r\n"
    "BORDER       = 0x06 ; window borders\r\n"
    "LOGO         = 0x13 ; window banners\r\n"
    "MAIN_TEXT    = 0x02 ; primary text color\r\n"
    "SELECTED     = 0x31 ; current cursor line\r\n"
    "FILENAME     = 0x1B ; filename in list window\r\n"
    "MESSAGE      = 0x1C ; status message color\r\n"
    "INPUT        = 0x34 ; user input fields\r\n"
    "HELP_TEXT    = 0x07 ; help-screen color\r\n"
    "\r\n"
    "VIDEO_SEG    = 0xB800 ; Video segment: 0xB800 or 0xB000\r\n"
    "\r\n"
    ";  Next line is path to Interrupt List files\r\n"
    ";  NOTE:  This path MUST end with a backslash!!\r\n"
    "LIST_DIR     = C:\\TOOLS\\ ; path to Interrupt List files\r\n";

TEST_F(Configuration, DefaultFileHoldsTheSettingsInForce) {
    write_default_configuration(dos("vektab.INI").c_str());
    EXPECT_EQ(read_file("vektab.INI"), default_file);
    // Read back, it changes nothing.
    colour_settings before = colours;
    parse_configuration(dos("vektab.INI").c_str());
    EXPECT_EQ(std::memcmp(&before, &colours, sizeof colours), 0);
    EXPECT_STREQ(list_dir, "\\tools\\");
}

TEST_F(Configuration, MissingFileIsWrittenAndTheBuiltInSettingsStay) {
    std::string d = dos_dir();
    char drive[part_size], dir[part_size], name[part_size], ext[part_size];
    split_path(d.c_str(), drive, dir, name, ext);
    std::strcpy(program_drive, drive);
    std::strcpy(program_dir, dir);
    read_configuration();
    std::string written = read_file("vektab.INI");
    EXPECT_EQ(written.substr(0, 200), std::string(default_file).substr(0, 200));
    EXPECT_NE(written.find("LIST_DIR     = C:\\TOOLS\\ ;"), std::string::npos);
    EXPECT_EQ(colours.main_text, 0x02);
    // Present, it is read.
    write_file("vektab.INI", "main_text = 0x1f\r\n");
    read_configuration();
    EXPECT_EQ(colours.main_text, 0x1F);
}

TEST_F(Configuration, ColourValues) {
    struct {
        const char* line;
        uint8_t colour_settings::*setting;
        uint8_t value;
    } cases[] = {
        {"main_text=0x1f", &colour_settings::main_text, 0x1F},
        {"  Main_Text = 0x1F ; comment", &colour_settings::main_text, 0x1F},
        {"MAIN TEXT = 0x1F", &colour_settings::main_text, 0x02},  // key "maintext": ignored
        {"selected = 49", &colour_settings::selected, 0x31},
        {"selected = 061", &colour_settings::selected, 0x31},
        {"selected = 0x131", &colour_settings::selected, 0x31},
        {"selected = blue", &colour_settings::selected, 0x00},
        {"selected = -1", &colour_settings::selected, 0xFF},
        {"selected = 99999999999999999999", &colour_settings::selected, 0xFF},
        {"help_text\t=\t0x70", &colour_settings::help_text, 0x70},
        {"logo = 0x21\nlogo = 0x22", &colour_settings::logo, 0x22},
    };
    for (const auto& c : cases) {
        colours = built_in_colours;
        parse(std::string(c.line) + "\r\n");
        EXPECT_EQ(colours.*c.setting, c.value) << c.line;
    }
}

TEST_F(Configuration, VideoSegment) {
    struct {
        const char* line;
        uint16_t seg;
    } cases[] = {
        {"video_seg = 0xB000", 0xB000},
        {"video_seg = 0", 0xB800},      // detected again from mode 3
        {"video_seg = B000", 0xB800},   // does not convert: 0, detected
        {"video_seg = 0x1B000", 0xB000},
    };
    for (const auto& c : cases) {
        video_seg = 0x1234;
        parse(std::string(c.line) + "\r\n");
        EXPECT_EQ(video_seg, c.seg) << c.line;
    }
}

TEST_F(Configuration, ListDirectory) {
    struct {
        const char* line;
        const char* drive;
        const char* dir;
    } cases[] = {
        {"list_dir = D:\\LISTS\\", "d:", "\\lists\\"},
        {"list_dir = D:\\LISTS", "d:", "\\"},  // without its backslash: the parent
        {"list_dir =", "", ""},
        {"list_dir = ..\\lists\\interrup.lst", "", "..\\lists\\"},
        // A value cut by the 79-character read would name another
        // directory: the one in force stays.
        {"list_dir = C:\\a-very-long-directory-name\\and-another-long-one\\and-more-of-them-still\\",
         "C:", "\\TOOLS\\"},
    };
    for (const auto& c : cases) {
        std::strcpy(list_drive, "C:");
        std::strcpy(list_dir, "\\TOOLS\\");
        parse(std::string(c.line) + "\r\n");
        EXPECT_STREQ(list_drive, c.drive) << c.line;
        EXPECT_STREQ(list_dir, c.dir) << c.line;
    }
}

TEST_F(Configuration, ListDirectoryValuesAroundTheLengthOfOneRead) {
    // A read takes 79 characters. The default file's form is "LIST_DIR" and
    // blanks to column 13, "= ", the value, and " ; path to Interrupt List
    // files". A value is taken whenever the read holds all of it; only one
    // that the read cut short is ignored (the directory in force stays).
    auto dir_of = [](size_t length) {  // "\" + letters + "\", `length` characters
        std::string d = "\\" + std::string(length - 2, 'd') + "\\";
        for (size_t i = 10; i + 2 < d.size(); i += 10) d[i] = '\\';
        return d;
    };
    auto lower = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    const std::string form = "LIST_DIR     = ";  // 15 characters
    const std::string comment = " ; path to Interrupt List files";
    const std::string kept = "\\TOOLS\\";
    struct {
        std::string line;
        std::string drive, dir;  // what the list directory is after it
        uint8_t logo;            // 0x21 when the reading went on past it
    } cases[] = {
        // The default file's form, with its comment; values with a drive.
        // 62: the read holds the ';'; the comment's words come back as a
        // line without '=', which ends the reading.
        {form + "C:" + dir_of(60) + comment, "c:", dir_of(60), 0x13},
        {form + "C:" + dir_of(61) + comment, "c:", dir_of(61), 0x21},  // 63: it ends on the blank
        {form + "C:" + dir_of(62) + comment, "c:", dir_of(62), 0x21},  // 64: it ends on the value
        {form + dir_of(64) + comment, "", dir_of(64), 0x21},           // 64 without a drive
        // 65: cut by the read; its last character comes back as a line
        // without '=', which ends the reading.
        {form + "C:" + dir_of(63) + comment, "C:", kept, 0x13},
        // No comment: the line ends at the read's end, or goes on past it.
        {form + "C:" + dir_of(62), "c:", dir_of(62), 0x21},            // 79 characters
        {form + "C:" + dir_of(62) + "   \t  ", "c:", dir_of(62), 0x21},  // and blanks after them
        {"LIST_DIR=C:" + dir_of(68), "c:", dir_of(68), 0x21},          // 79 characters
        {"LIST_DIR=C:" + dir_of(69), "C:", kept, 0x13},                // 80: cut
        {"list_dir=d:" + dir_of(63), "d:", dir_of(63), 0x21},          // the longest the settings hold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + " (" + std::to_string(c.line.size()) + " characters)");
        std::strcpy(list_drive, "C:");
        std::strcpy(list_dir, kept.c_str());
        colours = built_in_colours;
        parse(c.line + "\r\nlogo = 0x21\r\n");
        EXPECT_STREQ(list_drive, c.drive.c_str());
        EXPECT_STREQ(list_dir, (c.dir == kept ? kept : lower(c.dir)).c_str());
        EXPECT_EQ(colours.logo, c.logo);
    }
}

TEST_F(Configuration, ALineWithoutEqualsEndsTheReading) {
    struct {
        std::string text;
        uint8_t logo;
    } cases[] = {
        {"logo = 0x21\r\n[Colours]\r\nlogo = 0x22\r\n", 0x21},
        {"; " + std::string(98, 'c') + "\r\nlogo = 0x22\r\n", 0x13},     // the comment's tail ends it
        {"; " + std::string(80, 'c') + "=x\r\nlogo = 0x22\r\n", 0x22},   // unless the tail holds '='
        {"\r\n   \t\r\n; comment\r\nlogo = 0x22", 0x22},                 // blank lines and no last line end
        {"logo = 0x22\r\n\x1A" "logo = 0x23\r\n", 0x22},                  // Ctrl-Z ends a text file
        {std::string("logo = 0x2\0" "1\r\n", 15), 0x02},
    };
    for (const auto& c : cases) {
        colours = built_in_colours;
        parse(c.text);
        EXPECT_EQ(colours.logo, c.logo) << c.text;
    }
}

TEST_F(Configuration, UnreadableFileIsError8WithThePath) {
    std::string path = dos("missing.INI");
    EXPECT_EQ(exit_status([&] { parse_configuration(path.c_str()); }), 8);
    EXPECT_EQ(console().stdout_text(), "\n" + path + ": \nUnable to open configuration file\n");
}

TEST_F(Configuration, CleanedLines) {
    struct {
        const char* line;
        const char* cleaned;
    } cases[] = {
        {"  Main_Text = 0x1F ; a comment", "main_text=0x1f"},
        {"\tA\tB ;", "ab"},
        {"; only a comment", ""},
        {"LIST_DIR = C:\\Some Dir\\", "list_dir=c:\\somedir\\"},
    };
    for (const auto& c : cases) {
        char line[config_line_size];
        std::strcpy(line, c.line);
        EXPECT_STREQ(clean_config_line(line), c.cleaned);
    }
}

}  // namespace
}  // namespace vektab::test
