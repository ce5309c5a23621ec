// The line zepko adds when the list it is pointed at is still in parts.
#include "zepko_args.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace front {
namespace {

namespace fs = std::filesystem;

class JoinParts : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zepko-parts-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = fs::canonical(tmpl).string();
    }
    void TearDown() override { fs::remove_all(root); }
    // A folder holding the named files.
    std::string folder(const std::string& name, std::initializer_list<const char*> files) {
        const std::string dir = root + "/" + name;
        fs::create_directory(dir);
        for (const char* f : files) std::ofstream(dir + "/" + f) << "x";
        return dir;
    }
    std::string root;
};

TEST_F(JoinParts, TheCommandWithTheLettersFound) {
    const std::string prefix = "zepko: the list there is in parts; join them into INTERRUP.LST with: cd ";
    struct Case {
        std::vector<const char*> files;
        std::string tail;  // after "cd FOLDER", or "" for no line
    };
    const Case cases[] = {
        {{"INTERRUP.A", "INTERRUP.B", "INTERRUP.C"}, " && cat INTERRUP.[A-C] > INTERRUP.LST"},
        {{"INTERRUP.A"}, " && cat INTERRUP.A > INTERRUP.LST"},
        {{"INTERRUP.A", "INTERRUP.B", "INTERRUP.D"}, " && cat INTERRUP.[ABD] > INTERRUP.LST"},
        {{"interrup.a", "interrup.b"}, " && cat interrup.[a-b] > INTERRUP.LST"},
        {{"INTERRUP.A", "interrup.b"}, " && cat INTERRUP.A interrup.b > INTERRUP.LST"},
        {{"INTERRUP.A", "INTERRUP.B", "INTERRUP.LST"}, ""},  // joined already
        {{"INTERRUP.A", "interrup.lst"}, ""},                // found without regard to case
        {{"INTERRUP.AB", "INTERRUP.1", "notes.txt"}, ""},    // no part files
        {{}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string dir = root + "/case" + std::to_string(n++);
        fs::create_directory(dir);
        for (const char* f : c.files) std::ofstream(dir + "/" + f) << "x";
        EXPECT_EQ(JoinPartsHint(dir), c.tail.empty() ? "" : prefix + dir + c.tail) << dir;
    }
}

TEST_F(JoinParts, AFolderAsTheProgramWouldTakeIt) {
    const std::string dir = folder("lists", {"INTERRUP.A", "INTERRUP.B", "INTERRUP.R"});
    const std::string line = "zepko: the list there is in parts; join them into INTERRUP.LST with: cd " + dir +
                             " && cat INTERRUP.[ABR] > INTERRUP.LST";
    EXPECT_EQ(JoinPartsHint(dir + "/"), line);
    EXPECT_EQ(JoinPartsHint(dir + "/INTERRUP.LST"), line);  // the list file that is not there
    EXPECT_EQ(JoinPartsHint(dir + "/interrup.lst"), line);
    EXPECT_EQ(JoinPartsHint(dir + "/INTERRUP.A"), "");     // a file: the program reads it
    EXPECT_EQ(JoinPartsHint(dir + "/OTHER.LST"), "");      // another file: joining would not make it
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    EXPECT_EQ(JoinPartsHint(""), line);  // no word: the current folder
    fs::current_path(before);
}

TEST_F(JoinParts, AFolderTheShellWouldTakeApartIsQuoted) {
    const std::string dir = folder("my lists's", {"INTERRUP.A", "INTERRUP.B"});
    EXPECT_EQ(JoinPartsHint(dir), "zepko: the list there is in parts; join them into INTERRUP.LST with: cd '" + root +
                                      "/my lists'\\''s' && cat INTERRUP.[A-B] > INTERRUP.LST");
}

}  // namespace
}  // namespace front
