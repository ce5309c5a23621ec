// End to end: the viewer as a user meets it, through the scripted driver, on
// lists written by the project's generator and by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tools/command_output.h"

namespace {

namespace fs = std::filesystem;

// What one run of the driver gave. The exit stays -1 when the driver printed no exit line, so a
// run that broke off does not pass for a clean exit 0.
struct session {
    int exit = -1;
    std::vector<std::string> answers;  // one JSON object a line
    std::string stdout_text;           // the program's standard output, as the driver passed it on
    // The last "screen" answer before command n (counted from 0) answered.
    std::string last_screen() const {
        // rfind with position 0 can match at the start of the line alone, so it serves as a prefix
        // test here and in run().
        for (auto it = answers.rbegin(); it != answers.rend(); ++it)
            if (it->rfind("{\"rows\"", 0) == 0) return *it;
        return "";
    }
    // The screen answers in the order of the "screen" commands, so that a test can address them by
    // number: screens()[0] belongs to the first one in its script.
    std::vector<std::string> screens() const {
        std::vector<std::string> out;
        for (const auto& a : answers)
            if (a.rfind("{\"rows\"", 0) == 0) out.push_back(a);
        return out;
    }
};

// The texts of the rows of a "screen" answer (rows hold no quotes here).
std::vector<std::string> screen_rows(const std::string& answer) {
    std::vector<std::string> rows;
    // The first [" and the first "] enclose the array of row texts, which opens the answer; the
    // attribute strings come after it and are left out.
    size_t begin = answer.find("[\"");
    size_t end = answer.find("\"]");
    if (begin == std::string::npos || end == std::string::npos) return rows;
    std::string all = answer.substr(begin + 2, end - begin - 2);
    // Cuts at the four characters ", " between two rows. For ["ab", "cd"] the text is ab", "cd:
    // the separator is found at 2, the next row begins at 6, and the search from there fails,
    // which makes cd the last row.
    for (size_t at = 0;;) {
        size_t next = all.find("\", \"", at);
        rows.push_back(all.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 4;
    }
    return rows;
}

std::string json_string_value(const std::string& line, const std::string& key) {
    std::string out;
    size_t at = line.find("\"" + key + "\": \"");
    if (at == std::string::npos) return out;
    // The pattern adds five characters to the key (three quotes, a colon and a space), so the
    // value of "stdout" begins 11 characters after the match.
    for (size_t i = at + key.size() + 5; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            char e = line[++i];
            out += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
        } else {
            out += line[i];
        }
    }
    return out;
}

// Gives every test a directory of its own, which holds the list, the index, the settings and the
// command script. Several run() calls in one test share it, so a later start meets the files an
// earlier one wrote.
class Drive : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded once per process from the system's random source, so neither the tests of one
        // process nor two processes running at once are likely to share a directory.
        static std::mt19937_64 random{std::random_device{}()};
        dir = fs::temp_directory_path() / ("vektab-e2e-" + std::to_string(random() % 1000000000));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // With an error_code remove_all reports a failure instead of throwing, so a cleanup that
        // fails does not fail the test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // The arguments are split at white space with no quoting. The ASSERT returns from this helper
    // alone: after a failed generator the test is marked failed, but its body goes on.
    void make_list(const std::string& args) {
        std::vector<std::string> command = {MAKE_LIST, dir.string()};
        std::istringstream words(args);
        for (std::string w; words >> w;) command.push_back(w);
        ASSERT_TRUE(tools::run_for_output(command).ok);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string, so a test has to look for content to
    // know that the file was there.
    std::string read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs the driver once over a script of commands, one a line, and sorts its answers into a
    // session. Options are split at white space, as in make_list.
    session run(const std::vector<std::string>& commands, const std::string& options = "") {
        fs::path script = dir / "commands.txt";
        {
            // The inner block closes the stream, and so flushes the script to disk, before the
            // driver is started on it.
            std::ofstream out(script);
            for (const auto& c : commands) out << c << "\n";
        }
        std::vector<std::string> command = {VEKTAB_DRIVE};
        std::istringstream words(options);
        for (std::string w; words >> w;) command.push_back(w);
        command.push_back("--program");
        command.push_back("C:" + dir.string() + "/VEKTAB.EXE");
        const tools::CommandOutput out = tools::run_for_output(command, {script.string(), true});
        session s;
        std::istringstream lines(out.text);
        for (std::string line; std::getline(lines, line);) {
            // The viewer's output can arrive in several answers; joined in order, they let a test
            // look for text that spans two of them.
            if (line.rfind("{\"stdout\"", 0) == 0) s.stdout_text += json_string_value(line, "stdout");
            // The prefix {"exit":  with its space is 9 characters long, so the number starts at
            // offset 9.
            if (line.rfind("{\"exit\": ", 0) == 0) s.exit = std::atoi(line.c_str() + 9);
            s.answers.push_back(line);
        }
        // A process status keeps just the low 8 bits of the exit code. With no exit line, -1
        // becomes 255 here, so a driver that ended with status 0 without reporting an exit fails
        // the check. EXPECT is needed because ASSERT cannot be used in a function that returns a
        // value.
        if (out.status >= 0) {
            EXPECT_EQ(out.status, s.exit & 0xFF);
        }
        return s;
    }
    fs::path dir;
};

TEST_F(Drive, BuildsTheIndexThenBrowsesSearchesOpensAndSaves) {
    make_list("--topics 400 --parts 3 --seed 7 --no-joined");
    // The third screen is taken while the not-found message waits for a key; the Enter after it
    // answers the message. The next Enter opens a topic, Esc closes it, t saves it to the typed
    // path, and the last Esc leaves the viewer.
    session first = run({"screen", "key End", "screen", "key Home", "key F2", "type zzzz-not-there", "key Enter",
                         "screen", "key Enter", "key Down", "key Down", "key Enter", "screen", "key End", "screen",
                         "key Esc", "key t", "type C:" + dir.string() + "/topic.txt", "key Enter", "key Esc"});
    EXPECT_EQ(first.exit, 0);
    EXPECT_NE(first.stdout_text.find("reading INTERRUP.x sections: abc\nRef file contains 400 lines\n"),
              std::string::npos);
    EXPECT_NE(first.stdout_text.find("Thank you for using VEKTAB version 1.6 !!\n"), std::string::npos);
    auto screens = first.screens();
    ASSERT_EQ(screens.size(), 5u);
    EXPECT_NE(screens[0].find("INT AH AL                     Description"), std::string::npos);
    EXPECT_NE(screens[2].find("Your search string was not found"), std::string::npos);
    EXPECT_NE(screens[3].find(" interrup.a "), std::string::npos);
    EXPECT_NE(screens[4].find(" interrup.a "), std::string::npos);
    std::string saved = read("topic.txt");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.rfind("--------", 0), 0u);
    // A saved row takes 82 bytes with its line end, so a remainder would mean a row cut short or
    // of the wrong width.
    EXPECT_EQ(saved.size() % 82, 0u);

