#include "tools/command_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// grep must read the whole file for the benchmarks' figures to mean
// anything: its count of a file of many lines is the count of them all.
TEST(CommandOutput, GrepCountsEveryLine) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "command_output_lines.txt").string();
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < 200000; ++i) std::fputs("a line\r\n", f);
        std::fclose(f);
    }
    const tools::CommandOutput grep = tools::run_for_output({"grep", "-c", "", path});
    EXPECT_TRUE(grep.ok);
    EXPECT_EQ(grep.text, "200000\n");
    std::filesystem::remove(path);
}

TEST(CommandOutput, FailuresAreNotOk) {
    EXPECT_FALSE(tools::run_for_output({"false"}).ok);
    const tools::CommandOutput missing = tools::run_for_output({"no-such-program-here"});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.text, "");
    EXPECT_FALSE(tools::run_for_output({}).ok);
}

TEST(CommandOutput, ReadsItsInputFromAFileAndMayPassItsErrorsOn) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "command_output_input.txt").string();
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("one\ntwo words\n", f);
        std::fclose(f);
    }
    const tools::CommandOutput cat = tools::run_for_output({"cat"}, {path});
    EXPECT_TRUE(cat.ok);
    EXPECT_EQ(cat.text, "one\ntwo words\n");
    // No shell: a blank or a quote in an argument is part of it.
    const tools::CommandOutput both =
        tools::run_for_output({"sh", "-c", "echo out; echo err >&2; exit 3", "it's a name"}, {"", true});
    EXPECT_FALSE(both.ok);
    EXPECT_EQ(both.status, 3);
    EXPECT_EQ(both.text, "out\nerr\n");
    EXPECT_EQ(tools::run_for_output({"true"}, {"", false}).text, "");
    EXPECT_EQ(tools::run_for_output({"sh", "-c", "exit 0"}).status, 0);
    const tools::CommandOutput no_input = tools::run_for_output({"cat"}, {path + ".missing"});
    EXPECT_FALSE(no_input.ok);
    EXPECT_EQ(no_input.status, -1);
    std::filesystem::remove(path);
}

}  // namespace
