// The whole program on the emulated PC: start-up, the first build of the
// index, the reference list's keys and the way out.
#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "viewer/tests/program/support.h"

namespace vektab::test {
namespace {

std::string topic(int n, int lines = 4) {
    char header[64];
    std::snprintf(header, sizeof header, "--------%c-%02X%02X--------------------\r\n", 'A' + n % 26, n % 256, n / 256);
    std::string out = header;
    out += "INT " + std::to_string(n) + " - TOPIC NUMBER " + std::to_string(n) + "\r\n";
    for (int i = 0; i < lines; ++i) out += "\tline " + std::to_string(i) + "\r\n";
    return out;
}

std::string list_of(int topics, int first = 0) {
    std::string out;
    for (int i = first; i < first + topics; ++i) out += topic(i);
    return out;
}

class Program : public ViewerTest {
protected:
    struct snapshot {
        std::vector<std::string> rows;
        std::vector<std::string> attrs;
    };
    // Runs the viewer with keys queued; when they are used up, notes the
    // screen and presses Esc (then ends the input).
    int run(const std::vector<uint16_t>& keys, pc::MachineOptions options = {}, uint16_t rows = 25) {
        if (pc::powered_on()) pc::power_off();
        console_ = std::make_unique<pc::ScriptedConsole>(pc::ScreenSize{rows, 80, true});
        for (uint16_t k : keys) console_->key(k);
        int idle = 0;
        console_->on_idle = [this, &idle, rows](pc::ScriptedConsole& c) {
            // After the snapshot, Esc until the program has ended.
            if (idle++) {
                c.key(key::esc);
                return idle < 5;
            }
            shot = {};
            for (uint16_t r = 0; r < rows; ++r) {
                shot.rows.push_back(c.row(r));
                shot.attrs.push_back(c.attributes_hex(r));
            }
            c.key(key::esc);
            return true;
        };
        if (options.program_path.empty()) options.program_path = dos("VEKTAB.EXE");
        return pc::run_program(*console_, options, dos_main);
    }
    snapshot shot;
};

TEST_F(Program, FirstStartBuildsTheIndexThenShowsTheList) {
    write_file("INTERRUP.A", list_of(30));
    write_file("INTERRUP.B", list_of(30, 30));
    EXPECT_EQ(run({}), 0);
    const std::string& out = console().stdout_text();
    EXPECT_EQ(out.rfind(std::string(title_line) + "\nBuilding index file", 0), 0u);
    EXPECT_NE(out.find("reading INTERRUP.x sections: ab\nRef file contains 60 lines\n"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 42), std::string(farewell_text) + "\n");
    ASSERT_EQ(shot.rows.size(), 25u);
    EXPECT_EQ(shot.rows[0], title_line);
    EXPECT_EQ(shot.rows[2], ref_header_text);
    EXPECT_EQ(shot.rows[4].substr(0, 23), " 00 00 -- A>TOPIC NUMBE");
    EXPECT_EQ(shot.attrs[4].substr(0, 4), "3131");  // the cursor line
    EXPECT_EQ(shot.attrs[5].substr(0, 4), "0202");
    EXPECT_TRUE(exists("interrup.idx"));
    EXPECT_TRUE(exists("vektab.INI"));

    // The second start shows the list at once.
    EXPECT_EQ(run({key::down}), 0);
    EXPECT_EQ(console().stdout_text(), std::string(farewell_text) + "\n");
    EXPECT_EQ(shot.attrs[5].substr(0, 4), "3131");
}

// Dates a fixture file `seconds` after (or before) the date of another.
void date_against(const std::string& file, const std::string& other, int seconds) {
    struct stat st;
    ASSERT_EQ(::stat(other.c_str(), &st), 0);
    struct timespec times[2] = {{st.st_mtime + seconds, 0}, {st.st_mtime + seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST_F(Program, AListFileNewerThanTheIndexHasItBuiltAgain) {
    const std::string built = std::string(title_line) + "\nBuilding index file";
    struct {
        const char* what;
        std::vector<std::string> first;  // the list files of the first build
        std::string changed;             // the file then written anew
        int seconds;                     // its date against the index's
        bool again;                      // the next start builds the index again
    } cases[] = {
        {"the single file, newer", {"INTERRUP.LST"}, "INTERRUP.LST", 10, true},
        {"the single file, two seconds newer", {"INTERRUP.LST"}, "INTERRUP.LST", 2, true},
        // DOS keeps dates to two seconds: a file of the same date is not
        // newer (the index carries the date its build began).
        {"the single file, the same date", {"INTERRUP.LST"}, "INTERRUP.LST", 0, false},
        {"the single file, older", {"INTERRUP.LST"}, "INTERRUP.LST", -60, false},
        {"a later part file, newer", {"INTERRUP.A", "INTERRUP.B", "INTERRUP.C"}, "INTERRUP.B", 4, true},
        {"a single file beside the parts, newer", {"INTERRUP.A", "INTERRUP.B"}, "INTERRUP.LST", 30, true},
        {"a part past the missing letter, newer", {"INTERRUP.A"}, "INTERRUP.C", 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : std::filesystem::directory_iterator(dir_)) std::filesystem::remove(e.path());
        int first = 0;
        for (const std::string& name : c.first) {
            write_file(name, list_of(5, first));
            first += 5;
        }
        ASSERT_EQ(run({}), 0);
        ASSERT_EQ(console().stdout_text().rfind(built, 0), 0u);
        // The index and its list files a while ago, then a new release
        // (other topics) dated against the index.
        const std::string index = host("interrup.idx");
        date_against(index, index, -1000);
        for (const std::string& name : c.first) date_against(host(name), index, -100);
        write_file(c.changed, list_of(5, 100));
        date_against(host(c.changed), index, c.seconds);
        ASSERT_EQ(run({}), 0);
        EXPECT_EQ(console().stdout_text().rfind(built, 0) == 0, c.again) << console().stdout_text();
        if (c.again) {
            EXPECT_NE(read_file("interrup.idx").find("TOPIC NUMBER 100"), std::string::npos);
            // Built once, the index is not built at the start after.
            ASSERT_EQ(run({}), 0);
            EXPECT_EQ(console().stdout_text(), std::string(farewell_text) + "\n");
        }
    }
}

TEST_F(Program, EscClearsTheScreenInTheColourFoundAtStart) {
    write_file("INTERRUP.LST", list_of(5));
    EXPECT_EQ(run({}), 0);
    uint8_t saved = console().attribute(24, 79);
    EXPECT_EQ(console().attribute(10, 40), saved);
    EXPECT_EQ(console().row(10), std::string(80, ' '));
    EXPECT_NE(saved, 0x02);  // not the list's colour
    EXPECT_EQ(console().row(0).substr(2, 41), farewell_text);
}

TEST_F(Program, ListDirFromTheSettingsIsWhereTheIndexIsBuilt) {
    std::filesystem::create_directories(dir_ / "LISTS");
    write_file("LISTS/INTERRUP.LST", list_of(3));
    write_file("VEKTAB.INI", "list_dir = " + dos_dir() + "lists\\\r\n");
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(exists("LISTS/interrup.idx"));
    EXPECT_FALSE(exists("interrup.idx"));
    EXPECT_EQ(shot.rows[6].substr(0, 12), " 02 00 -- C>");
}

TEST_F(Program, KeysThatAreNoCommandDoNothing) {
    write_file("INTERRUP.LST", list_of(40));
    run({});
    snapshot at_start = shot;
    // Ctrl+S, Alt+S, Tab, Left, Right; F4 then Esc; F4 then Enter on nothing.
    run({0x1F13, 0x1F00, 0x0F09, 0x4B00, 0x4D00, key::f4, key::esc, key::lower_t, key::enter});
    EXPECT_EQ(shot.rows, at_start.rows);
    EXPECT_EQ(shot.attrs, at_start.attrs);
}

TEST_F(Program, DetailAndHelpGiveTheSameListBack) {
    write_file("INTERRUP.LST", list_of(40));
    run({key::down, key::down, key::pgdn});
    snapshot before = shot;
    run({key::down, key::down, key::pgdn, key::enter, key::down, key::esc, key::f1, key::esc});
    EXPECT_EQ(shot.rows, before.rows);
    EXPECT_EQ(shot.attrs, before.attrs);
}

TEST_F(Program, SavesATopicFromTheReferenceList) {
    write_file("INTERRUP.LST", list_of(10));
    std::vector<uint16_t> keys = {key::down, key::f4};
    std::string name = dos("SAVED.TXT");
    run([&] {
        std::vector<uint16_t> k = keys;
        for (char c : name) k.push_back(0x0100 | static_cast<uint8_t>(c));  // the character is what counts
        k.push_back(key::enter);
        return k;
    }());
    std::string saved = read_file("SAVED.TXT");
    ASSERT_EQ(saved.size(), 6u * 82);
    EXPECT_EQ(saved.substr(0, 14), "--------B-0100");
    EXPECT_EQ(shot.attrs[5].substr(0, 4), "3131");  // the cursor came back to its row
}

TEST_F(Program, AFiftyRowScreenUsesEveryRow) {
    write_file("INTERRUP.LST", list_of(60));
    run({}, {}, 50);
    EXPECT_EQ(shot.rows[49].substr(0, 12), " 2D 00 -- T>");
}

TEST_F(Program, StartFailures) {
    write_file("INTERRUP.LST", list_of(3));
    pc::MachineOptions old_dos;
    old_dos.dos_version = 0x020B;
    EXPECT_EQ(run({}, old_dos), 11);
    EXPECT_EQ(console().stdout_text(), "\nThis program requires MSDOS 3.0 or later\n");

    pc::MachineOptions small;
    small.heap_limit = 100000;
    EXPECT_EQ(run({}, small), 1);
    EXPECT_EQ(console().stdout_text(), "\nOut of memory\n");

    // A hand-edited index whose last line has no line end.
    write_file("interrup.idx", " 00000000  00 00 -- A> - short\r\nno end");
    EXPECT_EQ(run({}), 3);
    EXPECT_EQ(console().stdout_text(), "\nreading infile: Unable to open file for reading\n");
}

TEST_F(Program, AHandEditedIndexIsShownAsItStands) {
    write_file("INTERRUP.LST", list_of(3));
    write_file("interrup.idx",
               "x\r\n" + std::string(120, 'L') + "\r\n 00000000 \x80\x81\xFE\xFF bytes\r\n\r\n\n\r" + " 00000000 last\r\n");
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(shot.rows[4], std::string(80, ' '));
    EXPECT_EQ(shot.rows[5], std::string(80, 'L'));
    EXPECT_EQ(shot.rows[6].substr(0, 12), "\x80\x81\xFE\xFF bytes  ");
    EXPECT_EQ(shot.rows[7].substr(0, 5), "last ");
    EXPECT_EQ(shot.rows[8], std::string(80, ' '));
    // The last line names interrup.lst at offset 0.
    EXPECT_EQ(run({key::down, key::down, key::down, key::enter}), 0);
    EXPECT_EQ(shot.rows[2].substr(0, 13), " interrup.lst");
    EXPECT_EQ(shot.rows[4].substr(0, 14), "--------A-0000");
}

TEST_F(Program, DeepInstallPathsNeverOverrunThePathBuffers) {
    // The directory is long enough for vektab.INI to fit 127 characters,
    // and one character too long for interrup.idx.
    std::string base = dos_dir();
    size_t room = 127 - std::string("interrup.idx").size() + 1;
    std::filesystem::path deep = dir_;
    std::string deep_dos = base;
    while (deep_dos.size() < room) {
        std::string part(std::min<size_t>(40, room - deep_dos.size() - 1), 'd');
        if (part.empty()) part = "d";
        deep /= part;
        deep_dos += part + "\\";
    }
    deep_dos.resize(room);
    ASSERT_EQ(deep_dos.back(), '\\') << deep_dos;
    std::filesystem::create_directories(deep);
    pc::MachineOptions options;
    options.program_path = deep_dos + "VEKTAB.EXE";
    EXPECT_EQ(run({}, options), 4);
    EXPECT_EQ(console().stdout_text(), "\n" + deep_dos + "interrup.idx (path too long): Unable to open file for writing\n");

    // Deeper still: not even the settings file's path fits.
    options.program_path = "C:\\" + std::string(200, 'p') + "\\VEKTAB.EXE";
    EXPECT_EQ(run({}, options), 8);
    EXPECT_EQ(console().stdout_text(),
              "\nC:\\" + std::string(200, 'p') + "\\vektab.INI (path too long): \nUnable to open configuration file\n");
}

}  // namespace
}  // namespace vektab::test