    // The second start uses the index as it stands.
    session second = run({"key Esc"});
    EXPECT_EQ(second.exit, 0);
    // Compared whole rather than searched: a single message of an index build would make it fail.
    EXPECT_EQ(second.stdout_text, "Thank you for using VEKTAB version 1.6 !!\n");
}

TEST_F(Drive, SearchFindsATopicFarDownTheList) {
    make_list("--topics 2000 --parts 2 --seed 3 --no-parts");
    // The last index line's title, found from the top.
    session build = run({"key Esc"});
    ASSERT_EQ(build.exit, 0);
    std::string index = read("interrup.idx");
    // The index ends in a line end at size - 2. Searching back from size - 3 skips that one and
    // finds the end of the line before, so last + 2 is where the last line begins. Its first 22
    // characters, up to and including the >, precede the title.
    size_t last = index.rfind("\r\n", index.size() - 3);
    std::string title = index.substr(last + 2 + 22, 20);
    session s = run({"key s", "type " + title, "key Enter", "screen", "key Esc"});
    EXPECT_EQ(s.exit, 0);
    std::string screen = s.last_screen();
    // Steps over four row separators, to the start of row 4, where the list begins. A match
    // further up could be the typed search string itself and not the topic found.
    size_t row4 = 0;
    for (int i = 0; i < 4; ++i) row4 = screen.find("\", \"", row4 + 1);
    EXPECT_NE(screen.find(title, row4), std::string::npos) << title << "\n" << screen;
}

