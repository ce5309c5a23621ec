// zepko and zepko-drive started as a user starts them, their output and exit
// status checked.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "png_file.h"

namespace {

const std::string kBin = ZEPKO_BIN_DIR;
const std::string kSamples = ZEPKO_SAMPLES;

// What a run left behind. The status stays -1 when the command could not be started or did not
// exit normally.
struct Outcome {
    std::string out, err;
    int status = -1;
};

// Directories of this test's own (CTest runs the tests in parallel), removed
// when the test program ends.
struct OwnDirs : ::testing::Environment {
    std::vector<std::string> made;
    void TearDown() override {
        for (const std::string& d : made) std::filesystem::remove_all(d);
    }
};
// googletest owns the environment and deletes it. The pointer is kept so that OwnDir can add to
// the list while the tests run.
OwnDirs* const own_dirs = static_cast<OwnDirs*>(::testing::AddGlobalTestEnvironment(new OwnDirs));

std::string OwnDir() {
    std::string dir = ::testing::TempDir() + "zepko_run_test_XXXXXX";
    // The fallback is the shared temporary folder. It is not put in the list, since TearDown would
    // then delete it with all it holds.
    if (!mkdtemp(dir.data())) return ::testing::TempDir();
    own_dirs->made.push_back(dir);
    return dir + "/";
}

// Runs a shell command line with input on its standard input.
Outcome Shell(const std::string& command, const std::string& input = "") {
    // A folder for each call, so runs at the same time do not share input.txt. The command goes
    // between single quotes and must not contain one itself; the paths stand unquoted, so they
    // must be free of blanks.
    const std::string in_path = OwnDir() + "input.txt";
    {
        // The inner block closes the stream, so the input is on disk before the command opens it.
        std::ofstream in(in_path, std::ios::binary);
        in << input;
    }
    // popen gives back standard output alone. Standard error goes to a file, which is read once
    // the command has ended.
    const std::string err_path = in_path + ".err";
    Outcome r;
    // A program that waits for a user who is not there must not hang the tests.
    FILE* p = popen(("timeout 30 sh -c '" + command + "' < " + in_path + " 2>" + err_path).c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int st = pclose(p);
    // If the time limit strikes, timeout itself exits with 124, so a hang shows as a wrong status.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream err(err_path, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return r;
}

// zepko-drive with its own lock directory, so that runs do not see each
// other as a previous instance.
Outcome Drive(const std::string& args, const std::string& commands, const std::string& env = "") {
    // Serves as both the lock folder and the working directory. Shell makes a second one for the
    // input. env stands before the command as shell assignments, so it holds for this one run.
    const std::string dir = OwnDir();
    return Shell("cd " + dir + " && " + env + " WIN16_LOCK_DIR=" + dir + " " + kBin + "/zepko-drive " + args, commands);
}

// The newline at the end gives no empty last element, so with one answer to a command the indexes
// of the answers match those of the commands. Empty lines in between are kept.
std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> lines;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

TEST(ZepkoStart, WithoutADisplayTheDosPartRunsAndOneLineSaysWhy) {
    // No display named, or one named that cannot be opened: either way the
    // program file's DOS part runs, and standard error has one line that
    // names what was tried, and no folder of the machine that built it.
    struct Case {
        // Ends with a blank, as the program's path is joined straight on to it.
        const char* env;
        const char* err;  // the line up to SDL's reason, if any, in brackets
    };
    const Case cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY ",
         "zepko: no X11 or Wayland display could be opened: neither DISPLAY nor WAYLAND_DISPLAY names one"},
        {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4711 ",
         "zepko: no X11 or Wayland display could be opened at DISPLAY=:4711"},
        {"env -u DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER WAYLAND_DISPLAY=nowhere ",
         "zepko: no X11 or Wayland display could be opened at WAYLAND_DISPLAY=nowhere (XDG_RUNTIME_DIR is not "
         "set)"},
        {"env -u SDL_VIDEODRIVER DISPLAY=:4711 XDG_RUNTIME_DIR=/nonexistent WAYLAND_DISPLAY=nowhere ",
         "zepko: no X11 or Wayland display could be opened at DISPLAY=:4711 or WAYLAND_DISPLAY=nowhere"},
    };
    for (const Case& c : cases) {
        const Outcome r = Shell(c.env + kBin + "/zepko " + kSamples + "/list");
        EXPECT_EQ(r.out, "\r\n> This program requires Microsoft Windows < \r\n") << c.env;
        EXPECT_EQ(r.err.substr(0, std::strlen(c.err)), c.err) << r.err;
        // The first newline has to be the last character, so there is exactly one line and it is
        // complete. Empty output is caught by the check of the text above.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_FALSE(Has(r.err, ZEPKO_SOURCE_DIR)) << r.err;
        EXPECT_EQ(r.status, 1) << c.env;
    }
}

