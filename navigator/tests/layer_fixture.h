// A KERNEL task for the program's routines to run in, with a scratch
// directory for list and settings files of the test's own making.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/dos_path.h"
#include "kernel.h"
#include "reference_readers.h"
#include "zepko.h"

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zepko-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        win::TaskStart start;
        start.program_path = dir_ + "/zepko";
        start.lock_dir = dir_;
        win::KernelStart(start);
        win::SetMoveOnUnlock(true);  // a pointer kept past GlobalUnlock shows up under the sanitizers
        TASKINFO info{};
        ASSERT_TRUE(InitTask(&info));
    }
    void TearDown() override {
        FileClose();
        FreeIndex();
        win::KernelEnd();
        std::filesystem::remove_all(dir_);
    }

    // Writes a file in the scratch directory and returns its DOS path.
    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
        return dos(name);
    }
    std::string dos(const std::string& name) const { return host::dos_path_of(dir_ + "/" + name); }

    // Opens a list of the given text as the list of the program.
    void open_list(const std::string& bytes) {
        std::string path = write("INTERRUP.LST", bytes);
        std::snprintf(ListFilePath, sizeof ListFilePath, "%s", path.c_str());
        ASSERT_TRUE(FileOpen(ListFilePath));
    }

    std::string dir_;
};
