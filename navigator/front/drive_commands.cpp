/*
 * Turns lines of text into commands, and key names or typed text into keystrokes. ReadCommandLine
 * takes one line from a stream and ParseCommand splits it into a Command, its helpers moving one
 * shared position along the line from left to right. Key names are checked there with ParseKeyName
 * but kept as text, while StrokesForText makes the strokes for a whole string. The parsers return
 * false on bad input, and ParseCommand and StrokesForText also say why in error.
 */
#include "drive_commands.h"

#include <cctype>
#include <cstdlib>
#include <strings.h>

#include "host/cp437.h"
#include "host/utf8.h"
#include "keyboard_layout.h"
#include "windows.h"

namespace front {

namespace {

// Ignores case. The sizes are compared first, so strncasecmp stays within both views, which need
// not end in a null.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The next word of line from pos, skipping blanks before it.
std::string_view NextWord(std::string_view line, size_t& pos) {
    while (pos < line.size() && Blank(line[pos])) ++pos;
    size_t start = pos;
    while (pos < line.size() && !Blank(line[pos])) ++pos;
    // An empty word means the line is used up. Otherwise pos is left on the blank that ends the
    // word, where RestOfLine expects it.
    return line.substr(start, pos - start);
}

// What is left after the word at pos and the one blank that ends it.
std::string_view RestOfLine(std::string_view line, size_t pos) {
    // Just one blank goes; further ones belong to the text.
    if (pos < line.size() && Blank(line[pos])) ++pos;
    return line.substr(pos);
}

// Accepts -65536 to 65535 and leaves value alone on failure. Base 0 lets strtol read 0x10 as 16
// and 010 as 8.
bool ParseInt(std::string_view word, int& value) {
    if (word.empty() || word.size() > 12) return false;
    // strtol needs a terminated string, which a view into the line is not.
    std::string s(word);
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 0);
    // Something left at end means that the word was not a number throughout, as in 12x.
    if (*end || v < -65536 || v > 65535) return false;
    value = static_cast<int>(v);
    return true;
}

// The key of the keyboard layout that types a printable ASCII character.
bool StrokeForAscii(char c, KeyStroke& k) {
    // The character is set before the layout is asked, so it stands even when no key types it.
    // StrokesForText relies on this and ignores the result.
    k = KeyStroke{};
    k.character = static_cast<unsigned char>(c);
    return win::KeyboardKeyOf(c, k.virtual_key, k.shift);
}

// BIOS scan codes of the keys without a character, and of Alt with letters.
bool StrokeForBiosCode(unsigned code, KeyStroke& k) {
    // The high byte is the scan code and the low byte the character: 0x1C0D has the character 0x0D
    // and becomes Enter. A low byte of 0 or 0xE0 marks a key without a character, which the scan
    // code has to identify.
    k = KeyStroke{};
    const unsigned scan = code >> 8, ch = code & 0xFF;
    if (ch != 0 && ch != 0xE0) {
        if (ch < 0x20) {
            static const struct {
                unsigned ch;
                int vk;
            } controls[] = {{0x1B, VK_ESCAPE}, {0x0D, VK_RETURN}, {0x08, VK_BACK}, {0x09, VK_TAB}};
            // These four go before the Ctrl rule, which would make Ctrl+M of 0x0D. A code not
            // listed, such as 0x03, gives 'A' + 3 - 1, which is Ctrl+C.
            for (const auto& c : controls)
                if (c.ch == ch) {
                    k.virtual_key = c.vk;
                    k.character = static_cast<unsigned char>(c.ch);
                    return true;
                }
            // Ctrl with a letter.
            k.virtual_key = 'A' + static_cast<int>(ch) - 1;
            k.control = true;
            return true;
        }
        if (ch < 0x80 && StrokeForAscii(static_cast<char>(ch), k)) return true;
        // Clears what the failed lookup may have left, so the stroke carries a character and no
        // key.
        k = KeyStroke{};
        k.character = static_cast<unsigned char>(ch);
        return true;
    }
    // F11 and F12 are listed here because their scan codes do not continue the run of F1 to F10
    // below. Scan code 0x0F without a character is Shift+Tab.
    static const struct {
        unsigned scan;
        int vk;
        bool shift;
    } keys[] = {{0x48, VK_UP, false},    {0x50, VK_DOWN, false}, {0x4B, VK_LEFT, false},  {0x4D, VK_RIGHT, false},
                {0x47, VK_HOME, false},  {0x4F, VK_END, false},  {0x49, VK_PRIOR, false}, {0x51, VK_NEXT, false},
                {0x52, VK_INSERT, false}, {0x53, VK_DELETE, false}, {0x0F, VK_TAB, true},  {0x85, VK_F1 + 10, false},
                {0x86, VK_F1 + 11, false}};
    for (const auto& key : keys)
        if (key.scan == scan) {
            k.virtual_key = key.vk;
            k.shift = key.shift;
            return true;
        }
    // F1 to F10 in one run: 0x3C - 0x3B is 1, which gives F2.
    if (scan >= 0x3B && scan <= 0x44) {
        k.virtual_key = VK_F1 + static_cast<int>(scan - 0x3B);
        return true;
    }
    // The same ten keys with Shift: 0x55 is Shift+F2.
    if (scan >= 0x54 && scan <= 0x5D) {
        k.virtual_key = VK_F1 + static_cast<int>(scan - 0x54);
        k.shift = true;
        return true;
    }
    // Letters in keyboard order, each row with the scan code of its first key. 0x1F falls in the
    // second row at 0x1F - 0x1E = 1, so it is Alt+S.
    static const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static const unsigned starts[] = {0x10, 0x1E, 0x2C};
    for (int r = 0; r < 3; ++r) {
        const unsigned n = static_cast<unsigned>(std::string_view(rows[r]).size());
        if (scan >= starts[r] && scan < starts[r] + n) {
            k.virtual_key = rows[r][scan - starts[r]];
            k.alt = true;
            return true;
        }
    }
    return false;
}

}  // namespace