TEST_F(Drive, BadListsEndInANumberedErrorOrGoOn) {
    const std::string head = "--------A-21----------------------\r\n";
    // The array holds NULs inside the text, so the string is built with an explicit length; from
    // the pointer alone it would end after "INT 21 - nul". The -1 drops the terminator that the
    // literal adds.
    const char nul_title[] = "INT 21 - nul\0in title\r\n\0\0\0\r\n";
    const std::string with_nuls(nul_title, sizeof nul_title - 1);
    struct {
        const char* name;
        std::string list;
        int exit;
    } cases[] = {
        {"empty list", "", 0},
        {"headers only", head + head + head + head + head, 0},
        {"NUL bytes", head + with_nuls + head + "INT 21 - x\r\n", 0},
        {"bare CR line ends", "--------A-21-------\rINT 21 - cr\rbody\r", 0},
        {"bare LF line ends", "--------A-21-------\nINT 21 - lf\nbody\n", 0},
        {"lines of 200 characters", head + std::string(200, 'w') + "\r\n" + std::string(130, '-') + "\r\n", 0},
        {"no line end at the end", head + "INT 21 - last", 3},
    };
    for (const auto& c : cases) {
        // An index left by the case before would be used as it stands, and the new list would not
        // be indexed at all.
        std::error_code ignored;
        fs::remove(dir / "interrup.idx", ignored);
        write("INTERRUP.LST", c.list);
        session s = run({"key Enter", "key End", "key Home", "key F2", "type x", "key Enter", "key Enter",
                         "key Esc", "key Esc", "key Esc", "key Esc"});
        EXPECT_EQ(s.exit, c.exit) << c.name;
    }
}

TEST_F(Drive, EightThousandTopicsGiveEightThousandIndexLines) {
    make_list("--topics 8000 --parts 4 --seed 11 --no-joined");
    session s = run({"key Esc"});
    EXPECT_EQ(s.exit, 0);
    EXPECT_NE(s.stdout_text.find("sections: abcd\nRef file contains 8000 lines\n"), std::string::npos);
    std::string index = read("interrup.idx");
    // Counts the lines in the file itself, apart from the number the viewer prints, so the two
    // have to agree.
    EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 8000);
}

TEST_F(Drive, MonochromeAndTallScreens) {
    make_list("--topics 200 --parts 1 --seed 4 --no-parts");
    session mono = run({"key Esc"}, "--mode 7");
    EXPECT_EQ(mono.exit, 0);
    EXPECT_NE(read("vektab.INI").find("VIDEO_SEG    = 0xB000 ; Video segment: 0xB800 or 0xB000\r\n"),
              std::string::npos);
    // On 50 rows the list fills rows 4 to 49 (with the settings of a colour
    // screen: the file just written names the monochrome segment).
    fs::remove(dir / "vektab.INI");
    session tall = run({"screen", "key Esc"}, "--rows 50");
    EXPECT_EQ(tall.exit, 0);
    std::vector<std::string> rows = screen_rows(tall.last_screen());
    // Rows 4 to 49 make 46 list rows, and 200 topics are enough to fill them, so even the last row
    // must show an index line with its > mark.
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows[49].substr(0, 1), " ");
    EXPECT_NE(rows[49].find('>'), std::string::npos) << rows[49];
}