TEST(ZepkoDrive, StartUpFailuresShowAsTheirOutputAndExitStatus) {
    struct Case {
        const char* env;
        const char* out;
        int status;
    };
    // In both cases the driver's own exit status repeats the number in its exit line, and the
    // query on standard input gets no answer, as the program never comes to run.
    const Case cases[] = {
        // The loader's stack offset of the start-up guard: the DOS message,
        // passed on as the program's standard output.
        {"WIN16_STACK_OFFSET=0x4FFE", "{\"stdout\": \"\\r\\n> Run DORAM first <\\r\\n\"}\n{\"exit\": 2}\n", 2},
        // A stack limit the task's start-up cannot accept: nothing shown.
        {"WIN16_STACK_LIMIT=0xFF00", "{\"exit\": 255}\n", 255},
    };
    for (const Case& c : cases) {
        const Outcome r = Drive(kSamples + "/list", "windows\n", c.env);
        EXPECT_EQ(r.out, c.out) << c.env;
        EXPECT_EQ(r.status, c.status) << c.env;
    }
}

TEST(ZepkoDrive, AnswersEveryQueryAsOneJsonLine) {
    const Outcome r = Drive(kSamples + "/list", "windows\ncontrols\nitems 1000\nbeeps\ncursor\nbogus\nitems 4242\n");
    const std::vector<std::string> lines = Lines(r.out);
    // Seven commands with an answer each, then the exit line. That one is taken with back(), so it
    // need not stand right after the last answer.
    ASSERT_GE(lines.size(), 8u) << r.out;
    EXPECT_TRUE(Has(lines[0], "{\"windows\": [")) << lines[0];
    EXPECT_TRUE(Has(lines[0], "\"class\": \"MainClass\"")) << lines[0];
    EXPECT_TRUE(Has(lines[1], "\"controls\": [")) << lines[1];
    EXPECT_TRUE(Has(lines[1], "{\"id\": 1000, \"class\": \"listbox\"")) << lines[1];
    EXPECT_TRUE(Has(lines[2], "{\"id\": 1000, \"count\": ")) << lines[2];
    EXPECT_EQ(lines[3], "{\"beeps\": 0}");
    EXPECT_EQ(lines[4], "{\"cursor\": \"arrow\"}");
    // A command that is not known, or names a control that is not there, still takes up one line,
    // so the answers after it keep their places.
    EXPECT_EQ(lines[5], "{\"error\": \"unknown command \\\"bogus\\\"\"}");
    EXPECT_EQ(lines[6], "{\"error\": \"the active window has no control 4242\"}");
    EXPECT_EQ(lines.back(), "{\"exit\": 0}") << r.out;
    EXPECT_EQ(r.status, 0);
}

