// Index lines from header lines, and the index build over the list files.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <vector>
#include <string>

#include "viewer/tests/program/support.h"

namespace vektab::test {
namespace {

// The index line of a title given as a string, as the line buffer of the
// line-by-line reading holds it.
uint16_t format_index_line(char* out, char part_letter, int32_t offset, const char* header, uint32_t header_length,
                           const char* title_line) {
    return vektab::format_index_line(out, part_letter, offset, header, header_length, title_line,
                                     static_cast<uint32_t>(std::strlen(title_line)));
}

std::string header(const char* columns) { return std::string("--------") + columns + "----------------------\r\n"; }

TEST(HeaderLine, FollowsTheViewersTest) {
    struct {
        const char* line;
        bool header;
    } cases[] = {
        {"--------D-214C--------\r\n", true},
        {"--------!---Section---\r\n", false},
        {"------------------------\r\n", true},  // dashes only: category '-'
        {"-------- -21----------\r\n", true},   // a blank category is still a header
        {"--------D 21----------\r\n", false},  // blank in column 9
        {"-------D-214C---------\r\n", false},
        {"--------D\r\n", false},
        {"--------D-", true},
        {"--------D", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_header_line(c.line, static_cast<uint32_t>(std::strlen(c.line))), c.header) << c.line;
    // The bytes read count, not the string: a NUL in column 8 is a category.
    EXPECT_TRUE(is_header_line("--------\0-21----\r\n", 18));
}

TEST(IndexLine, LaysOutOffsetColumnsCategoryAndTitle) {
    struct {
        char letter;
        int32_t offset;
        const char* header;
        const char* title;
        const char* line;
    } cases[] = {
        {'b', 0x1A2F0, "--------D-214C--------", "INT 21 - DOS 2+ - QUIT WITH EXIT CODE",
         "b0001A2F0  21 4C -- D> DOS 2+ - QUIT WITH EXIT CODE"},
        {' ', 0, "--------v-10ab--------", "INT 10 - video", " 00000000  10 ab -- v> video"},
        {'a', 255, "------------------------", "INT 2F", "a000000FF  -- -- -- ->"},
        {'c', 7, "--------B-13", "Title line text", "c00000007  13       B>ne text"},
        // A lone CR inside the title ends it, so the index line stays one line.
        {'a', 9, "--------B-1300----", "INT 13 - one\rtwo", "a00000009  13 00 -- B> one"},
    };
    for (const auto& c : cases) {
        char out[ref_row_width];
        uint16_t n = format_index_line(out, c.letter, c.offset, c.header,
                                       static_cast<uint32_t>(std::strlen(c.header)), c.title);
        EXPECT_EQ(std::string(out, n), c.line);
    }
}

TEST(IndexLine, CutsTheTitleAt67Characters) {
    std::string title(100, 'x');
    for (int i = 0; i < 100; ++i) title[i] = static_cast<char>('0' + i % 10);
    char out[ref_row_width];
    const char* head = "--------D-214C--------";
    uint16_t n = format_index_line(out, 'a', 0, head, 22, title.c_str());
    EXPECT_EQ(n, 89);
    EXPECT_EQ(std::string(out + 22, 67), title.substr(8, 67));
    EXPECT_EQ(format_index_line(out, 'a', 0, head, 22, "12345678"), 22);
    EXPECT_EQ(format_index_line(out, 'a', 0, head, 22, ""), 22);
}

class IndexBuild : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        power();
        use_fixture_as_list_dir();
    }
    int build() { return exit_status([] { build_index(); }); }
    std::string prelude() const {
        return std::string(title_line) + "\nBuilding index file... this will take a couple of minutes\n";
    }
};

TEST_F(IndexBuild, SingleListGivesBlankPartLettersAndExactBytes) {
    std::string list = "Release line\r\n" + header("D-214C") + "INT 21 - DOS 2+ - QUIT\r\n\tAL = code\r\n";
    int32_t second = static_cast<int32_t>(list.size());
    list += header("!---Section") + "text\r\n";
    int32_t third = static_cast<int32_t>(list.size());
    list += header("v-10ab") + "INT 10 - lower case digits stay\r\n";
    write_file("INTERRUP.LST", list);
    write_file("INTERRUP.A", header("X-99----") + "INT 99 - from a part file\r\n");
    EXPECT_EQ(build(), -1);
    char expected[256];
    std::snprintf(expected, sizeof expected, " %08X  21 4C -- D> DOS 2+ - QUIT\r\n %08X  10 ab -- v> lower case digits stay\r\n",
                  14u, static_cast<unsigned>(third));
    (void)second;
    EXPECT_EQ(read_file("interrup.idx"), expected);
    EXPECT_EQ(console().stdout_text(), prelude() + "reading INTERRUP.LST:  ");
    EXPECT_EQ(file_names(), (std::vector<std::string>{"INTERRUP.A", "INTERRUP.LST", "interrup.idx"}));
}

TEST_F(IndexBuild, PartFilesStopAtTheFirstMissingLetter) {
    write_file("INTERRUP.A", header("A-00----") + "INT 00 - first\r\n" + header("A-01----") + "INT 01 - second\r\n");
    write_file("INTERRUP.B", "no topics here\r\n" + header("B-02----") + "INT 02 - third\r\n");
    write_file("INTERRUP.D", header("D-03----") + "INT 03 - never read\r\n");
    EXPECT_EQ(build(), -1);
    std::string idx = read_file("interrup.idx");
    EXPECT_EQ(idx,
              "a00000000  00 -- -- A> first\r\n"
              "a00000038  01 -- -- A> second\r\n"
              "b00000010  02 -- -- B> third\r\n");
    EXPECT_EQ(console().stdout_text(), prelude() + "reading INTERRUP.x sections: ab\nRef file contains 3 lines\n");
}

TEST_F(IndexBuild, HeaderPairsLongLinesAndTheLastLine) {
    std::string list;
    list += header("A-00----");          // its title is the next header line
    list += header("B-01----");
    list += std::string(200, 'y') + "\r\n";  // pieces of 127: none is a header
    list += header("C-02----") + std::string(300, 't') + "\r\n";
    int32_t last = static_cast<int32_t>(list.size());
    list += "--------E-03----";          // the last line, without a line end
    write_file("INTERRUP.A", list);
    EXPECT_EQ(build(), -1);
    std::string idx = read_file("interrup.idx");
    char expected[512];
    std::snprintf(expected, sizeof expected,
                  "a00000000  00 -- -- A>B-01--------------------------\r\n"
                  "a%08X  02 -- -- C>%s\r\n"
                  "a%08X  03 -- -- E>E-03----\r\n",
                  static_cast<unsigned>(2 * 40 + 202), std::string(67, 't').c_str(), static_cast<unsigned>(last));
    EXPECT_EQ(idx, expected);
}

TEST_F(IndexBuild, WithoutAnyListFileEndsWithError2AndLeavesNoIndex) {
    EXPECT_EQ(build(), 2);
    std::string a_path = dos_dir() + "interrup.a";
    EXPECT_EQ(console().stdout_text(),
              prelude() + "reading INTERRUP.x sections: \n" + a_path +
                  ": Unable to open INTERRUP.A for reading\nYou may need to set LIST_DIR in VEKTAB.INI\n");
    EXPECT_EQ(file_names(), std::vector<std::string>{});
}

TEST_F(IndexBuild, AnIndexThatCannotBeCreatedIsError4) {
    std::strcat(list_dir, "missing\\");
    EXPECT_EQ(build(), 4);
    EXPECT_EQ(console().stdout_text(), "\nINTERRUP.IDX: Unable to open file for writing\n");
}

TEST_F(IndexBuild, EmptyListGivesAnEmptyIndex) {
    write_file("INTERRUP.LST", "");
    EXPECT_EQ(build(), -1);
    EXPECT_TRUE(exists("interrup.idx"));
    EXPECT_EQ(read_file("interrup.idx"), "");
}

TEST_F(IndexBuild, AFullDiskEndsWithError4AndLeavesNoIndex) {
    std::string list;
    for (int i = 0; i < 400; ++i) list += header("A-21----") + "INT 21 - a topic with a title of some length\r\n";
    write_file("INTERRUP.A", list);
    // In a child, so the file size limit reaches nothing else.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(build());
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4);
    EXPECT_EQ(file_names(), std::vector<std::string>{"INTERRUP.A"});
}

