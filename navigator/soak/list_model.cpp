/*
 * Works out from the list's bytes and the settings text, both held in memory, what the navigator's
 * lists, entry text and search should show. load has to succeed first: it splits the lines,
 * derives the entries and their interrupt ranges, reads the categories and builds the search view.
 * The query methods only read those tables. Positions are byte offsets into the list and rise from
 * line to line and entry to entry, which the lookups and the search rely on.
 */
#include "list_model.h"

#include <algorithm>
#include <map>

namespace soak {

namespace {

constexpr size_t kLineChars = 199;
constexpr size_t kMatchRoom = 5000;

// A line of the list as the navigator shows it: tabs to the next multiple of
// eight columns, at most 199 characters.
std::string expand(const std::string& raw) {
    std::string out;
    for (char c : raw) {
        if (out.size() >= kLineChars) break;
        if (c == '\t') {
            // A tab adds at least one blank: after "ab" it adds six, at column 8 it adds eight.
            do out += ' ';
            while (out.size() % 8 != 0 && out.size() < kLineChars);
        } else {
            out += c;
        }
    }
    return out.substr(0, kLineChars);
}

// The length of 24 lets the callers read the fixed columns up to 23 without further checks.
bool is_header(const std::string& line) {
    return line.size() >= 24 && line.compare(0, 8, "--------") == 0;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

char blank_dash(char c) { return c == '-' ? ' ' : c; }

// Both forms give twelve characters. With "4B00" in columns 12 to 15 and dashes in 16 to 21, an
// ordinary entry gives "4B00" and eight blanks; a dash in column 12 is kept.
std::string function_text(const std::string& h, char category) {
    std::string t;
    if (category == '!') {
        // Columns 12 to 23: three characters as they are, dashes blanked after.
        t = h.substr(12, 3);
        for (size_t i = 15; i < 24; ++i) t += blank_dash(h[i]);
        return t;
    }
    // F1 F2' F3' F4' blank R1' R2' (= or blank) S1' S2' S3' S4'
    t += h[12];
    t += blank_dash(h[13]);
    t += blank_dash(h[14]);
    t += blank_dash(h[15]);
    t += ' ';
    t += blank_dash(h[16]);
    t += blank_dash(h[17]);
    t += h[17] == '-' ? ' ' : '=';
    for (size_t i = 18; i < 22; ++i) t += blank_dash(h[i]);
    return t;
}

// Swaps the case rather than lowering it, so one comparison with the folded pattern character
// finds the other form.
char fold(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
    static const unsigned char pairs[][2] = {{0x84, 0x8E}, {0x94, 0x99}, {0x81, 0x9A}};
    for (const auto& p : pairs) {
        if (c == p[0]) return static_cast<char>(p[1]);
        if (c == p[1]) return static_cast<char>(p[0]);
    }
    return static_cast<char>(c);
}

}  // namespace

bool ListModel::load(const std::string& list, const std::string& settings, std::string& why) {
    *this = ListModel{};

    // Lines: LF ends one, and so does CR with an LF right after it taken
    // along (a bare CR is a line end of its own, so that no text is lost).
    // The generated lists hold no 0x1A.
    if (list.find('\x1a') != std::string::npos) {
        why = "the list holds a 0x1A byte";
        return false;
    }
    size_t at = 0;
    bool first = true;
    while (at < list.size()) {
        const size_t start = at;
        size_t end = list.find_first_of("\r\n", at);
        if (end == std::string::npos) end = list.size();
        std::string raw = list.substr(start, end - start);
        at = end;
        // For ab, CR, LF, cd the lines start at 0 and 4.
        if (at < list.size() && list[at] == '\r') {
            ++at;
            if (at < list.size() && list[at] == '\n') ++at;
        } else if (at < list.size()) {
            ++at;
        }
        // The caption stays out of lines_, so it can be neither a header nor entry text.
        if (first) {
            caption_ = expand(raw);
            first = false;
            continue;
        }
        line_starts_.push_back(static_cast<uint32_t>(start));
        lines_.push_back(expand(raw));
    }

    // Entries and the interrupt ranges they lie in (file order).
    int range = -1;
    std::vector<bool> seen(256, false);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string& h = lines_[i];
        if (!is_header(h)) continue;
        Entry e;
        e.category = h[8];
        // A section entry has its digits two columns further on, in 12 and 13, which are also the
        // start of its function text.
        const size_t shift = e.category == '!' ? 2 : 0;
        e.digits = h.substr(10 + shift, 2);
        e.function = function_text(h, e.category);
        e.position = line_starts_[i];
        if (e.category != '!') {
            const int hi = hex_value(e.digits[0]), lo = hex_value(e.digits[1]);
            // Only the first entry with a number opens its range. In the order 10, 13, 10 the last
            // entry stays in range 13, while 10, 13, 12 is refused, since 12 is new and lower.
            if (hi >= 0 && lo >= 0 && !seen[hi * 16 + lo]) {
                const int v = hi * 16 + lo;
                if (v < range) {
                    why = "interrupt " + e.digits + " comes after a higher one";
                    return false;
                }
                seen[v] = true;
                range = v;
            }
        }
        // Sections and entries without hex digits take the range they lie in, or -1 before the
        // first one.
        e.range = range;
        entry_line_.push_back(static_cast<int>(i));
        entries_.push_back(e);
    }

