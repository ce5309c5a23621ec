/*
 * Runs the parser over a table of argument lists, each against the same three option specs, and
 * checks that the build supplies a version string. Each result is flattened to one line of text,
 * so that a single comparison covers flags, options, operands and the error message alike.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One option of each kind: value required, no value, value optional.
const std::vector<host::OptionSpec> kSpecs = {{"--rows", true}, {"--quiet", false}, {"--size", true, true}};

struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string expect;  // the options and operands as "name=value" and "[operand]", or the error
};

// Writes help before version whatever the order given, and ends each item with a space, which is
// why the expected strings end in one.
std::string shown(const host::CommandLine& c) {
    std::string out;
    if (c.help) out += "help ";
    if (c.version) out += "version ";
    for (const auto& [name, value] : c.options) out += name + "=" + value + " ";
    for (const auto& w : c.operands) out += "[" + w + "] ";
    return out;
}

TEST(CommandLine, OptionsValuesOperandsAndErrors) {
    const Case cases[] = {
        {{}, true, ""},
        {{"--help"}, true, "help "},
        {{"--version"}, true, "version "},
        {{"--version", "--help"}, true, "help version "},
        {{"--rows", "30"}, true, "--rows=30 "},
        {{"--rows=30"}, true, "--rows=30 "},
        {{"--rows="}, true, "--rows= "},
        {{"--quiet", "dir"}, true, "--quiet= [dir] "},
        // The first word that is no option starts the operands, options after it included.
        {{"dir", "--help"}, true, "[dir] [--help] "},
        {{"--", "--help"}, true, "[--help] "},
        {{"--", "--"}, true, "[--] "},
        {{"-"}, true, "[-] "},
        {{"--rows", "--help"}, true, "--rows=--help "},
        {{"--bogus"}, false, "unknown option --bogus"},
        {{"--bogus=1"}, false, "unknown option --bogus"},
        {{"-x"}, false, "unknown option -x"},
        {{"--rows"}, false, "--rows needs a value"},
        {{"--quiet=1"}, false, "--quiet takes no value"},
        {{"--help=1"}, false, "--help takes no value"},
        {{"--help", "--bogus"}, false, "unknown option --bogus"},
        // A value that may be left out comes only after '='.
        {{"--size", "dir"}, true, "--size= [dir] "},
        {{"--size=8x4", "dir"}, true, "--size=8x4 [dir] "},
        {{"--size="}, false, "--size= needs a value"},
    };
    for (const Case& c : cases) {
        host::CommandLine line;
        std::string error;
        const bool ok = host::parse_command_line(c.args, kSpecs, line, error);
        std::string args;
        // The words joined again, to name the failing case in the message.
        for (const auto& a : c.args) args += a + " ";
        EXPECT_EQ(ok, c.ok) << args;
        // The parser's real result picks the side, so a case that fails against expectation shows
        // its error text.
        EXPECT_EQ(ok ? shown(line) : error, c.expect) << args;
    }
}

TEST(CommandLine, VersionComesFromTheBuild) {
    const char* v = host::readers_version();
    // ASSERT ends the test here on null, before strlen would read through it.
    ASSERT_NE(v, nullptr);
    EXPECT_GT(std::strlen(v), 0u);
    EXPECT_NE(std::strchr(v, '.'), nullptr);
}

}  // namespace
