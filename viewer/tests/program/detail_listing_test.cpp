// Opening a topic from the reference list: the detail listing and its keys,
// and saving a topic to a file.
#include <string>
#include <vector>

#include "viewer/tests/program/support.h"

namespace vektab::test {
namespace {

// Opens a topic through open_entry on a scripted console and compares the screen, or the file
// written, with expected rows. Tests build a list from topic(), which gives a header line, a title
// line and numbered body lines, and write it with an index whose lines carry a part letter or
// blank, a hex byte offset and columns. open_entry(0, nullptr) shows the topic under the cursor
// and open_entry(1, name) saves it. Offsets count bytes, CRLF included: with eight characters of
// columns a header line takes 8 + 8 + 20 + 2 = 38.
std::string topic(const char* columns, const char* title, int lines) {
    std::string out = std::string("--------") + columns + "--------------------\r\n";
    out += std::string("INT ") + title + "\r\n";
    for (int i = 0; i < lines; ++i) out += "\tbody " + std::to_string(i) + " of " + title + "\r\n";
    return out;
}

// Shared by the listing and the saving tests. A test must write an index and open it in ref_window
// before calling open_entry, because the topic comes from the index line at cursor_row.
class DetailListing : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        power();
        use_fixture_as_list_dir();
        draw_title_rows();
    }
    // Writes the list and an index with one line per (letter, offset).
    void list_and_index(const std::string& file_name, const std::string& list,
                        const std::vector<std::string>& index_lines) {
        write_file(file_name, list);
        std::string idx;
        for (const auto& l : index_lines) idx += l + "\r\n";
        write_file("interrup.idx", idx);
        // The index has to be on disk before the window opens it. The cursor then goes to the
        // first index line, and a test that wants another line moves it afterwards.
        open_window(ref_window, "interrup.idx");
        cursor_row = first_list_row;
    }
    // Runs the detail listing with keys, then notes the screen at the
    // first key wait after them and leaves with Esc.
    std::vector<std::string> run_detail(const std::vector<uint16_t>& keys) {
        std::vector<std::string> seen;
        // The keys are queued before the call because an opened listing returns only once it has
        // been left.
        for (uint16_t k : keys) console().key(k);
        // This runs when the queued keys are used up and another is wanted, so the snapshot shows
        // their full effect. Only the first wait is recorded; a further one would just send Esc
        // again.
        console().on_idle = [&](pc::ScriptedConsole& c) {
            if (seen.empty())
                for (uint16_t r = 0; r < 25; ++r) seen.push_back(c.row(r));
            c.key(key::esc);
            return true;
        };
        open_entry(0, nullptr);
        // The callback refers to the local seen, so it must not stay set for a key wait after this
        // function has returned.
        console().on_idle = nullptr;
        return seen;
    }
};

TEST_F(DetailListing, OpensTheSingleListAtTheOffsetWithTheHeaderOnTop) {
    std::string list = "Intro line\r\n" + topic("D-214C", "21 - QUIT", 3) + topic("D-2130", "21 - VERSION", 2);
    // The intro takes 12 bytes (0x0C) and the first topic 36 + 15 + 3 * 22 = 117, so second is 129
    // and its index line starts with " 00000081".
    size_t second = list.find("--------D-2130");
    char line[64];
    std::snprintf(line, sizeof line, " %08zx  21 30 -- D> - VERSION", second);  // lower-case digits read alike
    list_and_index("INTERRUP.LST", list, {" 0000000C  21 4C -- D> - QUIT", line});
    cursor_row = first_list_row + 1;
    auto screen = run_detail({});
    ASSERT_EQ(screen.size(), 25u);
    // The blank and the lower-case file name fill the first 13 columns, so the fixed header text
    // is compared from position 13 on.
    EXPECT_EQ(screen[2], " interrup.lst" + std::string(detail_header_text).substr(13));
    EXPECT_EQ(console().attribute(2, 1), 0x13);  // after Esc the reference header is back
    EXPECT_EQ(screen[3], std::string(80, '\xCD'));
    EXPECT_EQ(screen[4].substr(0, 14), "--------D-2130");
    EXPECT_EQ(screen[5].substr(0, 16), "INT 21 - VERSION");
    EXPECT_EQ(screen[6].substr(0, 14), "        body 0");
    EXPECT_EQ(row(2), ref_header_text);
    // In code page 437 0xCD is a plain double line and 0xCB one with a branch downwards. Finding
    // the branch in column 3 shows that the rule of the reference list has replaced the unbroken
    // one of the listing.
    EXPECT_EQ(static_cast<uint8_t>(row(3)[3]), 0xCB);
    EXPECT_EQ(detail_window.file, nullptr);
}