// A VEKTAB.INI written on one screen and used on the other: the PC has both
// adapters and shows the one the viewer draws on, so the viewer is seen
// either way, with its prompt blinking and its farewell after Esc.
TEST_F(Drive, ASettingsFileOfTheOtherAdapterStillShowsTheViewer) {
    make_list("--topics 200 --parts 1 --seed 4 --no-parts");
    struct Case {
        const char* written_with;  // the screen of the first start
        const char* used_with;     // the screen of the next one
        const char* segment;
    } cases[] = {{"--mode 7", "--mode 3", "0xB000"}, {"--mode 3", "--mode 7", "0xB800"}};
    for (const auto& c : cases) {
        std::error_code ignored;
        // Without this the second case would start with the settings of the first, which name the
        // other segment.
        fs::remove(dir / "vektab.INI", ignored);
        ASSERT_EQ(run({"key Esc"}, c.written_with).exit, 0);
        ASSERT_NE(read("vektab.INI").find(std::string("VIDEO_SEG    = ") + c.segment), std::string::npos);
        // The three screens show the list, the prompt with its mark, and the prompt after the wait
        // has let the mark blink off. The first Esc leaves the prompt, the second the viewer.
        session s = run({"screen", "key F2", "screen", "wait 301", "screen", "key Esc", "key Esc"}, c.used_with);
        EXPECT_EQ(s.exit, 0) << c.used_with;
        auto screens = s.screens();
        ASSERT_EQ(screens.size(), 3u) << c.used_with;
        std::vector<std::string> rows = screen_rows(screens[0]);
        ASSERT_EQ(rows.size(), 25u);
        EXPECT_EQ(rows[2].rfind("INT AH AL", 0), 0u) << c.used_with << ": " << rows[2];
        EXPECT_NE(rows[4].find('>'), std::string::npos) << c.used_with << ": " << rows[4];
        // The prompt's mark shows, then blinks off, on the adapter shown.
        const std::string prompt = "Enter string to search for: ", mark = "\xe2\x96\xa0";
        // The mark is U+25A0 as three bytes of UTF-8, the encoding of the driver's answers. The
        // prefix test also pins the prompt to column 0 of row 2.
        EXPECT_EQ(screen_rows(screens[1])[2].rfind(prompt + mark, 0), 0u) << c.used_with;
        EXPECT_EQ(screen_rows(screens[2])[2].rfind(prompt + " ", 0), 0u) << c.used_with;
        EXPECT_NE(s.stdout_text.find("Thank you for using VEKTAB version 1.6 !!\n"), std::string::npos);
    }
}

TEST_F(Drive, PartFilesWithAGapStopAtTheGap) {
    make_list("--topics 90 --parts 3 --seed 2 --no-joined");
    // Part C stays in place, so a viewer that skipped over the gap would print "ac". The number of
    // lines is left open below, since it depends on how the generator shares 90 topics among the
    // parts.
    fs::rename(dir / "INTERRUP.B", dir / "INTERRUP.X");
    session s = run({"key Esc"});
    EXPECT_EQ(s.exit, 0);
    EXPECT_NE(s.stdout_text.find("sections: a\nRef file contains "), std::string::npos);
}

TEST_F(Drive, NoListIsError2AndTheIndexIsNotLeftBehind) {
    session s = run({"key Esc"});
    EXPECT_EQ(s.exit, 2);
    EXPECT_NE(s.stdout_text.find("interrup.a: Unable to open INTERRUP.A for reading\nYou may need to set LIST_DIR in VEKTAB.INI\n"),
              std::string::npos);
    // A start takes an index it finds as complete, so one left by a failed build would hide the
    // missing list from the next start.
    EXPECT_FALSE(fs::exists(dir / "interrup.idx"));
}

TEST_F(Drive, SettingsWithoutTheFinalBackslashLookInTheParent) {
    // The directory exists but stays empty, as make_list writes to its parent: a viewer that
    // looked inside it would find no list and not exit with 0.
    fs::create_directories(dir / "lists");
    make_list("--topics 20 --parts 1 --seed 1 --no-parts");
    write("VEKTAB.INI", "LIST_DIR = C:" + dir.string() + "/lists\r\nMAIN_TEXT = 0x1F\r\n");
    session s = run({"screen", "key Esc"});
    EXPECT_EQ(s.exit, 0);
    // The parent of "lists" is the fixture directory, where the list is.
    EXPECT_TRUE(fs::exists(dir / "interrup.idx"));
    // Attributes are two hex digits a cell, so this is a run that starts with three cells of 0x1F.
    // It shows that the settings file was read, and with it the LIST_DIR line under test.
    EXPECT_NE(s.last_screen().find("\"1F1F1F"), std::string::npos);
}

}  // namespace