TEST(ZepkoDrive, OpensTheAboutBoxAndShowsItInItsColours) {
    const std::string shot = OwnDir() + "about.png";
    // The screenshot is taken while the About box is the active window, so the picture has the
    // size of the box. Enter comes after it and closes the box before the last query.
    const Outcome r = Drive(kSamples + "/list", "click 1005\ncontrols\nscreenshot " + shot + "\nkey Enter\nwindows\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 5u) << r.out;
    EXPECT_EQ(lines[0], "{\"ok\": true}");
    EXPECT_TRUE(Has(lines[1], "{\"caption\": \"About ZEPKO\"")) << lines[1];
    EXPECT_TRUE(Has(lines[2], "{\"screenshot\": ")) << lines[2];
    EXPECT_EQ(lines[3], "{\"ok\": true}");
    EXPECT_FALSE(Has(lines[4], "About ZEPKO")) << "Enter closes the About box: " << lines[4];

    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    std::string why;
    ASSERT_TRUE(tools::read_png(shot, pixels, w, h, why)) << why;
    // 200 x 114 dialog units at base units 8 and 16.
    EXPECT_EQ(w, 400);
    // A vertical dialog unit is an eighth of the base height and a horizontal one a quarter of the
    // base width: 114 * 16 / 8 = 228 and 200 * 8 / 4 = 400.
    EXPECT_EQ(h, 228);
    // Pixels lie row by row, so x, y is at y * w + x. The two places are (2, 2) and (w - 3, h -
    // 3), just inside opposite corners, which shows that the colour fills the box.
    EXPECT_EQ(pixels[2 * w + 2], 0xFFFF00u) << "the About box is yellow";
    EXPECT_EQ(pixels[static_cast<size_t>(h - 3) * w + w - 3], 0xFFFF00u);
}

// The number after "key": in a JSON line.
int Field(const std::string& line, const std::string& key) {
    // Finds the first place the key occurs. A missing key gives -9999, which fails the comparisons
    // made here. The 4 skips the two quotes, the colon and the blank, and atoi stops at the comma
    // or brace that follows.
    const size_t at = line.find("\"" + key + "\": ");
    if (at == std::string::npos) return -9999;
    return std::atoi(line.c_str() + at + key.size() + 4);
}

TEST(ZepkoDrive, SelectScrollsTheItemIntoViewAndClicksIt) {
    const Outcome r = Drive(kSamples + "/list", "items 1000\nselect 1000 20\nitems 1000\nitems 1001\nselect 1000 0\nitems 1000\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 7u) << r.out;
    // Item 20 must exist for select to reach it, and the checks on top mean something only if the
    // list is longer than its window.
    ASSERT_GT(Field(lines[0], "count"), 20) << "the sample list has enough categories";
    EXPECT_EQ(Field(lines[0], "top"), 0);
    EXPECT_EQ(lines[1], "{\"ok\": true}");
    EXPECT_EQ(Field(lines[2], "selected"), 20) << lines[2];
    EXPECT_GT(Field(lines[2], "top"), 0) << "scrolled down to show item 20";
    // A top beyond 20 would mean that the item had been scrolled out of sight above.
    EXPECT_LE(Field(lines[2], "top"), 20);
    // List 1001 has entries only if the click on item 20 in list 1000 reached the program, beyond
    // the list box itself.
    EXPECT_GT(Field(lines[3], "count"), 0) << "the selection reached the program: " << lines[3];
    EXPECT_EQ(Field(lines[5], "selected"), 0);
    EXPECT_EQ(Field(lines[5], "top"), 0) << "and back up";
}

TEST(ZepkoDrive, TypeAndKeysGoToTheFocusedControl) {
    const Outcome r = Drive(kSamples + "/list", "click 1004\ntype 2000 int 21\ncontrols\nkey Tab Space\ncontrols\nkey Esc\nwindows\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 7u) << r.out;
    EXPECT_TRUE(Has(lines[2], "\"caption\": \"Full Text Search\"")) << lines[2];
    EXPECT_TRUE(Has(lines[2], "\"id\": 2000, \"class\": \"edit\", \"text\": \"int 21\"")) << lines[2];
    // Tab moves on to the first check box; Space toggles it.
    const size_t box = lines[2].find("\"id\": 2001");
    ASSERT_NE(box, std::string::npos);
    // The search starts at the check box's id, so an earlier control's state is not taken for it.
    // The 11 is the length of the key with its quotes, colon and blank; for false the four
    // characters are "fals", which differ from "true".
    const bool before = lines[2].compare(lines[2].find("\"checked\": ", box) + 11, 4, "true") == 0;
    const size_t box_after = lines[4].find("\"id\": 2001");
    const bool after = lines[4].compare(lines[4].find("\"checked\": ", box_after) + 11, 4, "true") == 0;
    // Compares the two states with each other rather than with fixed values, so the test does not
    // depend on how the box starts out.
    EXPECT_NE(before, after) << lines[4];
    EXPECT_FALSE(Has(lines[6], "Full Text Search")) << "Esc closes the search dialog: " << lines[6];
}

TEST(ZepkoDrive, CloseAsksBeforeTheProgramEnds) {
    // Control 2 is the message box's Cancel and 1 its OK, the usual Windows ids. The first close
    // is cancelled and the second confirmed, so the exit line has to come after the sixth answer
    // and not before.
    const Outcome r = Drive(kSamples + "/list", "close\nwindows\nclick 2\nwindows\nclose\nclick 1\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 7u) << r.out;
    EXPECT_TRUE(Has(lines[1], "\"class\": \"messagebox\", \"caption\": \"ZEPKO V1.00\"")) << lines[1];
    EXPECT_FALSE(Has(lines[3], "messagebox")) << "Cancel keeps the navigator: " << lines[3];
    EXPECT_TRUE(Has(lines[3], "\"class\": \"dialog\"")) << lines[3];
    EXPECT_EQ(lines[5], "{\"ok\": true}");
    EXPECT_EQ(lines[6], "{\"exit\": 0}");
    EXPECT_EQ(r.status, 0);
}

TEST(ZepkoDrive, CommandsItCannotCarryOutAreErrorsAndTheProgramGoesOn) {
    const std::string commands =
        "select 1000 9999\n"
        "type 1000 x\n"
        "click 1003x\n"
        "screenshot /nonexistent-dir/x.png\n"
        "close\n"
        "close\n"
        "items 1000\n";
    const Outcome r = Drive(kSamples + "/list", commands);
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 8u) << r.out;
    // Just the start is compared, as the rest gives the number of items in the sample.
    EXPECT_TRUE(Has(lines[0], "{\"error\": \"list box 1000 has ")) << lines[0];
    EXPECT_EQ(lines[1], "{\"error\": \"control 1000 is a listbox, not an edit\"}");
    // An id with anything after its digits is refused as a whole; it is not read as 1003.
    EXPECT_EQ(lines[2], "{\"error\": \"click: bad id \\\"1003x\\\"\"}");
    EXPECT_TRUE(Has(lines[3], "{\"error\": \"cannot write /nonexistent-dir/x.png: ")) << lines[3];
    // The exit question is up: a second close goes to the message box, whose
    // Close is its Cancel; the navigator stays.
    EXPECT_EQ(lines[4], "{\"ok\": true}");
    EXPECT_EQ(lines[5], "{\"ok\": true}");
    // The list still answers after six commands, four of them errors. The question left open is
    // answered when the input ends.
    EXPECT_TRUE(Has(lines[6], "{\"id\": 1000, \"count\": ")) << lines[6];
    EXPECT_EQ(lines.back(), "{\"exit\": 0}");
}

// Strict UTF-8: no stray continuation, overlong form, surrogate or code
// past U+10FFFF.
bool ValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // n is the number of bytes that follow the lead byte: 0xxxxxxx has none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three. A stray 10xxxxxx or anything from 0xF8 up gives -1.
        const int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // The last byte of the sequence must lie within the string: a lead byte of two at the very
        // end has i + 1 == size and fails. For n = 0 the bound is one higher, so a plain character
        // never fails it.
        if (n < 0 || i + n >= s.size() + (n ? 0 : 1)) return false;
        // The mask leaves one bit more than the lead byte's own value bits, but that bit is known
        // to be 0 from the pattern. For 0xC3, n is 1 and 0xC3 & 0x3F is 3.
        uint32_t code = c & (0x7F >> n);
        for (int k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = code << 6 | (d & 0x3F);
        }
        // The smallest code that needs each length. C0 AF decodes to 0x2F, which is below 0x80 and
        // so overlong; ED A0 80 decodes to 0xD800, a surrogate.
        static const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[n] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += n + 1;
    }
    return true;
}

TEST(ZepkoDrive, AnswersAreValidUtf8AndOddLinesAreHandled) {
    // Bytes that are no UTF-8 come back as EF BF BD, the replacement character, one for each byte:
    // the three bytes of the surrogate give three. The long command has 1048576 + 6 bytes, just
    // over the limit.
    struct Case {
        const char* what;
        std::string line;
        std::string answer;  // the start of the answer; empty: no answer at all
    } cases[] = {
        {"bytes that are no UTF-8", "frob\xFF\xFE", "{\"error\": \"unknown command \\\"frob\xEF\xBF\xBD\xEF\xBF\xBD\\\"\"}"},
        {"an overlong form", "\xC0\xAF", "{\"error\": \"unknown command \\\"\xEF\xBF\xBD\xEF\xBF\xBD\\\"\"}"},
        {"a surrogate", "\xED\xA0\x80", "{\"error\": \"unknown command \\\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\\\"\"}"},
        {"a control character", "x\x01", "{\"error\": \"unknown command \\\"x\\u0001\\\"\"}"},
        {"blanks and tabs only", " \t\t ", ""},
        {"a command longer than 1 MiB", std::string(1 << 20, 'w') + "indows",
         "{\"error\": \"the command is longer than 1048576 bytes: refused\"}"},
        {"a screenshot on a full disk", "screenshot /dev/full",
         "{\"error\": \"cannot write /dev/full: No space left on device\"}"},
        {"a screenshot with a name that is no UTF-8", "screenshot /nonexistent-dir/\xFF.png",
         "{\"error\": \"cannot write /nonexistent-dir/\xEF\xBF\xBD.png: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The odd line is followed by beeps, whose answer shows where the next command starts, and
        // by a close that is confirmed. So the program ends by its own exit question and not by
        // the end of the input.
        const Outcome r = Drive(kSamples + "/list", c.line + "\nbeeps\nclose\nclick 1\n");
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_GE(lines.size(), 2u) << r.out.substr(0, 200);
        for (const std::string& l : lines) EXPECT_TRUE(ValidUtf8(l)) << l.substr(0, 200);
        if (c.answer.empty()) {
            // A blank line gets no answer, so the first line already belongs to beeps.
            EXPECT_EQ(lines[0], "{\"beeps\": 0}");
        } else {
            EXPECT_EQ(lines[0].substr(0, c.answer.size()), c.answer);
            // For the long command this also shows that its rest was skipped up to the newline and
            // not read as a command of its own.
            EXPECT_EQ(lines[1], "{\"beeps\": 0}") << "and the next command is read";
        }
        EXPECT_EQ(r.status, 0);
    }
}

TEST(ZepkoDrive, AListInFoldersWithSpacesAndLongNamesOpens) {
    // The program takes the first word of its command line, in capitals:
    // the front end hands such a path on in DOS form with short names
    // (C:\...\MYINTE~1\RELEAS~1\INTERR~1.LST), which DOS3Call resolves
    // back to the host's names.
    const std::string dir = OwnDir() + "My Interrupt Lists/Release 61 of the list";
    std::filesystem::create_directories(dir);
    // The sample is copied twice: under a name with a blank, for the argument that names the file,
    // and under INTERRUP.LST, for the two arguments that name just the folder, without and with a
    // slash at the end.
    std::filesystem::copy_file(kSamples + "/list/INTERRUP.LST", dir + "/Interrupt List.lst");
    std::filesystem::copy_file(kSamples + "/list/INTERRUP.LST", dir + "/INTERRUP.LST");
    for (const std::string& arg : {dir + "/Interrupt List.lst", dir, dir + "/"}) {
        // The double quotes keep the blanks of the path within one argument. Single quotes would
        // end the ones Shell puts round the whole command.
        const Outcome r = Drive("\"" + arg + "\"", "windows\nitems 1000\n");
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_GE(lines.size(), 3u) << r.out;
        EXPECT_FALSE(Has(lines[0], "messagebox")) << arg << ": " << lines[0];
        // The caption comes from the list's contents, so it shows that the file was opened and
        // read, beyond the mere absence of an error box.
        EXPECT_TRUE(Has(lines[0], "\"caption\": \"Interrupt List sample release 1")) << arg << ": " << lines[0];
        EXPECT_GT(Field(lines[1], "count"), 0) << lines[1];
        EXPECT_EQ(lines.back(), "{\"exit\": 0}");
    }
}

TEST(ZepkoDrive, EndOfInputClosesTheProgram) {
    // No list at all: the program tells so in a message box; the end of the
    // input answers it and the program ends normally.
    const Outcome r = Drive("/nonexistent/INTERRUP.LST", "windows\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 2u) << r.out;
    EXPECT_TRUE(Has(lines[0], "\"class\": \"messagebox\"")) << lines[0];
    EXPECT_EQ(lines.back(), "{\"exit\": 0}");
    EXPECT_EQ(r.status, 0);
}

}  // namespace

// ------------------------------------------------------- the layer's own screen

// The rectangle after "key": in a JSON line, from position from on.
std::vector<int> RectField(const std::string& line, const std::string& key, size_t from = 0) {
    // Left empty when the key is not found, so callers that index the result check for four
    // numbers first.
    std::vector<int> v;
    size_t at = line.find("\"" + key + "\": [", from);
    if (at == std::string::npos) return v;
    // The 5 skips the two quotes, the colon, the blank and the opening bracket.
    const char* p = line.c_str() + at + key.size() + 5;
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        v.push_back(static_cast<int>(std::strtol(p, &end, 10)));
        // Steps over the comma and the blank between two numbers. After the fourth the pointer is
        // not used again.
        p = end + 2;
    }
    return v;
}

std::vector<uint32_t> ReadShot(const std::string& path, int& w, int& h) {
    std::vector<uint32_t> pixels;
    std::string why;
    // A failed read is recorded and the function still returns, so the caller has to check the
    // number of pixels before it looks at one.
    if (!tools::read_png(path, pixels, w, h, why)) ADD_FAILURE() << why;
    return pixels;
}

TEST(ZepkoDriveDesktop, ShowsTheScreenWithTheNavigatorsFrameAndTheIcon) {
    const std::string shot = OwnDir() + "screen.png";
    const Outcome r = Drive("--desktop --screen 800x600 " + kSamples + "/list", "windows\nscreenshot " + shot + "\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 2u) << r.out;
    const std::string& win = lines[0];
    // The navigator: its client area centred as before, the dialog frame and
    // the caption round it.
    const size_t nav = win.find("\"class\": \"dialog\"");
    ASSERT_NE(nav, std::string::npos) << win;
    // Both are searched from the navigator's class onwards, so that another window's rectangle is
    // not taken.
    const std::vector<int> rect = RectField(win, "rect", nav), frame = RectField(win, "frame", nav);
    ASSERT_EQ(frame.size(), 4u) << win;
    // Left, top, right, bottom. The client area is 632 x 452 and centred: (800 - 632) / 2 = 84 and
    // (600 - 452) / 2 = 74.
    EXPECT_EQ(rect, (std::vector<int>{84, 74, 716, 526}));
    // The frame adds 5 pixels at the left, the right and the bottom, and 24 at the top, where the
    // caption lies as well.
    EXPECT_EQ(frame, (std::vector<int>{79, 50, 721, 531}));
    // The main window is an icon at the bottom left.
    const size_t main = win.find("\"class\": \"MainClass\"");
    ASSERT_NE(main, std::string::npos);
    EXPECT_TRUE(Has(win.substr(main), "\"iconic\": true")) << win;
    const std::vector<int> icon = RectField(win, "frame", main);
    ASSERT_EQ(icon.size(), 4u);
    EXPECT_EQ(icon[2] - icon[0], 32);
    // The icon's top is in the lowest 80 rows of the screen, with room left under it for its
    // title.
    EXPECT_GT(icon[1], 600 - 80);

    EXPECT_TRUE(Has(lines[1], "\"width\": 800, \"height\": 600")) << lines[1];
    int w = 0, h = 0;
    const std::vector<uint32_t> px = ReadShot(shot, w, h);
    ASSERT_EQ(px.size(), 800u * 600u);
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x]; };
    EXPECT_EQ(at(10, 10), 0xC0C0C0u) << "the desktop";
    // 8 rows below the frame's top is within the 24 rows above the client area; 2 columns in, used
    // next, is within the 5 of the side.
    EXPECT_EQ(at(frame[0] + 150, frame[1] + 8), 0x000080u) << "the active caption";
    EXPECT_EQ(at(frame[0] + 2, frame[1] + 200), 0x000080u) << "the dialog frame";
    EXPECT_EQ(at(rect[0] + 2, rect[1] + 2), 0xC0C0C0u) << "the navigator's light grey";
    // Counts instead of exact pictures: what differs from the desktop's grey in the icon's
    // rectangle, and what is black below it in the first 100 columns. The limits are low, so small
    // changes in drawing do not matter.
    int icon_pixels = 0, title_pixels = 0;
    for (int y = icon[1]; y < icon[3]; ++y)
        for (int x = icon[0]; x < icon[2]; ++x) icon_pixels += at(x, y) != 0xC0C0C0u;
    for (int y = icon[3]; y < h; ++y)
        for (int x = 0; x < 100; ++x) title_pixels += at(x, y) == 0;
    EXPECT_GT(icon_pixels, 200) << "the program's icon";
    EXPECT_GT(title_pixels, 30) << "\"ZEPKO V1.00\" under it, in black";
}