// Tries named keys, function keys, Shift, Alt and Ctrl combinations, a BIOS code and last a single
// character. When it returns false, k may be partly filled and is not to be used.
bool ParseKeyName(std::string_view name, KeyStroke& k) {
    k = KeyStroke{};
    static const struct {
        const char* name;
        int vk;
        unsigned char ch;
    } named[] = {{"Esc", VK_ESCAPE, 0x1B}, {"Enter", VK_RETURN, 0x0D}, {"Backspace", VK_BACK, 0x08},
                 {"Tab", VK_TAB, 0x09},    {"Space", VK_SPACE, ' '},   {"Up", VK_UP, 0},
                 {"Down", VK_DOWN, 0},     {"Left", VK_LEFT, 0},       {"Right", VK_RIGHT, 0},
                 {"Home", VK_HOME, 0},     {"End", VK_END, 0},         {"PgUp", VK_PRIOR, 0},
                 {"PgDn", VK_NEXT, 0},     {"Ins", VK_INSERT, 0},      {"Del", VK_DELETE, 0}};
    for (const auto& n : named) {
        if (SameName(name, n.name)) {
            k.virtual_key = n.vk;
            k.character = n.ch;
            return true;
        }
    }
    // A lone F is too short for this and goes on to be taken as a character. The digit test keeps
    // out signs, which ParseInt would accept, as in F+5.
    auto function_key = [&](std::string_view rest, bool shift) {
        if (rest.size() < 2 || (rest[0] != 'F' && rest[0] != 'f')) return false;
        int n = 0;
        if (!ParseInt(rest.substr(1), n) || n < 1 || n > 12 || !std::isdigit(static_cast<unsigned char>(rest[1])))
            return false;
        k.virtual_key = VK_F1 + n - 1;
        k.shift = shift;
        return true;
    };
    if (function_key(name, false)) return true;
    // The name must be longer than the prefix, so "Alt+" alone matches nothing and ends up
    // refused.
    auto prefixed = [&](std::string_view prefix) {
        return name.size() > prefix.size() && SameName(name.substr(0, prefix.size()), prefix);
    };
    if (prefixed("Shift+")) {
        std::string_view rest = name.substr(6);
        if (SameName(rest, "Tab")) {
            k.virtual_key = VK_TAB;
            k.shift = true;
            k.character = 0x09;
            return true;
        }
        return function_key(rest, true);
    }
    if (prefixed("Alt+") || prefixed("Ctrl+")) {
        const bool alt = name[0] == 'A' || name[0] == 'a';
        std::string_view rest = name.substr(alt ? 4 : 5);
        // Shift may follow Ctrl but not Alt, and then only a letter or digit is accepted, since
        // the later branches demand that Shift is not set.
        if (!alt && rest.size() > 6 && SameName(rest.substr(0, 6), "Shift+")) {
            rest = rest.substr(6);
            k.shift = true;
        }
        if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
            // Either case gives the same key: Ctrl+c and Ctrl+C are one stroke, without Shift.
            k.virtual_key = std::toupper(static_cast<unsigned char>(rest[0]));
            (alt ? k.alt : k.control) = true;
            return true;
        }
        // Punctuation, as the layout types it (Alt+< is Alt with Shift and
        // the comma key).
        if (rest.size() == 1 && !k.shift && rest[0] > 0x20 && rest[0] < 0x7F &&
            win::KeyboardKeyOf(rest[0], k.virtual_key, k.shift)) {
            (alt ? k.alt : k.control) = true;
            return true;
        }
        if (!alt && !k.shift && SameName(rest, "Ins")) {
            k.virtual_key = VK_INSERT;
            k.control = true;
            return true;
        }
        if (alt && function_key(rest, false)) {
            k.alt = true;
            return true;
        }
        // The system menu's key and the switching one: Alt+Space, Alt+Tab.
        if (alt && (SameName(rest, "Space") || SameName(rest, "Tab"))) {
            // The nested call resets k, so Alt has to be set after it. It also fills in the
            // character, which is cleared to match the other Alt strokes.
            ParseKeyName(rest, k);
            k.character = 0;
            k.alt = true;
            return true;
        }
        return false;
    }
    // Exactly four digits after 0x, so 0x3B00 is read as a BIOS code and gives F1.
    if (name.size() == 6 && (name.substr(0, 2) == "0x" || name.substr(0, 2) == "0X")) {
        int code = 0;
        if (!ParseInt(name, code) || code < 0) return false;
        return StrokeForBiosCode(static_cast<unsigned>(code), k);
    }
    // One character.
    if (name.empty()) return false;
    const host::Utf8Char u = host::decode_utf8(name, 0);
    // The name has to be one character from end to end; a longer unknown name such as "Foo" fails
    // here.
    if (!u.valid || u.length != name.size()) return false;
    const char32_t code = u.code;
    if (code >= 0x20 && code < 0x7F) return StrokeForAscii(static_cast<char>(code), k);
    const int byte = host::unicode_to_cp437(code);
    // What is not printable ASCII has to land in the upper half of the code page, and is then sent
    // as a character without a key.
    if (byte < 0x80) return false;
    k.character = static_cast<unsigned char>(byte);
    return true;
}