TEST_F(DetailListing, PartLetterNamesThePartFileAndTheDisplayName) {
    // The filler line is 253 + 2 = 255 bytes long, which puts the topic at 0xFF, the offset in the
    // index line. The c in front of that offset selects the part file.
    std::string list = std::string(253, 'x') + "\r\n" + topic("B-13----", "13 - DISK", 2);
    list_and_index("INTERRUP.C", list, {"c000000FF  13 -- -- B> - DISK"});
    std::vector<std::string> seen;
    console().on_idle = [&](pc::ScriptedConsole& c) {
        seen.push_back(c.row(2));
        seen.push_back(c.row(4));
        // attributes_hex gives two digits for each column, so 20 digits from position 2 cover
        // columns 1 to 10, exactly the ten characters of "interrup.c".
        seen.push_back(c.attributes_hex(2).substr(2, 20));
        c.key(key::esc);
        return true;
    };
    open_entry(0, nullptr);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].substr(0, 12), " interrup.c ");
    EXPECT_EQ(seen[1].substr(0, 14), "--------B-13--");
    EXPECT_EQ(seen[2], "1B1B1B1B1B1B1B1B1B1B");  // the name in the filename colour
}

TEST_F(DetailListing, KeysOfTheDetailListing) {
    std::string list;
    for (int i = 0; i < 40; ++i) list += topic("A-20----", ("20 - T" + std::to_string(i)).c_str(), 8);
    size_t t20 = list.find("INT 20 - T20") - 38;  // the header line before it
    char line[64];
    std::snprintf(line, sizeof line, " %08zX  20 -- -- A> - T20", t20);
    list_and_index("INTERRUP.LST", list, {line});
    // Home: the first line of the file, not of the topic.
    EXPECT_EQ(run_detail({key::home})[4].substr(0, 11), "--------A-2");
    // The header lines of all 40 topics are alike, so only the title row can tell T0 from T20,
    // where the listing was opened.
    EXPECT_EQ(run_detail({key::home})[5].substr(0, 11), "INT 20 - T0");
    // End: the last lines of the file.
    auto end = run_detail({key::end});
    EXPECT_EQ(end[24].substr(0, 22), "        body 7 of 20 -");
    EXPECT_EQ(end[23].substr(0, 22), "        body 6 of 20 -");
    // Enter, F4, T and t do nothing; Down moves the cursor.
    auto same = run_detail({key::enter, key::f4, key::upper_t, key::lower_t});
    EXPECT_EQ(same[4].substr(0, 11), "--------A-2");
    EXPECT_EQ(same[5].substr(0, 12), "INT 20 - T20");
    // F3 at once: no search string, even after a search in an earlier listing.
    std::strcpy(detail_search, "body");
    std::vector<std::string> status;
    console().key(key::f3);
    console().on_idle = [&](pc::ScriptedConsole& c) {
        status.push_back(c.row(2));
        // Two key waits are expected: first the status message, which Enter dismisses, then the
        // listing itself, which Esc leaves.
        c.key(status.size() == 1 ? key::enter : key::esc);
        return true;
    };
    open_entry(0, nullptr);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].substr(0, 33), "There is no current search string");
    EXPECT_EQ(status[1].substr(0, 14), " interrup.lst ");  // the detail header comes back
}

TEST_F(DetailListing, SearchAndHelpRedrawTheDetailHeader) {
    std::string list = topic("A-20----", "20 - FIRST", 30) + topic("A-21----", "21 - SECOND", 3);
    list_and_index("INTERRUP.LST", list, {" 00000000  20 -- -- A> - FIRST"});
    // The script runs in this order: s opens the search prompt, the word and Enter start the
    // search, F1 covers the screen with help and x returns to the listing. The snapshot is taken
    // only after that.
    console().key(key::lower_s);
    console().type("second");
    console().key(key::enter);
    console().key(key::f1);
    console().key('x');  // leaves the help screen
    auto screen = run_detail({});
    EXPECT_EQ(screen[0], title_line);
    EXPECT_EQ(screen[2].substr(0, 14), " interrup.lst ");
    EXPECT_EQ(screen[3], std::string(80, '\xCD'));
    // The first topic has 32 lines and the listing shows 21, in rows 4 to 24, so the match starts
    // off screen. It has to end up in the top row, and the lower-case word has to find the
    // upper-case title.
    EXPECT_EQ(screen[4].substr(0, 15), "INT 21 - SECOND");
}