TEST(ZepkoDriveDesktop, TheSystemMenusCloseAsksTheExitQuestion) {
    // The mouse position is counted from the navigator's client area, so -14 is above it, in the
    // caption, and 10 is near the left end, where the system menu's box is. Ten commands and the
    // exit line make eleven lines.
    const Outcome r = Drive("--desktop " + kSamples + "/list",
                            "key Alt+Space\nwindows\nkey c\nwindows\nkey Esc\nwindows\nmouse left 10 -14\nkey Down Down Down Down Down Down Enter\nwindows\nkey Enter\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 11u) << r.out;
    EXPECT_TRUE(Has(lines[1], "{\"hwnd\": ")) << lines[1];
    // Windows are listed from the top down. Looking at just the first characters checks that the
    // menu is the topmost one and not merely present.
    EXPECT_TRUE(Has(lines[1].substr(0, 60), "\"class\": \"menu\"")) << "the menu is up, on top: " << lines[1];
    EXPECT_TRUE(Has(lines[3].substr(0, 90), "\"class\": \"messagebox\", \"caption\": \"ZEPKO V1.00\"")) << lines[3];
    EXPECT_FALSE(Has(lines[5], "messagebox")) << "Esc answers Cancel: " << lines[5];
    EXPECT_FALSE(Has(lines[5], "\"menu\"")) << lines[5];
    // The menu opened with a click on its box, Close chosen with the keys.
    EXPECT_TRUE(Has(lines[8].substr(0, 60), "\"class\": \"messagebox\"")) << lines[8];
    EXPECT_EQ(lines[10], "{\"exit\": 0}");
    EXPECT_EQ(r.status, 0);
}

TEST(ZepkoDriveDesktop, TheSystemMenusMoveMovesTheNavigatorWithTheArrowKeys) {
    // Right and Down move by 8 pixels a press. Two Rights and one Down take 84, 74 to 100, 82, and
    // the other edges and the frame shift by the same 16 and 8. The second move is given up with
    // Esc after one Left.
    const Outcome r = Drive("--desktop --screen 800x600 " + kSamples + "/list",
                            "key Alt+Space\nkey m\nkey Right Right Down\nkey Enter\nwindows\n"
                            "key Alt+Space\nkey m\nkey Left Esc\nwindows\nclick 1005\ncontrols\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 11u) << r.out;
    const size_t nav = lines[4].find("\"class\": \"dialog\"");
    EXPECT_EQ(RectField(lines[4], "rect", nav), (std::vector<int>{100, 82, 732, 534})) << lines[4];
    EXPECT_EQ(RectField(lines[4], "frame", nav), (std::vector<int>{95, 58, 737, 539}));
    EXPECT_EQ(RectField(lines[8], "rect", lines[8].find("\"class\": \"dialog\"")), (std::vector<int>{100, 82, 732, 534}))
        << "Esc leaves it where it was: " << lines[8];
    // Its controls are where it now is: a click on About finds the button.
    EXPECT_TRUE(Has(lines[10], "\"caption\": \"About ZEPKO\"")) << lines[10];
}

TEST(ZepkoDriveDesktop, AClickOnTheDisabledMainIconDoesNotActivateIt) {
    // A first run just tells where the icon and the navigator are. The click is sent in a second
    // run with the same options, which puts the windows in the same places.
    const Outcome r = Drive("--desktop --screen 800x600 " + kSamples + "/list", "windows\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 1u);
    const size_t main = lines[0].find("\"class\": \"MainClass\"");
    const std::vector<int> icon = RectField(lines[0], "frame", main);
    const std::vector<int> nav = RectField(lines[0], "rect", lines[0].find("\"class\": \"dialog\""));
    ASSERT_EQ(icon.size(), 4u);
    ASSERT_EQ(nav.size(), 4u);
    // mouse takes the active window's client pixels: the icon's place from there.
    const std::string click = "mouse left " + std::to_string(icon[0] + 10 - nav[0]) + " " + std::to_string(icon[1] + 10 - nav[1]);
    const Outcome after = Drive("--desktop --screen 800x600 " + kSamples + "/list", click + "\nwindows\ncontrols\n");
    const std::vector<std::string> l = Lines(after.out);
    ASSERT_GE(l.size(), 3u) << after.out;
    // Had the click activated the icon, the main window or its menu would come first in the list.
    EXPECT_TRUE(Has(l[1].substr(0, 60), "\"class\": \"dialog\"")) << "the navigator stays on top: " << l[1];
    EXPECT_FALSE(Has(l[1], "\"menu\"")) << "no system menu for a disabled icon: " << l[1];
    EXPECT_TRUE(Has(l[2], "\"caption\": \"Interrupt List sample")) << l[2];
}

// Seeded walks of clicks anywhere (captions, boxes, buttons, icons, the
// desktop) and of the keys of menus and dialogs: the program never stops
// answering and ends as it should, whatever came in between.
TEST(ZepkoDriveDesktop, RandomClicksAndKeysEndWell) {
    // No Enter: the exit question is answered by a click, if ever, so that
    // the walks go on for a while.
    const char* keys[] = {"Alt+Space", "Esc", "Tab", "Up", "Down", "Left", "Right", "m", "c", "s",
                          "n", "r", "w", "Alt+Tab", "Space"};
    for (unsigned seed : {1u, 6u, 12u}) {
        SCOPED_TRACE(seed);
        unsigned state = seed;
        // A linear congruential generator on unsigned arithmetic, which wraps without being an
        // error. The upper half is used because the low bits of such a generator repeat after a
        // few steps.
        auto next = [&](unsigned n) {
            state = state * 1103515245u + 12345u;
            return (state >> 16) % n;
        };
        std::string commands;
        for (int i = 0; i < 600; ++i) {
            const unsigned r = next(10);
            // Of ten steps about five are clicks, four are keys and one is a query of the windows.
            if (r < 5) {
                // Three clicks in four are left ones. x runs from -40 to 699 and y from -40 to
                // 519, so they also fall outside the navigator's 632 x 452 client area, on its
                // frame, caption and the desktop. The cast comes before the subtraction, as an
                // unsigned value below 40 would wrap round.
                commands += std::string("mouse ") + (next(4) ? "left " : "right ") + std::to_string(static_cast<int>(next(740)) - 40) +
                            " " + std::to_string(static_cast<int>(next(560)) - 40) + "\n";
            } else if (r < 9) {
                commands += std::string("key ") + keys[next(sizeof keys / sizeof *keys)] + "\n";
            } else {
                commands += "windows\n";
            }
        }
        const Outcome o = Drive("--desktop --screen 800x600 " + kSamples + "/list", commands);
        const std::vector<std::string> lines = Lines(o.out);
        ASSERT_FALSE(lines.empty());
        // A walk may end the program by itself or run out of input; in both cases the last line
        // and the status have to be those of a normal end.
        EXPECT_EQ(lines.back(), "{\"exit\": 0}");
        EXPECT_EQ(o.status, 0);
        // Guards against a walk that ends almost at once and so tests next to nothing.
        EXPECT_GT(lines.size(), 100u) << "the walk went on for a while";
    }
}

TEST(ZepkoDriveDesktop, SwitchToShowsTheTaskListThatReachesTheNavigator) {
    // 100 is the task list's list box, 1 its Switch To button and 101 its End Task. The last click
    // 1 goes to the exit question that End Task brought up and confirms it, so the exit line
    // follows as the eleventh.
    const Outcome r = Drive("--desktop --screen 800x600 " + kSamples + "/list",
                            "key Alt+Space\nkey w\nitems 100\nclick 1\nwindows\nkey Alt+Space\nkey w\nclick 101\nwindows\nclick 1\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 11u) << r.out;
    EXPECT_TRUE(Has(lines[2], "\"items\": [{\"text\": \"ZEPKO V1.00\"")) << "the main window is the task: " << lines[2];
    EXPECT_TRUE(Has(lines[4].substr(0, 60), "\"class\": \"dialog\"")) << "Switch To brings up the navigator: " << lines[4];
    EXPECT_TRUE(Has(lines[8].substr(0, 60), "\"class\": \"messagebox\"")) << "End Task asks the exit question: " << lines[8];
    EXPECT_EQ(lines[10], "{\"exit\": 0}");
}