// Appends to strokes without clearing it. On failure the strokes of the characters before the bad
// one remain in it; empty text succeeds and adds none.
bool StrokesForText(std::string_view text, std::vector<KeyStroke>& strokes, std::string& error) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const host::Utf8Char u = host::decode_utf8(text, pos);
        pos += u.length;
        const char32_t code = u.code;
        KeyStroke k;
        if (code >= 0x20 && code < 0x7F) {
            StrokeForAscii(static_cast<char>(code), k);
        } else {
            const int byte = u.valid ? host::unicode_to_cp437(code) : -1;
            // An invalid sequence arrives here as -1 and is refused together with characters that
            // have no byte of 0x80 or more.
            if (byte < 0x80) {
                error = "cannot type \"" + std::string(text.substr(start, pos - start)) + "\": not in code page 437";
                return false;
            }
            k.character = static_cast<unsigned char>(byte);
        }
        strokes.push_back(k);
    }
    return true;
}

// Returns false only when the stream ends before a single byte was read, so a last line without a
// line end still counts. The line end is not stored.
bool ReadCommandLine(std::istream& in, std::string& line, bool& too_long) {
    line.clear();
    too_long = false;
    std::streambuf* buf = in.rdbuf();
    bool any = false;
    for (;;) {
        const int c = buf ? buf->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            // Reading straight from the buffer does not touch the stream's state, so the end is
            // recorded by hand.
            in.setstate(std::ios::eofbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        // The rest of an overlong line is read and dropped up to its line end, so that the next
        // call starts on a fresh command.
        if (too_long) continue;
        // A line of exactly kMaxCommandBytes passes; one byte more makes it too long, and it comes
        // back empty.
        if (line.size() == kMaxCommandBytes) {
            too_long = true;
            line.clear();
            // clear alone would keep the memory.
            line.shrink_to_fit();
            continue;
        }
        line += static_cast<char>(c);
    }
}

// Verbs must match in case, unlike key names. After a failure c may be partly filled, so the
// result has to be checked before it is used.
bool ParseCommand(std::string_view line, Command& c, std::string& error) {
    c = Command{};
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    size_t pos = 0;
    const std::string_view verb = NextWord(line, pos);
    // Blank lines and comments succeed and leave c as it was default-made.
    if (verb.empty() || verb[0] == '#') return true;
    auto no_more = [&]() {
        if (!NextWord(line, pos).empty()) {
            error = std::string(verb) + " takes no arguments";
            return false;
        }
        return true;
    };
    auto number = [&](int& value, const char* what) {
        const std::string_view word = NextWord(line, pos);
        if (!ParseInt(word, value)) {
            // ParseInt refuses an empty word too, so the message tells a missing value from a bad
            // one.
            error = std::string(verb) + ": " + (word.empty() ? std::string("missing ") + what
                                                             : std::string("bad ") + what + " \"" + std::string(word) + "\"");
            return false;
        }
        return true;
    };
    using K = Command::Kind;
    static const struct {
        const char* name;
        K kind;
    } simple[] = {{"windows", K::windows}, {"controls", K::controls}, {"close", K::close},
                  {"beeps", K::beeps},     {"cursor", K::cursor},     {"clipboard", K::clipboard}};
    for (const auto& s : simple) {
        if (verb == s.name) {
            c.kind = s.kind;
            return no_more();
        }
    }
    if (verb == "items" || verb == "click") {
        c.kind = verb == "items" ? K::items : K::click;
        return number(c.id, "id") && no_more();
    }
    if (verb == "select") {
        c.kind = K::select;
        if (!number(c.id, "id") || !number(c.index, "index") || !no_more()) return false;
        if (c.index < 0) {
            error = "select: bad index " + std::to_string(c.index);
            return false;
        }
        return true;
    }
    if (verb == "type") {
        c.kind = K::type;
        if (!number(c.id, "id")) return false;
        // Blanks count here: "type 5" followed by two blanks and "hi" gives " hi". The text may be
        // empty, and whether it can be typed is not checked yet.
        c.text = std::string(RestOfLine(line, pos));
        return true;
    }
    if (verb == "key") {
        c.kind = K::key;
        // Each name is parsed just to check it, so one unknown key rejects the whole command; the
        // stroke is discarded and the name stored.
        for (std::string_view word = NextWord(line, pos); !word.empty(); word = NextWord(line, pos)) {
            KeyStroke k;
            if (!ParseKeyName(word, k)) {
                error = "key: unknown key \"" + std::string(word) + "\"";
                return false;
            }
            c.keys.emplace_back(word);
        }
        if (c.keys.empty()) {
            error = "key: missing key name";
            return false;
        }
        return true;
    }
    if (verb == "mouse") {
        c.kind = K::mouse;
        const std::string_view which = NextWord(line, pos);
        // 0 stands for a word that names no button.
        c.button = which == "left" ? 1 : which == "middle" ? 2 : which == "right" ? 3 : 0;
        if (!c.button) {
            error = "mouse: the button is left, middle or right";
            return false;
        }
        return number(c.x, "x") && number(c.y, "y") && no_more();
    }
    if (verb == "wheel") {
        c.kind = K::wheel;
        if (!number(c.x, "x") || !number(c.y, "y") || !number(c.notches, "notches") || !no_more()) return false;
        if (c.notches == 0 || c.notches < -100 || c.notches > 100) {
            error = "wheel: notches are -100 to 100, not 0";
            return false;
        }
        return true;
    }
    if (verb == "screenshot") {
        c.kind = K::screenshot;
        while (pos < line.size() && Blank(line[pos])) ++pos;
        // The rest of the line is the file name, so it may have blanks inside; those at either end
        // are trimmed.
        c.text = std::string(line.substr(pos));
        while (!c.text.empty() && Blank(c.text.back())) c.text.pop_back();
        if (c.text.empty()) {
            error = "screenshot: missing file name";
            return false;
        }
        return true;
    }
    error = "unknown command \"" + std::string(verb) + "\"";
    return false;
}

}  // namespace front