    // [Categories] of the settings file: key=value lines up to the next section.
    bool inside = false;
    size_t s = 0;
    while (s < settings.size()) {
        size_t end = settings.find('\n', s);
        if (end == std::string::npos) end = settings.size();
        std::string line = settings.substr(s, end - s);
        s = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t lead = line.find_first_not_of(' ');
        if (lead == std::string::npos) continue;
        if (line[lead] == '[') {
            if (inside) break;
            // Twelve characters are compared, so the name is case-sensitive and text after the
            // bracket is ignored.
            inside = line.compare(lead, 12, "[Categories]") == 0;
            continue;
        }
        if (!inside) continue;
        const size_t eq = line.find('=', lead);
        if (eq == std::string::npos) continue;
        categories_.push_back({line.substr(eq + 1), static_cast<unsigned char>(line[lead])});
    }

    // The search view: every byte above 0x20 as it is, every run of the
    // others as one blank, none before the first visible byte.
    for (size_t i = 0; i < list.size(); ++i) {
        // view_end_ runs parallel to view_ and holds the offset just past each byte; a blank has
        // the end of its run's first byte. For ab, CR, LF, blank, c the view is "ab c" with the
        // ends 1, 2, 3 and 6.
        const unsigned char c = static_cast<unsigned char>(list[i]);
        if (c > 0x20) {
            view_ += static_cast<char>(c);
            view_end_.push_back(static_cast<uint32_t>(i + 1));
        } else if (!view_.empty() && view_.back() != ' ') {
            view_ += ' ';
            view_end_.push_back(static_cast<uint32_t>(i + 1));
        }
    }
    return true;
}

// Goes by the range an entry lies in, not by its own digits; '~' stands for all categories.
std::vector<ListItem> ListModel::ints(char category) const {
    std::vector<ListItem> out;
    if (category == '!') return out;
    std::vector<bool> listed(256, false);
    for (const Entry& e : entries_) {
        if (e.range < 0) continue;
        if (category == '~' || e.category == category) listed[e.range] = true;
    }
    static const char digits[] = "0123456789ABCDEF";
    for (int v = 0; v < 256; ++v)
        if (listed[v]) out.push_back({std::string{digits[v >> 4], digits[v & 15]}, static_cast<uint32_t>(v)});
    return out;
}

// For sections value is ignored, and those with "--" as digits are left out. Otherwise a negative
// value gives an empty list.
std::vector<ListItem> ListModel::functions(char category, int value) const {
    std::vector<ListItem> out;
    for (const Entry& e : entries_) {
        bool take;
        if (category == '!') take = e.category == '!' && e.digits != "--";
        else if (value < 0 || e.range != value) take = false;
        else if (category == '~') take = e.category != '!';
        else take = e.category == category;
        if (take) out.push_back({e.function, e.position});
    }
    return out;
}

std::vector<ListItem> ListModel::text(uint32_t position) const {
    std::vector<ListItem> out;
    // position has to be the exact start of a line after the caption; anything else gives an empty
    // result.
    auto it = std::lower_bound(line_starts_.begin(), line_starts_.end(), position);
    if (it == line_starts_.end() || *it != position) return out;
    size_t i = static_cast<size_t>(it - line_starts_.begin());
    out.push_back({lines_[i], line_starts_[i]});
    for (++i; i < lines_.size() && !is_header(lines_[i]); ++i) out.push_back({lines_[i], line_starts_[i]});
    return out;
}

int ListModel::entry_at(uint32_t p) const {
    int found = -1;
    for (size_t n = 0; n < entries_.size() && entries_[n].position <= p; ++n) found = static_cast<int>(n);
    return found;
}

ListModel::Search ListModel::search(const std::string& pattern, bool wildcards, bool ignore_case,
                                    char category) const {
    Search result;
    if (pattern.empty()) return result;
    // Longer patterns are cut to 32 characters, the number of bits BuildMasks can use.
    const std::string p = pattern.substr(0, 32);
    const size_t m = p.size();
    std::vector<uint32_t> ends;
    for (size_t k = 0; k + m <= view_.size(); ++k) {
        size_t j = 0;
        for (; j < m; ++j) {
            const char pc = p[j], tc = view_[k + j];
            if (wildcards && pc == '?') continue;
            if (pc == tc || (ignore_case && fold(static_cast<unsigned char>(pc)) == tc)) continue;
            break;
        }
        if (j < m) continue;
        // Exactly 5000 matches pass without a beep; the next one sets beeped and ends the scan.
        // The category is applied later, so matches in other categories use up room too.
        if (ends.size() == kMatchRoom) {
            result.beeped = true;
            break;
        }
        ends.push_back(view_end_[k + m - 1]);
    }
    size_t n = 0;  // entries walk forward with the positions
    int entry = -1;
    for (uint32_t end : ends) {
        while (n < entries_.size() && entries_[n].position <= end) entry = static_cast<int>(n++);
        if (entry < 0) continue;
        const Entry& e = entries_[entry];
        if (category != '~' && e.category != category) continue;
        std::string line;
        line += e.category;
        line += ' ';
        // The digits of a section already open its function text, so two blanks stand here and
        // keep the columns aligned.
        line += e.category == '!' ? std::string("  ") : e.digits;
        line += ' ';
        line += e.function;
        result.locations.push_back({line, end});
    }
    return result;
}

}  // namespace soak
