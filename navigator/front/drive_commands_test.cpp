/*
 * Checks the parsers of zepko-drive by table: each row holds an input and the result wanted, and a
 * loop runs the rows through one function. The command rows go through ParseCommand, the key rows
 * through ParseKeyName and StrokesForText, the line rows through ReadCommandLine on a string
 * stream, and the argument rows through ParseDriveArgs. Nothing is shared between tests, and the
 * parsing loops make a fresh result object for each row, so a field that a line does not set must
 * show its default. Failure messages carry the input, so a broken row can be found by its text.
 */
#include "drive_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "program_args.h"
#include "windows.h"

namespace front {
namespace {

using K = Command::Kind;

// A row lists all fields that could be set, so a parser that wrote into a field of another command
// would fail too. The rows also fix the finer rules: 0x3E8 reads as 1000, a carriage return at the
// end of a mouse line is dropped, and tabs separate words as blanks do. After the id of type, one
// blank is the separator and the rest is text, so two blanks leave one at the front and the blank
// at the end is kept.
TEST(DriveCommands, ParsesEveryCommand) {
    struct Case {
        const char* line;
        K kind;
        int id, index, button, x, y;
        const char* text;
    };
    const Case cases[] = {
        {"windows", K::windows, 0, 0, 0, 0, 0, ""},
        {"controls", K::controls, 0, 0, 0, 0, 0, ""},
        {"items 1000", K::items, 1000, 0, 0, 0, 0, ""},
        {"items 0x3E8", K::items, 1000, 0, 0, 0, 0, ""},
        {"select 1002 17", K::select, 1002, 17, 0, 0, 0, ""},
        {"click 6", K::click, 6, 0, 0, 0, 0, ""},
        {"click -1", K::click, -1, 0, 0, 0, 0, ""},
        {"type 1101 int 21", K::type, 1101, 0, 0, 0, 0, "int 21"},
        {"type 1101  two spaces ", K::type, 1101, 0, 0, 0, 0, " two spaces "},
        {"type 1101", K::type, 1101, 0, 0, 0, 0, ""},
        {"mouse left 10 20", K::mouse, 0, 0, 1, 10, 20, ""},
        {"mouse middle 0 0", K::mouse, 0, 0, 2, 0, 0, ""},
        {"mouse right 5 6\r", K::mouse, 0, 0, 3, 5, 6, ""},
        {"close", K::close, 0, 0, 0, 0, 0, ""},
        {"screenshot /tmp/a b.png", K::screenshot, 0, 0, 0, 0, 0, "/tmp/a b.png"},
        {"beeps", K::beeps, 0, 0, 0, 0, 0, ""},
        {"  cursor  ", K::cursor, 0, 0, 0, 0, 0, ""},
        {"", K::none, 0, 0, 0, 0, 0, ""},
        {"# a comment", K::none, 0, 0, 0, 0, 0, ""},
        {" \t \t", K::none, 0, 0, 0, 0, 0, ""},
        {"\t", K::none, 0, 0, 0, 0, 0, ""},
        {"\titems\t1000\t", K::items, 1000, 0, 0, 0, 0, ""},
        {"wheel 30 40 -2", K::wheel, 0, 0, 0, 30, 40, ""},
        {"clipboard", K::clipboard, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Command cmd;
        std::string error;
        // An ASSERT, as the fields mean nothing once the line has been refused.
        ASSERT_TRUE(ParseCommand(c.line, cmd, error)) << c.line << ": " << error;
        EXPECT_EQ(cmd.kind, c.kind) << c.line;
        EXPECT_EQ(cmd.id, c.id) << c.line;
        EXPECT_EQ(cmd.index, c.index) << c.line;
        EXPECT_EQ(cmd.button, c.button) << c.line;
        EXPECT_EQ(cmd.x, c.x) << c.line;
        EXPECT_EQ(cmd.y, c.y) << c.line;
        EXPECT_EQ(cmd.text, c.text) << c.line;
    }
    // The table has no column for notches, so the wheel's third number is checked here on its own.
    Command wheel;
    std::string error;
    ASSERT_TRUE(ParseCommand("wheel 1 2 3", wheel, error));
    EXPECT_EQ(wheel.notches, 3);
}

// The lengths sit on both sides of the bound: kMaxCommandBytes bytes are kept, one more is
// refused. A refused line must still be consumed up to its line end, or its tail would be read as
// the next command.
TEST(DriveCommands, ReadsLinesAndRefusesOnesTooLongWithoutKeepingThem) {
    const std::string huge(kMaxCommandBytes + 1, 'x');
    const std::string just(kMaxCommandBytes, 'y');
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::pair<std::string, bool>> lines;  // each line read, and whether too long
    } cases[] = {
        {"plain lines", "windows\nbeeps\n", {{"windows", false}, {"beeps", false}}},
        {"the last without its line end", "windows\nbeeps", {{"windows", false}, {"beeps", false}}},
        {"empty lines", "\n\n", {{"", false}, {"", false}}},
        {"a line of exactly the bound", just + "\nbeeps\n", {{just, false}, {"beeps", false}}},
        {"one byte more is refused, the next line still read", huge + "\nbeeps\n", {{"", true}, {"beeps", false}}},
        {"a refused line at the end of the input", "beeps\n" + huge, {{"beeps", false}, {"", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.input);
        std::string line;
        // Set once outside the loop, so the rows with a good line after a refused one also show
        // that ReadCommandLine resets the flag.
        bool too_long = false;
        std::vector<std::pair<std::string, bool>> got;
        while (ReadCommandLine(in, line, too_long)) {
            got.emplace_back(line, too_long);
            // The capacity is measured and not the size, since a string that was cleared can keep
            // its buffer. Twice the bound leaves room for a buffer that grows by doubling.
            EXPECT_LE(line.capacity(), 2 * kMaxCommandBytes) << "never held whole";
        }
        // Comparing the whole list checks the count as well: two line ends give two empty lines
        // and no third one.
        EXPECT_EQ(got, c.lines);
    }
}

// The reasons are compared word for word, as they are what the driver sends back in its error
// answers. Numbers are refused and not wrapped: 99999999999 does not fit an int, so it is a bad
// id. The wheel takes -100 to 100 without 0, so both 0 and 101 get the same reason.
TEST(DriveCommands, RefusesMalformedLinesWithAReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"frobnicate", "unknown command \"frobnicate\""},
        {"windows now", "windows takes no arguments"},
        {"items", "items: missing id"},
        {"items ten", "items: bad id \"ten\""},
        {"select 1000", "select: missing index"},
        {"select 1000 -2", "select: bad index -2"},
        {"click 1 2", "click takes no arguments"},
        {"mouse up 1 2", "mouse: the button is left, middle or right"},
        {"mouse left 1", "mouse: missing y"},
        {"key", "key: missing key name"},
        {"key Enter Bogus", "key: unknown key \"Bogus\""},
        {"screenshot", "screenshot: missing file name"},
        {"items 99999999999", "items: bad id \"99999999999\""},
        {"wheel 1 2", "wheel: missing notches"},
        {"wheel 1 2 0", "wheel: notches are -100 to 100, not 0"},
        {"wheel 1 2 101", "wheel: notches are -100 to 100, not 0"},
        {"clipboard now", "clipboard takes no arguments"},
        {" \t x", "unknown command \"x\""},
    };
    for (const Case& c : cases) {
        Command cmd;
        std::string error;
        EXPECT_FALSE(ParseCommand(c.line, cmd, error)) << c.line;
        EXPECT_EQ(error, c.reason) << c.line;
    }
}

// A character's stroke names the key that gives it on a US keyboard, plus the Shift it needs: < is
// the key 0xBC with Shift. Letters use the capital as virtual key, so a and A differ only in Shift
// and character. With Alt or Ctrl the character is 0, and the case of the letter does not matter:
// Alt+s gives S without Shift.
TEST(DriveCommands, KeyNamesGiveTheStrokesOfAKeyboard) {
    struct Case {
        const char* name;
        int vk;
        bool shift, control, alt;
        unsigned char ch;
    };
    // In a BIOS code the low byte is the character and the high byte the scan code: 0x1E61 splits
    // into 0x1E and 0x61, the key A typing a. With a low byte of 0 the scan code alone decides, so
    // 0x2D00 is Alt+X.
    const Case cases[] = {
        {"Esc", VK_ESCAPE, false, false, false, 0x1B},
        {"enter", VK_RETURN, false, false, false, 0x0D},
        {"Backspace", VK_BACK, false, false, false, 0x08},
        {"Tab", VK_TAB, false, false, false, 0x09},
        {"Shift+Tab", VK_TAB, true, false, false, 0x09},
        {"Space", VK_SPACE, false, false, false, ' '},
        {"F1", VK_F1, false, false, false, 0},
        {"F12", VK_F1 + 11, false, false, false, 0},
        {"Shift+F3", VK_F1 + 2, true, false, false, 0},
        {"Up", VK_UP, false, false, false, 0},
        {"PgDn", VK_NEXT, false, false, false, 0},
        {"Del", VK_DELETE, false, false, false, 0},
        {"Alt+X", 'X', false, false, true, 0},
        {"Alt+s", 'S', false, false, true, 0},
        {"Ctrl+C", 'C', false, true, false, 0},
        {"Alt+Space", VK_SPACE, false, false, true, 0},
        {"Alt+Tab", VK_TAB, false, false, true, 0},
        {"Ctrl+Shift+C", 'C', true, true, false, 0},
        {"Ctrl+Ins", VK_INSERT, false, true, false, 0},
        {"Alt+<", 0xBC, true, false, true, 0},
        {"Alt+>", 0xBE, true, false, true, 0},
        {"Alt+-", 0xBD, false, false, true, 0},
        {"Alt++", 0xBB, true, false, true, 0},
        {"a", 'A', false, false, false, 'a'},
        {"A", 'A', true, false, false, 'A'},
        {"7", '7', false, false, false, '7'},
        {"?", 0xBF, true, false, false, '?'},
        {"<", 0xBC, true, false, false, '<'},
        {"\u00E9", 0, false, false, false, 0x82},  // é: a character without a key of its own
        {"0x2D00", 'X', false, false, true, 0},      // BIOS Alt+X
        {"0x4800", VK_UP, false, false, false, 0},
        {"0x1C0D", VK_RETURN, false, false, false, 0x0D},
        {"0x1E61", 'A', false, false, false, 'a'},
        {"0x3B00", VK_F1, false, false, false, 0},
    };
    for (const Case& c : cases) {
        KeyStroke k;
        ASSERT_TRUE(ParseKeyName(c.name, k)) << c.name;
        EXPECT_EQ(k.virtual_key, c.vk) << c.name;
        EXPECT_EQ(k.shift, c.shift) << c.name;
        EXPECT_EQ(k.control, c.control) << c.name;
        EXPECT_EQ(k.alt, c.alt) << c.name;
        EXPECT_EQ(k.character, c.ch) << c.name;
    }
    // Names just outside what is taken: F0 and F13 lie on either side of F1 to F12, and Alt+ lacks
    // the key that Alt++ has. A character without a key of its own is fine alone but cannot be
    // combined with Alt.
    for (const char* bad : {"", "F0", "F13", "Fx", "Shift+A", "Alt+", "Alt+Esc", "Alt+Shift+A", "Ctrl+Shift+<", "Alt+Ins", "Alt+\u00e4", "ab", "0xZZZZ", "0x0000", "\u4E2D"}) {
        KeyStroke k;
        EXPECT_FALSE(ParseKeyName(bad, k)) << bad;
    }
}

// The text is five characters but six bytes, as the last one takes two in UTF-8, so a count of 5
// shows that characters are counted.
TEST(DriveCommands, TextBecomesOneStrokePerCharacter) {
    std::vector<KeyStroke> strokes;
    std::string error;
    ASSERT_TRUE(StrokesForText("aZ 1\u00FC", strokes, error));
    ASSERT_EQ(strokes.size(), 5u);
    EXPECT_EQ(strokes[0].character, 'a');
    EXPECT_TRUE(strokes[1].shift);
    EXPECT_EQ(strokes[2].virtual_key, VK_SPACE);
    EXPECT_EQ(strokes[4].character, 0x81);  // ü in CP437
    strokes.clear();
    // One character outside the code page refuses the whole text, even after two good ones.
    EXPECT_FALSE(StrokesForText("ok\u4E2D", strokes, error));
    EXPECT_NE(error.find("not in code page 437"), std::string::npos);
}

// Options are taken only before the first word of the program's command line. A plain word or --
// ends them, so in "list --screen 640x480" the size stays 1024x768 and the option goes to the
// program. An unknown option before that point is refused.
TEST(DriveArgs, OptionsThenTheProgramsCommandLine) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        int w, h;
        const char* program;
        const char* command_line;
    };
    const Case cases[] = {
        {{}, true, 1024, 768, "", ""},
        {{"--screen", "640x480", "C:\\LIST\\"}, true, 640, 480, "", "C:\\LIST\\"},
        {{"--program", "/x/zepko", "a", "b"}, true, 1024, 768, "/x/zepko", "a b"},
        {{"--", "--screen", "1x1"}, true, 1024, 768, "", "--screen 1x1"},
        {{"list", "--screen", "640x480"}, true, 1024, 768, "", "list --screen 640x480"},
        {{"--screen", "640"}, false, 0, 0, "", ""},
        {{"--screen", "100x100"}, false, 0, 0, "", ""},
        {{"--screen", "640x"}, false, 0, 0, "", ""},
        {{"--screen"}, false, 0, 0, "", ""},
        {{"--screen=800x600", "x"}, true, 800, 600, "", "x"},
        {{"--help"}, true, 1024, 768, "", ""},
        {{"--version", "list"}, true, 1024, 768, "", "list"},
        {{"--bogus", "list"}, false, 0, 0, "", ""},
        {{"-x"}, false, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        DriveArgs a;
        std::string error;
        EXPECT_EQ(ParseDriveArgs(c.args, a, error), c.ok) << JoinWords(c.args);
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            // After a refusal only the reason is checked, so the zero sizes in those rows are
            // never compared.
            continue;
        }
        EXPECT_EQ(a.screen_width, c.w);
        EXPECT_EQ(a.screen_height, c.h);
        EXPECT_EQ(a.program, c.program);
        EXPECT_EQ(JoinWords(a.words), c.command_line);
        // Help and version have no columns of their own; what is expected is worked out from the
        // row's arguments.
        EXPECT_EQ(a.help, c.args.size() == 1 && c.args[0] == "--help");
        EXPECT_EQ(a.version, !c.args.empty() && c.args[0] == "--version");
    }
    // A path without a slash has the current directory as its directory.
    EXPECT_EQ(DirectoryOf("/a/b/zepko-drive"), "/a/b");
    EXPECT_EQ(DirectoryOf("zepko"), ".");
}

}  // namespace
}  // namespace front
