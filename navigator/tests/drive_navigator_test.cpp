// The navigator end to end through zepko-drive, on small lists of the
// tests' own making: start-up, the linked lists, the entry text and its
// scroll buttons, the About box, the ways out, and the search dialog.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <regex>

#include "control_ids.h"
#include "drive_session.h"

namespace {

const std::string kDrive = ZEPKO_DRIVE;

// The pattern of a control of the driver's "controls" answer: its id, then rest.
std::regex control(int id, const std::string& rest) { return std::regex("\"id\": " + std::to_string(id) + ", " + rest); }

// The categories stand out of order on purpose, since the list box is expected to show them sorted
// by name. The key under [Other] must not turn up among them.
const char kSettings[] =
    "[Other]\r\nX=not a category\r\n"
    "[Categories]\r\nV=video\r\nB=BIOS\r\n~=(all categories)\r\nD=DOS kernel\r\n!=(list sections)\r\n";

// Builds one topic header and fills it up with dashes to 40 characters; a longer one is not cut.
// For 'D', "21", "4C" that is eight dashes, "D-214C" and 26 more dashes, then the line end.
std::string header(char category, const std::string& ints, const std::string& function) {
    std::string line = std::string("--------") + category + "-" + ints + function;
    line.resize(std::max<size_t>(line.size(), 40), '-');
    return line + "\r\n";
}

// A list whose topics' header positions the tests know by name.
struct Fixture {
    // The whole file so far. Its size is the position of the next topic, so text added here
    // directly also moves the topics that follow.
    std::string text;
    // Byte position of each header in the file, the value the tests expect as item data in the
    // Function list and in the first line of the entry text.
    std::map<std::string, unsigned long> at;
    void topic(const std::string& name, const std::string& header_line, const std::string& body) {
        at[name] = text.size();
        text += header_line + body;
    }
};

// The list most tests run on: two sections, and entries for 10, 21 and 2F spread over three
// categories. The word "terminate" occurs three times, once in capitals, and the last topic is
// long enough to scroll.
Fixture navigator_list() {
    Fixture f;
    f.text = "Interrupt List, Release 99 (test)\r\n\r\nIntroduction text before any topic.\r\n";
    f.topic("admin", "--------!---Admin-Section---------------\r\n", "Section text.\r\n");
    f.topic("b10", header('B', "10", "00"), "INT 10 - BIOS - SET MODE\r\n\tAH = 00h\r\n");
    f.topic("v10", header('V', "10", "0F"), "INT 10 - VIDEO - GET MODE\r\n");
    f.topic("d21", header('D', "21", "4C"), "INT 21 - DOS - TERMINATE\r\n\tAH = 4Ch\r\n\tAL = code\r\n");
    f.topic("d21b", header('D', "21", "4400BX0001"), "INT 21 - DOS - IOCTL\r\nterminate twice terminate\r\n");
    f.topic("v21", header('V', "21", "--"), "INT 21 - VIDEO HOOK\r\n");
    f.topic("tables", "--------!---Tables----------------------\r\n", "More section text.\r\n");
    f.topic("d2f", header('D', "2F", "16"), "INT 2F - DOS - MULTIPLEX\r\n");
    std::string body = "INT 2F - VIDEO - LONG TOPIC\r\n";
    for (int i = 1; i <= 60; ++i) body += "\tline " + std::to_string(i) + "\r\n";
    body += "the very last line";  // no line end: the topic runs to the end of the file
    f.topic("v2f", header('V', "2F", "1A"), body);
    return f;
}

// Gives each test a fresh directory with the settings in it. The program path points there too,
// though no file of that name is made.
class Navigator : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X, so this has to be a writable array and not
        // a literal.
        char pattern[] = "/tmp/zepko-drive-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        write("ZEPKO.INI", kSettings);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the bytes exactly as given, which the positions in Fixture::at rely
        // on. The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a driver starts.
        std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
    }
    // Arguments for the driver: a fixed screen size and the program path first, then whatever the
    // test adds, usually the path of the list.
    std::vector<std::string> args(const std::vector<std::string>& more = {}) {
        std::vector<std::string> a{"--screen", "1024x768", "--program", dir_ + "/zepko"};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    // Writes the list before starting the driver, replacing the one of an earlier call, and names
    // it by its full path, so the search in the current directory is not needed here.
    std::unique_ptr<Drive> start(const std::string& list_text, const std::vector<std::string>& env = {}) {
        write("INTERRUP.LST", list_text);
        return std::make_unique<Drive>(kDrive, args({dir_ + "/INTERRUP.LST"}), dir_, env);
    }
    // Finds an item by its exact text, or gives -1. Tests need it because the Category list is
    // sorted by name and not in the order of the settings.
    static int index_of(const ListBox& box, const std::string& text) {
        for (size_t i = 0; i < box.items.size(); ++i) {
            if (box.items[i].text == text) return static_cast<int>(i);
        }
        return -1;
    }

    std::string dir_;
};

}  // namespace

