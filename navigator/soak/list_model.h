// What the navigator must show for a list and a settings file, worked out
// here from the files alone: the entries of the list in file order, the
// interrupts each category has, the Function list of a category and an
// interrupt, the text of an entry, and the Locations of a search. It reads
// the bytes itself and shares nothing with the program, so that the walk can
// hold the program's lists up against it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace soak {

struct ListItem {
    std::string text;
    uint32_t data = 0;
    bool operator==(const ListItem&) const = default;
};

struct Entry {
    char category = 0;
    std::string digits;    // columns of the interrupt number (two characters)
    std::string function;  // the 12 characters of the Function list
    uint32_t position = 0; // offset of the header line
    int range = -1;        // the interrupt whose range holds the entry, -1: none
};

class ListModel {
public:
    // False with a reason when the list is not one the model can stand for
    // (its interrupts out of order, which the program's typo workaround would
    // treat on its own terms).
    bool load(const std::string& list_bytes, const std::string& settings_bytes, std::string& why);

    const std::string& caption() const { return caption_; }
    const std::vector<ListItem>& categories() const { return categories_; }  // in the settings file's order
    const std::vector<Entry>& entries() const { return entries_; }

    std::vector<ListItem> ints(char category) const;
    std::vector<ListItem> functions(char category, int value) const;
    // The entry text list for the entry whose header begins at position.
    std::vector<ListItem> text(uint32_t position) const;
    // The entry that holds file offset p (the last header at or before it); -1: none.
    int entry_at(uint32_t p) const;

    struct Search {
        std::vector<ListItem> locations;
        bool beeped = false;  // more matches than the table holds
    };
    Search search(const std::string& pattern, bool wildcards, bool ignore_case, char category) const;

private:
    std::string caption_;
    std::vector<ListItem> categories_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> line_starts_;   // offsets of the lines after the first
    std::vector<std::string> lines_;      // those lines, tabs expanded, cut to 199
    std::vector<int> entry_line_;         // index into lines_ of each entry's header
    std::string view_;                    // the search view of the file
    std::vector<uint32_t> view_end_;      // for each view character, the offset after the byte that gave it
};

}  // namespace soak