TEST_F(DetailListing, AMissingListFileIsError3WithItsPath) {
    write_file("interrup.idx", "b00000000  21 -- -- A> - GONE\r\n");
    open_window(ref_window, "interrup.idx");
    // The b in the index line leads to interrup.b, which does not exist. The call then ends the
    // program with status 3 instead of returning, so it has to run inside exit_status.
    EXPECT_EQ(exit_status([] { open_entry(0, nullptr); }), 3);
    EXPECT_EQ(console().stdout_text(), "\n" + dos_dir() + "interrup.b: Unable to open file for reading\n");
}

TEST_F(DetailListing, NoLineUnderTheCursorDoesNothing) {
    list_and_index("INTERRUP.LST", topic("A-20----", "20 - ONLY", 1), {" 00000000  20 -- -- A> - ONLY"});
    // The index has a single line, so five rows further down there is none to open. No key is
    // queued either: the call has to return without waiting for one.
    cursor_row = first_list_row + 5;
    std::string before = row(2);
    open_entry(0, nullptr);
    EXPECT_EQ(row(2), before);
    EXPECT_TRUE(console().script_empty());
}

// Takes over the list and index setup of the listing tests, and adds the save call and a model of
// the saved rows.
class SaveTopic : public DetailListing {
protected:
    // Returns the buffer as open_entry left it, because a failed save can change the name in
    // place. The name is copied without a length check, so with its NUL it must fit in input_size.
    std::string save(const char* name) {
        char buffer[input_size];
        std::strcpy(buffer, name);
        open_entry(1, buffer);
        return buffer;
    }
    // Builds one row as the saved file should hold it: tabs expanded, padded with blanks to 80
    // characters, then CRLF, which makes 82 bytes.
    static std::string saved_row(std::string line) {
        size_t col = 0;
        std::string out;
        for (char c : line) {
            if (c == '\t') {
                // A tab gives at least one blank and stops at the next multiple of 8: from column
                // 0 it gives 8 blanks, from column 3 it gives 5.
                do out += ' ';
                while (++col % 8);
            } else {
                out += c;
                ++col;
            }
        }
        out.resize(80, ' ');
        return out + "\r\n";
    }
};

TEST_F(SaveTopic, WritesTheTopicUpToTheNextHeaderAsRowsOf80) {
    std::string list = topic("A-20----", "20 - FIRST", 11) + topic("A-21----", "21 - SECOND", 3);
    list_and_index("INTERRUP.LST", list, {" 00000000  20 -- -- A> - FIRST"});
    save(dos("topic.txt").c_str());
    // The expected file has 13 rows: header, title and 11 body lines. The header of the second
    // topic ends the save and is not written.
    std::string expected = saved_row("--------A-20------------------------") + saved_row("INT 20 - FIRST");
    for (int i = 0; i < 11; ++i) expected += saved_row("\tbody " + std::to_string(i) + " of 20 - FIRST");
    EXPECT_EQ(read_file("topic.txt"), expected);
    EXPECT_EQ(row(2), ref_header_text);
    EXPECT_EQ(detail_window.file, nullptr);
}

TEST_F(SaveTopic, ATopicLongerThanBothPagesAndAtTheEndOfItsFile) {
    // 1200 body lines of about 20 bytes: more than page 0 and page 1 hold,
    // and no header after them.
    std::string list = topic("A-20----", "20 - LONG", 1200);
    list_and_index("INTERRUP.A", list, {"a00000000  20 -- -- A> - LONG"});
    save(dos("long.txt").c_str());
    std::string saved = read_file("long.txt");
    EXPECT_EQ(saved.size(), (2 + 1200) * 82u);
    EXPECT_EQ(saved.substr(82 * 2, 82), saved_row("\tbody 0 of 20 - LONG"));
    // Rows 0 and 1 are header and title, so body line k is row k + 2 and row 396 holds body 394.
    // Checking the middle as well as both ends would show lines lost or repeated where a new page
    // is read.
    EXPECT_EQ(saved.substr(82 * 396, 82), saved_row("\tbody 394 of 20 - LONG"));
    EXPECT_EQ(saved.substr(saved.size() - 82), saved_row("\tbody 1199 of 20 - LONG"));
}

TEST_F(SaveTopic, ANameThatCannotBeCreatedIsShownInUpperCase) {
    list_and_index("INTERRUP.LST", topic("A-20----", "20 - X", 1), {" 00000000  20 -- -- A> - X"});
    std::string shown;
    console().on_idle = [&](pc::ScriptedConsole& c) {
        shown = c.row(2);
        c.key(key::enter);
        return true;
    };
    std::string name = dos_dir() + "nodir\\topic.txt";
    std::string after = save(name.c_str());
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(shown.substr(0, 12 + upper.size()), "cannot open " + upper);
    // The name is turned to upper case in the caller's buffer, not just in the message.
    EXPECT_EQ(after, upper);
    EXPECT_EQ(row(2), ref_header_text);
    EXPECT_FALSE(exists("nodir"));
}