// Checks what the start fills in without any user action: each list selects its first item, and
// that choice fills the list to its right, down to the entry text.
TEST_F(Navigator, StartsWithTheFirstLineAsCaptionAndTheFirstEntryShown) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    EXPECT_EQ(d->caption(), "Interrupt List, Release 99 (test)");
    ListBox categories = d->items(kCategoryList);
    ASSERT_EQ(categories.count, 5);
    std::vector<std::string> sorted{"(all categories)", "(list sections)", "BIOS", "DOS kernel", "video"};
    EXPECT_EQ(d->texts(kCategoryList), sorted);
    EXPECT_EQ(categories.selected, 0);
    // A category item carries its letter, the key from the settings, as data.
    EXPECT_EQ(categories.items[0].data, static_cast<unsigned long>('~'));

    ListBox ints = d->items(kIntList);
    EXPECT_EQ(d->texts(kIntList), (std::vector<std::string>{"10", "21", "2F"}));
    // An interrupt item carries its number, read as hexadecimal.
    EXPECT_EQ(ints.items[2].data, 0x2Fu);
    EXPECT_EQ(ints.selected, 0);

    ListBox functions = d->items(kFunctionList);
    ASSERT_EQ(functions.count, 2);
    // Function texts are filled up with blanks to 12 characters.
    EXPECT_EQ(functions.items[0].text, "00          ");
    EXPECT_EQ(functions.items[0].data, f.at["b10"]);
    EXPECT_EQ(functions.items[1].data, f.at["v10"]);

    ListBox text = d->items(kEntryText);
    ASSERT_EQ(text.count, 3);
    EXPECT_EQ(text.selected, 0);
    EXPECT_EQ(text.items[0].data, f.at["b10"]);
    EXPECT_EQ(text.items[2].text, "        AH = 00h");  // tabs expanded
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// Follows one selection from list to list. Each step starts from the state the one before left,
// above all the interrupt chosen last, so the order of the steps matters.
TEST_F(Navigator, SelectionsRefillTheListsToTheirRight) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    // INT 21 under all categories: no section entries, in file order.
    d->select(kIntList, 1);
    ListBox functions = d->items(kFunctionList);
    // BX0001 from the header is shown as "BX=0001" after a blank, and the two dashes of the hook
    // entry come out as a single one.
    EXPECT_EQ(d->texts(kFunctionList), (std::vector<std::string>{"4C          ", "4400 BX=0001", "-           "}));
    d->select(kFunctionList, 1);
    ListBox text = d->items(kEntryText);
    ASSERT_EQ(text.count, 3);
    EXPECT_EQ(text.items[0].data, f.at["d21b"]);
    EXPECT_EQ(text.items[2].text, "terminate twice terminate");

    // Video keeps INT 21, which has a video entry.
    ListBox categories = d->items(kCategoryList);
    d->select(kCategoryList, index_of(categories, "video"));
    EXPECT_EQ(d->texts(kIntList), (std::vector<std::string>{"10", "21", "2F"}));
    // The selection stays on 21 by its value; the Function list then starts at the only video
    // entry of that interrupt.
    EXPECT_EQ(d->items(kIntList).selected, 1);
    EXPECT_EQ(d->items(kFunctionList).items.at(0).data, f.at["v21"]);

    // BIOS has no entry of INT 21: its list holds 10 only, and 10 is chosen.
    d->select(kCategoryList, index_of(categories, "BIOS"));
    EXPECT_EQ(d->texts(kIntList), (std::vector<std::string>{"10"}));
    EXPECT_EQ(d->items(kIntList).selected, 0);
    EXPECT_EQ(d->items(kEntryText).items.at(0).data, f.at["b10"]);

    // The sections: no interrupts, every named section in file order.
    d->select(kCategoryList, index_of(categories, "(list sections)"));
    EXPECT_EQ(d->items(kIntList).count, 0);
    ListBox sections = d->items(kFunctionList);
    // Dashes inside a section name become blanks, and the name is cut at 12 characters: "Admin
    // Section" loses its last letter.
    EXPECT_EQ(d->texts(kFunctionList), (std::vector<std::string>{"Admin Sectio", "Tables      "}));
    EXPECT_EQ(sections.items[1].data, f.at["tables"]);
    EXPECT_EQ(d->items(kEntryText).items.at(1).text, "Section text.");

    // After the sections no interrupt is chosen: the first of DOS kernel's.
    d->select(kCategoryList, index_of(categories, "DOS kernel"));
    // The index is the same as for the sections, but the two DOS kernel interrupts are 21 and 2F,
    // since no entry of 10 has the letter D.
    EXPECT_EQ(d->texts(kIntList), (std::vector<std::string>{"21", "2F"}));
    EXPECT_EQ(d->items(kIntList).selected, 0);
    EXPECT_EQ(d->items(kEntryText).items.at(0).data, f.at["d21"]);
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// Scrolls the longest topic from its top to its end and watches the beep counter, which tells a
// button that moved the text from one that could not.
TEST_F(Navigator, TheLastEntryRunsToTheEndAndScrollButtonsBeepWhenStuck) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    d->select(kIntList, 2);
    // Index 1 is the video entry, because the DOS entry of 2F comes first in the file.
    d->select(kFunctionList, 1);
    ListBox text = d->items(kEntryText);
    // Header, title, 60 numbered lines and the final line, which must be counted although no line
    // end follows it.
    ASSERT_EQ(text.count, 63);
    EXPECT_EQ(text.items.back().text, "the very last line");
    EXPECT_EQ(text.top, 0);

    struct Step {
        int button, top_after;
        bool beep;
    };
    // The steps build on each other's top line. A page is 21 lines here: from 1 down to 22, one
    // line back to 21, and a page up from there lands exactly on 0.
    const Step steps[] = {
        {kLineUpButton, 0, true},    // "<" at the top
        {kPageUpButton, 0, true},    // "<<" at the top
        {kLineDownButton, 1, false},   // ">"
        {kPageDownButton, 22, false},  // ">>"
        {kLineUpButton, 21, false},
        {kPageUpButton, 0, false},   // "<<" from 21 goes to 0
    };
    for (const Step& s : steps) {
        // The driver's count runs on through the whole session, so only the difference across one
        // click says anything.
        int before = d->beeps();
        d->click(s.button);
        EXPECT_EQ(d->items(kEntryText).top, s.top_after) << s.button;
        EXPECT_EQ(d->beeps() - before, s.beep ? 1 : 0) << s.button;
    }
    // Far down: ">>" moves as far as the list box allows, then only beeps.
    int last_top = -1;
    // Five pages of 21 lines are more than the 63 lines of the topic, so the text is at its end
    // before the loop is over. Beeps inside the loop are not looked at.
    for (int i = 0; i < 5; ++i) {
        d->click(kPageDownButton);
        last_top = d->items(kEntryText).top;
    }
    // Taken after the loop, so that beeps from clicks already stuck at the end are not counted
    // with the last one.
    int before = d->beeps();
    d->click(kPageDownButton);
    EXPECT_EQ(d->items(kEntryText).top, last_top);
    EXPECT_EQ(d->beeps() - before, 1);
    EXPECT_EQ(d->items(kEntryText).selected, 0) << "the buttons leave the selection alone";
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// Opens the box with each mouse button on bare dialog surface and then with its own button, and
// closes it by Esc, by OK and by Enter. The caption shows which window is in front after each
// step.
TEST_F(Navigator, AboutBoxFromTheButtonAndFromTheDialogSurface) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    std::string controls = d->ask("controls");
    std::smatch m;
    // An empty spot: between the Function list and the buttons, level with Search.
    ASSERT_TRUE(std::regex_search(controls, m,
                                  control(kFunctionList, "[^}]*\"rect\": \\[(-?\\d+), (-?\\d+), (-?\\d+), (-?\\d+)\\]")));
    // Read before the next search overwrites m. The four numbers are left, top, right and bottom,
    // so group 3 is the right edge.
    int list_right = std::stoi(m[3]);
    ASSERT_TRUE(std::regex_search(controls, m,
                                  control(kSearchButton, "[^}]*\"rect\": \\[(-?\\d+), (-?\\d+), (-?\\d+), (-?\\d+)\\]")));
    int button_left = std::stoi(m[1]), button_top = std::stoi(m[2]);
    // Half way between list and button, and two pixels below the top of the button: a point that
    // no control covers.
    std::string x = std::to_string((list_right + button_left) / 2), y = std::to_string(button_top + 2);

    for (const char* press : {"left", "middle", "right"}) {
        d->ask(std::string("mouse ") + press + " " + x + " " + y);
        EXPECT_EQ(d->caption(), "About ZEPKO") << press;
        d->ask("key Esc");
        EXPECT_EQ(d->caption(), "Interrupt List, Release 99 (test)");
    }
    d->click(kAboutButton);
    std::string about = d->ask("controls");
    EXPECT_NE(about.find("Version 1.00"), std::string::npos);
    // Id 1 is IDOK, the only button of the box.
    d->ask("click 1");
    EXPECT_EQ(d->caption(), "Interrupt List, Release 99 (test)");
    d->click(kAboutButton);
    d->ask("key Enter");
    EXPECT_EQ(d->caption(), "Interrupt List, Release 99 (test)");
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// Esc and the desktop's Close must both lead to the exit question. Cancel goes back to the
// navigator, and the program ends only when the question is answered with OK.
TEST_F(Navigator, EscAsksBeforeLeaving) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    d->ask("key Esc");
    std::string windows = d->ask("windows");
    EXPECT_NE(windows.find("\"messagebox\""), std::string::npos);
    EXPECT_NE(d->ask("controls").find("Seems like you wanna exit?!"), std::string::npos);
    d->ask("click 2");  // Cancel
    EXPECT_EQ(d->caption(), "Interrupt List, Release 99 (test)");
    d->ask("close");
    d->ask("click 1");
    EXPECT_EQ(d->finish(), 0);
}

