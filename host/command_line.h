// What a front end reads of its own command line before the program runs:
// --help, --version, its own options with their values, and the operands.
// The programs themselves never see these options.
//
// Every front end answers the same way: --help and --version on standard
// output with status 0; a bad option with one line of error and the usage on
// standard error, status 64 (EX_USAGE of sysexits.h), a status that none of
// the programs gives of its own.
#pragma once
#include <sysexits.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

constexpr int ex_usage = EX_USAGE;  // 64

struct OptionSpec {
    std::string_view name;  // "--rows"
    bool takes_value;
    // With takes_value: the value may be left out ("--name" alone, an empty
    // value), so it is given only as "--name=VALUE", never as the next word.
    bool value_optional = false;
};

struct CommandLine {
    bool help = false, version = false;
    std::vector<std::pair<std::string, std::string>> options;  // name and value, in the order given
    std::vector<std::string> operands;
};

// Options come first, each "--name VALUE" or "--name=VALUE" when it takes a
// value; "--" ends them, and so does the first word that does not begin with
// '-' (a lone "-" is an operand): everything from there on is an operand.
// False, with a one-line reason, for an unknown option, a missing value
// (also "--name=" of an option whose value may be left out) or a value given
// to an option that takes none.
bool parse_command_line(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs,
                        CommandLine& out, std::string& error);

// The version of the readers, as the build sets it.
const char* readers_version();

// "PROGRAM (Interrupt List readers) VERSION" and a newline on standard
// output; returns 0.
int print_version(const char* program);
// The help text on standard output; returns 0.
int print_help(const char* text);
// "PROGRAM: ERROR", then the usage line, on standard error; returns 64.
int usage_error(const char* program, const std::string& error, const char* usage);

}  // namespace host
