// What zepko-drive reads: one command a line, parsed into a record, and the
// key names turned into the key strokes a keyboard would give.
#pragma once
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace front {

struct Command {
    enum class Kind { none, windows, controls, items, select, click, type, key, mouse, wheel, close, screenshot, beeps, cursor, clipboard };
    Kind kind = Kind::none;
    int id = 0;        // items, select, click, type
    int index = 0;     // select
    int button = 0;    // mouse: 1 left, 2 middle, 3 right
    int x = 0, y = 0;  // mouse, wheel
    int notches = 0;   // wheel: positive away from the user (up)
    std::string text;  // type: the text as given (UTF-8); screenshot: the file
    std::vector<std::string> keys;  // key: the names
};

// The longest command line the driver takes.
constexpr size_t kMaxCommandBytes = 1 << 20;

// Reads the next line of in (without its line end) into line. A line longer
// than kMaxCommandBytes is read to its end but not kept: too_long is set and
// line left empty. False at the end of the input with nothing read.
bool ReadCommandLine(std::istream& in, std::string& line, bool& too_long);

// Parses one line (without its line end). Lines of only blanks and tabs and
// lines starting with '#' give Kind::none and no error. Words are separated
// by blanks or tabs. On a malformed line returns false
// with the reason in error.
bool ParseCommand(std::string_view line, Command& command, std::string& error);

// One press of a key: the virtual key (0 for a character no key gives), the
// modifiers held, and the character it types (0 for none) in CP437.
struct KeyStroke {
    int virtual_key = 0;
    bool shift = false, control = false, alt = false;
    unsigned char character = 0;
};

// The stroke of a key name: Esc, Enter, Backspace, Tab, Shift+Tab, Space,
// F1 to F12, Shift+F1 to Shift+F12, Up, Down, Left, Right, Home, End, PgUp,
// PgDn, Ins, Del, Alt+X, Ctrl+X, one character (UTF-8, in CP437), or a BIOS
// key code 0xHHHH (scan code high, character low). False for an unknown name.
bool ParseKeyName(std::string_view name, KeyStroke& stroke);

// The strokes that type text (UTF-8); characters outside CP437 are refused.
bool StrokesForText(std::string_view text, std::vector<KeyStroke>& strokes, std::string& error);

}  // namespace front