// One long session through the search dialog. The steps share state on purpose: the check boxes
// keep their setting between openings, and the location chosen in the dialog decides what the
// navigator shows afterwards.
TEST_F(Navigator, FullTextSearch) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    d->click(kSearchButton);
    ASSERT_EQ(d->caption(), "Full Text Search");
    std::string controls = d->ask("controls");
    EXPECT_TRUE(std::regex_search(controls, control(kWildcardsBox, "[^}]*\"checked\": true")));
    EXPECT_TRUE(std::regex_search(controls, control(kIgnoreCaseBox, "[^}]*\"checked\": true")));
    EXPECT_TRUE(std::regex_search(controls, control(kPatternEdit, "[^}]*\"focus\": true")));

    d->type(kPatternEdit, "terminate");
    d->click(kStartButton);
    ListBox locations = d->items(kLocationsList);
    // Three matches: one in the title of 4C, two in one line of 4400.
    ASSERT_EQ(locations.count, 3);
    // A location reads as category, interrupt and function, with the function filled up to 12
    // characters as in the Function list.
    EXPECT_EQ(locations.items[0].text, "D 21 4C          ");
    EXPECT_EQ(locations.items[1].text, "D 21 4400 BX=0001");
    EXPECT_EQ(locations.items[2].text, locations.items[1].text);
    // The item data is the position of the match and not that of its topic, so two matches in the
    // same line still differ.
    EXPECT_NE(locations.items[2].data, locations.items[1].data);
    EXPECT_EQ(locations.selected, 0);

    // Case kept: only the two in lower case.
    d->click(kIgnoreCaseBox);
    d->click(kStartButton);
    // The pattern is still in the field and the second search replaces the old locations.
    // "TERMINATE" in the title of 4C no longer matches.
    EXPECT_EQ(d->items(kLocationsList).count, 2);

    // Choose the second of the two in one entry, leave, and look at the navigator.
    d->select(kLocationsList, 1);
    d->click(kSearchExitButton);
    EXPECT_EQ(d->caption(), "Interrupt List, Release 99 (test)");
    ListBox text = d->items(kEntryText);
    EXPECT_EQ(text.items.at(0).data, f.at["d21b"]);
    // The line that holds the match is selected: header 0, title 1, text 2. The topic itself is
    // shown from its header on.
    EXPECT_EQ(text.selected, 2);
    EXPECT_TRUE(std::regex_search(d->ask("controls"), control(kEntryText, "[^}]*\"focus\": true")));

    // Reopened: an empty pattern, the check boxes as they were left.
    d->click(kSearchButton);
    controls = d->ask("controls");
    EXPECT_TRUE(std::regex_search(controls, control(kPatternEdit, "\"class\": \"edit\", \"text\": \"\"")));
    EXPECT_TRUE(std::regex_search(controls, control(kIgnoreCaseBox, "[^}]*\"checked\": false")));
    EXPECT_TRUE(std::regex_search(controls, control(kWildcardsBox, "[^}]*\"checked\": true")));
    d->click(kStartButton);  // empty pattern: nothing found
    EXPECT_EQ(d->items(kLocationsList).count, 0);

    // Sections are listed under all categories.
    d->type(kPatternEdit, "section");
    // The box was left unchecked above, so this click turns Ignore Case on again and "Section"
    // with a capital matches too.
    d->click(kIgnoreCaseBox);
    d->click(kStartButton);
    locations = d->items(kLocationsList);
    ASSERT_GE(locations.count, 2);
    // A section has no interrupt, so the two places for its number stay blank between the
    // separating blanks.
    EXPECT_EQ(locations.items[0].text.substr(0, 5), "!    ");
    // In the search dialog Esc goes straight back to the navigator, without the exit question.
    d->ask("key Esc");
    EXPECT_EQ(d->caption(), "Interrupt List, Release 99 (test)");
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// Every numbered entry of the list has INT in its title, but with video chosen only the three
// video titles may be listed. The first character of a location is its category letter.
TEST_F(Navigator, SearchWithinTheChosenCategory) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    ListBox categories = d->items(kCategoryList);
    d->select(kCategoryList, index_of(categories, "video"));
    d->click(kSearchButton);
    d->type(kPatternEdit, "INT");
    d->click(kStartButton);
    ListBox locations = d->items(kLocationsList);
    ASSERT_EQ(locations.count, 3);
    for (const ListItem& i : locations.items) EXPECT_EQ(i.text[0], 'V') << i.text;
    d->click(kSearchExitButton);
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// Runs the driver directly and not through start(), since these cases differ in the arguments, the
// current directory and the environment.
TEST_F(Navigator, StartUpCases) {
    Fixture f = navigator_list();
    // Only written, not passed on: the first program below gets no list argument and must find the
    // file by itself.
    write("INTERRUP.LST", f.text);
    {
        // The list found as INTERRUP.LST in the current directory.
        Drive d(kDrive, args(), dir_);
        EXPECT_EQ(d.caption(), "Interrupt List, Release 99 (test)");
        std::string windows = d.ask("windows");
        // The main window exists beside the dialog, but only as an icon.
        EXPECT_TRUE(std::regex_search(windows, std::regex("\"class\": \"MainClass\", [^}]*\"minimized\": true")));
        // A second copy ends at once and leaves the first alone.
        Drive second(kDrive, args(), dir_);
        // The first copy is still running here and goes on until the end of this block.
        EXPECT_EQ(second.finish(), 0);
        EXPECT_EQ(second.exit_line, "{\"exit\": 0}");
        EXPECT_EQ(d.caption(), "Interrupt List, Release 99 (test)");
        d.click(kExitButton);
        EXPECT_EQ(d.finish(), 0);
    }
    {
        // The variable sets the stack offset that TaskEntry compares before it calls anything of
        // Windows; it then prints its notice through DOS and ends with code 2.
        Drive d(kDrive, args({dir_}), "/", {"WIN16_STACK_OFFSET=0x4FFE"});
        EXPECT_EQ(d.finish(), 2);
        EXPECT_NE(d.output.find("> Run DORAM first <"), std::string::npos);
    }
    {
        // TaskEntry wants 256 bytes above the stack limit to stay within 16 bits: 0xFF80 + 256 is
        // 0x10080, past 0xFFFF, so it ends with 255 before AppMain is reached.
        Drive d(kDrive, args({dir_}), "/", {"WIN16_STACK_LIMIT=0xFF80"});
        EXPECT_EQ(d.finish(), 255);
    }
}

