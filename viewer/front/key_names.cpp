/*
 * Resolves a key's name to its BIOS code by trying one form after another: a single character, a
 * hexadecimal code, a named or function key, and last a modifier joined to a key by a plus. The
 * first form that fits decides, and a name that fits none gives nullopt. Matching is done on a
 * lower-case copy, while single characters are taken from the name as typed.
 */
#include "key_names.h"

#include <cctype>
#include <string>

#include "cp437.h"
#include "scan_codes.h"

namespace front {

namespace {

using pc::key::Mod;

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The table is in lower case and compared exactly, so n must have been through lower first.
std::optional<uint16_t> plain_key(const std::string& n) {
    static const struct {
        const char* name;
        uint16_t code;
    } names[] = {
        {"esc", pc::key::esc},       {"enter", pc::key::enter},       {"backspace", pc::key::backspace},
        {"tab", pc::key::tab},       {"space", pc::key::space},       {"up", pc::key::up},
        {"down", pc::key::down},     {"left", pc::key::left},         {"right", pc::key::right},
        {"home", pc::key::home},     {"end", pc::key::end},           {"pgup", pc::key::page_up},
        {"pgdn", pc::key::page_down}, {"ins", pc::key::insert},       {"del", pc::key::del},
    };
    for (const auto& e : names)
        if (n == e.name) return e.code;
    return std::nullopt;
}

// "f1".."f12" as its number, or 0.
int function_number(const std::string& n) {
    // The length limit leaves one or two digits, so v cannot overflow; "f01" passes as 1, while
    // "f13" gives 0 below.
    if (n.size() < 2 || n.size() > 3 || n[0] != 'f') return 0;
    int v = 0;
    for (size_t i = 1; i < n.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(n[i]))) return 0;
        v = v * 10 + (n[i] - '0');
    }
    return v >= 1 && v <= 12 ? v : 0;
}

// One UTF-8 character that code page 437 has (above ASCII), as its code.
std::optional<uint16_t> one_cp437_character(std::string_view s) {
    pc::Utf8Char u = pc::decode_utf8(s, 0);
    // The character must fill the whole name, so two characters in a row are refused.
    if (!u.valid || u.length != s.size()) return std::nullopt;
    int cp = pc::unicode_to_cp437(u.code);
    // Catches the negative result for a character outside the code page as well as plain ASCII.
    if (cp < 0x80) return std::nullopt;
    return pc::key::char_key(static_cast<uint8_t>(cp));
}

}  // namespace

std::optional<uint16_t> key_by_name(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (c < 0x20 || c >= 0x7F) return std::nullopt;
        return pc::key::char_key(c);
    }
    if (static_cast<unsigned char>(name[0]) >= 0x80) return one_cp437_character(name);
    std::string n = lower(name);
    // Exactly four digits fill the 16 bits: "0x1C0D" grows as 1, 1C, 1C0, 1C0D.
    if (n.size() == 6 && n[0] == '0' && n[1] == 'x') {
        uint16_t v = 0;
        for (size_t i = 2; i < 6; ++i) {
            char c = n[i];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (d < 0) return std::nullopt;
            v = static_cast<uint16_t>(v << 4 | d);
        }
        return v;
    }
    if (auto k = plain_key(n)) return k;
    if (int f = function_number(n)) return pc::key::function_key(f);

    size_t plus = n.find('+');
    // Splitting at the first plus lets "alt++" mean Alt with the plus character, while "ctrl+" has
    // no key and is refused.
    if (plus == std::string::npos || plus + 1 >= n.size()) return std::nullopt;
    std::string mod = n.substr(0, plus);
    std::string rest_lower = n.substr(plus + 1);
    // Lowering keeps the length, so plus fits the original name too, and rest keeps the case
    // typed.
    std::string_view rest(name.substr(plus + 1));
    Mod m = mod == "shift" ? Mod::shift : mod == "ctrl" ? Mod::ctrl : mod == "alt" ? Mod::alt : Mod::none;
    if (m == Mod::none) return std::nullopt;
    if (int f = function_number(rest_lower)) return pc::key::function_key(f, m);
    if (m == Mod::shift) {
        if (rest_lower == "tab") return pc::key::shift_tab;
        if (auto k = plain_key(rest_lower)) return k;  // a shifted cursor key is the key itself
        return std::nullopt;
    }
    if (m == Mod::ctrl) {
        // Tested before plain_key, which also knows "enter" and would send it through with_ctrl
        // instead.
        if (rest_lower == "enter") return pc::key::ctrl_enter;
        if (auto k = plain_key(rest_lower)) return pc::key::with_ctrl(*k);
    }
    if (m == Mod::alt) {
        if (auto k = plain_key(rest_lower)) return pc::key::with_alt(*k);
    }
    // What is left must be a single byte, so an unknown word or a character beyond ASCII after the
    // plus gives nullopt.
    if (rest.size() != 1) return std::nullopt;
    return m == Mod::ctrl ? pc::key::ctrl_key(rest[0]) : pc::key::alt_key(rest[0]);
}

}  // namespace front
