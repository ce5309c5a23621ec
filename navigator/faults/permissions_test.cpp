// Files and directories the navigator may not read, at every path it opens:
// the list file, the directory the command line names, the directory that
// holds the list, the settings file and the program's directory; and a
// directory where the list file should be. Permission bits do not stop root,
// so as root each case runs as the unprivileged user nobody (setpriv); without
// setpriv the test is skipped and says why.
#include <filesystem>

#include "fault_fixture.h"

namespace {

using namespace faults;

class Permissions : public FaultTest {
protected:
    // What runs zepko-drive as a user whom permission bits stop.
    std::vector<std::string> unprivileged() {
        if (::geteuid() != 0) return {};
        for (const char* p : {"/usr/bin/setpriv", "/bin/setpriv"})
            if (::access(p, X_OK) == 0) return {p, "--reuid=65534", "--regid=65534", "--clear-groups"};
        return {"missing"};
    }
};

TEST_F(Permissions, WhatCannotBeReadIsReportedOrLeftOut) {
    const std::vector<std::string> as_user = unprivileged();
    if (!as_user.empty() && as_user[0] == "missing")
        GTEST_SKIP() << "running as root and setpriv is missing: permission bits would not stop the navigator";

    enum class Sees { not_found, no_categories, navigator };
    const struct {
        const char* name;
        const char* locked;  // path under the scratch directory, and its mode
        mode_t mode;
        const char* argument;  // the command line, under the scratch directory
        Sees sees;
    } cases[] = {
        {"list file without read permission", "LISTS/INTERRUP.LST", 0200, "LISTS/INTERRUP.LST", Sees::not_found},
        {"named directory closed", "LISTS", 0000, "LISTS", Sees::not_found},
        {"list's directory closed", "LISTS", 0000, "LISTS/INTERRUP.LST", Sees::not_found},
        // Names in capitals are found without listing the directory.
        {"list's directory passable but not listable", "LISTS", 0111, "LISTS/INTERRUP.LST", Sees::navigator},
        {"settings file without read permission", "ZEPKO.INI", 0200, "LISTS", Sees::no_categories},
        {"program's directory closed", "PROGRAM", 0000, "LISTS", Sees::no_categories},
        {"a directory where the list file should be", "OTHER/INTERRUP.LST", 0777, "OTHER", Sees::not_found},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(dir_ + "/LISTS");
        std::filesystem::create_directories(dir_ + "/PROGRAM");
        std::filesystem::create_directories(dir_ + "/OTHER/INTERRUP.LST");
        for (const char* d : {"LISTS", "PROGRAM", "OTHER", "OTHER/INTERRUP.LST"}) ::chmod((dir_ + "/" + d).c_str(), 0777);
        write("LISTS/INTERRUP.LST", small_list());
        write("ZEPKO.INI", kSettings);
        write("PROGRAM/ZEPKO.INI", kSettings);
        const bool in_program_dir = std::string(c.locked) == "PROGRAM";
        ASSERT_EQ(::chmod((dir_ + "/" + c.locked).c_str(), c.mode), 0);

        std::unique_ptr<Drive> d;
        {
            std::vector<std::string> words{dir_ + "/" + c.argument};
            std::vector<std::string> args(as_user.begin() + (as_user.empty() ? 0 : 1), as_user.end());
            if (!as_user.empty()) args.push_back(kDrive);
            for (const char* a : {"--screen", "800x600", "--program"}) args.push_back(a);
            args.push_back(dir_ + (in_program_dir ? "/PROGRAM/zepko" : "/zepko"));
            args.push_back(words[0]);
            d = std::make_unique<Drive>(as_user.empty() ? kDrive : as_user[0], args, "/",
                                        std::vector<std::string>{"WIN16_LOCK_DIR=" + dir_});
        }
        const std::string shown = d->ask("controls");
        if (c.sees == Sees::not_found) {
            EXPECT_NE(shown.find("Sorry... "), std::string::npos) << shown.substr(0, 200);
            EXPECT_NE(shown.find("INTERRUP.LST not found."), std::string::npos);
            d->ask("click 1");
        } else {
            EXPECT_EQ(d->caption(), "Interrupt List for the fault tests");
            EXPECT_EQ(d->items(kCategoryList).count, c.sees == Sees::no_categories ? 0 : 4);
            // With no categories all show: both interrupts.
            EXPECT_EQ(d->texts(kIntList), (std::vector<std::string>{"10", "21"}));
            d->click(kExitButton);
        }
        EXPECT_EQ(d->finish(), 0);
        ::chmod((dir_ + "/" + c.locked).c_str(), 0777);
        std::filesystem::remove_all(dir_ + "/LISTS");
        std::filesystem::remove_all(dir_ + "/PROGRAM");
        std::filesystem::remove_all(dir_ + "/OTHER");
    }
}

}  // namespace