// The argument is a directory that exists but holds no list. The message box is then all the user
// sees, and the exit code is still 0 once it is answered.
TEST_F(Navigator, MissingListIsReportedAndEndsTheProgram) {
    std::filesystem::create_directory(dir_ + "/empty");
    Drive d(kDrive, args({dir_ + "/empty"}), "/");
    std::string text = d.ask("controls");
    EXPECT_NE(text.find("Sorry... "), std::string::npos);
    EXPECT_NE(text.find("INTERRUP.LST not found. Please use COMBINE.BAT"), std::string::npos);
    d.ask("click 1");
    EXPECT_EQ(d.finish(), 0);
}

TEST_F(Navigator, TypoNoticeOnceThenTheNavigator) {
    std::string text = "title\r\n";
    // The 31 in third place stands between entries of 21 and counts as a typing error; the one at
    // the end, after 22, is a real interrupt.
    for (const char* ints : {"21", "21", "31", "21", "22", "31"}) text += header('D', ints, "00") + "x\r\n";
    auto d = start(text);
    std::string box = d->ask("controls");
    EXPECT_NE(box.find("!!! Please note !!!"), std::string::npos);
    d->ask("click 1");
    EXPECT_EQ(d->caption(), "title");
    EXPECT_EQ(d->texts(kIntList), (std::vector<std::string>{"21", "22", "31"}));
    EXPECT_EQ(d->items(kFunctionList).count, 4);  // the mistyped entry lies in 21's range
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// Feeds damaged and empty input through a full start and exit. Reaching exit code 0 each time is
// the main check; the counts show what is still listed.
TEST_F(Navigator, BadListsAndSettingsNeitherCrashNorHang) {
    struct Case {
        const char* name;
        std::string list, settings;
        // Number of interrupts expected, or -1 where the content is random and no number can be
        // given.
        int ints;
    };
    std::string random(6 << 20, '\0');
    unsigned seed = 5;
    // A fixed seed and unsigned arithmetic, which wraps, give the same 6 MiB on every run and
    // every machine.
    for (char& c : random) c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
    // Lines that begin like headers but have a dash in place of the category and the interrupt:
    // they must not be taken for entries.
    std::string dashes = "title\r\n" + std::string(30, '-') + "\r\n" + std::string(24, '-') + "\r\n";
    const Case cases[] = {
        {"empty list", "", kSettings, 0},
        {"no headers", "title\r\nline\r\n", kSettings, 0},
        {"dashes only", dashes, kSettings, 0},
        {"random bytes", random, kSettings, -1},
        {"settings without the section", navigator_list().text, "[Other]\r\nD=x\r\n", 3},
        {"empty settings", navigator_list().text, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("ZEPKO.INI", c.settings);
        auto d = start(c.list);
        std::string windows = d->ask("windows");
        // Some inputs may bring up a notice first. It has to be answered before the navigator's
        // lists can be asked for.
        if (windows.find("\"messagebox\"") != std::string::npos) d->ask("click 1");
        if (c.ints >= 0) {
            EXPECT_EQ(d->items(kIntList).count, c.ints);
        }
        // Compares the contents, as settings is a std::string. The other two settings have no
        // [Categories] section, so the Category list stays empty while the interrupts are listed
        // all the same.
        if (c.settings != kSettings) {
            EXPECT_EQ(d->items(kCategoryList).count, 0);
        }
        d->click(kExitButton);
        EXPECT_EQ(d->finish(), 0);
    }
}

// More topics than the index can number bring up a notice naming the limit, after which the
// navigator works with what it has.
TEST_F(Navigator, MoreHeadersThanEntryNumbers) {
    std::string text = "title\r\n";
    // Each header line is 26 bytes long with its line end, so the text is built without growing
    // again.
    text.reserve(70001 * 26);
    for (int i = 0; i < 70000; ++i) text += "--------D-21------------\r\n";
    auto d = start(text);
    std::string box = d->ask("controls");
    EXPECT_NE(box.find("65534"), std::string::npos);
    d->ask("click 1");
    ListBox functions = d->items(kFunctionList);
    EXPECT_GT(functions.count, 0);
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// Both files are replaced by directories of the same name. Two outcomes are accepted, a "not
// found" message or a navigator with empty lists; either way the program has to end with 0.
TEST_F(Navigator, DirectoriesWhereFilesShouldBe) {
    std::filesystem::remove(dir_ + "/ZEPKO.INI");
    std::filesystem::create_directory(dir_ + "/ZEPKO.INI");
    std::filesystem::create_directory(dir_ + "/lists");
    std::filesystem::create_directory(dir_ + "/lists/INTERRUP.LST");
    Drive d(kDrive, args({dir_ + "/lists"}), "/");
    std::string windows = d.ask("windows");
    if (windows.find("\"messagebox\"") != std::string::npos) {
        EXPECT_NE(d.ask("controls").find("not found"), std::string::npos);
        // Answering the message ends the program, so only the other branch clicks Exit.
        d.ask("click 1");
    } else {
        EXPECT_EQ(d.items(kCategoryList).count, 0);
        EXPECT_EQ(d.items(kIntList).count, 0);
        d.click(kExitButton);
    }
    EXPECT_EQ(d.finish(), 0);
}

// Here the list itself is good: without readable settings the interrupts are still listed, since
// they come from the list alone.
TEST_F(Navigator, SettingsInADirectoryLeaveTheCategoriesEmpty) {
    std::filesystem::remove(dir_ + "/ZEPKO.INI");
    std::filesystem::create_directory(dir_ + "/ZEPKO.INI");
    auto d = start(navigator_list().text);
    EXPECT_EQ(d->items(kCategoryList).count, 0);
    EXPECT_EQ(d->texts(kIntList), (std::vector<std::string>{"10", "21", "2F"}));
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

TEST_F(Navigator, UnreadableList) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    write("INTERRUP.LST", navigator_list().text);
    // Taken away after writing, as the test could not fill the file otherwise. TearDown can still
    // remove it, because that needs rights on the directory and not on the file.
    std::filesystem::permissions(dir_ + "/INTERRUP.LST", std::filesystem::perms::none);
    Drive d(kDrive, args({dir_ + "/INTERRUP.LST"}), "/");
    // A file that cannot be opened is reported in the same words as a missing one.
    EXPECT_NE(d.ask("controls").find("not found"), std::string::npos);
    d.ask("click 1");
    EXPECT_EQ(d.finish(), 0);
}

// Matches that touch the border between two topics. A line end counts as a blank, and a match may
// run on into the next header, which it is then listed under.
TEST_F(Navigator, SearchEdges) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    d->click(kSearchButton);
    struct Case {
        const char* pattern;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Introduction", {}},                                 // before the first header: no entry
        {"Section text. --------B", {"B 10 00          "}},   // from one entry into the next
        {"GET MODE INT", {}},                                 // needs a blank where the header stands
        {"code --------", {"D 21 4400 BX=0001"}},             // a blank across the line end into a header
    };
    for (const Case& c : cases) {
        d->type(kPatternEdit, c.pattern);
        d->click(kStartButton);
        // An empty vector stands for no locations at all, so an extra match fails the comparison
        // just as a missing one does.
        EXPECT_EQ(d->texts(kLocationsList), c.lines) << c.pattern;
        d->ask("key Esc");
        d->click(kSearchButton);  // reopened: an empty pattern field
    }
    d->ask("key Esc");
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// The cap counts every match in the file, whatever its category. The 5001 DOS matches use it up
// before the search gets to the video entry, so the list stays empty and one beep tells the user.
TEST_F(Navigator, TheCapCountsMatchesOfOtherCategories) {
    std::string text = "title\r\n" + header('D', "21", "4C") + "INT 21 - DOS\r\n";
    for (int i = 0; i < 5001; ++i) text += "x\r\n";
    text += header('V', "21", "00") + "INT 21 - VIDEO\r\nx\r\n";
    auto d = start(text);
    ListBox categories = d->items(kCategoryList);
    d->select(kCategoryList, index_of(categories, "video"));
    d->click(kSearchButton);
    // Read with the dialog already open, so that only beeps from typing and searching are counted.
    int before = d->beeps();
    d->type(kPatternEdit, "x");
    d->click(kStartButton);
    EXPECT_EQ(d->beeps() - before, 1);
    EXPECT_EQ(d->items(kLocationsList).count, 0) << "the video match is the 5002nd";
    d->click(kSearchExitButton);
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// The Function list lives on from the index in memory, but the entry text and the search read the
// file again. With the file gone both must come up empty, without a message box.
TEST_F(Navigator, ListGoneSinceStartUp) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    // The caption is the first line of the list, so seeing it proves that the loading was done
    // before the file is removed.
    ASSERT_EQ(d->caption(), "Interrupt List, Release 99 (test)");  // loaded
    std::filesystem::remove(dir_ + "/INTERRUP.LST");
    d->select(kFunctionList, 1);
    EXPECT_EQ(d->items(kEntryText).count, 0);
    d->click(kSearchButton);
    d->type(kPatternEdit, "INT");
    d->click(kStartButton);
    EXPECT_EQ(d->items(kLocationsList).count, 0);
    EXPECT_EQ(d->ask("windows").find("messagebox"), std::string::npos);
    d->click(kSearchExitButton);
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

TEST_F(Navigator, ShippedSettingsNameEveryCategory) {
    // SetUp has already written its own ZEPKO.INI, so the copy must be allowed to replace it.
    std::filesystem::copy_file(ZEPKO_SHIPPED_INI, dir_ + "/ZEPKO.INI", std::filesystem::copy_options::overwrite_existing);
    auto d = start(navigator_list().text);
    ListBox categories = d->items(kCategoryList);
    ASSERT_GE(categories.count, 2);
    EXPECT_EQ(categories.items[0].data, static_cast<unsigned long>('~')) << "all categories come first";
    EXPECT_EQ(categories.selected, 0);
    // The list is ordered by the names, so both sets of letters are sorted before they are
    // compared. That also shows up a letter listed twice.
    std::string letters;
    for (const ListItem& i : categories.items) letters += static_cast<char>(i.data);
    std::sort(letters.begin(), letters.end());
    std::string expect = "AaBbCcDdEeFfGgHhIiJjKklMmNnOPpQRrSsTtUuVvWXy*-~!";
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(letters, expect);
    EXPECT_EQ(d->texts(kIntList), (std::vector<std::string>{"10", "21", "2F"}));
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// The scroll buttons have their first sign as mnemonic in the template, so Alt with that sign must
// act like a click. The top lines follow the same pattern as for the buttons: 1, 22, 21, 0.
TEST_F(Navigator, AltWithTheFirstCharacterPressesAScrollButton) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    d->select(kIntList, 2);
    d->select(kFunctionList, 1);
    // Makes sure the long topic is shown; a short one would have nothing to scroll.
    ASSERT_EQ(d->items(kEntryText).items.at(0).data, f.at["v2f"]);
    struct Step {
        const char* key;
        int top_after;
    } steps[] = {{"Alt+>", 1}, {"Alt++", 22}, {"Alt+<", 21}, {"Alt+-", 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(d->ask(std::string("key ") + s.key), "{\"ok\": true}") << s.key;
        EXPECT_EQ(d->items(kEntryText).top, s.top_after) << s.key;
    }
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// Selecting the item that is already selected must still bring its topic back, because the search
// can change the entry text behind the Function list.
TEST_F(Navigator, TheSelectedFunctionShowsItsTopicAgainWhenClicked) {
    Fixture f = navigator_list();
    auto d = start(f.text);
    d->select(kIntList, 2);
    d->select(kFunctionList, 1);
    ASSERT_EQ(d->items(kEntryText).items.at(0).data, f.at["v2f"]);
    // A search shows another topic; the Function list keeps its selection.
    d->click(kSearchButton);
    d->type(kPatternEdit, "terminate");
    d->click(kStartButton);
    // The first location was selected by the search itself, so leaving the dialog shows the entry
    // 4C.
    d->click(kSearchExitButton);
    ASSERT_EQ(d->items(kEntryText).items.at(0).data, f.at["d21"]);
    ASSERT_EQ(d->items(kFunctionList).selected, 1);
    // A click on the still selected function shows it again.
    d->select(kFunctionList, 1);
    EXPECT_EQ(d->items(kEntryText).items.at(0).data, f.at["v2f"]);
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

TEST_F(Navigator, CopyingAndTheWheelInTheEntryText) {
    Fixture f = navigator_list();
    // A topic with CP437 letters and a box drawing, for the clipboard's UTF-8.
    f.text += "\r\n";
    f.topic("d30", header('D', "30", "00"), "INT 30 - DOS - \x84nderung\r\n\t\xC9\xCD\xBB\r\n");
    auto d = start(f.text);
    ListBox ints = d->items(kIntList);
    // Looked up by text, since the added interrupt makes the list longer than in the other tests.
    d->select(kIntList, index_of(ints, "30"));
    d->select(kFunctionList, 0);
    ASSERT_EQ(d->items(kEntryText).items.at(0).data, f.at["d30"]);
    d->select(kEntryText, 1);  // the entry text has the focus, its second line selected
    EXPECT_EQ(d->ask("clipboard"), "{\"clipboard\": \"\"}") << "nothing copied yet";
    d->ask("key Ctrl+C");
    // Copies just the selected line, with no line end. The byte 0x84 is a small a with two dots in
    // CP437.
    EXPECT_EQ(d->ask("clipboard"), "{\"clipboard\": \"INT 30 - DOS - \u00e4nderung\"}");
    d->ask("key Down");
    d->ask("key Ctrl+Ins");
    EXPECT_EQ(d->ask("clipboard"), "{\"clipboard\": \"        \u2554\u2550\u2557\"}");  // the program expands tabs
    d->ask("key Ctrl+Shift+C");
    std::string all = d->ask("clipboard");
    // The copy of the whole text does end each line, and the selection plays no part in it. Only
    // the tail is compared, from the title on.
    EXPECT_NE(all.find("\\nINT 30 - DOS - \u00e4nderung\\n        \u2554\u2550\u2557\\n\"}"), std::string::npos) << all;

    // The wheel over the long topic's text: three lines a notch.
    d->select(kIntList, 2);
    d->select(kFunctionList, 1);
    ASSERT_EQ(d->items(kEntryText).items.at(0).data, f.at["v2f"]);
    std::smatch m;
    std::string controls = d->ask("controls");
    ASSERT_TRUE(std::regex_search(controls, m, control(kEntryText, "[^}]*\"rect\": \\[(-?\\d+), (-?\\d+), (-?\\d+), (-?\\d+)\\]")));
    // The middle of the list box, so that the wheel acts on the entry text and not on a neighbour.
    const std::string at = std::to_string((std::stoi(m[1]) + std::stoi(m[3])) / 2) + " " +
                           std::to_string((std::stoi(m[2]) + std::stoi(m[4])) / 2);
    d->ask("wheel " + at + " -1");
    EXPECT_EQ(d->items(kEntryText).top, 3);
    d->ask("wheel " + at + " -2");
    EXPECT_EQ(d->items(kEntryText).top, 9);
    d->ask("wheel " + at + " 1");
    EXPECT_EQ(d->items(kEntryText).top, 6);
    EXPECT_EQ(d->items(kEntryText).selected, 0) << "the wheel leaves the selection alone";
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}

// Tries the longest path that fits, the first one that does not, and one far beyond. The long ones
// must end with a message and exit code 3, not with a cut path.
TEST_F(Navigator, AProgramPathTooLongForTheModuleRecordIsReported) {
    // The module record keeps the DOS path ("C:" and the host path) in at
    // most 247 characters; one more and the program cannot find its path.
    Fixture f = navigator_list();
    write("INTERRUP.LST", f.text);
    for (size_t dos_length : {size_t{247}, size_t{248}, size_t{400}}) {
        SCOPED_TRACE(dos_length);
        // Less the two characters of "C:".
        const size_t host_length = dos_length - 2;
        const std::string head = dir_ + "/";
        const std::string tail = "/zepko";
        // The lengths are unsigned: with a longer temporary directory the subtraction for pad
        // would wrap to a huge number.
        ASSERT_LT(head.size() + tail.size(), host_length);
        std::string folder = head;
        size_t pad = host_length - head.size() - tail.size();
        // In pieces of at most 200 characters: a name has at most 255.
        while (pad > 0) {
            const size_t n = std::min<size_t>(pad, 200);
            // A piece that is not the last gives up one character for its slash. A pad of 210
            // becomes 199 letters, a slash and 10 letters; the last piece has no slash, since tail
            // brings its own.
            folder += std::string(n == pad ? n : n - 1, 'p') + (n == pad ? "" : "/");
            pad -= n;
        }
        const std::string program = folder + tail;
        ASSERT_EQ(program.size(), host_length);
        // Only the folder is made. The program path is just a name handed to the driver.
        std::filesystem::create_directories(folder);
        Drive d(kDrive, {"--screen", "1024x768", "--program", program, dir_ + "/INTERRUP.LST"}, dir_);
        if (dos_length <= 247) {
            EXPECT_EQ(d.caption(), "Interrupt List, Release 99 (test)");
            d.click(kExitButton);
            EXPECT_EQ(d.finish(), 0);
            continue;
        }
        EXPECT_NE(d.ask("windows").find("\"messagebox\""), std::string::npos);
        EXPECT_NE(d.ask("controls").find("Cannot find the path of the program file"), std::string::npos);
        d.ask("click 1");
        EXPECT_EQ(d.finish(), 3);
        EXPECT_EQ(d.exit_line, "{\"exit\": 3}");
    }
}

// Text of topics beyond the index must not be listed under the last topic that has a number.
TEST_F(Navigator, PastTheLastEntryNumberTheSearchListsNothing) {
    // Two topics more than the index can number; "needle" in the first, in
    // the last indexed one and in both that are left out. Only the two in
    // indexed topics are listed, each under its own topic.
    std::string text = "title\r\n";
    text.reserve(65537 * 60);
    std::vector<unsigned long> at;
    for (int i = 0; i < 65536; ++i) {
        at.push_back(text.size());
        char hdr[64];
        // The topic number is the function: topic 65533 gets FFFD, so a location text names the
        // topic it came from.
        std::snprintf(hdr, sizeof hdr, "--------D-21%02X%02X--------------------\r\n", i >> 8, i & 0xFF);
        text += hdr;
        // Topics 0 to 65533 fill the 65534 numbers, so the needles in 65534 and 65535 lie outside
        // the index.
        text += (i == 0 || i >= 65533) ? "body with a needle\r\n" : "body\r\n";
    }
    auto d = start(text);
    EXPECT_NE(d->ask("controls").find("65534"), std::string::npos);
    d->ask("click 1");
    d->click(kSearchButton);
    d->type(kPatternEdit, "needle");
    d->click(kStartButton);
    ListBox locations = d->items(kLocationsList);
    ASSERT_EQ(locations.count, 2);
    EXPECT_EQ(locations.items[0].text, "D 21 0000        ");
    EXPECT_EQ(locations.items[1].text, "D 21 FFFD        ");
    // Between the headers of topics 65533 and 65534: the match is the one in the last indexed body
    // and not one from the topics left out.
    EXPECT_GT(locations.items[1].data, at[65533]);
    EXPECT_LT(locations.items[1].data, at[65534]);
    d->ask("key Esc");
    d->click(kExitButton);
    EXPECT_EQ(d->finish(), 0);
}