TEST_F(SaveTopic, NeverOverAFileTheViewerUses) {
    const std::string list = topic("A-20----", "20 - X", 1);
    list_and_index("INTERRUP.LST", list, {" 00000000  20 -- -- A> - X"});
    const std::string index = read_file("interrup.idx");
    std::filesystem::create_directories(dir_ / "prog");
    std::filesystem::create_directories(dir_ / "sub");
    write_file("prog/VEKTAB.INI", "main_text = 0x1F\r\n");
    write_file("sub/INTERRUP.LST", "another list\r\n");
    write_file("other.txt", "old\r\n");
    // The link has a name of its own but leads to the list, so comparing names alone would not
    // catch it.
    std::filesystem::create_symlink(host("INTERRUP.LST"), host("alias.txt"));
    std::snprintf(program_drive, sizeof program_drive, "%s", list_drive);
    // Makes prog the program's directory, so the VEKTAB.INI in it counts as the viewer's, while a
    // vektab.ini beside the list does not.
    std::strcpy(program_dir, (std::string(list_dir) + "prog\\").c_str());
    std::string lower = dos_dir(), slashes = dos_dir();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : slashes) c = c == '\\' ? '/' : c;
    // The message gives the viewer's file in upper case without a directory, however the path was
    // spelled.
    struct {
        std::string name;
        const char* own;  // the viewer's file it names, or nullptr
    } cases[] = {
        {dos("INTERRUP.LST"), "INTERRUP.LST"},
        {lower + "interrup.lst", "INTERRUP.LST"},
        {slashes + "Interrup.Lst", "INTERRUP.LST"},
        {dos_dir() + ".\\sub\\..\\INTERRUP.LST", "INTERRUP.LST"},
        {dos("alias.txt"), "INTERRUP.LST"},
        {dos("interrup.idx"), "INTERRUP.IDX"},
        {lower + "INTERRUP.IDX", "INTERRUP.IDX"},
        {dos("INTERRUP.A"), "INTERRUP.A"},  // part files, there or not
        {lower + "interrup.q", "INTERRUP.Q"},
        {dos("prog\\vektab.ini"), "VEKTAB.INI"},
        {slashes + "prog/VEKTAB.INI", "VEKTAB.INI"},
        {dos("sub\\INTERRUP.LST"), nullptr},  // another directory's list
        {dos("other.txt"), nullptr},           // any other file is replaced
        {dos("interrup.ab"), nullptr},
        {dos("vektab.ini"), nullptr},  // not beside the program
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown;
        console().on_idle = [&](pc::ScriptedConsole& con) {
            shown = con.row(2);
            con.key(key::enter);
            return true;
        };
        save(c.name.c_str());
        console().on_idle = nullptr;
        if (c.own) {
            const std::string want = "cannot save over " + std::string(c.own) + ": the viewer uses it";
            EXPECT_EQ(shown.substr(0, want.size()), want);
        } else {
            // An empty string means the callback never ran, so the save went through without
            // stopping for a message.
            EXPECT_EQ(shown, "");
            // Cutting off the directory leaves the name relative to the fixture. This needs each
            // case with a null own to start with dos_dir().
            std::string file = c.name.substr(dos_dir().size());
            for (char& ch : file) ch = ch == '\\' ? '/' : ch;
            EXPECT_EQ(read_file(file).substr(0, 8), "--------");
            std::filesystem::remove(host(file));
        }
        EXPECT_EQ(row(2), ref_header_text);
        // Checked after every case, so that a refused save that still touched one of these files
        // is reported under the name that caused it.
        EXPECT_EQ(read_file("INTERRUP.LST"), list);
        EXPECT_EQ(read_file("interrup.idx"), index);
        EXPECT_EQ(read_file("prog/VEKTAB.INI"), "main_text = 0x1F\r\n");
        EXPECT_FALSE(exists("INTERRUP.A") || exists("interrup.a") || exists("interrup.q"));
    }
}

// The list is 38 + 12 + 19 = 69 bytes long, far short of offset 0xFFFF.
TEST_F(SaveTopic, AnOffsetPastTheEndOfTheFileSavesNothing) {
    list_and_index("INTERRUP.LST", topic("A-20----", "20 - X", 1), {" 0000FFFF  20 -- -- A> - X"});
    save(dos("empty.txt").c_str());
    EXPECT_EQ(read_file("empty.txt"), "");
}

}  // namespace
}  // namespace vektab::test
