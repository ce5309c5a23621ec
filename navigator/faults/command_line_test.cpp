// What the user sees for command lines that name the list with DOS
// wildcards: the existence test answers at once, however many stars the
// argument holds, and a pattern matches as DOS matches names.
#include <sys/stat.h>

#include <string>

#include "layer_fixture.h"

namespace {

class WildcardArgument : public TaskTest {
protected:
    std::string list_path_for(const std::string& argument) {
        char path[kPathRoom];
        BuildListPath(kListFileName, path, sizeof path, (dos("") + argument).c_str());
        return path;
    }
};

// The argument is the path when find first matches a plain file; otherwise
// the list is looked for inside it.
TEST_F(WildcardArgument, MatchesNamesAsDosDoes) {
    write("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "x");
    write("INTERRUP.LST", "x");
    ASSERT_EQ(::mkdir((dir_ + "/LISTS.D").c_str(), 0755), 0);
    const struct {
        const char* argument;
        bool names_a_file;
    } cases[] = {
        {"*.LST", true},      {"interrup.*", true}, {"I?TERRUP.LST", true}, {"*", true},
        {"**.*", true},       {"*P.L*T", true},     {"*.TXT", false},       {"INTERRUP.LS?X", false},
        {"LISTS.*", false},   // only a directory matches: directories are not plain files
        {"*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*B", false},
        {"*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A", true},
    };
    for (const auto& c : cases) {
        std::string argument = dos("") + c.argument;
        for (char& ch : argument) ch = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
        const std::string expected = c.names_a_file ? argument : argument + "\\INTERRUP.LST";
        EXPECT_EQ(list_path_for(c.argument), expected.substr(0, kPathRoom - 1)) << c.argument;
    }
}

}  // namespace
