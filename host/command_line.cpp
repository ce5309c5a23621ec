/*
 * Sorts a program's words into options and operands in one left-to-right pass and prints the
 * replies for help, version and bad usage. The parser prints nothing itself: it fills the result
 * or an error string, and that string can go on to the usage printer. The printers return the exit
 * status, so a caller can hand it straight on.
 */
#include "command_line.h"

#include <cstdio>

namespace host {

bool parse_command_line(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs,
                        CommandLine& out, std::string& error) {
    // A failure further down leaves the options read before it in out.
    out = CommandLine{};
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a.size() < 2 || a[0] != '-') break;
        const size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        if (name == "--help" || name == "--version") {
            if (eq != std::string::npos) {
                error = name + " takes no value";
                return false;
            }
            (name == "--help" ? out.help : out.version) = true;
            continue;
        }
        const OptionSpec* known = nullptr;
        for (const OptionSpec& s : specs) {
            // There is no break, so of two specs with one name the last counts.
            if (s.name == name) known = &s;
        }
        if (!known) {
            error = "unknown option " + name;
            return false;
        }
        if (!known->takes_value) {
            if (eq != std::string::npos) {
                error = name + " takes no value";
                return false;
            }
            out.options.emplace_back(name, "");
        } else if (eq != std::string::npos) {
            // "--size=" fails here when its value is optional, but "--rows=" with a required value
            // passes and stores an empty one.
            if (known->value_optional && eq + 1 == a.size()) {
                error = name + "= needs a value";
                return false;
            }
            out.options.emplace_back(name, a.substr(eq + 1));
        } else if (known->value_optional) {
            out.options.emplace_back(name, "");
        } else if (i + 1 < args.size()) {
            // The next word is taken whatever it looks like: "--rows --help" stores "--help" as
            // the value, and ++i keeps the loop from reading it again.
            out.options.emplace_back(name, args[++i]);
        } else {
            error = name + " needs a value";
            return false;
        }
    }
    out.operands.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    return true;
}

const char* readers_version() { return READERS_VERSION; }

int print_version(const char* program) {
    std::printf("%s (Interrupt List readers) %s\n", program, readers_version());
    return 0;
}

int print_help(const char* text) {
    std::fputs(text, stdout);
    return 0;
}

int usage_error(const char* program, const std::string& error, const char* usage) {
    std::fprintf(stderr, "%s: %s\n%s", program, error.c_str(), usage);
    return ex_usage;
}

}  // namespace host
