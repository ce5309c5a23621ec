/*
 * Turns one command line into calls on a scripted console and a single JSON answer.
 * CommandReader::run trims the line, splits off the first word and picks the branch that word
 * names. The key, type and wait branches check their whole argument before they touch the console,
 * so a refused command leaves nothing half queued. A line that matches no branch falls through to
 * the error at the end.
 */
#include "drive_commands.h"

#include <cctype>
#include <vector>

#include "cp437.h"
#include "host/json.h"
#include "key_names.h"
#include "machine.h"
#include "scan_codes.h"

namespace front {

namespace {

const std::string ok = "{\"ok\": true}";

// UTF-8 text as CP437 bytes; false when a character has no CP437 form or the
// text is not UTF-8.
bool utf8_to_cp437(std::string_view in, std::string& out) {
    for (size_t i = 0; i < in.size();) {
        pc::Utf8Char u = pc::decode_utf8(in, i);
        int cp = u.valid ? pc::unicode_to_cp437(u.code) : -1;
        // Characters before the bad one are already in out by now, so a caller must drop out when
        // this returns false.
        if (cp < 0) return false;
        out += static_cast<char>(cp);
        i += u.length;
    }
    return true;
}

// The words are views into s, not copies, and last only as long as the text behind s.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        // After trailing blanks start is already at the end, and this test keeps an empty word
        // out.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::string screen_answer(const pc::ScriptedConsole& c) {
    std::string rows = "[", attrs = "[";
    for (uint16_t r = 0; r < pc::screen_rows(); ++r) {
        if (r) {
            rows += ", ";
            attrs += ", ";
        }
        rows += "\"" + host::json_escape(c.row_utf8(r)) + "\"";
        attrs += "\"" + c.attributes_hex(r) + "\"";
    }
    return "{\"rows\": " + rows + "], \"attrs\": " + attrs + "]}";
}

}  // namespace

std::string error_answer(std::string_view message) { return "{\"error\": \"" + host::json_escape(message) + "\"}"; }

std::string stdout_line(std::string_view cp437) {
    return "{\"stdout\": \"" + host::json_escape(host::cp437_text_to_utf8(cp437)) + "\"}";
}

std::string CommandReader::run(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    line.remove_prefix(start);
    if (line.empty()) return "";
    size_t sp = line.find_first_of(" \t");
    std::string_view command = line.substr(0, sp);
    // Only one separator goes, so "type", two blanks and "a" queues a blank and then "a"; trailing
    // blanks count as text too.
    std::string_view rest = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);

    if (command == "key") {
        // Codes are gathered first and queued only once every name is known: "key Enter Foo" does
        // not queue Enter.
        std::vector<uint16_t> codes;
        for (std::string_view name : words(rest)) {
            auto code = key_by_name(name);
            if (!code) return error_answer("unknown key: " + std::string(name));
            codes.push_back(*code);
        }
        if (codes.empty()) return error_answer("key needs at least one key name");
        for (uint16_t c : codes) console_.key(c);
        return ok;
    }
    if (command == "type") {
        std::string cp437;
        if (!utf8_to_cp437(rest, cp437)) return error_answer("text has characters outside code page 437");
        console_.type(cp437);
        return ok;
    }
    if (command == "wait") {
        const char* needs = "wait needs one number of milliseconds";
        std::vector<std::string_view> w = words(rest);
        // Nine digits at most keep the sum below at 999999999, far from overflowing.
        if (w.size() != 1 || w[0].size() > 9) return error_answer(needs);
        uint64_t ms = 0;
        for (char c : w[0]) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return error_answer(needs);
            ms = ms * 10 + static_cast<uint64_t>(c - '0');
        }
        console_.wait(ms);
        return ok;
    }
    // With an argument, as in "screen 1", this test fails and the line is answered as an unknown
    // command.
    if (command == "screen" && words(rest).empty()) return screen_answer(console_);
    if (command == "cursor" && words(rest).empty())
        return "{\"row\": " + std::to_string(console_.cursor_row()) + ", \"col\": " +
               std::to_string(console_.cursor_col()) + "}";
    return error_answer("unknown command: " + std::string(line));
}

}  // namespace front
