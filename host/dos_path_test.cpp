/*
 * Resolves DOS paths against a small directory tree made on disk and checks the conversion back to
 * DOS form. The fixture builds the tree afresh for each of its tests and removes it afterwards;
 * dos() puts the random root into DOS form, so the table cases name only the tail being matched.
 */
#include "host/dos_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class DosPath : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override {
        // mkdtemp writes the random part into this array, so it has to be writable.
        char tmpl[] = "/tmp/dospathXXXXXX";
        root = ::mkdtemp(tmpl);
        ::mkdir((root + "/Lists").c_str(), 0755);
        std::fclose(std::fopen((root + "/Lists/INTERRUP.LST").c_str(), "w"));
        // Differs from the file above only in case, so the host file system must tell case apart
        // for the exact match to show.
        std::fclose(std::fopen((root + "/Lists/interrup.lst").c_str(), "w"));
        std::fclose(std::fopen((root + "/Lists/Interrup.A").c_str(), "w"));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::string dos(const std::string& host) { return host::dos_path_of(host); }
};

TEST_F(DosPath, MatchesEachComponentExactFirstThenWithoutCase) {
    struct Case {
        std::string dos_tail, host_tail;
    } cases[] = {
        {"\\LISTS\\INTERRUP.LST", "/Lists/INTERRUP.LST"},  // exact name wins over the other case
        {"\\lists\\interrup.lst", "/Lists/interrup.lst"},
        {"/LISTS/interrup.a", "/Lists/Interrup.A"},        // either separator
        {"\\LISTS\\interrup.idx", "/Lists/interrup.idx"},  // new file: the name as given
        {"\\NOPE\\x.y", "/NOPE/x.y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host::resolve_dos_path(dos(root) + c.dos_tail), root + c.host_tail) << c.dos_tail;
}

TEST_F(DosPath, DriveLetterNamesTheRootAndRelativePathsStayRelative) {
    EXPECT_EQ(host::resolve_dos_path("d:\\"), "/");
    EXPECT_EQ(host::resolve_dos_path("C:\\tmp"), "/tmp");
    ASSERT_EQ(::chdir(root.c_str()), 0);
    EXPECT_EQ(host::resolve_dos_path("lists\\INTERRUP.A"), "Lists/Interrup.A");
    // The root has no such entry, only Lists does, so the name stays as given.
    EXPECT_EQ(host::resolve_dos_path("interrup.lst"), "interrup.lst");
    EXPECT_EQ(host::resolve_dos_path("LISTS\\"), "Lists/");
}

TEST(DosPathOf, HostPathsBecomeDriveCPaths) {
    EXPECT_EQ(host::dos_path_of("/usr/bin/vektab"), "C:\\usr\\bin\\vektab");
    EXPECT_EQ(host::dos_path_of(""), "C:\\");
}

}  // namespace
