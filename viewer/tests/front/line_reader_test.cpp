// The driver's line reader: lines of any input, a bound on what it holds.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "line_reader.h"

namespace {

using Result = front::LineReader::Result;

// The input as a file of its own, read from the start.
int input_fd(const std::string& bytes) {
    int fd = ::memfd_create("line-reader-test", 0);
    EXPECT_GE(fd, 0);
    for (size_t at = 0; at < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        EXPECT_GT(n, 0);
        if (n <= 0) break;
        at += static_cast<size_t>(n);
    }
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

// What the reader gives: each line, "<too long>" for a skipped one.
std::vector<std::string> read_all(const std::string& bytes, size_t max, size_t* most_held = nullptr) {
    int fd = input_fd(bytes);
    front::LineReader reader(fd, max);
    std::vector<std::string> out;
    std::string line;
    for (Result r; (r = reader.next(line)) != Result::end;) {
        if (most_held && line.capacity() > *most_held) *most_held = line.capacity();
        out.push_back(r == Result::line ? line : "<too long>");
    }
    ::close(fd);
    return out;
}

TEST(LineReader, GivesEachLineAndSkipsOnesPastTheBound) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string input;
        size_t max;
        Lines lines;
    } cases[] = {
        {"", 8, {}},
        {"a\nb\n", 8, {"a", "b"}},
        {"last line without LF", 64, {"last line without LF"}},
        {"\n\n", 8, {"", ""}},
        {"x\r\n", 8, {"x\r"}},  // CR is the command reader's to drop
        {std::string("n\0l\n", 4), 8, {std::string("n\0l", 3)}},
        {"abcd\nabcde\nxy", 4, {"abcd", "<too long>", "xy"}},
        {"abcdefgh", 4, {"<too long>"}},
        {"abcdefgh\n\nz\n", 4, {"<too long>", "", "z"}},
        // Lines across the reader's 64 KiB pieces.
        {std::string(100000, 'a') + "\nok\n", 1 << 20, {std::string(100000, 'a'), "ok"}},
        {std::string(65535, 'b') + "\n" + std::string(65536, 'c') + "\n", 65536,
         {std::string(65535, 'b'), std::string(65536, 'c')}},
        {std::string(65537, 'd') + "\nok", 65536, {"<too long>", "ok"}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_all(c.input, c.max), c.lines) << c.input.substr(0, 40);
}

TEST(LineReader, ALineOfTwoMebibytesIsSkippedWithoutBeingHeld) {
    size_t most_held = 0;
    std::string input = "key Esc\n" + std::string(2 << 20, 'k') + "\nscreen\n";
    auto lines = read_all(input, 1 << 20, &most_held);
    EXPECT_EQ(lines, (std::vector<std::string>{"key Esc", "<too long>", "screen"}));
    EXPECT_LE(most_held, size_t{1} << 20);
}

}  // namespace