TEST_F(IndexBuild, WritesThroughNoLinkAndLeavesOtherFilesAlone) {
    // A link under the name the index was once written under, and links by
    // names like the layer's own, to a file of the user's, and a file of
    // another start's build: the build writes none of them.
    write_file("victim", "the user's file\r\n");
    std::filesystem::create_symlink(host("victim"), host("interrup.$$$"));
    write_file("1A2B3C4D", "another start's build, still running\r\n");
    for (const char* name : {"00000000", "FFFFFFFF", "12345678"})
        std::filesystem::create_symlink(host("victim"), host(name));
    write_file("INTERRUP.LST", header("A-00----") + "INT 00 - only\r\n");
    EXPECT_EQ(build(), -1);
    EXPECT_EQ(read_file("interrup.idx"), " 00000000  00 -- -- A> only\r\n");
    EXPECT_EQ(read_file("1A2B3C4D"), "another start's build, still running\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(host("interrup.$$$")));
    EXPECT_EQ(read_file("victim"), "the user's file\r\n");
    // Nothing of the build is left beside the index.
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 8u);
}

}  // namespace
}  // namespace vektab::test

namespace vektab::test {
namespace {

// The build as the line-by-line reading gives it: pieces of at most 127
// bytes up to and including each LF, every piece tested as a line.
std::string reference_index(const std::string& file, char letter) {
    std::vector<std::pair<size_t, size_t>> pieces;  // start, length
    for (size_t pos = 0; pos < file.size();) {
        size_t limit = std::min<size_t>(127, file.size() - pos);
        size_t lf = file.find('\n', pos);
        size_t length = (lf != std::string::npos && lf - pos < limit) ? lf - pos + 1 : limit;
        pieces.push_back({pos, length});
        pos += length;
    }
    std::string out;
    for (size_t k = 0; k < pieces.size(); ++k) {
        auto [start, length] = pieces[k];
        std::string header = file.substr(start, length);
        if (!is_header_line(header.c_str(), static_cast<uint32_t>(length))) continue;
        std::string title = header;
        if (k + 1 < pieces.size()) {
            ++k;
            title = file.substr(pieces[k].first, pieces[k].second);
        }
        title = title.c_str();  // the line buffer's string ends at a NUL
        while (!title.empty() && (title.back() == '\r' || title.back() == '\n')) title.pop_back();
        char line[ref_row_width + 2];
        uint16_t n = format_index_line(line, letter, static_cast<int32_t>(start), header.c_str(),
                                       static_cast<uint32_t>(length), title.c_str());
        out.append(line, n);
        out += "\r\n";
    }
    return out;
}

TEST_F(IndexBuild, FindsEveryHeaderPieceTheLineReadingFinds) {
    // Lists made of the pieces that matter: header lines, dash runs of every
    // length, lines about 127 bytes long, NUL bytes, lone CR, and sizes
    // around the builder's reads.
    std::mt19937 random(12345);
    const std::string parts[] = {
        "--------A-21------------------\r\n", "--------!---Section---\r\n", "--------", "-", "--", "---------",
        "\r\n", "\n", "\r", std::string(1, '\0'), "INT 21 - title text\r\n", "plain body text\tand a tab\r\n",
        "--------B-", "x", std::string(126, '-'), std::string(127, '-'), std::string(128, '-'),
        std::string(300, '-') + "\r\n", std::string(126, 'y') + "\r\n", std::string(127, 'y'),
        "--------\n-", "--------c-1", "--------D-2130", std::string(20000, '-'), std::string(140000, '-'),
    };
    for (int round = 0; round < 70; ++round) {
        std::string list;
        // The builder reads 256 KB at a time: some lists end near one or two
        // of its reads, so pieces and runs of dashes fall across them.
        constexpr size_t read_size = 262144;
        size_t target = round < 60 ? random() % 4000 : read_size * (1 + round % 2) + random() % 800 - 400;
        while (list.size() < target) {
            const std::string& part = parts[random() % std::size(parts)];
            if (part.size() < 10000 || (part.size() < 100000 && round % 5 == 0) || round % 10 == 0) list += part;
        }
        if (round % 7 == 0) list.resize(target);
        write_file("INTERRUP.LST", list);
        std::filesystem::remove(host("interrup.idx"));
        ASSERT_EQ(build(), -1);
        ASSERT_EQ(read_file("interrup.idx"), reference_index(list, ' ')) << "round " << round;
    }
}

}  // namespace
}  // namespace vektab::test
