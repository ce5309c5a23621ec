#include "list_model.h"

#include <algorithm>

namespace soak {

namespace {

bool line_end(char c) { return c == '\r' || c == '\n'; }

// The text of a line runs up to its line end; a NUL of the file ends what a
// row shows of it.
std::string line_text(const std::string& b, size_t from, size_t to) {
    std::string t = b.substr(from, to - from);
    size_t nul = t.find('\0');
    if (nul != std::string::npos) t.resize(nul);
    return t;
}

std::string fit(std::string s, size_t width) {
    s.resize(width, ' ');
    return s;
}

std::string expand_tabs(const std::string& line) {
    std::string row;
    for (char c : line) {
        if (row.size() >= 80) break;
        if (c == '\t') {
            do row += ' ';
            while (row.size() % 8 && row.size() < 80);
        } else {
            row += c;
        }
    }
    return fit(row, 80);
}

uint8_t fold(uint8_t c) { return c >= 0x60 && c <= 0x7A ? c - 0x20 : c; }

}  // namespace

size_t FileModel::line_at(int32_t offset) const {
    auto it = std::lower_bound(starts.begin(), starts.end(), offset);
    return it != starts.end() && *it == offset ? size_t(it - starts.begin()) : std::string::npos;
}

size_t FileModel::end_top(uint16_t visible) const {
    // End loads from the first line start after size - 10000 (the line that
    // stands there is passed over, and with it the whole run of line ends),
    // or from the start of a shorter file.
    size_t first = 0;
    if (bytes.size() > 10000) {
        size_t i = bytes.size() - 10000;
        while (i < bytes.size() && !line_end(bytes[i])) ++i;
        while (i < bytes.size() && line_end(bytes[i])) ++i;
        first = std::lower_bound(starts.begin(), starts.end(), int32_t(i)) - starts.begin();
    }
    size_t last_full = lines() > visible ? lines() - visible : 0;
    return std::max(first, last_full);
}

FileModel index_model(std::string bytes) {
    FileModel m;
    m.bytes = std::move(bytes);
    const std::string& b = m.bytes;
    size_t i = 0;
    while (i < b.size()) {
        size_t j = i;
        while (j < b.size() && !line_end(b[j])) ++j;
        std::string row = fit(line_text(b, i, j), 90);
        m.starts.push_back(int32_t(i));
        m.shown.push_back(row.substr(10, 80));
        m.paged.push_back(row.substr(10));
        m.scanned.push_back(row.substr(10));
        while (j < b.size() && line_end(b[j])) ++j;
        i = j;
    }
    return m;
}

FileModel list_model(std::string bytes) {
    FileModel m;
    m.bytes = std::move(bytes);
    const std::string& b = m.bytes;
    size_t i = 0;
    while (i < b.size()) {
        size_t j = i;
        while (j < b.size() && !line_end(b[j])) ++j;
        std::string text = line_text(b, i, j);
        m.starts.push_back(int32_t(i));
        m.shown.push_back(expand_tabs(text));
        m.paged.push_back(m.shown.back());
        m.scanned.push_back(text.size() < 90 ? fit(text, 90) : text);
        for (int k = 0; k < 2 && j < b.size() && line_end(b[j]); ++k) ++j;
        i = j;
    }
    return m;
}

bool folded_contains(const std::string& text, const std::string& pattern) {
    if (pattern.empty()) return false;
    auto eq = [](char a, char b) { return fold(uint8_t(a)) == fold(uint8_t(b)); };
    return std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), eq) != text.end();
}

}  // namespace soak
