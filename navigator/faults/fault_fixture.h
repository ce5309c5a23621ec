// What the fault tests share: a scratch directory that an unprivileged user
// may enter, a small list whose entries the tests know, and zepko-drive
// started on it (as that user when the tests run as root).
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "control_ids.h"
#include "drive_session.h"
#include "list_model.h"

namespace faults {

inline const std::string kDrive = ZEPKO_DRIVE;

inline const char kSettings[] = "[Categories]\r\n~=(all categories)\r\nD=DOS kernel\r\nB=BIOS\r\n!=(list sections)\r\n";

inline std::string header(char category, const std::string& function) {
    std::string line = std::string("--------") + category + "-" + function;
    line.resize(40, '-');
    return line + "\r\n";
}

// Three entries of interrupt 21 and one of 10, with texts of a few lines.
inline std::string small_list() {
    std::string t = "Interrupt List for the fault tests\r\n";
    t += header('B', "1000") + "INT 10 - BIOS - SET MODE\r\n\tAH = 00h\r\n";
    t += header('D', "2100") + "INT 21 - DOS - TERMINATE\r\nthe first of DOS\r\n";
    t += header('D', "2101") + "INT 21 - DOS - READ KEY\r\nline two of the second\r\nline three of the second\r\n";
    t += header('D', "2102") + "INT 21 - DOS - WRITE\r\nthe last of DOS\r\n";
    return t;
}

class FaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zepko-fault-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Open to the unprivileged user the permission cases run as.
        ::chmod(dir_.c_str(), 0777);
        write("ZEPKO.INI", kSettings);
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_, ec))
            ::chmod(e.path().c_str(), e.is_directory() ? 0777 : 0666);
        std::filesystem::remove_all(dir_, ec);
    }

    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        ::chmod(path.c_str(), 0666);
        return path;
    }
    // zepko-drive with the program file dir/zepko (its settings dir/ZEPKO.INI).
    std::unique_ptr<Drive> start(const std::vector<std::string>& words) {
        std::vector<std::string> args{"--screen", "800x600", "--program", dir_ + "/zepko"};
        args.insert(args.end(), words.begin(), words.end());
        return std::make_unique<Drive>(kDrive, args, "/", std::vector<std::string>{"WIN16_LOCK_DIR=" + dir_});
    }

    std::string dir_;
};

}  // namespace faults
