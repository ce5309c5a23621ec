// split_path, make_path and the case conversions.
#include <string>

#include "viewer/tests/program/support.h"

namespace vektab::test {
namespace {

// The four parts put end to end give the path back: the drive keeps its colon, the directory its
// closing separator and the extension its dot.
struct split_case {
    const char* path;
    const char* drive;
    const char* dir;
    const char* name;
    const char* ext;
};

TEST(SplitPath, GivesDriveDirectoryNameAndExtension) {
    // Both slashes separate directories, and a dot starts the extension only after the last
    // separator: in \A\B/C.D\name it stays in the directory and the extension is empty.
    const split_case cases[] = {
        {"C:\\TOOLS\\VEKTAB.EXE", "C:", "\\TOOLS\\", "VEKTAB", ".EXE"},
        {"C:VEKTAB.EXE", "C:", "", "VEKTAB", ".EXE"},
        {"\\A\\B/C.D\\name", "", "\\A\\B/C.D\\", "name", ""},
        {"d:/lists/", "d:", "/lists/", "", ""},
        {"D:\\LISTS", "D:", "\\", "LISTS", ""},
        {"archive.tar.gz", "", "", "archive.tar", ".gz"},
        {"", "", "", "", ""},
        {"x", "", "", "x", ""},
        {"C:", "C:", "", "", ""},
    };
    for (const auto& c : cases) {
        char drive[part_size], dir[part_size], name[part_size], ext[part_size];
        split_path(c.path, drive, dir, name, ext);
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
}

TEST(SplitPath, CutsEachPartTo255Characters) {
    std::string dir = "\\" + std::string(300, 'd') + "\\";
    std::string path = "C:" + dir + std::string(300, 'n') + "." + std::string(300, 'e');
    char drive[part_size], d[part_size], name[part_size], ext[part_size];
    split_path(path.c_str(), drive, d, name, ext);
    // The directory has 302 characters, so the cut takes its closing backslash. The extension's
    // 255 include the dot, which leaves 254 letters.
    EXPECT_EQ(std::string(d), dir.substr(0, 255));
    EXPECT_EQ(std::string(name), std::string(255, 'n'));
    EXPECT_EQ(std::string(ext), "." + std::string(254, 'e'));
}

struct make_case {
    const char* drive;
    const char* dir;
    const char* name;
    const char* ext;
    const char* path;
};

TEST(MakePath, JoinsTheParts) {
    // A missing colon, backslash or dot is supplied, as for c, \LISTS, interrup and a. An empty
    // directory or extension adds nothing, so D:, x and y join to D:x.y.
    const make_case cases[] = {
        {"C:", "\\LISTS\\", "interrup", "lst", "C:\\LISTS\\interrup.lst"},
        {"c", "\\LISTS", "interrup", "a", "c:\\LISTS\\interrup.a"},
        {"", "/lists/", "vektab", ".INI", "/lists/vektab.INI"},
        {"", "", "interrup", "", "interrup"},
        {"", "", "interrup", ".b", "interrup.b"},
        {"D:", "", "x", "y", "D:x.y"},
    };
    for (const auto& c : cases) {
        char path[path_size];
        EXPECT_EQ(make_path(path, path_size, c.drive, c.dir, c.name, c.ext), 0);
        EXPECT_STREQ(path, c.path);
    }
}

TEST(MakePath, RefusesAPathThatDoesNotFitAndNeverWritesPastTheBuffer) {
    // 127 characters fit a 128-byte buffer; 128 do not.
    std::string dir(127 - 2 - std::string("interrup.idx").size() - 1, 'd');
    // With this backslash the directory has 113 characters: C: (2) + 113 + interrup.idx (12) =
    // 127.
    dir += "\\";
    char guarded[path_size + 16];
    std::memset(guarded, 'Z', sizeof guarded);
    EXPECT_EQ(make_path(guarded, path_size, "C:", dir.c_str(), "interrup", "idx"), 0);
    EXPECT_EQ(std::strlen(guarded), 127u);

    // One letter more makes 128 characters, which leaves no room for the NUL. The call fails, yet
    // the buffer still holds a terminated string of 127.
    std::string longer = "d" + dir;
    std::memset(guarded, 'Z', sizeof guarded);
    EXPECT_EQ(make_path(guarded, path_size, "C:", longer.c_str(), "interrup", "idx"), -1);
    EXPECT_EQ(std::strlen(guarded), 127u);
    for (size_t i = path_size; i < sizeof guarded; ++i) ASSERT_EQ(guarded[i], 'Z');

    std::string deep = "\\" + std::string(253, 'x') + "\\";
    EXPECT_EQ(make_path(guarded, path_size, "C:", deep.c_str(), "interrup", "idx"), -1);
    for (size_t i = path_size; i < sizeof guarded; ++i) ASSERT_EQ(guarded[i], 'Z');
}

TEST(CaseConversion, ChangesOnlyTheLettersAToZ) {
    // Both calls change the array in place, the second working on the first's result. The
    // characters @ [ ` { border the two letter ranges, so a bound off by one would change them.
    char text[] = "Az@[`{ \x84\xC4 interrup.LST";
    lower_case(text);
    EXPECT_STREQ(text, "az@[`{ \x84\xC4 interrup.lst");
    upper_case(text);
    EXPECT_STREQ(text, "AZ@[`{ \x84\xC4 INTERRUP.LST");
}

class PathTooLong : public ViewerTest {};

TEST_F(PathTooLong, EndsWithTheGivenErrorAndNamesTheWholePath) {
    power();
    // These 202 characters cannot fit a path_size buffer, so the message must take the parts
    // whole, not a path cut by make_path.
    std::string deep = "\\" + std::string(200, 'p') + "\\";
    int status = exit_status([&] { path_too_long(4, "C:", deep.c_str(), "interrup", "idx"); });
    EXPECT_EQ(status, 4);
    EXPECT_EQ(console().stdout_text(),
              "\nC:" + deep + "interrup.idx (path too long): Unable to open file for writing\n");
}

}  // namespace
}  // namespace vektab::test
