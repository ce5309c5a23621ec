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

}  // namespace
