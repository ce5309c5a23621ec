#include "host/short_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/dos_path.h"

namespace {

namespace fs = std::filesystem;

class ShortNames : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override {
        char tmpl[] = "/tmp/shortnamesXXXXXX";
        root = ::mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(root); }
    // Makes the entries (a name ending in '/' a directory) in a directory of
    // the test's own, and returns it.
    std::string with(const std::string& sub, const std::vector<std::string>& names) {
        const std::string dir = root + "/" + sub;
        fs::create_directories(dir);
        for (const std::string& n : names) {
            if (!n.empty() && n.back() == '/') fs::create_directories(dir + "/" + n);
            else std::fclose(std::fopen((dir + "/" + n).c_str(), "w"));
        }
        return dir;
    }
};

TEST(ShortName, DosNamesAreTheirOwn) {
    struct Case {
        const char* name;
        bool dos;
    } cases[] = {
        {"INTERRUP.LST", true}, {"interrup.lst", true}, {"A", true},       {"MYLIST~1", true},
        {"$X-(1)!.{}", true},   {"ABCDEFGH.IJK", true}, {"ABCDEFGHI", false}, {"A.LIST", false},
        {"my lists", false},    {"a.b.c", false},       {".profile", false}, {"a.", false},
        {".", false},           {"..", false},          {"", false},         {"a+b", false},
        {"\xC3\xBC" "ber", false},
    };
    for (const Case& c : cases) EXPECT_EQ(host::is_short_name(c.name), c.dos) << c.name;
}

TEST_F(ShortNames, LongNamesGetTheShortNamesLaterWindowsGaveThem) {
    struct Case {
        const char* name;
        const char* short_name;
    } cases[] = {
        {"INTERRUP.LST", "INTERRUP.LST"},      // a DOS name already
        {"interrup.a", "INTERRUP.A"},          // so is this one, in capitals
        {"my lists", "MYLIST~1"},              // spaces dropped, a tail
        {"Interrupt List.txt", "INTERR~1.TXT"},
        {"INTERRUP.LIST", "INTERR~1.LIS"},     // a long extension is cut to three
        {"list.text", "LIST~1.TEX"},
        {"my.long.name.txt", "MYLONG~1.TXT"},  // the dots before the last one go
        {".profile", "PROFIL~1"},              // a leading dot is no extension
        {"a+b=c", "A_B_C~1"},                  // what DOS forbids becomes '_'
        {"\xC3\xBC" "ber", "_BER~1"},          // one '_' for each character beyond ASCII
    };
    std::vector<std::string> names;
    for (const Case& c : cases) names.push_back(c.name);
    const std::string dir = with("one", names);
    for (const Case& c : cases) {
        EXPECT_EQ(host::short_name_in(dir, c.name), c.short_name) << c.name;
        if (std::string(c.short_name).find('~') != std::string::npos) {
            EXPECT_EQ(host::long_name_in(dir, c.short_name), c.name);
        }
    }
    EXPECT_EQ(host::long_name_in(dir, "mylist~1"), "my lists") << "without regard to case";
    EXPECT_EQ(host::long_name_in(dir, "MYLIST~2"), "") << "nobody's";
    EXPECT_EQ(host::long_name_in(dir, "INTERRUP.LST"), "") << "a DOS name is found by its own name";
}

TEST_F(ShortNames, CollisionsCountTheTailUpPastEveryNameTaken) {
    // In the byte order of the long names; a DOS name of the same form that
    // is there already keeps its own.
    const std::string dir = with("two", {"my lists", "my listings", "my list 3", "MYLIST~2", "My List Eleven/"});
    EXPECT_EQ(host::short_name_in(dir, "My List Eleven"), "MYLIST~1");
    EXPECT_EQ(host::short_name_in(dir, "my list 3"), "MYLIST~3");
    EXPECT_EQ(host::short_name_in(dir, "my listings"), "MYLIST~4");
    EXPECT_EQ(host::short_name_in(dir, "my lists"), "MYLIST~5");
    EXPECT_EQ(host::short_name_in(dir, "MYLIST~2"), "MYLIST~2");

    // Past nine, the tail takes a letter more.
    std::vector<std::string> many;
    for (int i = 0; i < 11; ++i) many.push_back("Release " + std::to_string(10 + i) + ".lst");
    const std::string ten = with("ten", many);
    EXPECT_EQ(host::short_name_in(ten, "Release 10.lst"), "RELEAS~1.LST");
    EXPECT_EQ(host::short_name_in(ten, "Release 18.lst"), "RELEAS~9.LST");
    EXPECT_EQ(host::short_name_in(ten, "Release 19.lst"), "RELEA~10.LST");
    EXPECT_EQ(host::long_name_in(ten, "RELEA~11.LST"), "Release 20.lst");
}

TEST_F(ShortNames, AShortNameHandedOutKeepsNamingTheSameEntry) {
    const std::string dir = with("three", {"my lists/"});
    ASSERT_EQ(host::short_name_in(dir, "my lists"), "MYLIST~1");
    // A name made later that sorts first takes the next tail, not this one.
    fs::create_directories(dir + "/my list a");
    EXPECT_EQ(host::short_name_in(dir, "my list a"), "MYLIST~2");
    EXPECT_EQ(host::long_name_in(dir, "MYLIST~1"), "my lists");
    EXPECT_EQ(host::long_name_in(dir, "MYLIST~2"), "my list a");
    // One that is gone is no longer found.
    fs::remove(dir + "/my lists");
    EXPECT_EQ(host::long_name_in(dir, "MYLIST~1"), "");
}

TEST_F(ShortNames, HostPathsBecomeDosPathsThatResolveBack) {
    const std::string dir = with("my lists/Release 61 of the list", {"INTERRUP.LST", "Interrupt List.txt"});
    ASSERT_EQ(::chdir(root.c_str()), 0);
    struct Case {
        std::string host, dos;
    } cases[] = {
        {"my lists/Release 61 of the list/INTERRUP.LST", "MYLIST~1\\RELEAS~1\\INTERRUP.LST"},
        {"my lists/Release 61 of the list/Interrupt List.txt", "MYLIST~1\\RELEAS~1\\INTERR~1.TXT"},
        {"my lists/Release 61 of the list/", "MYLIST~1\\RELEAS~1\\"},
        {"./my lists", ".\\MYLIST~1"},
        {"my lists/no such file.lst", "MYLIST~1\\no such file.lst"},  // what is not there stays
        {"two/INTERRUP.LST", "two/INTERRUP.LST"},                     // DOS names only: unchanged
        {"no such dir/x", "no such dir/x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::dos_path_with_short_names(c.host), c.dos) << c.host;
        if (c.dos != c.host && c.host.find("no such") == std::string::npos) {
            EXPECT_EQ(host::resolve_dos_path(c.dos, true), c.host);
        }
    }
    // An absolute path starts at drive C:, and resolves back too.
    const std::string file = dir + "/Interrupt List.txt";
    const std::string dos = host::dos_path_with_short_names(file);
    EXPECT_EQ(dos.substr(0, 3), "C:\\");
    EXPECT_EQ(dos.find(' '), std::string::npos) << dos;
    EXPECT_EQ(host::resolve_dos_path(dos, true), file);
    // Without short names (the viewer's way) the DOS path reaches nothing.
    EXPECT_NE(host::resolve_dos_path(dos), file);
    // What the navigator does with its command line: its capitals resolve too.
    std::string upper = dos;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(host::resolve_dos_path(upper, true), file);
}

}  // namespace
